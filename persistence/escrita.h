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
// Every writer of a season's files holds an exclusive lock (flock) on their
// folder while its temporaries exist; whoever takes the lock therefore knows
// that any temporary it finds was left by a killed writer, and removes it. Two
// processes saving in the same folder save one after the other; a writer
// that waits for another says so through the aviso of defineAvisoDeEspera.
// Readers take no lock (leEpoca), and the writers of published outputs
// (escreveSaida, escrevePasta) none of the folder either: no save ever waits
// for them.
#ifndef VOLEI_PERSISTENCE_ESCRITA_H_
#define VOLEI_PERSISTENCE_ESCRITA_H_

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

// Writes conteudo as file nome with permissions modo. False when any step
// failed; the target then keeps its previous content and no temporary is left.
bool escreveFicheiro(const std::string& nome, const std::string& conteudo, mode_t modo = 0644);

// Writes conteudo as file nome (0644), a published output that belongs to no
// save: like escreveFicheiro, but it takes no lock of the folder, and its
// temporary is kept from the writers that clear the folder by a lock of its
// own. False when any step failed; the target then keeps its previous
// content.
bool escreveSaida(const std::string& nome, const std::string& conteudo);

// Removes file nome (deferred while a LoteGravacao is open). A file that does
// not exist counts as removed.
bool removeFicheiro(const std::string& nome);

// Removes folder nome with all it holds, in one step: renamed aside to a
// temporary name, then removed (a kill in between leaves a temporary the next
// writer clears). Deferred while a LoteGravacao is open, as a removal of the
// batch (nome is then an entry of the batch's folder). A folder that does not
// exist counts as removed; an entry of that name that is no folder is removed
// as it is (a link is not followed).
bool removePasta(const std::string& nome);

// Replaces folder destino with a folder holding exactly ficheiros (path
// relative to destino -> content; subfolders are made as needed). Everything
// is written first into a temporary folder beside destino, which then takes
// destino's place in one rename; the previous folder is removed only after
// that. False when any step failed: destino then keeps its previous content and
// the temporary folder is gone. The parent of destino must exist; destino, if
// it exists, must be a folder. Paths must be relative, without "." or "..".
// A published output: it takes no lock of the parent folder, as escreveSaida.
//
// mantidas names subfolders of destino (relative paths, as above) that the
// new folder keeps as they are: each is moved (renamed, not copied) from
// destino into the new folder once every file is written, just before the new
// folder takes destino's place, so a large part that did not change costs one
// rename. ficheiros must hold nothing under them. False, with destino as it
// was (the moved ones moved back), when one of them is not a folder of
// destino or any step failed. A kill between the first of those renames and
// the last rename leaves destino without the subfolders moved so far (they
// are then in the temporary folder, which the next write clears).
bool escrevePasta(const std::string& destino, const std::map<std::string, std::string>& ficheiros,
                  const std::vector<std::string>& mantidas = {});

// Finishes in folder pasta a save that was killed after its record was
// written, and removes the temporaries killed writers left there. Waits while
// another process is saving there. The program calls it before it reads the
// season.
void recuperaGravacao(const std::string& pasta = ".");

// What a writer calls once when it has waited a second for another process's
// save of the same folder, and goes on waiting (the console tells the user).
void defineAvisoDeEspera(void (*aviso)());

// Writes a new folder inside pai (made if missing) holding ficheiros (name,
// content): built under a temporary name, every file and the folder synced,
// then renamed to nome, or to nome-2, nome-3, ... when that name is taken; an
// existing folder is never replaced. Returns the path of the new folder, or ""
// when any step failed (nothing is then left under a final name). While a
// LoteGravacao is open, pai must be a folder inside the batch's: the folder is
// built now and renamed into place by confirma(), before the batch's other
// renames and in the same one step (the path returned is the name it will
// take unless that is taken by then); a batch that is not confirmed leaves no
// trace of it, pai made for it included.
std::string escrevePastaNova(const std::string& pai, const std::string& nome,
                             const std::vector<std::pair<std::string, std::string>>& ficheiros);

// Writes folder destino, which must not exist yet (not even empty), holding
// ficheiros, those named in privados readable by their owner only, as
// escrevePastaNova builds one but under that name only; its parent must exist,
// and nothing else there is touched (no temporary of another writer is
// cleared). False when destino exists or any step failed; nothing is then left.
bool escrevePastaNovaEm(const std::string& destino,
                        const std::vector<std::pair<std::string, std::string>>& ficheiros,
                        const std::set<std::string>& privados = {});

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
