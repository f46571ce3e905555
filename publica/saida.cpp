/*
 * Writes the output as a folder or as a single file, once the destination has passed its checks.
 * In both cases a refusal leaves its reason in erro and nothing is written; otherwise the writers
 * of persistence/escrita.h do the work, except for standard output, which is written directly. A
 * shared concern is the season itself: its folder may not be replaced, nor its files overwritten.
 */
#include "publica/saida.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "persistence/escrita.h"
#include "persistence/ficheiros.h"

namespace fs = std::filesystem;

namespace {

// Whether folder a is folder b or one of b's ancestors.
bool contem(const fs::path& a, const fs::path& b) {
  std::error_code erro;
  // Resolves links and dots but accepts a path whose end does not exist yet, so a destination
  // still to be created can be compared.
  const fs::path ca = fs::weakly_canonical(a, erro);
  if (erro) return false;
  const fs::path cb = fs::weakly_canonical(b, erro);
  if (erro) return false;
  auto ia = ca.begin();
  auto ib = cb.begin();
  // Goes component by component, so that /a/site does not count as holding /a/site2. The test for
  // an empty component ends the walk at a trailing slash.
  for (; ia != ca.end() && !ia->empty(); ++ia, ++ib)
    if (ib == cb.end() || *ia != *ib) return false;
  return true;
}

// Why destino cannot take the output, or "" when it can.
std::string recusa(const std::string& destino, const std::string& pasta_epoca) {
  std::error_code erro;
  fs::path alvo = fs::path(destino).lexically_normal();
  // With a trailing slash the file name is empty: "saida/" becomes "saida", so that the parent
  // taken further down is the folder around it.
  if (!alvo.has_filename()) alvo = alvo.parent_path();
  const fs::file_status estado = fs::status(destino, erro);
  if (fs::exists(estado) && !fs::is_directory(estado)) return destino + " existe e nao e uma pasta";
  if (alvo.empty() || alvo == "." || alvo == "/" || contem(alvo, pasta_epoca))
    return destino + " contem a pasta da epoca; escolha outra pasta";
  if (fs::is_directory(estado) && !fs::is_empty(destino, erro) &&
      !fs::exists(fs::path(destino) / kMarcaSaida, erro))
    return destino + " nao e uma pasta gerada pelo volei-publica nem esta vazia; escolha outra";
  // A bare name has no parent path; the current folder takes its place.
  fs::path pai = alvo.parent_path();
  if (pai.empty()) pai = ".";
  if (!fs::is_directory(pai, erro)) return "a pasta " + pai.string() + " nao existe";
  return "";
}

}  // namespace

bool gravaSaida(const std::string& destino, const std::string& pasta_epoca,
                const ConteudosSaida& ficheiros, std::string& erro,
                const std::vector<std::string>& mantidas) {
  // The explicit copy is a temporary and so selects the overload below; passing ficheiros itself
  // would call this function again without end.
  return gravaSaida(destino, pasta_epoca, ConteudosSaida(ficheiros), erro, mantidas);
}

bool gravaSaida(const std::string& destino, const std::string& pasta_epoca,
                ConteudosSaida&& ficheiros, std::string& erro,
                const std::vector<std::string>& mantidas) {
  erro = recusa(destino, pasta_epoca);
  if (!erro.empty()) return false;
  // Goes into each output so that recusa recognises the folder at the next run and lets it be
  // replaced.
  ficheiros[kMarcaSaida] =
      "Pasta gerada pelo volei-publica; e substituida por inteiro a cada geracao.\n";
  if (escrevePasta(destino, ficheiros, mantidas)) return true;
  erro = "nao foi possivel escrever " + destino + " (nada foi alterado)";
  return false;
}

namespace {

// Whether alvo names one of the season's own files in pasta_epoca (whether it
// exists yet or not: a knockout file that appeared would change the season).
bool ficheiroDaEpoca(const fs::path& alvo, const std::string& pasta_epoca) {
  std::error_code erro;
  const fs::path pasta = fs::weakly_canonical(pasta_epoca, erro);
  if (erro) return false;
  // Only the folder is resolved, and the file name is compared as given, so the file need not
  // exist. The absolute path gives a bare name a folder to resolve.
  const fs::path pai = fs::weakly_canonical(fs::absolute(alvo, erro).parent_path(), erro);
  if (erro || pai != pasta) return false;
  for (const char* nome : ficheiros::kTodos)
    if (alvo.filename() == nome) return true;
  return false;
}

}  // namespace

bool gravaFicheiroSaida(const std::string& destino, const std::string& pasta_epoca,
                        const std::string& conteudo, std::string& erro) {
  if (destino == kSaidaPadrao) {
    // Flushed before the stream is tested, because a failed write may show only when the buffer
    // goes out.
    std::cout << conteudo << std::flush;
    if (std::cout) return true;
    erro = "nao foi possivel escrever na saida padrao";
    return false;
  }
  std::error_code e;
  const fs::path alvo(destino);
  fs::path pai = alvo.parent_path();
  if (pai.empty()) pai = ".";
  // The first test that holds sets erro. The write is the last of them, so it is reached only when
  // the destination has passed the others.
  if (fs::is_directory(alvo, e) || !alvo.has_filename()) {
    erro = destino + " e uma pasta; indique um ficheiro";
  } else if (!fs::is_directory(pai, e)) {
    erro = "a pasta " + pai.string() + " nao existe";
  } else if (ficheiroDaEpoca(alvo, pasta_epoca)) {
    erro = destino + " e um ficheiro da epoca; escolha outro nome";
  } else if (!escreveSaida(destino, conteudo)) {
    erro = "nao foi possivel escrever " + destino + " (nada foi alterado)";
  } else {
    return true;
  }
  return false;
}
