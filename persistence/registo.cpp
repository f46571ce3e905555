#include "persistence/registo.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace registo {

namespace {

// The record of a save in progress, in the save's folder. Its first line is
// kCabecalho; then one line per step, "R\t<temporary>\t<target>" or
// "D\t<target>" (names within the folder); then "fim\t<steps>". It is itself
// written to a temporary and renamed into place, so under its name it is
// complete; one that does not parse to its last line is ignored all the same.
constexpr const char* kRegisto = ".volei-gravacao";
constexpr const char* kCabecalho = "volei-gravacao 1";

bool existe(const std::string& nome) {
  struct stat info;
  return lstat(nome.c_str(), &info) == 0;
}

std::string textoRegisto(const std::vector<Passo>& passos) {
  std::string texto = std::string(kCabecalho) + "\n";
  for (const Passo& p : passos) {
    if (p.temporario.empty())
      texto += "D\t" + baseDe(p.destino) + "\n";
    else
      texto += "R\t" + baseDe(p.temporario) + "\t" + baseDe(p.destino) + "\n";
  }
  return texto + "fim\t" + std::to_string(passos.size()) + "\n";
}

// A name from a record: a plain entry of the folder, nothing that leads out.
bool nomeValido(const std::string& nome) {
  return !nome.empty() && nome != "." && nome != ".." && nome.find('/') == std::string::npos;
}

enum class Leitura { kAusente, kIncompleto, kCompleto };

// Reads pasta's record into passos (paths within pasta).
Leitura leRegisto(const std::string& pasta, std::vector<Passo>& passos) {
  std::ifstream in(pasta + "/" + kRegisto, std::ios::binary);
  if (!in) return existe(pasta + "/" + kRegisto) ? Leitura::kIncompleto : Leitura::kAusente;
  std::string linha;
  if (!std::getline(in, linha) || linha != kCabecalho) return Leitura::kIncompleto;
  while (std::getline(in, linha)) {
    if (in.eof()) return Leitura::kIncompleto;  // the last line must end with its line end
    std::istringstream campos(linha);
    std::string tipo, a, b, resto;
    std::getline(campos, tipo, '\t');
    std::getline(campos, a, '\t');
    std::getline(campos, b, '\t');
    if (campos.rdbuf()->in_avail() > 0) return Leitura::kIncompleto;
    if (tipo == "fim") {
      const bool acaba = !std::getline(in, resto);
      return acaba && b.empty() && a == std::to_string(passos.size()) ? Leitura::kCompleto
                                                                      : Leitura::kIncompleto;
    }
    if (tipo == "R" && nomeValido(a) && nomeValido(b))
      passos.push_back({pasta + "/" + a, pasta + "/" + b});
    else if (tipo == "D" && nomeValido(a) && b.empty())
      passos.push_back({"", pasta + "/" + a});
    else
      return Leitura::kIncompleto;
  }
  return Leitura::kIncompleto;
}

// Carries out the steps of a record, again if need be: a rename whose
// temporary is gone was already done. A rename that fails keeps its temporary
// for the next try. Returns the destinations that failed.
std::vector<std::string> executa(const std::vector<Passo>& passos) {
  std::vector<std::string> falhados;
  for (const Passo& p : passos) {
    bool ok = true;
    if (p.temporario.empty())
      ok = unlink(p.destino.c_str()) == 0 || errno == ENOENT;
    else if (existe(p.temporario))
      ok = rename(p.temporario.c_str(), p.destino.c_str()) == 0;
    if (!ok) falhados.push_back(p.destino);
  }
  return falhados;
}

void removeTemporario(const std::string& caminho) {
  struct stat info;
  if (lstat(caminho.c_str(), &info) != 0) return;
  if (!S_ISDIR(info.st_mode)) {
    unlink(caminho.c_str());
    return;
  }
  // A temporary folder holds plain files only.
  if (DIR* d = opendir(caminho.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string nome = e->d_name;
      if (nome != "." && nome != "..") unlink((caminho + "/" + nome).c_str());
    }
    closedir(d);
  }
  rmdir(caminho.c_str());
}

void limpaTemporarios(const std::string& pasta) {
  std::vector<std::string> sobras;
  if (DIR* d = opendir(pasta.c_str())) {
    while (const dirent* e = readdir(d))
      if (eTemporario(e->d_name)) sobras.push_back(pasta + "/" + e->d_name);
    closedir(d);
  }
  for (const std::string& s : sobras) removeTemporario(s);
}

// What the first lock of a folder does before its holder writes anything.
void retoma(const std::string& pasta) {
  std::vector<Passo> passos;
  switch (leRegisto(pasta, passos)) {
    case Leitura::kAusente:
      break;
    case Leitura::kIncompleto:
      unlink((pasta + "/" + kRegisto).c_str());
      break;
    case Leitura::kCompleto:
      // Until every step is done the record stays, and so do its temporaries.
      if (!executa(passos).empty()) return;
      sincronizaPasta(pasta);
      unlink((pasta + "/" + kRegisto).c_str());
      break;
  }
  limpaTemporarios(pasta);
}

// The folder locks this process holds. A lock (flock) belongs to an open file,
// so a second one on the same folder from this process would wait for itself.
struct Preso {
  dev_t dispositivo;
  ino_t inode;
  int fd;
  int usos;
};
std::vector<Preso> presos;

Preso* procura(dev_t dispositivo, ino_t inode) {
  for (Preso& p : presos)
    if (p.dispositivo == dispositivo && p.inode == inode) return &p;
  return nullptr;
}

}  // namespace

std::string directorioDe(const std::string& nome) {
  const auto barra = nome.rfind('/');
  return barra == std::string::npos ? "." : nome.substr(0, barra == 0 ? 1 : barra);
}

std::string baseDe(const std::string& nome) {
  const auto barra = nome.rfind('/');
  return barra == std::string::npos ? nome : nome.substr(barra + 1);
}

bool eTemporario(const std::string& entrada) {
  constexpr size_t kSufixo = 11;  // ".tmp." and six characters of mkstemp
  return entrada.size() > kSufixo + 1 && entrada[0] == '.' &&
         entrada.compare(entrada.size() - kSufixo, 5, ".tmp.") == 0;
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

bool sincronizaPasta(const std::string& pasta) {
  const int fd = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

std::string escreveTemporario(const std::string& nome, const std::string& conteudo, mode_t modo) {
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

void removeTemporarios(const std::vector<Passo>& passos) {
  for (const Passo& p : passos)
    if (!p.temporario.empty()) unlink(p.temporario.c_str());
}

bool aplica(const Passo& p) {
  if (p.temporario.empty()) return unlink(p.destino.c_str()) == 0 || errno == ENOENT;
  if (rename(p.temporario.c_str(), p.destino.c_str()) == 0) return true;
  unlink(p.temporario.c_str());
  return false;
}

std::vector<std::string> cumpre(const std::string& pasta, const std::vector<Passo>& passos) {
  if (passos.empty()) return {};
  std::vector<std::string> todos;
  for (const Passo& p : passos) todos.push_back(p.destino);
  const std::string nome = pasta + "/" + kRegisto;
  const std::string temporario = escreveTemporario(nome, textoRegisto(passos), 0644);
  bool registado = !temporario.empty() && rename(temporario.c_str(), nome.c_str()) == 0;
  if (!registado && !temporario.empty()) unlink(temporario.c_str());
  if (registado && !sincronizaPasta(pasta)) {
    unlink(nome.c_str());  // not known to be on disk: the save does not happen
    registado = false;
  }
  if (!registado) {
    removeTemporarios(passos);
    return todos;
  }
  // From here on the save happens, now or at the next lock of the folder.
  std::vector<std::string> falhados = executa(passos);
  if (!falhados.empty()) return falhados;  // the record stays, to be finished
  sincronizaPasta(pasta);
  unlink(nome.c_str());
  sincronizaPasta(pasta);
  return {};
}

Trinco::Trinco(const std::string& pasta, bool retoma_pasta) {
  const int fd = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info;
  if (fstat(fd, &info) != 0) {
    close(fd);
    return;
  }
  dispositivo_ = info.st_dev;
  inode_ = info.st_ino;
  if (Preso* p = procura(dispositivo_, inode_)) {
    ++p->usos;
    close(fd);
    preso_ = true;
    return;
  }
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      close(fd);
      return;
    }
  }
  presos.push_back({dispositivo_, inode_, fd, 1});
  preso_ = true;
  if (retoma_pasta) retoma(pasta);
}

Trinco::~Trinco() {
  if (!preso_) return;
  for (auto it = presos.begin(); it != presos.end(); ++it) {
    if (it->dispositivo != dispositivo_ || it->inode != inode_) continue;
    if (--it->usos == 0) {
      close(it->fd);  // releases the lock
      presos.erase(it);
    }
    return;
  }
}

bool gravacaoPorConcluir(const std::string& pasta) {
  std::vector<Passo> passos;
  return leRegisto(pasta, passos) == Leitura::kCompleto;
}

TrincoLeitura::TrincoLeitura(const std::string& pasta) {
  const int fd = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info;
  // This process's own writer holds the folder: a second lock would wait for it.
  if (fstat(fd, &info) != 0 || procura(info.st_dev, info.st_ino) != nullptr) {
    close(fd);
    return;
  }
  while (flock(fd, LOCK_SH) != 0) {
    if (errno != EINTR) {
      close(fd);
      return;
    }
  }
  fd_ = fd;
}

TrincoLeitura::~TrincoLeitura() {
  if (fd_ >= 0) close(fd_);  // releases the lock
}

}  // namespace registo
