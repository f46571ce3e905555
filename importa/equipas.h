// volei-importa equipas: the league's twelve teams, their stadiums, squads and
// staff from a file in the columns of equipas.csv (equipa, estadio, numero,
// nome, posicao, funcao): one row per player (numero and posicao, no funcao)
// or staff member (funcao, such as "Treinador", and neither numero nor
// posicao); the stadium may repeat on every row of its team, and a row with
// only the team and its stadium names a team without adding anyone.
//
// leEquipasDaFolha reads the file alone: exactly kEquipasDaLiga teams, in the
// order of their first rows, with names no two of which differ only in case
// or blanks, one stadium each, shirt numbers from 1 to 99 and player names
// unique within a team, every text one the season's files can hold. Every
// fault is refused with its line.
//
// importaEquipas makes the file the season's teams. A team is the season's
// team of the same name; a name the season does not have renames one of the
// season's teams the file leaves out (the only one, else the one with the
// same stadium). Renaming a team or a player (same shirt number, another
// name) and changing a stadium need substituir. The changes reach everywhere
// the season names the team (renomeacao.h: its games, the knockout rounds',
// its adjustments); a player keeps his points by his shirt number, a new one
// has none, and a player with points missing from the file is refused (his
// points are results). Before the season's first result (temResultados) the
// teams are also the season's start (inicio_da_epoca); after it they change
// this season only, the results as they were, and only the games still to
// play move to a new stadium.
#ifndef VOLEI_IMPORTA_EQUIPAS_H_
#define VOLEI_IMPORTA_EQUIPAS_H_

#include <vector>

#include "importa/importacao.h"
#include "importa/leitor_csv.h"
#include "model/volei.h"

// The teams of a league: the places the brackets seed.
inline constexpr int kEquipasDaLiga = kChavePlayout.ultimo_lugar;

// The file's teams (no counters, no points), or what is refused into recusas.
std::vector<Equipa> leEquipasDaFolha(const FolhaCsv& folha, std::vector<Recusa>& recusas);

Importacao importaEquipas(Campeonato& campeonato, const FolhaCsv& folha, bool substituir);

#endif  // VOLEI_IMPORTA_EQUIPAS_H_
