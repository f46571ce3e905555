#include "persistence/registo.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "persistence/ficheiros.h"

namespace registo {

namespace {

// The record of a save in progress, in the save's folder. Its first line is
// kCabecalho; then one line per step, "R\t<temporary>\t<target>",
// "D\t<target>", "P\t<folder>" (a folder removed whole; names within the
// folder) or "N\t<temporary>\t<target>" (a
// new folder: "SUB/NAME", both in the same subfolder); then "fim\t<steps>". It is itself
// written to a temporary and renamed into place, so under its name it is
// complete; one that does not parse to its last line is ignored all the same.
constexpr const char* kRegisto = ".volei-gravacao";
constexpr const char* kCabecalho = "volei-gravacao 1";

bool existe(const std::string& nome) {
  struct stat info;
  return lstat(nome.c_str(), &info) == 0;
}

// A step's path as the record names it: within pasta.
std::string relativo(const std::string& pasta, const std::string& caminho) {
  const std::string prefixo = pasta + "/";
  return caminho.compare(0, prefixo.size(), prefixo) == 0 ? caminho.substr(prefixo.size())
                                                          : baseDe(caminho);
}

std::string textoRegisto(const std::string& pasta, const std::vector<Passo>& passos) {
  std::string texto = std::string(kCabecalho) + "\n";
  for (const Passo& p : passos) {
    if (p.arvore)
      texto += "P\t" + baseDe(p.destino) + "\n";
    else if (p.temporario.empty())
      texto += "D\t" + baseDe(p.destino) + "\n";
    else if (p.nova)
      texto += "N\t" + relativo(pasta, p.temporario) + "\t" + relativo(pasta, p.destino) + "\n";
    else
      texto += "R\t" + baseDe(p.temporario) + "\t" + baseDe(p.destino) + "\n";
  }
  return texto + "fim\t" + std::to_string(passos.size()) + "\n";
}

// A name from a record: a plain entry of the folder, nothing that leads out.
bool nomeValido(const std::string& nome) {
  return !nome.empty() && nome != "." && nome != ".." && nome.find('/') == std::string::npos;
}

// A new folder's two names from a record: plain entries of one subfolder.
bool nomesDePastaNova(const std::string& a, const std::string& b) {
  const auto barra = a.find('/');
  return barra != std::string::npos && nomeValido(a.substr(0, barra)) &&
         nomeValido(a.substr(barra + 1)) && b.compare(0, barra + 1, a, 0, barra + 1) == 0 &&
         nomeValido(b.substr(barra + 1));
}

enum class EstadoRegisto { kAusente, kIncompleto, kCompleto };

// Reads pasta's record into passos (paths within pasta).
EstadoRegisto leRegisto(const std::string& pasta, std::vector<Passo>& passos) {
  std::ifstream in(pasta + "/" + kRegisto, std::ios::binary);
  if (!in)
    return existe(pasta + "/" + kRegisto) ? EstadoRegisto::kIncompleto : EstadoRegisto::kAusente;
  std::string linha;
  if (!std::getline(in, linha) || linha != kCabecalho) return EstadoRegisto::kIncompleto;
  while (std::getline(in, linha)) {
    if (in.eof()) return EstadoRegisto::kIncompleto;  // the last line must end with its line end
    std::istringstream campos(linha);
    std::string tipo, a, b, resto;
    std::getline(campos, tipo, '\t');
    std::getline(campos, a, '\t');
    std::getline(campos, b, '\t');
    if (campos.rdbuf()->in_avail() > 0) return EstadoRegisto::kIncompleto;
    if (tipo == "fim") {
      const bool acaba = !std::getline(in, resto);
      return acaba && b.empty() && a == std::to_string(passos.size()) ? EstadoRegisto::kCompleto
                                                                      : EstadoRegisto::kIncompleto;
    }
    if (tipo == "R" && nomeValido(a) && nomeValido(b))
      passos.push_back({pasta + "/" + a, pasta + "/" + b});
    else if (tipo == "D" && nomeValido(a) && b.empty())
      passos.push_back({"", pasta + "/" + a});
    else if (tipo == "P" && nomeValido(a) && b.empty())
      passos.push_back({"", pasta + "/" + a, false, true});
    else if (tipo == "N" && nomesDePastaNova(a, b))
      passos.push_back({pasta + "/" + a, pasta + "/" + b, true});
    else
      return EstadoRegisto::kIncompleto;
  }
  return EstadoRegisto::kIncompleto;
}

// Renames folder de to para unless para exists (even as an empty folder).
// False with errno EEXIST when it does.
bool renomeiaSemSubstituir(const std::string& de, const std::string& para) {
  if (renameat2(AT_FDCWD, de.c_str(), AT_FDCWD, para.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without that flag: look first. Only writers holding the
  // folder's lock make names there.
  if (existe(para)) {
    errno = EEXIST;
    return false;
  }
  return rename(de.c_str(), para.c_str()) == 0;
}

// A recorded step whose temporary is gone was carried out before a stop.
bool feito(const Passo& p) { return !p.temporario.empty() && !existe(p.temporario); }

// Carries out a record's steps in order; a failed one keeps its temporary for
// the next try. Returns the destinations not done (after a failed new folder,
// every later one).
std::vector<std::string> executa(const std::vector<Passo>& passos) {
  std::vector<std::string> falhados;
  bool parado = false;
  for (const Passo& p : passos) {
    if (!parado && (feito(p) || aplica(p))) continue;
    parado = parado || p.nova;
    falhados.push_back(p.destino);
  }
  return falhados;
}

// Whether a temporary's writer still holds it (TemporarioProtegido).
bool emUso(const std::string& caminho) {
  const int fd = open(caminho.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  const bool preso = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return preso;
}

void limpaTemporarios(const std::string& pasta) {
  std::vector<std::string> sobras;
  if (DIR* d = opendir(pasta.c_str())) {
    while (const dirent* e = readdir(d))
      if (eTemporario(e->d_name)) sobras.push_back(pasta + "/" + e->d_name);
    closedir(d);
  }
  for (const std::string& s : sobras)
    if (!emUso(s)) removeArvore(s);
}

// What the first lock of a folder does before its holder writes anything.
void retoma(const std::string& pasta) {
  std::vector<Passo> passos;
  switch (leRegisto(pasta, passos)) {
    case EstadoRegisto::kAusente:
      break;
    case EstadoRegisto::kIncompleto:
      unlink((pasta + "/" + kRegisto).c_str());
      break;
    case EstadoRegisto::kCompleto:
      // Until every step is done the record stays, and so do its temporaries.
      if (!executa(passos).empty()) return;
      sincronizaPasta(pasta);
      unlink((pasta + "/" + kRegisto).c_str());
      break;
  }
  limpaTemporarios(pasta);
  // The archive's new folders are built inside it; never through a link
  // (which the save refuses), whose target is another folder's.
  const std::string arquivo = pasta + "/" + ficheiros::kArquivo;
  struct stat info;
  if (lstat(arquivo.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) limpaTemporarios(arquivo);
}

void (*aviso_espera)() = nullptr;

// Takes fd's exclusive lock, polling, so that a wait past kSegundosAviso is
// told. False on an error other than the lock being held.
bool esperaTrinco(int fd) {
  const auto inicio = std::chrono::steady_clock::now();
  bool avisado = false;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (!avisado && aviso_espera != nullptr &&
        std::chrono::steady_clock::now() - inicio >= std::chrono::seconds(kSegundosAviso)) {
      aviso_espera();
      avisado = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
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

bool eRegisto(const std::string& entrada) { return entrada == kRegisto; }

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

void removeArvore(const std::string& caminho) {
  std::error_code erro;
  std::filesystem::remove_all(caminho, erro);
}

void removeTemporarios(const std::vector<Passo>& passos) {
  for (const Passo& p : passos)
    if (!p.temporario.empty()) removeArvore(p.temporario);
}

TemporarioProtegido::TemporarioProtegido(std::string modelo, bool pasta) {
  // A cleaner may remove it between its making and its lock: then again.
  for (int vez = 0; vez < 10; ++vez) {
    std::string nome = modelo;
    int fd = -1;
    if (pasta) {
      if (mkdtemp(nome.data()) == nullptr) return;
      fd = open(nome.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } else {
      fd = mkstemp(nome.data());
    }
    if (fd < 0) {
      // The folder was removed by a cleaner before it could be opened (a
      // writer stopped between the two): another one.
      if (pasta && errno == ENOENT) continue;
      if (pasta) rmdir(nome.c_str());
      return;
    }
    struct stat info;
    if (flock(fd, LOCK_EX) == 0 && fstat(fd, &info) == 0 && info.st_nlink > 0) {
      caminho_ = nome;
      fd_ = fd;
      return;
    }
    close(fd);
  }
}

TemporarioProtegido::~TemporarioProtegido() {
  if (fd_ >= 0) close(fd_);  // releases the lock
}

namespace {

// Removes folder pasta (an entry that is no folder as it is): renamed over a
// new empty temporary folder beside it, then removed.
bool removePastaInteira(const std::string& pasta) {
  struct stat info;
  if (lstat(pasta.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISDIR(info.st_mode)) return unlink(pasta.c_str()) == 0 || errno == ENOENT;
  std::string aparte = directorioDe(pasta) + "/." + baseDe(pasta) + ".tmp.XXXXXX";
  if (mkdtemp(aparte.data()) == nullptr) return false;
  if (rename(pasta.c_str(), aparte.c_str()) != 0) {
    rmdir(aparte.c_str());
    return false;
  }
  sincronizaPasta(directorioDe(pasta));
  removeArvore(aparte);
  return true;
}

}  // namespace

bool aplica(const Passo& p) {
  if (p.arvore) return removePastaInteira(p.destino);
  if (p.temporario.empty()) return unlink(p.destino.c_str()) == 0 || errno == ENOENT;
  return p.nova ? !poePastaNova(p.temporario, p.destino).empty()
                : rename(p.temporario.c_str(), p.destino.c_str()) == 0;
}

std::string poePastaNova(const std::string& temporaria, const std::string& destino, int nomes) {
  for (int n = 1; n <= nomes; ++n) {
    const std::string nome = destino + (n == 1 ? "" : "-" + std::to_string(n));
    if (renomeiaSemSubstituir(temporaria, nome)) {
      sincronizaPasta(directorioDe(nome));
      return nome;
    }
    if (errno != EEXIST && errno != ENOTEMPTY) return "";
  }
  return "";
}

std::vector<std::string> cumpre(const std::string& pasta, const std::vector<Passo>& dados) {
  if (dados.empty()) return {};
  // New folders first: nothing is replaced before they are in place.
  std::vector<Passo> passos = dados;
  std::stable_partition(passos.begin(), passos.end(), [](const Passo& p) { return p.nova; });
  const std::string nome = pasta + "/" + kRegisto;
  const std::string temporario = escreveTemporario(nome, textoRegisto(pasta, passos), 0644);
  bool registado = !temporario.empty() && rename(temporario.c_str(), nome.c_str()) == 0;
  if (!registado && !temporario.empty()) unlink(temporario.c_str());
  if (registado && !sincronizaPasta(pasta)) {
    unlink(nome.c_str());  // not known to be on disk: the save does not happen
    registado = false;
  }
  if (!registado) {
    removeTemporarios(passos);
    return {pasta == "." ? std::string(kRegisto) : nome};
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
  if (!esperaTrinco(fd)) {
    close(fd);
    return;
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

void defineAvisoDeEspera(void (*aviso)()) { aviso_espera = aviso; }

std::vector<Identidade> identidades(const std::string& pasta,
                                    const std::vector<std::string>& nomes) {
  std::vector<Identidade> r;
  for (const std::string& nome : nomes) {
    struct stat info;
    Identidade i;
    if (stat((pasta + "/" + nome).c_str(), &info) == 0)
      i = {true, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    r.push_back(i);
  }
  return r;
}

namespace {

// Whether pasta holds a save's complete record (one that is not is no save);
// velho tells whether it is older than kSegundosRegisto, which a living
// save's never is.
bool comRegisto(const std::string& pasta, bool& velho) {
  struct stat info;
  std::vector<Passo> passos;
  if (lstat((pasta + "/" + kRegisto).c_str(), &info) != 0 ||
      leRegisto(pasta, passos) != EstadoRegisto::kCompleto)
    return false;
  velho = std::time(nullptr) - info.st_mtim.tv_sec > kSegundosRegisto;
  return true;
}

}  // namespace

Leitura leSemMistura(const std::string& pasta, const std::vector<std::string>& nomes,
                     const std::function<void()>& le, std::vector<Identidade>* lidas) {
  for (int tentativa = 0; tentativa < kTentativas;) {
    // The identities first, then the record: a save whose renames were still
    // going on when they were taken shows its record now or its renames in
    // the identities after.
    const std::vector<Identidade> antes = identidades(pasta, nomes);
    bool velho = false;
    if (comRegisto(pasta, velho)) {
      if (velho) return Leitura::kPorConcluir;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    le();
    if (identidades(pasta, nomes) == antes) {
      if (lidas != nullptr) *lidas = antes;
      return Leitura::kInteira;
    }
    ++tentativa;
  }
  return Leitura::kSempreAMudar;
}

}  // namespace registo
