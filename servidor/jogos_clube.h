// What a club's delegate sees of the season: its team's games of the regular
// season that have no result yet, in the matchdays' order, as read from the
// league's folder (leEpoca: never a save half done).
#ifndef VOLEI_SERVIDOR_JOGOS_CLUBE_H_
#define VOLEI_SERVIDOR_JOGOS_CLUBE_H_

#include <string>
#include <vector>

#include "model/volei.h"

struct JogoDoClube {
  int jornada = 0;
  std::string data;  // as the matchday holds it ("NoDate" for none)
  std::string casa;
  std::string fora;
};

// equipa's games without a result in campeonato.
std::vector<JogoDoClube> jogosSemResultado(const Campeonato& campeonato, const std::string& equipa);

// A player of one side of a game, as the squad holds it (Latin-1).
struct JogadorDoJogo {
  std::string lado;  // "casa" or "fora"
  std::string equipa;
  int numero = 0;
  std::string nome;
};

// The squads of teams casa and fora in campeonato, home first, each in the
// squad's order (a team the season does not hold has none).
std::vector<JogadorDoJogo> jogadoresDoJogo(const Campeonato& campeonato, const std::string& casa,
                                           const std::string& fora);

#endif  // VOLEI_SERVIDOR_JOGOS_CLUBE_H_
