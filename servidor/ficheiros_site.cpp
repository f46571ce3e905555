/*
 * Answers a site path with a file's content, a redirect or a 404. ficheiroDoSite opens the site's
 * folder, then each name of the path relative to the descriptor before it, and decides by fstat on
 * the descriptor it ends with, so what is checked is what is read even if the folder changes
 * meanwhile. Failures share one 404, which does not tell a missing file from a refused one.
 */
#include "servidor/ficheiros_site.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>
#include <vector>

#include "servidor/caminho.h"

namespace {

constexpr const char* kIndice = "index.html";

// A descriptor closed when the object goes.
class Descritor {
 public:
  explicit Descritor(int fd = -1) : fd_(fd) {}
  ~Descritor() {
    if (fd_ >= 0) close(fd_);
  }
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  // The old descriptor goes to outro and is closed when outro is destroyed: in the walk of
  // ficheiroDoSite, the parent folder closes as each turn ends.
  Descritor& operator=(Descritor&& outro) noexcept {
    std::swap(fd_, outro.fd_);
    return *this;
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

Resposta naoEncontrado() {
  Resposta r;
  r.estado = 404;
  r.tipo = "text/plain; charset=utf-8";
  r.corpo = "Pagina inexistente.\n";
  return r;
}

// The whole content of the plain file fd; nullopt for anything else.
std::optional<std::string> conteudo(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::string dados;
  char bloco[65536];
  for (;;) {
    const ssize_t n = read(fd, bloco, sizeof bloco);
    if (n == 0) return dados;
    if (n < 0) return std::nullopt;
    dados.append(bloco, static_cast<std::size_t>(n));
  }
}

bool ePasta(int fd) {
  struct stat st {};
  return fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

// O_NOFOLLOW guards only the last name of a path, hence one openat per name. O_NONBLOCK keeps the
// open of a FIFO from waiting for a writer; conteudo then refuses it as not regular.
constexpr int kSemLigacoes = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

}  // namespace

std::string tipoDeFicheiro(const std::string& nome) {
  static const std::vector<std::pair<std::string, std::string>> kTipos = {
      {".html", "text/html; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".xml", "application/xml"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".csv", "text/csv; charset=utf-8"},
      {".json", "application/json"},
      {".ics", "text/calendar; charset=utf-8"},
      {".txt", "text/plain; charset=utf-8"},
  };
  // The name must be longer than the extension and match its case: "a.css" is text/css, while
  // ".css" and "a.CSS" fall to the default.
  for (const auto& [extensao, tipo] : kTipos)
    if (nome.size() > extensao.size() && nome.ends_with(extensao)) return tipo;
  return "application/octet-stream";
}

Resposta ficheiroDoSite(const std::string& pasta_site, const std::string& caminho) {
  const std::optional<CaminhoSite> site = caminhoDoSite(caminho);
  if (!site) return naoEncontrado();
  Descritor atual(open(pasta_site.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY));
  if (atual.fd() < 0) return naoEncontrado();
  for (const std::string& nome : site->nomes) {
    Descritor seguinte(openat(atual.fd(), nome.c_str(), kSemLigacoes));
    if (seguinte.fd() < 0) return naoEncontrado();
    atual = std::move(seguinte);
  }
  std::string nome = site->nomes.empty() ? kIndice : site->nomes.back();
  if (ePasta(atual.fd())) {
    if (!site->pasta) {
      Resposta r;
      r.estado = 301;
      r.tipo = "text/plain; charset=utf-8";
      r.cabecalhos.emplace_back("Location", caminho + "/");
      return r;
    }
    // A folder without an index leaves -1 here, which the check after the branches turns into a
    // 404.
    Descritor indice(openat(atual.fd(), kIndice, kSemLigacoes));
    atual = std::move(indice);
    nome = kIndice;
  } else if (site->pasta) {
    return naoEncontrado();
  }
  if (atual.fd() < 0) return naoEncontrado();
  std::optional<std::string> dados = conteudo(atual.fd());
  if (!dados) return naoEncontrado();
  Resposta r;
  r.tipo = tipoDeFicheiro(nome);
  r.corpo = std::move(*dados);
  return r;
}
