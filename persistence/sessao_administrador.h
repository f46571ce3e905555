// The administrator's console session in a season's folder, visible to the
// other writers of it (volei-importa), so that the typed work of one and the
// imported work of the other do not meet at a save. The mark is a kernel lock
// (flock) on the folder's mark file (kMarca), held by the console while the
// session lasts: it goes with the process however the process ends, so a
// killed console blocks nobody. The mark file itself is never written: it is
// made empty once, and the time of its last modification is the start of the
// session that holds it. Nothing here guards the season's files: the save's
// own check (gravaEpoca) does.
#ifndef VOLEI_PERSISTENCE_SESSAO_ADMINISTRADOR_H_
#define VOLEI_PERSISTENCE_SESSAO_ADMINISTRADOR_H_

#include <ctime>
#include <optional>
#include <string>

inline constexpr const char* kMarca = ".volei-administrador";

// While the object lives, the administrator's session in folder pasta is
// marked, from now. When the mark cannot be made (a folder this user cannot
// write, another console's session already there) nothing is marked and the
// session goes on as before.
class SessaoAdministrador {
 public:
  explicit SessaoAdministrador(const std::string& pasta);
  ~SessaoAdministrador();
  SessaoAdministrador(const SessaoAdministrador&) = delete;
  SessaoAdministrador& operator=(const SessaoAdministrador&) = delete;

 private:
  int fd_ = -1;
};

// The start of the administrator's session another process holds in folder
// pasta; none when there is none.
std::optional<std::time_t> sessaoAdministrador(const std::string& pasta);

// Waits until no process holds an administrator's session in folder pasta.
void esperaFimDaSessao(const std::string& pasta);

#endif  // VOLEI_PERSISTENCE_SESSAO_ADMINISTRADOR_H_
