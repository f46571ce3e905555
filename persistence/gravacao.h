// The season's save as one batch: the program's administrator menu (in the
// current folder) and volei-importa (in its --pasta) both save through it.
#ifndef VOLEI_PERSISTENCE_GRAVACAO_H_
#define VOLEI_PERSISTENCE_GRAVACAO_H_

#include <iosfwd>
#include <string>
#include <vector>

#include <sys/types.h>

#include "model/volei.h"
#include "persistence/epoca.h"

struct ResultadoGravacao {
  bool escrito = false;               // every file written and in place
  bool alterada = false;              // the season's files were not those read: nothing written
  bool arquivada = true;              // false when the earlier season could not be archived
  std::string porque_arquivo;         // why, when arquivaEpoca says it (a linked arquivo/)
  std::vector<std::string> falhados;  // the files whose write failed
};

// Writes in folder pasta ("." for the current one) the teams, the matchdays,
// the knockout files and, when conta is given, the account, as one batch:
// nothing is replaced unless every file was written. The first save after a
// new season archives the earlier season before anything is replaced, and
// removes the clubs' submissions of the earlier season (ficheiros::kSubmissoes)
// in the same step; when that fails, nothing is. A knockout file's failed write is told on avisos,
// as the console tells it; nothing else is said. The names in falhados are as
// written (in pasta unless it is ".").
//
// lida is the season's files as the writer read them (or last saved them):
// under the folder's lock, before anything is written, they are compared
// with the files there, and when another process replaced or removed any of
// them since, nothing is written (alterada). After a save that put every
// file in place, lida is the files it wrote, so the writer's next save
// compares with them.
//
// tambem names more files of pasta written in the same batch: the files a new
// season starts from when an import sets them, the delegates' file when an
// import renames a team.
struct FicheiroExtra {
  std::string nome;      // in pasta
  std::string conteudo;  // "" removes the file
  mode_t modo = 0644;
};
ResultadoGravacao gravaEpoca(const std::string& pasta, Campeonato& campeonato, User* conta,
                             VersaoEpoca& lida, std::ostream& avisos,
                             const std::vector<FicheiroExtra>& tambem = {});

#endif  // VOLEI_PERSISTENCE_GRAVACAO_H_
