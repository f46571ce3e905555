#include "persistence/escrita.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Pendente {
  std::string temporario;  // empty for a removal
  std::string destino;
};

// The open batch, if any.
struct Lote {
  std::vector<Pendente> pendentes;
  std::vector<std::string> falhados;
};
Lote* lote_aberto = nullptr;

std::string directorioDe(const std::string& nome) {
  const auto barra = nome.rfind('/');
  return barra == std::string::npos ? "." : nome.substr(0, barra == 0 ? 1 : barra);
}

std::string baseDe(const std::string& nome) {
  const auto barra = nome.rfind('/');
  return barra == std::string::npos ? nome : nome.substr(barra + 1);
}

// A target that exists must be a regular file (a directory, say, cannot be
// replaced by a rename) that this user could open for writing in place: the
// rename would succeed over a read-only file, and a file made read-only is
// meant to stay as it is. Refused before anything is written.
bool destinoSubstituivel(const std::string& nome) {
  struct stat info;
  if (stat(nome.c_str(), &info) != 0) return errno == ENOENT;
  return S_ISREG(info.st_mode) && faccessat(AT_FDCWD, nome.c_str(), W_OK, AT_EACCESS) == 0;
}

bool escreveTudo(int fd, const std::string& conteudo) {
  const char* p = conteudo.data();
  size_t falta = conteudo.size();
  while (falta > 0) {
    const ssize_t n = write(fd, p, falta);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    falta -= static_cast<size_t>(n);
  }
  return true;
}

// Writes conteudo to a new temporary beside nome; returns its name, or "" on
// failure (nothing is then left behind).
std::string escreveTemporario(const std::string& nome, const std::string& conteudo, mode_t modo) {
  if (!destinoSubstituivel(nome)) return "";
  std::string modelo = directorioDe(nome) + "/." + baseDe(nome) + ".tmp.XXXXXX";
  const int fd = mkstemp(modelo.data());
  if (fd < 0) return "";
  const bool ok = fchmod(fd, modo) == 0 && escreveTudo(fd, conteudo) && fsync(fd) == 0;
  if (close(fd) != 0 || !ok) {
    unlink(modelo.c_str());
    return "";
  }
  return modelo;
}

bool aplica(const Pendente& p) {
  if (p.temporario.empty()) return unlink(p.destino.c_str()) == 0 || errno == ENOENT;
  if (rename(p.temporario.c_str(), p.destino.c_str()) == 0) return true;
  unlink(p.temporario.c_str());
  return false;
}

}  // namespace

bool escreveFicheiro(const std::string& nome, const std::string& conteudo, mode_t modo) {
  const std::string temporario = escreveTemporario(nome, conteudo, modo);
  if (lote_aberto != nullptr) {
    if (temporario.empty()) {
      lote_aberto->falhados.push_back(nome);
      return false;
    }
    lote_aberto->pendentes.push_back({temporario, nome});
    return true;
  }
  return !temporario.empty() && aplica({temporario, nome});
}

bool removeFicheiro(const std::string& nome) {
  if (lote_aberto != nullptr) {
    lote_aberto->pendentes.push_back({"", nome});
    return true;
  }
  return aplica({"", nome});
}

LoteGravacao::LoteGravacao() {
  if (lote_aberto == nullptr) lote_aberto = new Lote();
}

LoteGravacao::~LoteGravacao() {
  if (lote_aberto == nullptr) return;
  for (const Pendente& p : lote_aberto->pendentes)
    if (!p.temporario.empty()) unlink(p.temporario.c_str());
  delete lote_aberto;
  lote_aberto = nullptr;
}

bool LoteGravacao::confirma() {
  if (lote_aberto == nullptr) return false;
  std::vector<Pendente> pendentes;
  pendentes.swap(lote_aberto->pendentes);
  if (!lote_aberto->falhados.empty()) {
    for (const Pendente& p : pendentes)
      if (!p.temporario.empty()) unlink(p.temporario.c_str());
    return false;
  }
  for (const Pendente& p : pendentes)
    if (!aplica(p)) lote_aberto->falhados.push_back(p.destino);
  return lote_aberto->falhados.empty();
}

std::vector<std::string> LoteGravacao::falhados() const {
  return lote_aberto == nullptr ? std::vector<std::string>() : lote_aberto->falhados;
}

namespace {

// A path that stays inside its folder: relative, no empty, "." or ".." part.
bool caminhoInterno(const std::string& caminho) {
  if (caminho.empty() || caminho.front() == '/' || caminho.back() == '/') return false;
  std::size_t inicio = 0;
  while (inicio <= caminho.size()) {
    std::size_t fim = caminho.find('/', inicio);
    if (fim == std::string::npos) fim = caminho.size();
    const std::string parte = caminho.substr(inicio, fim - inicio);
    if (parte.empty() || parte == "." || parte == "..") return false;
    inicio = fim + 1;
  }
  return true;
}

bool escreveNovo(const std::string& nome, const std::string& conteudo) {
  const int fd = open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = escreveTudo(fd, conteudo);
  return close(fd) == 0 && ok;
}

bool preenchePasta(const std::string& pasta, const std::map<std::string, std::string>& ficheiros) {
  for (const auto& [caminho, conteudo] : ficheiros) {
    if (!caminhoInterno(caminho)) return false;
    const auto barra = caminho.rfind('/');
    if (barra != std::string::npos) {
      std::error_code erro;
      std::filesystem::create_directories(pasta + "/" + caminho.substr(0, barra), erro);
      if (erro) return false;
    }
    if (!escreveNovo(pasta + "/" + caminho, conteudo)) return false;
  }
  return chmod(pasta.c_str(), 0755) == 0;
}

void removeArvore(const std::string& pasta) {
  std::error_code erro;
  std::filesystem::remove_all(pasta, erro);
}

// Puts the complete folder novo in destino's place; destino, when it exists,
// ends at novo's name.
bool trocaPastas(const std::string& novo, const std::string& destino, bool existe) {
  if (!existe) return rename(novo.c_str(), destino.c_str()) == 0;
  if (renameat2(AT_FDCWD, novo.c_str(), AT_FDCWD, destino.c_str(), RENAME_EXCHANGE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // No atomic exchange on this file system: two renames, undone on failure.
  std::string velho = directorioDe(destino) + "/." + baseDe(destino) + ".old.XXXXXX";
  if (mkdtemp(velho.data()) == nullptr) return false;
  if (rename(destino.c_str(), velho.c_str()) != 0) {
    rmdir(velho.c_str());
    return false;
  }
  if (rename(novo.c_str(), destino.c_str()) != 0) {
    rename(velho.c_str(), destino.c_str());
    return false;
  }
  if (rename(velho.c_str(), novo.c_str()) != 0) removeArvore(velho);
  return true;
}

}  // namespace

bool escrevePasta(const std::string& destino_dado,
                  const std::map<std::string, std::string>& ficheiros) {
  std::string destino = destino_dado;
  while (destino.size() > 1 && destino.back() == '/') destino.pop_back();
  struct stat info;
  bool existe = false;
  if (stat(destino.c_str(), &info) == 0) {
    if (!S_ISDIR(info.st_mode)) return false;
    existe = true;
  } else if (errno != ENOENT) {
    return false;
  }
  std::string novo = directorioDe(destino) + "/." + baseDe(destino) + ".tmp.XXXXXX";
  if (mkdtemp(novo.data()) == nullptr) return false;
  if (!preenchePasta(novo, ficheiros) || !trocaPastas(novo, destino, existe)) {
    removeArvore(novo);
    return false;
  }
  // novo now holds the previous folder, if there was one.
  removeArvore(novo);
  return true;
}
