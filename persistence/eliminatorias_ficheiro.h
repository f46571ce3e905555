// The knockout files for the season phase: their reading, which resolves game
// lines against the championship's own team list instead of a copy of it, and
// their writing with its message sent where the caller says.
#ifndef VOLEI_PERSISTENCE_ELIMINATORIAS_FICHEIRO_H_
#define VOLEI_PERSISTENCE_ELIMINATORIAS_FICHEIRO_H_

#include <iosfwd>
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

// Writes the knockout file nome holding rondas, as Campeonato::gravarPlayoff
// and gravarPlayout do, but says "Ficheiro nao encontrado" on avisos when the
// write fails (they say it on standard output).
bool gravaRondasDoFicheiro(const std::string& nome, std::vector<Playoff> rondas,
                           std::ostream& avisos);
bool gravaRondasDoFicheiro(const std::string& nome, std::vector<Playout> rondas,
                           std::ostream& avisos);

#endif  // VOLEI_PERSISTENCE_ELIMINATORIAS_FICHEIRO_H_
