// The season's rounds as the exports list them: the regular matchdays, then the
// playoff rounds, then the playout rounds, each with its phase, its number
// within the phase and its title. CSV, JSON and iCal all walk this one list.
// Also what every output asks of the rounds: which have results, the sets of a
// game, the league table as it stood after a matchday.
#ifndef VOLEI_PUBLICA_RONDAS_H_
#define VOLEI_PUBLICA_RONDAS_H_

#include <string>
#include <utility>
#include <vector>

#include "model/volei.h"

// The phase a round belongs to: the regular season, or the bracket (the
// model's Chave) of a knockout round.
enum class Fase { kRegular, kPlayoff, kPlayout };

// The phase of the rounds of bracket chave.
constexpr Fase faseDe(Chave chave) {
  return chave == Chave::kPlayoff ? Fase::kPlayoff : Fase::kPlayout;
}

// "jornada", "playoff" or "playout": the phase as the exported files name it.
const char* nomeFase(Fase fase);

struct RondaEpoca {
  Fase fase;
  int numero;          // matchday number; 1, 2, 3 for the knockout rounds
  std::string nome;    // "Jornada 3", "Meias-finais"
  std::string titulo;  // "Jornada 3", "Playoff - Meias-finais"
  Jornada ronda;
};

// Every round of the season in the order above. The knockout rounds are those
// the championship holds (the rounds that count).
std::vector<RondaEpoca> rondasDaEpoca(const Campeonato& campeonato);

// Whether a game of the rounds has a time of its own: the outputs show times
// only then, so a season with none gets what a season got before games had
// them.
bool algumaHora(const std::vector<RondaEpoca>& rondas);

// The number of the last matchday with at least one result (0 when none).
std::size_t ultimaComResultado(const std::vector<Jornada>& jornadas);

// A team's form: its last (at most) five regular-season results that count
// for the table (Jornada::jogoDaEquipa, a win or a defeat), oldest first; true
// for a win.
std::vector<bool> formaDaEquipa(const std::vector<Jornada>& jornadas, const std::string& nome);

// The sets played, (home, away) points, leaving out the 0-0 placeholders.
std::vector<std::pair<int, int>> parciais(const Jogo& jogo);

// Whether a round's date is one: not empty, not the placeholder of a
// generated matchday or of a built knockout round.
bool dataConhecida(const std::string& data);

// Whether an outcome of the season (champion, relegated team) is decided: the
// championship holds the placeholder team until it is.
bool decidido(const Equipa& equipa);

// The teams of equipas in the order of the names in ordem (the team file's);
// equipas as they are when ordem does not name each of them once.
std::vector<Equipa> equipasNaOrdem(const std::vector<Equipa>& equipas,
                                   const std::vector<std::string>& ordem);

// What a league table counts by besides the games: the regulation and the
// season's point adjustments (which carry no matchday, so they count in the
// table after every one). The default is the program's own rules, none.
struct RegrasTabela {
  Regulamento regulamento;
  std::vector<Ajuste> ajustes;
};

// The championship's regulation and adjustments.
RegrasTabela regrasDe(const Campeonato& campeonato);

// The league table after matchdays 1..k: the counters recounted from those
// matchdays alone under regras, the teams ordered as the table orders them,
// ties keeping the order of ordem.
std::vector<Equipa> classificacaoAte(const std::vector<Equipa>& ordem,
                                     const std::vector<Jornada>& jornadas, std::size_t k,
                                     const RegrasTabela& regras = {});

#endif  // VOLEI_PUBLICA_RONDAS_H_
