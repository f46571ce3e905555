/*
 * Marks a folder as in session by holding an exclusive flock on its mark file, and lets other
 * processes ask or wait by trying a shared lock on that file. The constructor never waits for the
 * lock and stamps the time once it has it; the query reads that stamp only when its own shared
 * lock is refused.
 */
#include "persistence/sessao_administrador.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string marcaEm(const std::string& pasta) { return pasta + "/" + kMarca; }

}  // namespace

SessaoAdministrador::SessaoAdministrador(const std::string& pasta) {
  fd_ = open(marcaEm(pasta).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) return;
  // The session's start is the mark's modification time.
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0 || futimens(fd_, nullptr) != 0) {
    close(fd_);
    fd_ = -1;
  }
}

SessaoAdministrador::~SessaoAdministrador() {
  if (fd_ >= 0) close(fd_);  // releases the lock
}

std::optional<std::time_t> sessaoAdministrador(const std::string& pasta) {
  const int fd = open(marcaEm(pasta).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  std::optional<std::time_t> inicio;
  struct stat info;
  if (flock(fd, LOCK_SH | LOCK_NB) != 0 && fstat(fd, &info) == 0) inicio = info.st_mtim.tv_sec;
  close(fd);
  return inicio;
}

void esperaFimDaSessao(const std::string& pasta) {
  const int fd = open(marcaEm(pasta).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;
  // A signal can interrupt the blocking flock, so EINTR alone retries; the close gives the shared
  // lock back.
  while (flock(fd, LOCK_SH) != 0 && errno == EINTR) {
  }
  close(fd);
}
