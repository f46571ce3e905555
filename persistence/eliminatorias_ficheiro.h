// The knockout files' reading for the season phase, which resolves game lines
// against the championship's own team list instead of a copy of it.
#ifndef VOLEI_PERSISTENCE_ELIMINATORIAS_FICHEIRO_H_
#define VOLEI_PERSISTENCE_ELIMINATORIAS_FICHEIRO_H_

#include <string>
#include <vector>

#include "model/volei.h"

// Appends to bracket chave the rounds of the knockout file nome, each numbered
// one less than its round line, as Campeonato::lerPlayoff and lerPlayout do. A
// file that cannot be opened adds nothing and prints nothing.
void acrescentaRondasDoFicheiro(const std::string& nome, const std::vector<Equipa>& equipas,
                                std::vector<Playoff>& chave);
void acrescentaRondasDoFicheiro(const std::string& nome, const std::vector<Equipa>& equipas,
                                std::vector<Playout>& chave);

#endif  // VOLEI_PERSISTENCE_ELIMINATORIAS_FICHEIRO_H_
