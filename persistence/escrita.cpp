#include "persistence/escrita.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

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
