// The whole text of the team file and of the matchday file, as the season's
// save writes them (Campeonato::gravarEquipas, gravarJornadas): for a writer
// that puts them in a folder of its own, such as a new league's.
#ifndef VOLEI_PERSISTENCE_TEXTO_FICHEIROS_H_
#define VOLEI_PERSISTENCE_TEXTO_FICHEIROS_H_

#include <string>
#include <vector>

#include "model/volei.h"

std::string textoFicheiroEquipas(const std::vector<Equipa>& equipas);
std::string textoFicheiroJornadas(const std::vector<Jornada>& jornadas);

#endif  // VOLEI_PERSISTENCE_TEXTO_FICHEIROS_H_
