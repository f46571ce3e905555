// The writer's machinery behind escrita.h: the lock of a folder, the record
// that makes the renames and removals of one save a single step, and the
// clearing of temporaries left by killed writers. persistence/escrita.cpp uses
// it, and the read-only season reading (persistence/epoca.cpp) its lock-free
// reading of a folder as one save left it.
#ifndef VOLEI_PERSISTENCE_REGISTO_H_
#define VOLEI_PERSISTENCE_REGISTO_H_

#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace registo {

// One step of a save: rename temporario over destino, or remove destino when
// temporario is empty (with arvore, destino is a folder, removed with all it
// holds). Both are paths in the same folder; with nova, a new folder, both
// are in one subfolder of it, and the rename never replaces anything:
// destino's name taken, the folder takes destino-2, destino-3, ...
struct Passo {
  std::string temporario;
  std::string destino;
  bool nova = false;
  bool arvore = false;
};

// The folder of a path ("." for a bare name) and its last component.
std::string directorioDe(const std::string& nome);
std::string baseDe(const std::string& nome);

// Whether a folder entry is one of the writer's temporaries:
// ".NAME.tmp.XXXXXX", file or folder.
bool eTemporario(const std::string& entrada);
// Whether a folder entry is a save's record: there while the save's renames
// are carried out, and after a save killed then.
bool eRegisto(const std::string& entrada);

// Removes a file, or a folder with all it holds.
void removeArvore(const std::string& caminho);

// A temporary written by a writer that holds no folder lock (a published
// output): while the object lives the temporary is locked, and a writer that
// clears the folder's temporaries leaves it alone. Made with mkstemp (a file)
// or mkdtemp (a folder) from modelo, ".NAME.tmp.XXXXXX"; caminho() is ""
// when it could not be made.
class TemporarioProtegido {
 public:
  TemporarioProtegido(std::string modelo, bool pasta);
  ~TemporarioProtegido();
  TemporarioProtegido(const TemporarioProtegido&) = delete;
  TemporarioProtegido& operator=(const TemporarioProtegido&) = delete;
  const std::string& caminho() const { return caminho_; }
  // The open file (for a file temporary), to write into.
  int fd() const { return fd_; }

 private:
  std::string caminho_;
  int fd_ = -1;
};

// Writes all of conteudo to fd; false on any error.
bool escreveTudo(int fd, const std::string& conteudo);
// Flushes a folder's entries (new names, renames, removals) to disk.
bool sincronizaPasta(const std::string& pasta);

// Writes conteudo, synced, to a new temporary beside nome and returns its
// name; "" on failure, with nothing left behind.
std::string escreveTemporario(const std::string& nome, const std::string& conteudo, mode_t modo);

// Removes the temporaries of steps that will not be carried out.
void removeTemporarios(const std::vector<Passo>& passos);

// Carries out one step: the removal (a missing file counts as done; a folder
// is first renamed aside to a temporary name, so it goes in one rename), the
// rename, or the new folder put in place (poePastaNova). A failed step leaves
// its temporary where it is.
bool aplica(const Passo& p);

// Renames folder temporaria to destino, or to destino-2, destino-3, ...
// destino-N (N = nomes) when that name is taken (even by an empty folder);
// never replaces anything. Returns the name it took, "" on failure
// (temporaria then stays).
std::string poePastaNova(const std::string& temporaria, const std::string& destino,
                         int nomes = 999);

// Makes the steps of one save, all in folder pasta (a new folder's in a
// subfolder of it) and each on a different destination, one step that a
// kill cannot split: writes a record naming them, synced, then carries them
// out in order and removes the record. Returns the destinations whose step
// failed; a new folder that could not be put in place stops the steps after
// it, which fail too. When the record itself could not be written nothing is
// done: the temporaries are removed and the record's name is returned (the
// file that failed, on a full disk say). When
// a step fails the record stays, with the temporaries it names, for the next
// lock of the folder to finish. The caller holds pasta's Trinco.
std::vector<std::string> cumpre(const std::string& pasta, const std::vector<Passo>& passos);

// Called once by a writer that has waited kSegundosAviso for another
// process's lock of a folder, and goes on waiting: the console says so. None
// by default.
inline constexpr int kSegundosAviso = 1;
void defineAvisoDeEspera(void (*aviso)());

// The exclusive lock of a folder, shared by every writer of every process, so
// that a save's temporaries and record are only ever touched by their own
// save. Whoever takes a folder's lock first (in this process) finishes there
// the save of a killed process whose record is complete, drops an
// incomplete record, and removes every temporary left there and in its
// archive (ficheiros::kArquivo) except those still locked by their writer
// (TemporarioProtegido). Nested locks on the same folder in one process are
// counted, not taken again. Readers take no lock (leSemMistura).
class Trinco {
 public:
  // Waits for the lock, telling the aviso after kSegundosAviso. When the
  // folder cannot be opened nothing is held and the writes that follow fail
  // or succeed on their own. With retoma false the folder is only locked:
  // nothing there is finished or removed.
  explicit Trinco(const std::string& pasta, bool retoma = true);
  ~Trinco();
  Trinco(const Trinco&) = delete;
  Trinco& operator=(const Trinco&) = delete;

 private:
  dev_t dispositivo_ = 0;
  ino_t inode_ = 0;
  bool preso_ = false;
};

// How a reading of a folder's files went (leSemMistura).
enum class Leitura {
  kInteira,      // everything le read comes from one save
  kPorConcluir,  // a save killed half-way: the files are a mix until the
                 // program's next start there finishes it
  kSempreAMudar  // saves followed each other for the whole of kTentativas
};
inline constexpr int kTentativas = 100;
// A record older than this is taken for a killed save's; a save's record
// lives for its renames only.
inline constexpr int kSegundosRegisto = 5;

// What tells one file apart from the one a save renames over it, as stat
// gives it; existe false (and the rest 0) for a missing file.
struct Identidade {
  bool existe = false;
  dev_t dispositivo = 0;
  ino_t inode = 0;
  off_t tamanho = 0;
  timespec modificado{};
  timespec mudado{};
  bool operator==(const Identidade& o) const {
    return existe == o.existe && dispositivo == o.dispositivo && inode == o.inode &&
           tamanho == o.tamanho && modificado.tv_sec == o.modificado.tv_sec &&
           modificado.tv_nsec == o.modificado.tv_nsec && mudado.tv_sec == o.mudado.tv_sec &&
           mudado.tv_nsec == o.mudado.tv_nsec;
  }
};

// The identities of files nomes of folder pasta, in order, as they are now.
std::vector<Identidade> identidades(const std::string& pasta,
                                    const std::vector<std::string>& nomes);

// Reads files nomes of folder pasta through le, as one save left them, without
// any lock, so a save never waits for a reader: takes the files' identities
// (device, inode, size, times; or their absence), waits while a save's record
// is there (a save renaming its files), runs le, and takes the identities
// again; when a save replaced or removed any of the files meanwhile, le runs
// again (up to kTentativas times). Since a save renames its files only while
// its record stands, le never sees two saves' files together. le must read
// only nomes and leave its results whole on every run. Nothing in pasta is
// written, finished or removed. When the reading is whole and lidas is given,
// it receives the identities of nomes, in order, that le ran between (the
// same before and after it): the files as the reading read them.
Leitura leSemMistura(const std::string& pasta, const std::vector<std::string>& nomes,
                     const std::function<void()>& le, std::vector<Identidade>* lidas = nullptr);

}  // namespace registo

#endif  // VOLEI_PERSISTENCE_REGISTO_H_
