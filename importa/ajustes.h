// volei-importa ajustes: the season's point adjustments from a file in the
// columns of the ajustes.csv export (equipa, pontos, motivo; a negative number
// deducts). Each record names an existing team, a whole number of points other
// than 0 and a reason. A record the season already holds (same team, points and
// reason) changes nothing; any other is added after the season's adjustments.
// With substituir the season's adjustments become exactly the file's.
#ifndef VOLEI_IMPORTA_AJUSTES_H_
#define VOLEI_IMPORTA_AJUSTES_H_

#include "importa/importacao.h"
#include "importa/leitor_csv.h"
#include "model/volei.h"

Importacao importaAjustes(Campeonato& campeonato, const FolhaCsv& folha, bool substituir);

#endif  // VOLEI_IMPORTA_AJUSTES_H_
