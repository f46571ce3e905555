// The whole text of the team file, of the matchday file and of the times file
// of the matchdays' games, as the season's save writes them
// (Campeonato::gravarEquipas, gravarJornadas, gravarHorarios; "" for no times
// file): for a writer that puts them elsewhere, such as the files a new season
// starts from, or a new league's folder.
#ifndef VOLEI_PERSISTENCE_TEXTO_FICHEIROS_H_
#define VOLEI_PERSISTENCE_TEXTO_FICHEIROS_H_

#include <string>
#include <vector>

#include "model/volei.h"

std::string textoFicheiroEquipas(const std::vector<Equipa>& equipas);
std::string textoFicheiroJornadas(const std::vector<Jornada>& jornadas);
std::string textoFicheiroHorarios(const std::vector<Jornada>& jornadas);

#endif  // VOLEI_PERSISTENCE_TEXTO_FICHEIROS_H_
