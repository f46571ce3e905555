#include "persistence/arquivo.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <utility>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

#include "model/volei.h"
#include "persistence/escrita.h"
#include "persistence/ficheiros.h"

std::string nomeArquivo(std::time_t instante) {
  std::tm local{};
  localtime_r(&instante, &local);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y-%m-%d_%H-%M-%S", &local);
  return texto;
}

namespace {

// A season's files as they are on disk: name and bytes of each of
// ficheiros::kEpoca that exists, in that order.
using FicheirosEpoca = std::vector<std::pair<std::string, std::string>>;

// Reads them from folder pasta; false when one exists but cannot be read.
bool leFicheirosEpoca(const std::string& pasta, FicheirosEpoca& ficheiros) {
  ficheiros.clear();
  for (const char* nome : ficheiros::kEpoca) {
    const std::string caminho = pasta + "/" + nome;
    struct stat info;
    if (stat(caminho.c_str(), &info) != 0) {
      if (errno == ENOENT) continue;
      return false;
    }
    std::ifstream in(caminho, std::ios::binary);
    if (!S_ISREG(info.st_mode) || !in) return false;
    // Read in blocks, the size stat gave first, not byte by byte: a file that
    // grew since is still read whole.
    std::string conteudo(static_cast<std::size_t>(info.st_size), '\0');
    in.read(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
    conteudo.resize(static_cast<std::size_t>(in.gcount()));
    char bloco[4096];
    while (in && in.read(bloco, sizeof bloco).gcount() > 0)
      conteudo.append(bloco, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return false;
    ficheiros.emplace_back(nome, std::move(conteudo));
  }
  return true;
}

// The date and time of an archive's name, and its suffix as a number (1 for
// none), so that "-10" comes after "-9".
std::pair<std::string, long> chaveArquivo(const std::string& nome) {
  const std::size_t tamanho = nomeArquivo(0).size();
  if (nome.size() > tamanho + 1 && nome[tamanho] == '-')
    return {nome.substr(0, tamanho), std::strtol(nome.c_str() + tamanho + 1, nullptr, 10)};
  return {nome, 1};
}

// Every folder of pasta/arquivo/ but the temporaries, oldest first.
std::vector<std::string> pastasDoArquivo(const std::string& pasta) {
  const std::string arquivo = pasta + "/" + ficheiros::kArquivo;
  std::vector<std::string> nomes;
  if (DIR* d = opendir(arquivo.c_str())) {
    while (const dirent* e = readdir(d)) {
      const std::string nome = e->d_name;
      struct stat info;
      if (nome[0] != '.' && stat((arquivo + "/" + nome).c_str(), &info) == 0 &&
          S_ISDIR(info.st_mode))
        nomes.push_back(nome);
    }
    closedir(d);
  }
  std::sort(nomes.begin(), nomes.end(), [](const std::string& a, const std::string& b) {
    return chaveArquivo(a) < chaveArquivo(b);
  });
  return nomes;
}

}  // namespace

bool arquivaEpoca(const std::string& pasta, std::string* erro) {
  const std::string arquivo = pasta + "/" + ficheiros::kArquivo;
  struct stat info;
  if (lstat(arquivo.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    if (erro != nullptr)
      *erro = std::string(ficheiros::kArquivo) +
              " e uma ligacao simbolica; o arquivo tem de ser uma pasta dentro da pasta da epoca";
    return false;
  }
  FicheirosEpoca ficheiros;
  if (!leFicheirosEpoca(pasta, ficheiros)) return false;
  // liga.toml alone is the league's, not a season: a new league's folder has
  // nothing to archive yet.
  if (std::all_of(ficheiros.begin(), ficheiros.end(),
                  [](const auto& f) { return f.first == ficheiros::kLiga; }))
    return true;
  // Archived already, byte for byte (a save that failed or was killed after
  // its archive, in an earlier version): not again.
  FicheirosEpoca arquivada;
  for (const std::string& nome : pastasDoArquivo(pasta))
    if (leFicheirosEpoca(arquivo + "/" + nome, arquivada) && arquivada == ficheiros) return true;
  return !escrevePastaNova(arquivo, nomeArquivo(std::time(nullptr)), ficheiros).empty();
}

std::vector<std::string> epocasArquivadas(const std::string& pasta) {
  const std::string arquivo = pasta + "/" + ficheiros::kArquivo;
  std::vector<std::string> nomes;
  std::vector<FicheirosEpoca> vistas;
  for (const std::string& nome : pastasDoArquivo(pasta)) {
    FicheirosEpoca ficheiros;
    // The same season archived twice (by an earlier version) shows once.
    if (leFicheirosEpoca(arquivo + "/" + nome, ficheiros) && !ficheiros.empty()) {
      if (std::find(vistas.begin(), vistas.end(), ficheiros) != vistas.end()) continue;
      vistas.push_back(std::move(ficheiros));
    }
    nomes.push_back(nome);
  }
  return nomes;
}

std::string arquivoMaisRecente(const std::string& pasta) {
  const std::vector<std::string> nomes = pastasDoArquivo(pasta);
  return nomes.empty() ? "" : nomes.back();
}

bool Campeonato::epocaPorArquivar() const { return arquivar_epoca; }

void Campeonato::epocaArquivada() { arquivar_epoca = false; }
