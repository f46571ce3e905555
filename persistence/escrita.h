// The one writer of the program's files.
//
// escreveFicheiro writes the whole content to a temporary file in the target's
// directory, flushes it to disk and renames it over the target, so the target
// always holds either its previous content or the complete new one. While a
// LoteGravacao is open the renames (and removals) wait until confirma(), so a
// save whose writes fail part-way leaves every previous file in place.
//
// confirma() makes the renames and removals of a batch one step that a kill
// cannot split: once every temporary is on disk it writes a small record
// naming the renames and removals (itself a temporary renamed into place, then
// synced), carries them out and removes the record. A writer that takes the
// folder next (recuperaGravacao at start-up, or any later write) finds a
// record left by a killed save and finishes it before anything else, so the
// folder holds either the whole previous save or the whole new one.
//
// Every writer holds an exclusive lock (flock) on the target's folder while
// its temporaries exist; whoever takes the lock therefore knows that any
// temporary it finds was left by a killed writer, and removes it. Two
// processes saving in the same folder save one after the other.
#ifndef VOLEI_PERSISTENCE_ESCRITA_H_
#define VOLEI_PERSISTENCE_ESCRITA_H_

#include <map>
#include <string>
#include <utility>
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

// Finishes in folder pasta a save that was killed after its record was
// written, and removes the temporaries killed writers left there. Waits while
// another process is saving there. The program calls it before it reads the
// season.
void recuperaGravacao(const std::string& pasta = ".");

// Writes a new folder inside pai (made if missing) holding ficheiros (name,
// content): built under a temporary name, every file and the folder synced,
// then renamed to nome, or to nome-2, nome-3, ... when that name is taken; an
// existing folder is never replaced. Returns the path of the new folder, or ""
// when any step failed (nothing is then left under a final name).
std::string escrevePastaNova(const std::string& pai, const std::string& nome,
                             const std::vector<std::pair<std::string, std::string>>& ficheiros);

// Groups the writes of one save, all in one folder (a file of another folder
// counts as a failed write). Only one may be open at a time; it holds the
// folder's lock from its first write until it closes.
class LoteGravacao {
 public:
  LoteGravacao();
  // Discards the temporary files of a batch that was not confirmed.
  ~LoteGravacao();
  LoteGravacao(const LoteGravacao&) = delete;
  LoteGravacao& operator=(const LoteGravacao&) = delete;

  // Renames every temporary into place and carries out the removals, as one
  // step, but only when every write of the batch succeeded; otherwise
  // discards them all. True when everything was carried out.
  bool confirma();
  // Names of the files whose write or removal failed.
  std::vector<std::string> falhados() const;
};

#endif  // VOLEI_PERSISTENCE_ESCRITA_H_
