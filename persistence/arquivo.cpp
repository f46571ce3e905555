#include "persistence/arquivo.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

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

bool arquivaEpoca(const std::string& pasta) {
  std::vector<std::pair<std::string, std::string>> ficheiros;
  for (const char* nome : ficheiros::kEpoca) {
    const std::string caminho = pasta + "/" + nome;
    struct stat info;
    if (stat(caminho.c_str(), &info) != 0) {
      if (errno == ENOENT) continue;
      return false;
    }
    std::ifstream in(caminho, std::ios::binary);
    if (!S_ISREG(info.st_mode) || !in) return false;
    std::string conteudo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    ficheiros.emplace_back(nome, std::move(conteudo));
  }
  if (ficheiros.empty()) return true;
  return !escrevePastaNova(pasta + "/" + ficheiros::kArquivo, nomeArquivo(std::time(nullptr)),
                           ficheiros)
              .empty();
}

bool Campeonato::epocaPorArquivar() const { return arquivar_epoca; }

void Campeonato::epocaArquivada() { arquivar_epoca = false; }
