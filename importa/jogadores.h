// volei-importa jogadores: players from a file in the columns of the
// jogadores.csv export (comum/colunas_csv.h).
//
// Each record names a player by team and shirt number (1 to 99). A number the
// team's squad does not hold adds a player (with a name); one it holds may
// change the player's position, and the player's name only with substituir
// (a slip of a letter would otherwise rename the player). A matchday column sets the player's
// points in that matchday, which needs the team's game of that matchday played;
// points already entered change only with substituir. A team's players never
// get more points in a game than the team's sets hold, and total, when given,
// must be the sum of the matchdays. An empty value changes nothing.
#ifndef VOLEI_IMPORTA_JOGADORES_H_
#define VOLEI_IMPORTA_JOGADORES_H_

#include "importa/importacao.h"
#include "importa/leitor_csv.h"
#include "model/volei.h"

Importacao importaJogadores(Campeonato& campeonato, const FolhaCsv& folha, bool substituir);

#endif  // VOLEI_IMPORTA_JOGADORES_H_
