// The season's phase: which knockout rounds to read or build at start-up, and
// the rewriting of every knockout round at a save. No phase is stored; it
// follows from the results and from which knockout files exist.
#include <cstddef>
#include <fstream>
#include <iostream>

#include <sys/stat.h>

#include "model/volei.h"
#include "persistence/eliminatorias_ficheiro.h"
#include "persistence/escrita.h"
#include "persistence/ficheiros.h"

namespace {

// A round built at a start once the round before it in its bracket is
// complete. Each bracket's first round follows the regular season instead, and
// both are built together (see percorreFase).
struct Etapa {
  Chave chave;
  std::size_t ronda;           // its place in the bracket: 1 or 2
  void (Campeonato::*cria)();  // appends the round to its bracket
};

// In the order a start looks at them: the playout moves on independently of
// the playoff, within the same start.
constexpr Etapa kEtapas[] = {
    {Chave::kPlayoff, 1, &Campeonato::criasemiplayoff},   // semi-finals
    {Chave::kPlayout, 1, &Campeonato::criafinalplayout},  // playout final
    {Chave::kPlayoff, 2, &Campeonato::criafinalplayoff},  // final
};

// Games the round before must hold for the stage's round to be built.
std::size_t jogosDaRondaAnterior(const Etapa& e) {
  return descricaoChave(e.chave).rondas[e.ronda - 1].jogos.size();
}

// The brackets take their teams from the first places of the table, up to the
// playout's last.
constexpr std::size_t kEquipasChaves = kChavePlayout.ultimo_lugar;

// Whether round i exists and holds at least jogos games.
template <typename Ronda>
bool temJogos(const std::vector<Ronda>& rondas, std::size_t i, std::size_t jogos) {
  return i < rondas.size() && rondas[i].jogosRef().size() >= jogos;
}

// Whether round i exists and every game of it has a result. The checks are
// asked only about rounds that exist; a missing round counts as incomplete.
template <typename Ronda>
bool completa(const std::vector<Ronda>& rondas, std::size_t i) {
  return i < rondas.size() && !rondas[i].verificaFaltaJornada();
}

bool gravaRonda(const std::string& nome, const Playoff& ronda, std::ostream& avisos) {
  return gravaRondasDoFicheiro(nome, {ronda}, avisos);
}

bool gravaRonda(const std::string& nome, const Playout& ronda, std::ostream& avisos) {
  return gravaRondasDoFicheiro(nome, {ronda}, avisos);
}

}  // namespace

// A knockout file counts when it is a regular file that can be read: its write
// permission does not matter, so a file made read-only is read, never rebuilt.
bool Campeonato::existeficheiro(std::string n) const {
  struct stat info;
  if (stat(n.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::ifstream f(n);
  return f.is_open();
}

bool Campeonato::verificaFaltaCampeonato() const {
  for (const Jornada& j : jornadas)
    if (j.verificaFaltaJornada()) return true;
  return false;
}

bool Campeonato::verificaFaltaPlayoff() const { return !completa(playoff, 0); }
bool Campeonato::verificaFalta2Playoff() const { return !completa(playoff, 1); }
bool Campeonato::verificaFalta3Playoff() const { return !completa(playoff, 2); }
bool Campeonato::verificaFaltaPlayout() const { return !completa(playout, 0); }
bool Campeonato::verificaFalta2Playout() const { return !completa(playout, 1); }

void Campeonato::verificaFase_Carrega() { verificaFase_Carrega("", std::cout); }

void Campeonato::verificaFase_Carrega(const std::string& pasta, std::ostream& avisos) {
  percorreFase(true, pasta, &avisos);
}

void Campeonato::lerEliminatorias(const std::string& pasta) { percorreFase(false, pasta, nullptr); }

void Campeonato::percorreFase(bool constroi, const std::string& pasta, std::ostream* avisos) {
  // How far each bracket was read from its files: k once the file of its
  // round k - 1 was read (a round built during this start is looked at only at
  // the next one).
  std::size_t fase_playoff = 0;
  std::size_t fase_playout = 0;
  if (verificaFaltaCampeonato()) return;

  const std::string primeiro_playoff = ficheiros::naPasta(pasta, ficheiros::kPlayoff[0]);
  const std::string primeiro_playout = ficheiros::naPasta(pasta, ficheiros::kPlayout[0]);
  const bool ha_playoff = existeficheiro(primeiro_playoff);
  const bool ha_playout = existeficheiro(primeiro_playout);
  // A bracket whose file holds no round is treated as not started.
  if (ha_playoff) acrescentaRondasDoFicheiro(primeiro_playoff, equipas, playoff);
  if (ha_playout) acrescentaRondasDoFicheiro(primeiro_playout, equipas, playout);
  if (!playoff.empty()) fase_playoff = 1;
  if (!playout.empty()) fase_playout = 1;
  // Both first rounds are written in one save step, so that a kill never
  // leaves one without the other; a folder that holds only one (as earlier
  // versions, which wrote them apart, could leave it) gets the other from the
  // final table. A round is never built from a short team list; the season
  // waits.
  if (constroi && (!ha_playoff || !ha_playout) && equipas.size() >= kEquipasChaves) {
    LoteGravacao lote;
    if (!ha_playoff) {
      adicionaPlayoff(criaplayoff());
      gravaRonda(primeiro_playoff, playoff.back(), *avisos);
    }
    if (!ha_playout) {
      adicionaPlayout({criaplayout()});
      gravaRonda(primeiro_playout, playout.back(), *avisos);
    }
    lote.confirma();
  }

  // One stage of a bracket: read the round's file, or build and write it.
  auto avanca = [&](auto& rondas, const auto& nomes, std::size_t& fase, const Etapa& e) {
    if (fase != e.ronda || !completa(rondas, e.ronda - 1)) return;
    const std::string nome = ficheiros::naPasta(pasta, nomes[e.ronda]);
    if (!existeficheiro(nome)) {
      if (constroi && temJogos(rondas, e.ronda - 1, jogosDaRondaAnterior(e))) {
        (this->*e.cria)();
        gravaRonda(nome, rondas.back(), *avisos);
      }
      return;
    }
    acrescentaRondasDoFicheiro(nome, equipas, rondas);
    if (rondas.size() > e.ronda) fase = e.ronda + 1;
  };
  for (const Etapa& e : kEtapas) {
    if (e.chave == Chave::kPlayoff)
      avanca(playoff, ficheiros::kPlayoff, fase_playoff, e);
    else
      avanca(playout, ficheiros::kPlayout, fase_playout, e);
  }

  // Both finals read and played: the season is decided.
  const std::size_t final_playoff = kChavePlayoff.rondas.size() - 1;
  const std::size_t final_playout = kChavePlayout.rondas.size() - 1;
  if (fase_playoff == final_playoff + 1 && fase_playout == final_playout + 1 &&
      completa(playout, final_playout) && completa(playoff, final_playoff) &&
      temJogos(playoff, final_playoff, 1) && temJogos(playout, final_playout, 1)) {
    setCampeao(playoff[final_playoff].jogosRef()[0].returnVencedor());
    setDespromovido(playout[final_playout].jogosRef()[0].returnPerdedor());
  }
}

bool Campeonato::verificaFase_Grava() { return verificaFase_Grava("", std::cout); }

bool Campeonato::verificaFase_Grava(const std::string& pasta, std::ostream& avisos) {
  bool tudo = true;
  if (apagar_eliminatorias) {
    // The rounds of an earlier season go before this season's are written. The
    // flag stays set: rounds are built only at start-up, so every knockout file
    // is stale for the rest of this run, and a save that fails (or whose batch
    // is discarded) leaves the removal to the next one.
    for (const char* nome : ficheiros::kPlayoff)
      tudo = removeFicheiro(ficheiros::naPasta(pasta, nome)) && tudo;
    for (const char* nome : ficheiros::kPlayout)
      tudo = removeFicheiro(ficheiros::naPasta(pasta, nome)) && tudo;
  }
  for (std::size_t i = 0; i < playoff.size() && i < ficheiros::kPlayoff.size(); ++i)
    tudo =
        gravaRonda(ficheiros::naPasta(pasta, ficheiros::kPlayoff[i]), playoff[i], avisos) && tudo;
  for (std::size_t i = 0; i < playout.size() && i < ficheiros::kPlayout.size(); ++i)
    tudo =
        gravaRonda(ficheiros::naPasta(pasta, ficheiros::kPlayout[i]), playout[i], avisos) && tudo;
  return tudo;
}

void Campeonato::esqueceEliminatorias() {
  playoff.clear();
  playout.clear();
  Campeao = Equipa();
  Despromovido = Equipa();
  apagar_eliminatorias = true;
  arquivar_epoca = true;
}
