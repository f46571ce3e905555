#include "persistence/escrita.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "persistence/registo.h"

using registo::baseDe;
using registo::directorioDe;
using registo::Passo;
using registo::Trinco;

namespace {

// The open batch, if any.
struct Lote {
  std::vector<Passo> pendentes;
  std::vector<std::string> falhados;
  std::string pasta;               // the folder of its first file
  std::unique_ptr<Trinco> trinco;  // that folder's lock, from the first file on
  // Folders made for a new folder of the batch: removed when left empty.
  std::vector<std::string> pastas_criadas;
};
Lote* lote_aberto = nullptr;

// A target that exists must be a regular file (a directory, say, cannot be
// replaced by a rename) that this user could open for writing in place: the
// rename would succeed over a read-only file, and a file made read-only is
// meant to stay as it is. Refused before anything is written.
bool destinoSubstituivel(const std::string& nome) {
  struct stat info;
  if (stat(nome.c_str(), &info) != 0) return errno == ENOENT;
  return S_ISREG(info.st_mode) && faccessat(AT_FDCWD, nome.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string temporarioPara(const std::string& nome, const std::string& conteudo, mode_t modo) {
  if (!destinoSubstituivel(nome)) return "";
  return registo::escreveTemporario(nome, conteudo, modo);
}

// Takes the batch's folder lock at its first file; false for a file of
// another folder.
bool entraNoLote(Lote& lote, const std::string& nome) {
  const std::string pasta = directorioDe(nome);
  if (lote.trinco == nullptr) {
    lote.pasta = pasta;
    lote.trinco = std::make_unique<Trinco>(pasta);
  }
  return pasta == lote.pasta;
}

// One step per target, the last one asked for: a file written and then
// removed is removed, one removed and then written is replaced. The
// temporaries of the steps dropped are removed.
std::vector<Passo> ultimoPorDestino(const std::vector<Passo>& pendentes) {
  std::vector<Passo> passos;
  for (const Passo& p : pendentes) {
    bool substituido = false;
    for (Passo& q : passos) {
      if (baseDe(q.destino) != baseDe(p.destino)) continue;
      if (!q.temporario.empty()) unlink(q.temporario.c_str());
      q = p;
      substituido = true;
    }
    if (!substituido) passos.push_back(p);
  }
  return passos;
}

// Writes a new file into a temporary folder, flushed to disk when sincroniza
// is true. On failure the file may be left: the caller removes the folder.
bool escreveNovo(const std::string& nome, const std::string& conteudo, bool sincroniza,
                 mode_t modo = 0644) {
  const int fd = open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo);
  if (fd < 0) return false;
  const bool ok = registo::escreveTudo(fd, conteudo) && (!sincroniza || fsync(fd) == 0);
  return close(fd) == 0 && ok;
}

// Makes folder pai unless it is already one; criada tells which.
bool garantePasta(const std::string& pai, bool& criada) {
  criada = mkdir(pai.c_str(), 0755) == 0;
  if (criada) return registo::sincronizaPasta(directorioDe(pai));
  struct stat info;
  return errno == EEXIST && stat(pai.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Fills a new temporary folder in pai with the files (those named in privados
// readable by their owner only) and syncs it; its name, or "" (nothing left)
// on failure.
std::string preencheTemporaria(const std::string& pai, const std::string& nome,
                               const std::vector<std::pair<std::string, std::string>>& ficheiros,
                               const std::set<std::string>& privados = {}) {
  std::string temporaria = pai + "/." + nome + ".tmp.XXXXXX";
  if (mkdtemp(temporaria.data()) == nullptr) return "";
  bool ok = true;
  for (const auto& [ficheiro, conteudo] : ficheiros) {
    ok = escreveNovo(temporaria + "/" + ficheiro, conteudo, true,
                     privados.count(ficheiro) > 0 ? 0600 : 0644);
    if (!ok) break;
  }
  if (ok && chmod(temporaria.c_str(), 0755) == 0 && registo::sincronizaPasta(temporaria) &&
      registo::sincronizaPasta(pai))
    return temporaria;
  registo::removeArvore(temporaria);
  return "";
}

}  // namespace

bool escreveFicheiro(const std::string& nome, const std::string& conteudo, mode_t modo) {
  if (lote_aberto != nullptr) {
    const std::string temporario =
        entraNoLote(*lote_aberto, nome) ? temporarioPara(nome, conteudo, modo) : "";
    if (temporario.empty()) {
      lote_aberto->falhados.push_back(nome);
      return false;
    }
    lote_aberto->pendentes.push_back({temporario, nome});
    return true;
  }
  const Trinco trinco(directorioDe(nome));
  const std::string temporario = temporarioPara(nome, conteudo, modo);
  if (temporario.empty()) return false;
  if (registo::aplica({temporario, nome})) return true;
  registo::removeTemporarios({{temporario, nome}});
  return false;
}

bool removeFicheiro(const std::string& nome) {
  if (lote_aberto != nullptr) {
    if (!entraNoLote(*lote_aberto, nome)) {
      lote_aberto->falhados.push_back(nome);
      return false;
    }
    lote_aberto->pendentes.push_back({"", nome});
    return true;
  }
  const Trinco trinco(directorioDe(nome));
  return registo::aplica({"", nome});
}

bool removePasta(const std::string& nome) {
  const Passo passo{"", nome, false, true};
  if (lote_aberto != nullptr) {
    if (!entraNoLote(*lote_aberto, nome)) {
      lote_aberto->falhados.push_back(nome);
      return false;
    }
    lote_aberto->pendentes.push_back(passo);
    return true;
  }
  const Trinco trinco(directorioDe(nome));
  return registo::aplica(passo);
}

bool escreveSaida(const std::string& nome, const std::string& conteudo) {
  if (!destinoSubstituivel(nome)) return false;
  const registo::TemporarioProtegido temporario(
      directorioDe(nome) + "/." + baseDe(nome) + ".tmp.XXXXXX", false);
  if (temporario.caminho().empty()) return false;
  const int fd = temporario.fd();
  if (fchmod(fd, 0644) != 0 || !registo::escreveTudo(fd, conteudo) || fsync(fd) != 0 ||
      rename(temporario.caminho().c_str(), nome.c_str()) != 0) {
    unlink(temporario.caminho().c_str());
    return false;
  }
  return true;
}

void recuperaGravacao(const std::string& pasta) { const Trinco trinco(pasta); }

void defineAvisoDeEspera(void (*aviso)()) { registo::defineAvisoDeEspera(aviso); }

std::string escrevePastaNova(const std::string& pai, const std::string& nome,
                             const std::vector<std::pair<std::string, std::string>>& ficheiros) {
  bool criada = false;
  if (!garantePasta(pai, criada)) return "";
  std::string feita;
  if (lote_aberto != nullptr) {
    // Renamed into place by the batch's record, with the season's files.
    if (criada) lote_aberto->pastas_criadas.push_back(pai);
    if (!entraNoLote(*lote_aberto, pai)) return "";
    const std::string temporaria = preencheTemporaria(pai, nome, ficheiros);
    if (temporaria.empty()) return "";
    lote_aberto->pendentes.push_back({temporaria, pai + "/" + nome, true});
    return pai + "/" + nome;
  }
  {
    const Trinco trinco(pai);  // also clears the temporary folders of killed writers
    const std::string temporaria = preencheTemporaria(pai, nome, ficheiros);
    if (!temporaria.empty()) feita = registo::poePastaNova(temporaria, pai + "/" + nome);
    if (!temporaria.empty() && feita.empty()) registo::removeArvore(temporaria);
  }
  // A folder made for this one and left empty goes too.
  if (feita.empty() && criada) rmdir(pai.c_str());
  return feita;
}

bool escrevePastaNovaEm(const std::string& destino_dado,
                        const std::vector<std::pair<std::string, std::string>>& ficheiros,
                        const std::set<std::string>& privados) {
  std::string destino = destino_dado;
  while (destino.size() > 1 && destino.back() == '/') destino.pop_back();
  const std::string pai = directorioDe(destino);
  const Trinco trinco(pai, false);
  const std::string temporaria = preencheTemporaria(pai, baseDe(destino), ficheiros, privados);
  if (temporaria.empty()) return false;
  if (!registo::poePastaNova(temporaria, destino, 1).empty()) return true;
  registo::removeArvore(temporaria);
  return false;
}

LoteGravacao::LoteGravacao() {
  if (lote_aberto == nullptr) lote_aberto = new Lote();
}

LoteGravacao::~LoteGravacao() {
  if (lote_aberto == nullptr) return;
  registo::removeTemporarios(lote_aberto->pendentes);
  for (const std::string& p : lote_aberto->pastas_criadas) rmdir(p.c_str());
  delete lote_aberto;  // releases the folder's lock
  lote_aberto = nullptr;
}

bool LoteGravacao::confirma() {
  if (lote_aberto == nullptr) return false;
  std::vector<Passo> pendentes;
  pendentes.swap(lote_aberto->pendentes);
  if (!lote_aberto->falhados.empty()) {
    registo::removeTemporarios(pendentes);
    return false;
  }
  const std::vector<Passo> passos = ultimoPorDestino(pendentes);
  lote_aberto->falhados = registo::cumpre(lote_aberto->pasta, passos);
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

bool preenchePasta(const std::string& pasta, const std::map<std::string, std::string>& ficheiros) {
  for (const auto& [caminho, conteudo] : ficheiros) {
    if (!caminhoInterno(caminho)) return false;
    const auto barra = caminho.rfind('/');
    if (barra != std::string::npos) {
      std::error_code erro;
      std::filesystem::create_directories(pasta + "/" + caminho.substr(0, barra), erro);
      if (erro) return false;
    }
    if (!escreveNovo(pasta + "/" + caminho, conteudo, false)) return false;
  }
  return chmod(pasta.c_str(), 0755) == 0;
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
  if (rename(velho.c_str(), novo.c_str()) != 0) registo::removeArvore(velho);
  return true;
}

}  // namespace

// Moves each of mantidas from folder de into folder para (its parents made in
// para); false, with every one moved back, when one cannot be moved.
bool moveMantidas(const std::string& de, const std::string& para,
                  const std::vector<std::string>& mantidas) {
  std::size_t movidas = 0;
  for (; movidas < mantidas.size(); ++movidas) {
    const std::string& m = mantidas[movidas];
    struct stat info;
    if (!caminhoInterno(m) || lstat((de + "/" + m).c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
      break;
    const auto barra = m.rfind('/');
    std::error_code erro;
    if (barra != std::string::npos)
      std::filesystem::create_directories(para + "/" + m.substr(0, barra), erro);
    if (erro || rename((de + "/" + m).c_str(), (para + "/" + m).c_str()) != 0) break;
  }
  if (movidas == mantidas.size()) return true;
  while (movidas-- > 0)
    rename((para + "/" + mantidas[movidas]).c_str(), (de + "/" + mantidas[movidas]).c_str());
  return false;
}

bool escrevePasta(const std::string& destino_dado,
                  const std::map<std::string, std::string>& ficheiros,
                  const std::vector<std::string>& mantidas) {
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
  if (!mantidas.empty() && !existe) return false;
  // No lock of the parent folder, which may be a season's where a save must
  // not wait: the temporary's own lock keeps a writer that clears the folder's
  // temporaries off it.
  const registo::TemporarioProtegido temporaria(
      directorioDe(destino) + "/." + baseDe(destino) + ".tmp.XXXXXX", true);
  const std::string& novo = temporaria.caminho();
  if (novo.empty()) return false;
  if (!preenchePasta(novo, ficheiros) || !moveMantidas(destino, novo, mantidas)) {
    registo::removeArvore(novo);
    return false;
  }
  if (!trocaPastas(novo, destino, existe)) {
    // Still the previous folder in destino's place: it takes its parts back.
    for (const std::string& m : mantidas)
      rename((novo + "/" + m).c_str(), (destino + "/" + m).c_str());
    registo::removeArvore(novo);
    return false;
  }
  // novo now holds the previous folder, if there was one.
  registo::removeArvore(novo);
  return true;
}
