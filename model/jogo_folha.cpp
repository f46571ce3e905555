// The game sheet: venue, referee and spectators, then a box 78 characters wide
// with the teams, their sets and (regular-season games) both squads' points.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "model/volei.h"
#include "ui/formato.h"

namespace {

// At most this many player rows are shown.
constexpr std::size_t kLinhasJogadores = 50;

int largura(const std::string& texto) { return static_cast<int>(texto.size()); }

std::string regua() { return "|" + repete('-', 76) + "|"; }

std::vector<Jogador> plantel(const std::vector<Equipa>& equipas, std::size_t k) {
  return k < equipas.size() ? equipas[k].getJogadores() : std::vector<Jogador>();
}

std::string linhaEquipas(const std::string& casa, int sets_casa, int sets_fora,
                         const std::string& fora) {
  return "|" + repete(' ', 8) + casa + brancos(23 - largura(casa)) + "|  " +
         std::to_string(sets_casa) + " |  |  " + std::to_string(sets_fora) + " |" +
         brancos(24 - largura(fora)) + fora + repete(' ', 7) + "|";
}

// Each set shown counts 8 characters, or 7 when one of its scores is a single
// digit; placeholder 0-0 sets are left out.
std::string linhaSets(const std::vector<int>& casa, const std::vector<int>& fora) {
  std::string linha = "|" + repete(' ', 21);
  int ocupado = 0;
  const std::size_t n = std::min(casa.size(), fora.size());
  for (std::size_t k = 0; k < n; ++k) {
    if (casa[k] == 0 && fora[k] == 0) continue;
    linha += "[" + std::to_string(casa[k]) + "-" + std::to_string(fora[k]) + "] ";
    ocupado += (casa[k] < 10 || fora[k] < 10) ? 7 : 8;
  }
  return linha + brancos(55 - ocupado) + "|";
}

std::string ladoCasa(const Jogador& p, int nj) {
  return "|" + direita(p.getNumero(), 3) + " - " + p.getNome() +
         brancos(25 - largura(p.getNome())) + "| " + direita(p.pontosNaJornada(nj), 2) + " |";
}

std::string ladoFora(const Jogador& q, int nj) {
  return "| " + direita(q.pontosNaJornada(nj), 2) + " |" + brancos(25 - largura(q.getNome())) +
         q.getNome() + " - " + direita(q.getNumero(), 2) + " |";
}

// Row r of the squads: either side may have no player left.
std::string linhaJogadores(const Jogador* p, const Jogador* q, int nj) {
  if (p != nullptr && q != nullptr) return ladoCasa(*p, nj) + "  " + ladoFora(*q, nj);
  if (p != nullptr) return ladoCasa(*p, nj) + repete(' ', 39) + "|";
  return "|" + repete(' ', 39) + ladoFora(*q, nj);
}

// The lines both sheets share: details, top border, teams, rule and sets.
void imprimeCabecalho(const Jogo& jogo) {
  // A game's own day and time, when it has either, above the rest.
  const std::string data = jogo.getData();
  const std::string hora = jogo.getHora();
  if (!data.empty() || !hora.empty())
    std::cout << "Dia e hora: " << data << (data.empty() || hora.empty() ? "" : " ") << hora
              << "\n";
  std::cout << "Local: " << jogo.getInfo() << "\nArbitro: " << jogo.getArbitro()
            << "\nEspectadores: " << jogo.getEspectadores() << "\n\n";
  std::cout << "." << repete('-', 76) << ".\n"
            << linhaEquipas(jogo.nomeLado(0, kEquipaNula), jogo.getSetsCasa(), jogo.getSetsFora(),
                            jogo.nomeLado(1, kEquipaNula))
            << "\n"
            << regua() << "\n"
            << linhaSets(jogo.getPtsCasa(), jogo.getPtsFora()) << "\n";
}

void imprimeFundo() { std::cout << " " << repete('-', 76) << " \n\n"; }

}  // namespace

void Jogo::imprime(int nj) const {
  imprimeCabecalho(*this);
  std::cout << regua() << "\n"
            << "|" << repete(' ', 35) << "Pontos" << repete(' ', 35) << "|\n"
            << regua() << "\n";
  const std::vector<Jogador> casa = plantel(equipas, 0);
  const std::vector<Jogador> fora = plantel(equipas, 1);
  const std::size_t linhas = std::min(std::max(casa.size(), fora.size()), kLinhasJogadores);
  for (std::size_t r = 0; r < linhas; ++r) {
    const Jogador* p = r < casa.size() ? &casa[r] : nullptr;
    const Jogador* q = r < fora.size() ? &fora[r] : nullptr;
    std::cout << linhaJogadores(p, q, nj) << "\n";
  }
  imprimeFundo();
}

void Jogo::imprimePlayoffPlayout() const {
  imprimeCabecalho(*this);
  imprimeFundo();
}
