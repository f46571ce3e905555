// What each team can still reach where no flow serves (model/apuramento.cpp
// uses it; nothing else includes it): each question about one team is a 0-1
// integer program solved by GLPK. A remaining game takes exactly one of the
// ways it can end; a team's key is a weight per win plus a weight per point
// (points alone, or wins before points with the weight of a win above any
// difference of points), and a rival is above or level with the team, or
// strictly above it, by a linear inequality switched off by a 0-1 variable.
// Exact: every answer is GLPK's proven optimum, the branch and bound run to the
// end; where the season's questions would take more than
// kTrabalhoProgramaApuramento in all the whole answer is refused (none), never a
// bound in its place.
// Not reentrant across threads beyond what GLPK itself is.
#ifndef VOLEI_MODEL_APURAMENTO_PROGRAMA_H_
#define VOLEI_MODEL_APURAMENTO_PROGRAMA_H_

#include <functional>
#include <optional>
#include <vector>

namespace apuramento {

// The work of the branch and bound (its nodes times the program's columns),
// over every question of one season, past which the answer is refused: about
// half a second on today's machines. A count, so the same season gets the same
// answer on any machine.
inline constexpr long kTrabalhoProgramaApuramento = 600000;

// One way a game can end: each side's points and whether the home side wins.
struct Final {
  int pontos_casa = 0;
  int pontos_fora = 0;
  bool casa_ganha = false;
  bool operator==(const Final&) const = default;
};

// A remaining game by the indices of its teams, -1 for a side it does not count
// for.
struct JogoRestante {
  int casa = -1;
  int fora = -1;
};

// The season as the questions see it. Teams are numbered as the league table
// orders them; every vector of teams has one entry per team.
struct Situacao {
  std::vector<int> vitorias;  // wins today
  std::vector<int> pontos;    // points today, adjustments included
  std::vector<JogoRestante> jogos;
  std::vector<Final> finais;  // the distinct ways a game can end
  int peso_vitoria = 0;       // the key: peso_vitoria * wins + peso_ponto * points
  int peso_ponto = 1;
  // What the playoff is assured by: wins (true) or points gained in the games
  // left.
  bool assegura_por_vitorias = false;
  // Where the key starts with wins, a flow's answer (optional, it only saves
  // programs): how many rivals of team t can at once end with at least
  // `vitorias` wins when t gives them at most `cedidas` wins of its games.
  std::function<int(int t, int vitorias, int cedidas)> alcancam;
};

// One team's answer: best place (counting the rivals strictly above it), worst
// place (counting those at or above it), and the least wins or points gained
// in its games left that assure one of the first `lugares_playoff` places
// however the rest ends (0 when already assured; none when not even the most).
struct Lugares {
  int melhor = 0;
  int pior = 0;
  std::optional<int> para_playoff;
};

// Every team's answer, or none where a question took too many nodes.
std::optional<std::vector<Lugares>> lugaresPorPrograma(const Situacao& situacao,
                                                       int lugares_playoff);

}  // namespace apuramento

#endif  // VOLEI_MODEL_APURAMENTO_PROGRAMA_H_
