#include "publica/vigia_pasta.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "persistence/ficheiros.h"
#include "persistence/registo.h"

namespace {

// What changes a folder's entries: a file written and closed, an entry made,
// renamed in or out, or removed. Reading raises none of these.
constexpr uint32_t kMudancas = IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;
// The season's folder itself removed or renamed: its path no longer leads to it.
constexpr uint32_t kPastaPerdida = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED;

// The folder a path leads to now, as stat tells it; false when none.
bool identidadeDe(const std::string& caminho, dev_t& dispositivo, ino_t& inode) {
  struct stat info;
  if (stat(caminho.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  dispositivo = info.st_dev;
  inode = info.st_ino;
  return true;
}

std::string canonico(const std::string& caminho) {
  char resolvido[PATH_MAX];
  return realpath(caminho.c_str(), resolvido) == nullptr ? "" : resolvido;
}

std::string semBarraFinal(std::string caminho) {
  while (caminho.size() > 1 && caminho.back() == '/') caminho.pop_back();
  return caminho;
}

}  // namespace

VigiaPasta::VigiaPasta(const std::string& pasta, const std::string& ignorado) {
  pasta_ = canonico(pasta);
  caminho_ = pasta;
  if (pasta_.empty() || !identidadeDe(pasta_, dispositivo_, inode_)) {
    erro_ = "Pasta da epoca nao encontrada: " + pasta;
    return;
  }
  fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ >= 0)
    wd_pasta_ = inotify_add_watch(fd_, pasta_.c_str(), kMudancas | kPastaPerdida | IN_ONLYDIR);
  if (wd_pasta_ < 0) {
    erro_ = "nao foi possivel vigiar a pasta " + pasta + ": " + std::strerror(errno);
    return;
  }
  vigiaArquivo();
  if (!ignorado.empty()) {
    const std::string caminho = semBarraFinal(ignorado);
    pai_ignorado_ = canonico(registo::directorioDe(caminho));
    nome_ignorado_ = registo::baseDe(caminho);
  }
}

VigiaPasta::~VigiaPasta() {
  if (fd_ >= 0) close(fd_);  // drops every watch
}

bool VigiaPasta::doIgnorado(const std::string& pasta, const std::string& nome) const {
  // For an ignored entry "site" this matches "site" and ".site.x", but not "site2".
  return pasta == pai_ignorado_ && !nome_ignorado_.empty() &&
         (nome == nome_ignorado_ || nome.rfind("." + nome_ignorado_ + ".", 0) == 0);
}

void VigiaPasta::vigiaArquivo() {
  const std::string arquivo = pasta_ + "/" + ficheiros::kArquivo;
  const int novo = inotify_add_watch(fd_, arquivo.c_str(), kMudancas | IN_ONLYDIR);
  // A watch follows the inode, not the path. Adding one for the same folder returns the same
  // descriptor, which must stay; a different one, or -1 when the folder is gone, means the old
  // watch is stale.
  if (wd_arquivo_ >= 0 && wd_arquivo_ != novo) inotify_rm_watch(fd_, wd_arquivo_);
  wd_arquivo_ = novo;
}

void VigiaPasta::anota(Eventos& lidos, const std::string& pasta, const std::string& nome) const {
  if (doIgnorado(pasta, nome)) return;
  if (registo::eTemporario(nome))
    lidos.escrita = true;
  else
    lidos.mudou = true;
}

VigiaPasta::Eventos VigiaPasta::leEventos() {
  Eventos lidos;
  alignas(inotify_event) char eventos[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
  while (erro_.empty()) {
    const ssize_t n = read(fd_, eventos, sizeof eventos);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // EAGAIN: nothing more pending
    for (const char* p = eventos; p < eventos + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(p);
      p += sizeof(inotify_event) + e->len;
      const std::string nome = e->len > 0 ? e->name : "";
      if (e->mask & IN_Q_OVERFLOW) {
        lidos.mudou = true;  // events were lost: anything may have changed
      } else if (e->wd == wd_pasta_) {
        if (e->mask & kPastaPerdida) {
          erro_ = "a pasta da epoca " + pasta_ + " deixou de existir ou mudou de lugar";
          break;
        }
        if (nome == ficheiros::kArquivo) vigiaArquivo();
        if (registo::eRegisto(nome)) gravacao_em_curso_ = e->mask & (IN_CREATE | IN_MOVED_TO);
        anota(lidos, pasta_, nome);
      } else if (e->wd == wd_arquivo_ && !(e->mask & kPastaPerdida)) {
        anota(lidos, pasta_ + "/" + ficheiros::kArquivo, nome);
      }
    }
  }
  // A folder above the season's renamed or removed tells nothing here: the
  // path given is looked at again after every batch of events.
  dev_t dispositivo = 0;
  ino_t inode = 0;
  if (erro_.empty() && (!identidadeDe(caminho_, dispositivo, inode) ||
                        dispositivo != dispositivo_ || inode != inode_))
    erro_ = "a pasta da epoca " + pasta_ + " deixou de existir ou mudou de lugar";
  return lidos;
}
