/*
 * Picks out of a folder's picture, a map from entry name to content, the parts that the save tests
 * compare. daEpoca keeps the season's files and arquivavel takes the account out of them;
 * arquivosDe compares such a picture with each folder that arquivadas lists. sobrasDoEscritor
 * descends through the folders on its own.
 */
#include "apoio/arquivo_teste.h"

#include "apoio/teclas_teste.h"
#include "persistence/ficheiros.h"

OpcoesExecucao opcoesDeGravacao(long long limite_ficheiro) {
  OpcoesExecucao o;
  o.limite_segundos = kComSanitizadores ? 120 : 30;
  o.limite_ficheiro = limite_ficheiro;
  return o;
}

std::string teclasNovaEpoca() { return teclasLogin() + "2\n1\n"; }

Fotografia daEpoca(const Fotografia& pasta) {
  Fotografia r;
  for (const auto& [nome, conteudo] : pasta) {
    bool da_epoca = nome == ficheiros::kConta;
    for (const char* f : ficheiros::kEpoca) da_epoca = da_epoca || nome == f;
    if (da_epoca) r[nome] = conteudo;
  }
  return r;
}

Fotografia arquivavel(const Fotografia& pasta) {
  Fotografia r = daEpoca(pasta);
  r.erase(ficheiros::kConta);
  return r;
}

std::vector<std::string> arquivadas(const PastaTrabalho& p) {
  std::vector<std::string> r;
  if (!p.existe(ficheiros::kArquivo)) return r;
  for (const auto& [nome, conteudo] : fotografa(p.em(ficheiros::kArquivo)))
    if (nome[0] != '.') r.push_back(nome);
  return r;
}

int arquivosDe(const PastaTrabalho& p, const Fotografia& epoca) {
  int n = 0;
  // The whole pictures are compared, so an archive with one file more, less or different does not
  // count.
  for (const std::string& nome : arquivadas(p))
    n += fotografa(p.em(std::string(ficheiros::kArquivo) + "/" + nome)) == epoca;
  return n;
}

std::string sobrasDoEscritor(const std::string& pasta) {
  std::string r;
  for (const auto& [nome, conteudo] : fotografa(pasta)) {
    if (nome == ".volei-gravacao" || nome.find(".tmp.") != std::string::npos) r += nome + " ";
    if (conteudo != kDirectorio) continue;
    const std::string dentro = sobrasDoEscritor(pasta + "/" + nome);
    // Each inner path ends in a space, so it can be cut there and given its folder's name:
    // "a.tmp.1 " found in "arquivo" becomes "arquivo/a.tmp.1 ".
    for (std::size_t i = 0; i < dentro.size();) {
      const std::size_t fim = dentro.find(' ', i);
      r += nome + "/" + dentro.substr(i, fim - i) + " ";
      i = fim + 1;
    }
  }
  return r;
}
