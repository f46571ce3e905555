// volei-importa calendario: the regular season's fixture list from a file in
// the columns of calendario.csv (ronda, data, hora, casa, fora, local,
// arbitro), one row per game.
//
// leCalendarioDaFolha reads the file against the league's teams: a double
// round robin of them (rounds 1 to 2(n-1) for n teams, n/2 games in each,
// each team once a round, every pair once at each home), teams named as the
// season names them, a game's day in any form leDataDeFolha reads and its
// time as leHora reads it (comum/datas.h), stored in the one form the outputs
// read (the round's date is the first day its rows give; a game on another
// day keeps its own; an empty one is the round's, or no date yet), venue and
// referee texts
// the matchday file can hold. An empty venue or referee is that of the same
// game (round, home and away) of anteriores, when there is one; else the
// venue is the home team's stadium and the referee one drawn as for a
// generated calendar (the round's constructor). Every fault is refused with
// its line.
//
// importaCalendario makes the file the season's matchdays, as a new season
// would start with them, only while the season has no result
// (temResultados); once it has one, a file that would change anything is
// refused whole.
#ifndef VOLEI_IMPORTA_CALENDARIO_H_
#define VOLEI_IMPORTA_CALENDARIO_H_

#include <vector>

#include "importa/importacao.h"
#include "importa/leitor_csv.h"
#include "model/volei.h"

// The matchdays, in order, with games of no result whose team copies are
// those of equipas; or what is refused into recusas.
std::vector<Jornada> leCalendarioDaFolha(const FolhaCsv& folha, const std::vector<Equipa>& equipas,
                                         const std::vector<Jornada>& anteriores,
                                         std::vector<Recusa>& recusas);

Importacao importaCalendario(Campeonato& campeonato, const FolhaCsv& folha, bool substituir);

#endif  // VOLEI_IMPORTA_CALENDARIO_H_
