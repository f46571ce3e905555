// Changes of a season's folder, as inotify reports them (no polling): the
// folder's own entries and the archived seasons' folders appearing in or
// leaving arquivo/, and whether a save's record is there. The writer's
// temporaries (a save still being written) only tell that more is coming, and
// one entry the caller names (its own output) tells nothing. Which state the
// folder is in when the changes stop is not this class's question: the season
// is then read through leEpoca, which never returns a save half done.
#ifndef VOLEI_PUBLICA_VIGIA_PASTA_H_
#define VOLEI_PUBLICA_VIGIA_PASTA_H_

#include <string>

#include <sys/types.h>

class VigiaPasta {
 public:
  // Starts watching folder pasta. ignorado is a path whose changes never count
  // (the output of the command that watches, with the writer's other names
  // for it: its temporaries and previous folder); "" for none.
  VigiaPasta(const std::string& pasta, const std::string& ignorado);
  ~VigiaPasta();
  VigiaPasta(const VigiaPasta&) = delete;
  VigiaPasta& operator=(const VigiaPasta&) = delete;

  // Why the folder cannot be (or can no longer be) watched; "" while it is.
  // The folder removed or renamed, or its path leading elsewhere (a folder
  // above it renamed), ends the watching.
  const std::string& erro() const { return erro_; }
  // The descriptor to wait on (readable when events are pending).
  int descritor() const { return fd_; }
  // What the pending events told.
  struct Eventos {
    bool mudou = false;    // one of them counts as a change of the season
    bool escrita = false;  // a save is writing its temporaries: more is coming
  };
  // Reads the pending events without blocking.
  Eventos leEventos();
  // Whether a save's record has come into the folder since the watch began
  // and not gone yet: its renames are being carried out (or it was killed
  // then).
  bool gravacaoEmCurso() const { return gravacao_em_curso_; }

 private:
  // Whether entry nome of folder pasta (canonical) is the ignored one or one
  // of its writer's names.
  bool doIgnorado(const std::string& pasta, const std::string& nome) const;
  // Adds what an event on entry nome of folder pasta tells.
  void anota(Eventos& lidos, const std::string& pasta, const std::string& nome) const;
  // Watches arquivo/ as it now is (made, replaced or gone).
  void vigiaArquivo();

  int fd_ = -1;
  std::string erro_;
  std::string pasta_;    // canonical
  std::string caminho_;  // as given
  dev_t dispositivo_ = 0;
  ino_t inode_ = 0;
  int wd_pasta_ = -1;
  int wd_arquivo_ = -1;
  bool gravacao_em_curso_ = false;
  std::string pai_ignorado_;   // canonical folder of the ignored entry
  std::string nome_ignorado_;  // its name there
};

#endif  // VOLEI_PUBLICA_VIGIA_PASTA_H_
