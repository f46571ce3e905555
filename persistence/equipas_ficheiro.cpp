// The team file: one block per team, each line's first character telling what
// it carries (team, coach, staff, stadium, player, end of block).
#include <algorithm>
#include <climits>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "model/volei.h"
#include "persistence/escrita.h"
#include "persistence/linhas.h"
#include "persistence/texto_ficheiros.h"

namespace {

// What the reader has gathered since the last end line. The name, counters and
// stadium carry over into the next block when it does not replace them.
struct Bloco {
  std::string nome;
  int vitorias = 0;
  int derrotas = 0;
  int s_ganh = 0;
  int s_lost = 0;
  std::string estadio;
  std::vector<Jogador> jogadores;
  std::vector<Staff> staff;
};

// A league counter as read, kept small enough that the team's derived counters
// (the points of calculaPontos, sets won - sets lost) fit in an int too.
int contador(std::string_view texto, std::size_t& pos) {
  constexpr int kLimite = INT_MAX / (kPontosVitoria + kPontosDerrota);
  static_assert(kPontosVitoria + kPontosDerrota >= 2, "sets won - sets lost must fit");
  return std::clamp(linhas::inteiroCampo(texto, pos, '|'), -kLimite, kLimite);
}

void leEquipa(std::string_view resto, Bloco& bloco) {
  std::size_t pos = 0;
  bloco.nome = linhas::campo(resto, pos, '|');
  bloco.vitorias = contador(resto, pos);
  bloco.derrotas = contador(resto, pos);
  bloco.s_ganh = contador(resto, pos);
  bloco.s_lost = contador(resto, pos);
}

Jogador leJogador(std::string_view resto) {
  std::size_t pos = 0;
  const int numero = linhas::inteiroCampo(resto, pos, '|');
  std::string nome = linhas::campo(resto, pos, '|');
  std::string posicao = linhas::campo(resto, pos, '|');
  std::vector<int> pts(kJornadasPorJogador);
  for (int& p : pts) p = linhas::inteiroCampo(resto, pos, '|');
  return Jogador(numero, std::move(nome), std::move(posicao), std::move(pts));
}

Staff leStaff(std::string_view resto) {
  std::size_t pos = 0;
  std::string nome = linhas::campo(resto, pos, '{');
  std::string funcao = linhas::campo(resto, pos, '{');
  return Staff(std::move(nome), std::move(funcao));
}

// The coach line's role is not kept: whoever stands there is the coach.
Treinador leTreinador(std::string_view resto) {
  const std::size_t fim = resto.find('}');
  return Treinador(std::string(fim == std::string_view::npos ? resto : resto.substr(fim + 1)));
}

void leLinhaEquipas(const std::string& linha, Bloco& bloco, std::vector<Equipa>& lidas) {
  if (linha.empty()) return;
  const std::string_view resto = std::string_view(linha).substr(1);
  switch (linha[0]) {
    case '[':
      if (linha.size() >= 2 && linha[1] != ']') {
        leEquipa(resto, bloco);
      } else if (linha.size() >= 2) {
        lidas.emplace_back(bloco.nome, std::move(bloco.jogadores), std::move(bloco.staff),
                           bloco.estadio, bloco.vitorias, bloco.derrotas, bloco.s_ganh,
                           bloco.s_lost);
        bloco.jogadores.clear();
        bloco.staff.clear();
      }
      return;
    case '|':
      bloco.jogadores.push_back(leJogador(resto));
      return;
    case '{':
      bloco.staff.push_back(leStaff(resto));
      return;
    case '&':
      bloco.estadio = std::string(resto);
      return;
    case '}':
      bloco.staff.push_back(leTreinador(resto));
      return;
    default:
      return;
  }
}

std::string linhaJogador(const Jogador& j) {
  std::string linha =
      "|" + std::to_string(j.getNumero()) + "|" + j.getNome() + "|" + j.getPosicao() + "|";
  for (int p : j.getPtsJogo()) linha += std::to_string(p) + "|";
  return linha + "\n";
}

// The coach line holds the first member whose role is "Treinador" (a team
// without one has no coach line); everyone else is a staff line, in order, so
// no other role is turned into the coach when the file is read back.
std::string linhasStaff(const std::vector<Staff>& staff) {
  std::string treinador;
  std::string outros;
  bool tem_treinador = false;
  for (const Staff& s : staff) {
    if (!tem_treinador && s.getFuncao() == "Treinador") {
      treinador = "}" + s.getFuncao() + "}" + s.getNome() + "\n";
      tem_treinador = true;
    } else {
      outros += "{" + s.getNome() + "{" + s.getFuncao() + "{\n";
    }
  }
  return treinador + outros;
}

std::string blocoEquipa(const Equipa& e) {
  std::string texto = "[" + e.getNome() + "|" + std::to_string(e.getVitorias()) + "|" +
                      std::to_string(e.getDerrotas()) + "|" + std::to_string(e.getSGanh()) + "|" +
                      std::to_string(e.getSLost()) + "|\n";
  texto += linhasStaff(e.staffRef());
  texto += "&" + e.getEstadio() + "\n";
  for (const Jogador& j : e.jogadoresRef()) texto += linhaJogador(j);
  return texto + "[]\n";
}

}  // namespace

void Campeonato::carregarEquipas(std::string ficheiro) {
  equipas.clear();
  std::ifstream in(ficheiro, std::ios::binary);
  if (!in) {
    std::cout << "Ficheiro nao encontrado!" << std::endl;
    return;
  }
  carregarEquipas(in);
}

void Campeonato::carregarEquipas(std::istream& in) {
  equipas.clear();
  Bloco bloco;
  std::vector<Equipa> lidas;
  std::string linha;
  while (linhas::proximaLinha(in, linha)) leLinhaEquipas(linha, bloco, lidas);
  for (Equipa& e : lidas) equipas.push_back(std::move(e));
}

std::string textoFicheiroEquipas(const std::vector<Equipa>& equipas) {
  std::string texto;
  for (const Equipa& e : equipas) texto += blocoEquipa(e);
  return texto;
}

bool Campeonato::gravarEquipas(std::string ficheiro) {
  return escreveFicheiro(ficheiro, textoFicheiroEquipas(equipas));
}
