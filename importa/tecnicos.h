// volei-importa tecnicos: staff members from a file in the columns of the
// tecnicos.csv export (equipa, funcao, nome; a coach's funcao is
// "Treinador"). A record whose team already holds a member of that name and
// role changes nothing; any other adds the member at the end of the staff.
#ifndef VOLEI_IMPORTA_TECNICOS_H_
#define VOLEI_IMPORTA_TECNICOS_H_

#include "importa/importacao.h"
#include "importa/leitor_csv.h"
#include "model/volei.h"

Importacao importaTecnicos(Campeonato& campeonato, const FolhaCsv& folha);

#endif  // VOLEI_IMPORTA_TECNICOS_H_
