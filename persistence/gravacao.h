// The season's save as one batch: the program's administrator menu and
// volei-importa both save through it, in the current folder.
#ifndef VOLEI_PERSISTENCE_GRAVACAO_H_
#define VOLEI_PERSISTENCE_GRAVACAO_H_

#include <string>
#include <vector>

#include "model/volei.h"

struct ResultadoGravacao {
  bool escrito = false;               // every file written and in place
  bool arquivada = true;              // false when the earlier season could not be archived
  std::vector<std::string> falhados;  // the files whose write failed
};

// Writes the teams, the matchdays, the knockout files and, when conta is
// given, the account, as one batch: nothing is replaced unless every file was
// written. The first save after a new season archives the earlier season
// before anything is replaced; when that fails, nothing is. Prints nothing.
ResultadoGravacao gravaEpoca(Campeonato& campeonato, User* conta);

#endif  // VOLEI_PERSISTENCE_GRAVACAO_H_
