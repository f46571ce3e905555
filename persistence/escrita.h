// The one writer of the program's files.
//
// escreveFicheiro writes the whole content to a temporary file in the target's
// directory, flushes it to disk and renames it over the target, so the target
// always holds either its previous content or the complete new one. While a
// LoteGravacao is open the renames (and removals) wait until confirma(), so a
// save whose writes fail part-way leaves every previous file in place.
#ifndef VOLEI_PERSISTENCE_ESCRITA_H_
#define VOLEI_PERSISTENCE_ESCRITA_H_

#include <map>
#include <string>
#include <vector>

#include <sys/types.h>

// Writes conteudo as file nome with permissions modo. False when any step
// failed; the target then keeps its previous content and no temporary is left.
bool escreveFicheiro(const std::string& nome, const std::string& conteudo, mode_t modo = 0644);

// Removes file nome (deferred while a LoteGravacao is open). A file that does
// not exist counts as removed.
bool removeFicheiro(const std::string& nome);

// Replaces folder destino with a folder holding exactly ficheiros (path
// relative to destino -> content; subfolders are made as needed). Everything
// is written first into a temporary folder beside destino, which then takes
// destino's place in one rename; the previous folder is removed only after
// that. False when any step failed: destino then keeps its previous content and
// the temporary folder is gone. The parent of destino must exist; destino, if
// it exists, must be a folder. Paths must be relative, without "." or "..".
bool escrevePasta(const std::string& destino, const std::map<std::string, std::string>& ficheiros);

// Groups the writes of one save. Only one may be open at a time.
class LoteGravacao {
 public:
  LoteGravacao();
  // Discards the temporary files of a batch that was not confirmed.
  ~LoteGravacao();
  LoteGravacao(const LoteGravacao&) = delete;
  LoteGravacao& operator=(const LoteGravacao&) = delete;

  // Renames every temporary into place and carries out the removals, but only
  // when every write of the batch succeeded; otherwise discards them all.
  // True when everything was carried out.
  bool confirma();
  // Names of the files whose write or removal failed.
  std::vector<std::string> falhados() const;
};

#endif  // VOLEI_PERSISTENCE_ESCRITA_H_
