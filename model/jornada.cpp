// A round of games: a regular matchday, or a playoff or playout round. The
// constructor draws the referees and sets the venues that are still unknown;
// the rest sums one round's results for the standings.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "model/aritmetica.h"
#include "model/volei.h"

namespace {

// The referees, in the order the draw picks from.
// clang-format off
const char* const kArbitros[] = {
    "Alvaro Quintas", "Carlos Abrantes", "Duarte Lobo", "Eduardo Rocha", "Fausto Ramos",
    "Gil Barreto", "Hugo Pimenta", "Ivo Carvalhal", "Lucas Amaral do Vale", "Tomas Neves",
};
// clang-format on

// One draw covers this many games; a longer round draws again for each block.
constexpr std::size_t kJogosPorSorteio = 6;

// Six different referees, drawn without replacement from the fixed list.
std::vector<std::string> sorteiaArbitros() {
  std::vector<std::string> lista(std::begin(kArbitros), std::end(kArbitros));
  std::vector<std::string> fila;
  while (fila.size() < kJogosPorSorteio) {
    const unsigned r = static_cast<unsigned>(std::rand());
    const std::size_t i = r % static_cast<unsigned>(lista.size());
    fila.push_back(lista[i]);
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return fila;
}

// The entries of equipas named as one of the game's two teams, in their order:
// all that Jogo::actualizaVecEquipas looks at, without copying the whole list
// into every game of the round.
std::vector<Equipa> equipasDoJogo(const Jogo& jogo, const std::vector<Equipa>& equipas) {
  const std::string casa = jogo.nomeLado(0);
  const std::string fora = jogo.nomeLado(1);
  std::vector<Equipa> r;
  for (const Equipa& e : equipas) {
    const std::string nome = e.getNome();
    if (nome == casa || nome == fora) r.push_back(e);
  }
  return r;
}

// Copies into vec, for each of its players found in copia by shirt number and
// name, that player's points of matchday jornada; everything else of vec stays.
void tomaPontosDaJornada(std::vector<Jogador>& vec, const std::vector<Jogador>& copia,
                         int jornada) {
  if (jornada < 1) return;
  const auto slot = static_cast<std::size_t>(jornada - 1);
  for (Jogador& jogador : vec) {
    const int numero = jogador.getNumero();
    const std::string nome = jogador.getNome();
    for (const Jogador& outro : copia) {
      if (outro.getNumero() != numero || outro.getNome() != nome) continue;
      const std::vector<int> pts_outro = outro.getPtsJogo();
      std::vector<int> pts = jogador.getPtsJogo();
      if (slot < pts.size() && slot < pts_outro.size() && pts[slot] != pts_outro[slot]) {
        pts[slot] = pts_outro[slot];
        jogador.setPtsJogo(std::move(pts));
      }
      break;
    }
  }
}

}  // namespace

Jornada::Jornada(int numero, std::string data, std::vector<Jogo> jogos)
    : numero(numero), data(std::move(data)), jogos(std::move(jogos)) {
  for (Jogo& jogo : this->jogos) jogo.apagaZeroZero();
  atribuiArbitro();
  defineLocal();
}

int Jornada::getNumero() const { return numero; }
std::string Jornada::getData() const { return data; }
std::vector<Jogo> Jornada::getJogos() const { return jogos; }
void Jornada::setNumero(int valor) { numero = valor; }
void Jornada::setData(std::string valor) { data = std::move(valor); }
void Jornada::setJogos(std::vector<Jogo> valor) { jogos = std::move(valor); }
const std::vector<Jogo>& Jornada::jogosRef() const { return jogos; }

// Only games still at the placeholder get a drawn referee, so a round read
// back from a file keeps the referees it was saved with.
void Jornada::atribuiArbitro() {
  for (std::size_t inicio = 0; inicio < jogos.size(); inicio += kJogosPorSorteio) {
    const std::vector<std::string> fila = sorteiaArbitros();
    for (std::size_t j = 0; j < kJogosPorSorteio && inicio + j < jogos.size(); ++j) {
      Jogo& jogo = jogos[inicio + j];
      if (jogo.getArbitro() == kArbitroDesconhecido) jogo.setArbitro(fila[j]);
    }
  }
}

// Only games still at the placeholder venue get their home team's stadium.
void Jornada::defineLocal() {
  for (Jogo& jogo : jogos) {
    if (jogo.getInfo() != kLocalDesconhecido) continue;
    const std::vector<Equipa>& equipas = jogo.equipasRef();
    if (!equipas.empty()) jogo.setInfo(equipas[0].getEstadio());
  }
}

std::optional<JogoQueConta> Jornada::jogoDaEquipa(const std::string& nome) const {
  for (std::size_t i = 0; i < jogos.size(); ++i) {
    const Jogo& jogo = jogos[i];
    const bool em_casa = jogo.nomeLado(0) == nome;
    if (!em_casa && jogo.nomeLado(1) != nome) continue;
    JogoQueConta c;
    c.indice = i;
    c.em_casa = em_casa;
    c.adversario = jogo.nomeLado(em_casa ? 1 : 0);
    c.sets_ganhos = em_casa ? jogo.getSetsCasa() : jogo.getSetsFora();
    c.sets_perdidos = em_casa ? jogo.getSetsFora() : jogo.getSetsCasa();
    c.vitoria = c.sets_ganhos > c.sets_perdidos;
    c.derrota = c.sets_ganhos < c.sets_perdidos;
    c.pontos_marcados = somaDe(em_casa ? jogo.getPtsCasa() : jogo.getPtsFora());
    c.pontos_sofridos = somaDe(em_casa ? jogo.getPtsFora() : jogo.getPtsCasa());
    c.faltou = jogo.getAusencia() == (em_casa ? Ausencia::kCasa : Ausencia::kFora);
    return c;
  }
  return std::nullopt;
}

void Jornada::actualizaEquipasJornadas(std::string nome, int& sg, int& ss, int& v, int& d) const {
  const std::optional<JogoQueConta> c = jogoDaEquipa(nome);
  if (!c) return;
  sg = somaLimitada(sg, c->sets_ganhos);
  ss = somaLimitada(ss, c->sets_perdidos);
  if (c->vitoria) ++v;
  if (c->derrota) ++d;
}

// vec is the team's own squad: it keeps its players and their other matchdays,
// and takes from the games only the points of this round's matchday.
void Jornada::actualizaJogadoresJornadas(std::string nome, std::vector<Jogador>& vec) const {
  for (const Jogo& jogo : jogos) {
    if (jogo.nomeLado(0) == nome && !jogo.jogadoresCasaRef().empty())
      tomaPontosDaJornada(vec, jogo.jogadoresCasaRef(), numero);
    else if (jogo.nomeLado(1) == nome && !jogo.jogadoresForaRef().empty())
      tomaPontosDaJornada(vec, jogo.jogadoresForaRef(), numero);
  }
}

void Jornada::actualizaVecEquipas_Jogos(std::vector<Equipa> equipas) {
  for (Jogo& jogo : jogos) jogo.actualizaVecEquipas(equipasDoJogo(jogo, equipas));
}

int Jornada::somaTodosPontosJogos(std::string nome) const {
  long long total = 0;
  for (const Jogo& jogo : jogos) {
    if (jogo.nomeLado(0) == nome)
      total += somaDe(jogo.getPtsCasa());
    else if (jogo.nomeLado(1) == nome)
      total += somaDe(jogo.getPtsFora());
  }
  return limitadoAInt(total);
}

void Jornada::addZeroZeroJogos() {
  for (Jogo& jogo : jogos) jogo.addZeroZero();
}

bool algumJogado(const Jornada& ronda) {
  const std::vector<Jogo>& jogos = ronda.jogosRef();
  return std::any_of(jogos.begin(), jogos.end(), jogado);
}

bool Jornada::verificaFaltaJornada() const {
  for (const Jogo& jogo : jogos)
    if (jogo.verificaFaltaJogo()) return true;
  return false;
}

void Jornada::imprimeTituloJogos() const {
  for (std::size_t k = 0; k < jogos.size(); ++k)
    std::cout << k + 1 << " - " << jogos[k].nomeLado(0) << " - " << jogos[k].nomeLado(1) << "\n";
  std::cout << "\n\n";
}

Playoff::Playoff(int numero, std::string data, std::vector<Jogo> jogos)
    : Jornada(numero, std::move(data), std::move(jogos)) {}

bool Playoff::verificaFaltaPlayoff() const { return verificaFaltaJornada(); }

Playout::Playout(int numero, std::string data, std::vector<Jogo> jogos)
    : Jornada(numero, std::move(data), std::move(jogos)) {}

bool Playout::verificaFaltaPlayout() const { return verificaFaltaJornada(); }
