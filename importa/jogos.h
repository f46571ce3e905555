// volei-importa jogos: results, dates, referees, venues and attendances from a
// file in the columns of the jogos.csv export (comum/colunas_csv.h).
//
// Each record names an existing game by phase, round, home and away team. It
// may set its round's date (in any form leDataDeFolha reads, comum/datas.h,
// stored in the one form the outputs read) and its referee, venue and
// attendance, and the set
// scores of a game not yet played (of one already played only with
// substituir). An empty value changes nothing. Set scores follow the console's
// rules: each set to 25 with two points clear, the fifth to 15, one side with
// exactly three sets and no set after that; sets_casa and sets_fora, when
// given, must be the counts of the sets. A new result may not leave a team's
// players with more points in that matchday than the team's sets hold.
#ifndef VOLEI_IMPORTA_JOGOS_H_
#define VOLEI_IMPORTA_JOGOS_H_

#include "importa/importacao.h"
#include "importa/leitor_csv.h"
#include "model/volei.h"

Importacao importaJogos(Campeonato& campeonato, const FolhaCsv& folha, bool substituir);

#endif  // VOLEI_IMPORTA_JOGOS_H_
