// The writer's machinery behind escrita.h: the lock of a folder, the record
// that makes the renames and removals of one save a single step, and the
// clearing of temporaries left by killed writers. persistence/escrita.cpp uses
// it, and the read-only season reading (persistence/epoca.cpp) its reader's
// lock and the question of a save left half done.
#ifndef VOLEI_PERSISTENCE_REGISTO_H_
#define VOLEI_PERSISTENCE_REGISTO_H_

#include <string>
#include <vector>

#include <sys/types.h>

namespace registo {

// One step of a save: rename temporario over destino, or remove destino when
// temporario is empty. Both are paths in the same folder.
struct Passo {
  std::string temporario;
  std::string destino;
};

// The folder of a path ("." for a bare name) and its last component.
std::string directorioDe(const std::string& nome);
std::string baseDe(const std::string& nome);

// Whether a folder entry is one of the writer's temporaries:
// ".NAME.tmp.XXXXXX", file or folder.
bool eTemporario(const std::string& entrada);

// Writes all of conteudo to fd; false on any error.
bool escreveTudo(int fd, const std::string& conteudo);
// Flushes a folder's entries (new names, renames, removals) to disk.
bool sincronizaPasta(const std::string& pasta);

// Writes conteudo, synced, to a new temporary beside nome and returns its
// name; "" on failure, with nothing left behind.
std::string escreveTemporario(const std::string& nome, const std::string& conteudo, mode_t modo);

// Removes the temporaries of steps that will not be carried out.
void removeTemporarios(const std::vector<Passo>& passos);

// Carries out one step; a removal of a missing file counts as done. A rename
// that fails removes its temporary.
bool aplica(const Passo& p);

// Makes the steps of one save, all in folder pasta and each on a different
// destination, one step that a kill cannot split: writes a record naming
// them, synced, then carries them out and removes the record. Returns the
// destinations whose step failed. When the record itself could not be
// written nothing is done: the temporaries are removed and every destination
// is returned. When a step fails the record stays, with the temporaries it
// names, for the next lock of the folder to finish. The caller holds pasta's
// Trinco.
std::vector<std::string> cumpre(const std::string& pasta, const std::vector<Passo>& passos);

// The exclusive lock of a folder, shared by every writer of every process, so
// that a save's temporaries and record are only ever touched by their own
// save. Whoever takes a folder's lock first (in this process) finishes there
// the save of a killed process whose record is complete, drops an
// incomplete record, and removes every temporary left. Nested locks on the
// same folder in one process are counted, not taken again.
class Trinco {
 public:
  // Waits for the lock. When the folder cannot be opened nothing is held and
  // the writes that follow fail or succeed on their own. With retoma false
  // the folder is only locked: nothing there is finished or removed.
  explicit Trinco(const std::string& pasta, bool retoma = true);
  ~Trinco();
  Trinco(const Trinco&) = delete;
  Trinco& operator=(const Trinco&) = delete;

 private:
  dev_t dispositivo_ = 0;
  ino_t inode_ = 0;
  bool preso_ = false;
};

// Whether folder pasta holds the complete record of a save killed before it
// finished: its files are then a mix of two saves until the next lock of the
// folder (the program's start) finishes it.
bool gravacaoPorConcluir(const std::string& pasta);

// A shared lock of a folder, for a reader that must not see a save half done:
// waits while a writer holds the folder's Trinco, and makes writers wait while
// it is held. Nothing in the folder is written, finished or removed. Held for
// nothing when this process already holds the folder's Trinco, or when the
// folder cannot be opened.
class TrincoLeitura {
 public:
  explicit TrincoLeitura(const std::string& pasta);
  ~TrincoLeitura();
  TrincoLeitura(const TrincoLeitura&) = delete;
  TrincoLeitura& operator=(const TrincoLeitura&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace registo

#endif  // VOLEI_PERSISTENCE_REGISTO_H_
