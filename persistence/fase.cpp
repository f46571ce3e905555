// The season's phase: which knockout rounds to read or build at start-up, and
// the rewriting of every knockout round at a save. No phase is stored; it
// follows from the results and from which knockout files exist.
#include <cstddef>
#include <fstream>
#include <iterator>

#include "model/volei.h"
#include "persistence/escrita.h"
#include "persistence/linhas.h"

namespace {

const char* const kFicheirosPlayoff[] = {"playoff.txt", "playoff2.txt", "playoff3.txt"};
const char* const kFicheirosPlayout[] = {"playout.txt", "playout2.txt"};

// Games each round must hold for the next one to be built from it.
constexpr std::size_t kJogosQuartos = 4;
constexpr std::size_t kJogosMeias = 2;
constexpr std::size_t kJogosFinal = 1;
constexpr std::size_t kJogosPlayout = 2;
// Both brackets take their teams from places 1 to 12.
constexpr std::size_t kEquipasChaves = 12;

// Whether round i exists and holds at least jogos games.
template <typename Ronda>
bool temJogos(const std::vector<Ronda>& rondas, std::size_t i, std::size_t jogos) {
  return i < rondas.size() && rondas[i].jogosRef().size() >= jogos;
}

}  // namespace

bool Campeonato::existeficheiro(std::string n) const {
  std::fstream f(n, std::ios::in | std::ios::out);
  return f.is_open();
}

bool Campeonato::verificaFaltaCampeonato() const {
  for (const Jornada& j : jornadas)
    if (j.verificaFaltaJornada()) return true;
  return false;
}

// The knockout checks are asked only about rounds that exist; a missing round
// counts as lacking its results, so nothing is ever built from it.
bool Campeonato::verificaFaltaPlayoff() const {
  return playoff.size() < 1 || playoff[0].verificaFaltaPlayoff();
}

bool Campeonato::verificaFalta2Playoff() const {
  return playoff.size() < 2 || playoff[1].verificaFaltaPlayoff();
}

bool Campeonato::verificaFalta3Playoff() const {
  return playoff.size() < 3 || playoff[2].verificaFaltaPlayoff();
}

bool Campeonato::verificaFaltaPlayout() const {
  return playout.size() < 1 || playout[0].verificaFaltaPlayout();
}

bool Campeonato::verificaFalta2Playout() const {
  return playout.size() < 2 || playout[1].verificaFaltaPlayout();
}

void Campeonato::verificaFase_Carrega() {
  int fase_playoff = 0;  // 1, 2, 3: quarter-finals, semi-finals, final read
  int fase_playout = 0;  // 1, 2: first round, final read
  if (verificaFaltaCampeonato()) return;

  const bool ha_equipas = equipas.size() >= kEquipasChaves;
  if (!existeficheiro("playoff.txt") && !existeficheiro("playout.txt")) {
    // A round is never built from a short team list; the season waits.
    if (ha_equipas) {
      adicionaPlayoff(criaplayoff());
      gravarPlayoff("playoff.txt", {playoff.back()});
      adicionaPlayout({criaplayout()});
      gravarPlayout("playout.txt", {playout.back()});
    }
  } else {
    // A bracket whose file holds no round is treated as not started. The
    // files are read as lerPlayoff and lerPlayout read them, minus the copy of
    // the team list that those take.
    linhas::leEliminatorias("playoff.txt", equipas, playoff);
    linhas::leEliminatorias("playout.txt", equipas, playout);
    if (!playoff.empty()) fase_playoff = 1;
    if (!playout.empty()) fase_playout = 1;
  }

  if (fase_playoff == 1 && !verificaFaltaPlayoff()) {
    if (!existeficheiro("playoff2.txt")) {
      if (temJogos(playoff, 0, kJogosQuartos)) {
        criasemiplayoff();
        gravarPlayoff("playoff2.txt", {playoff.back()});
      }
    } else {
      linhas::leEliminatorias("playoff2.txt", equipas, playoff);
      if (playoff.size() >= 2) fase_playoff = 2;
    }
  }

  if (fase_playout == 1 && !verificaFaltaPlayout()) {
    if (!existeficheiro("playout2.txt")) {
      if (temJogos(playout, 0, kJogosPlayout)) {
        criafinalplayout();
        gravarPlayout("playout2.txt", {playout.back()});
      }
    } else {
      linhas::leEliminatorias("playout2.txt", equipas, playout);
      if (playout.size() >= 2) fase_playout = 2;
    }
  }

  if (fase_playoff == 2 && !verificaFalta2Playoff()) {
    if (!existeficheiro("playoff3.txt")) {
      if (temJogos(playoff, 1, kJogosMeias)) {
        criafinalplayoff();
        gravarPlayoff("playoff3.txt", {playoff.back()});
      }
    } else {
      linhas::leEliminatorias("playoff3.txt", equipas, playoff);
      if (playoff.size() >= 3) fase_playoff = 3;
    }
  }

  if (fase_playoff == 3 && fase_playout == 2 && !verificaFalta2Playout() &&
      !verificaFalta3Playoff() && temJogos(playoff, 2, kJogosFinal) &&
      temJogos(playout, 1, kJogosFinal)) {
    setCampeao(playoff[2].jogosRef()[0].returnVencedor());
    setDespromovido(playout[1].jogosRef()[0].returnPerdedor());
  }
}

bool Campeonato::verificaFase_Grava() {
  bool tudo = true;
  if (apagar_eliminatorias) {
    // The rounds of an earlier season go before this season's are written. The
    // flag stays set: rounds are built only at start-up, so every knockout file
    // is stale for the rest of this run, and a save that fails (or whose batch
    // is discarded) leaves the removal to the next one.
    for (const char* nome : kFicheirosPlayoff) tudo = removeFicheiro(nome) && tudo;
    for (const char* nome : kFicheirosPlayout) tudo = removeFicheiro(nome) && tudo;
  }
  for (std::size_t i = 0; i < playoff.size() && i < std::size(kFicheirosPlayoff); ++i)
    tudo = gravarPlayoff(kFicheirosPlayoff[i], {playoff[i]}) && tudo;
  for (std::size_t i = 0; i < playout.size() && i < std::size(kFicheirosPlayout); ++i)
    tudo = gravarPlayout(kFicheirosPlayout[i], {playout[i]}) && tudo;
  return tudo;
}

void Campeonato::esqueceEliminatorias() {
  playoff.clear();
  playout.clear();
  Campeao = Equipa();
  Despromovido = Equipa();
  apagar_eliminatorias = true;
}
