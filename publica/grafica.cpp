#include "publica/grafica.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <mutex>
#include <vector>

// Defined only where the module's code is linked in (the tests).
extern "C" const FuncoesGraficas volei_funcoes_graficas __attribute__((weak));

namespace {

// The folder of the running program, ending in "/" ("" when unknown).
std::string pastaDoPrograma() {
  char caminho[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", caminho, sizeof caminho - 1);
  if (n <= 0) return "";
  const std::string programa(caminho, static_cast<std::size_t>(n));
  return programa.substr(0, programa.rfind('/') + 1);
}

struct Carregado {
  const FuncoesGraficas* funcoes = nullptr;
  std::string erro;
};

Carregado carrega() {
  if (&volei_funcoes_graficas != nullptr) return {&volei_funcoes_graficas, ""};
  const std::string pasta = pastaDoPrograma();
  // Beside the program (a build folder), then where it is installed, from
  // the programs' folder (VOLEI_MODULO_INSTALADO, relative).
  const std::vector<std::string> onde = {pasta + kModuloGrafico, pasta + VOLEI_MODULO_INSTALADO};
  std::string razoes;
  for (const std::string& caminho : onde) {
    if (access(caminho.c_str(), F_OK) != 0) continue;
    void* modulo = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (modulo == nullptr) {
      razoes = dlerror();
      break;
    }
    if (void* simbolo = dlsym(modulo, kSimboloGrafico))
      return {static_cast<const FuncoesGraficas*>(simbolo), ""};
    razoes = caminho + " nao tem " + kSimboloGrafico;
    break;
  }
  if (razoes.empty()) razoes = "nao existe " + onde[0] + " nem " + onde[1];
  return {nullptr, std::string("nao foi possivel carregar o modulo de desenho dos cartazes (") +
                       kModuloGrafico + "): " + razoes};
}

}  // namespace

const FuncoesGraficas* funcoesGraficas(std::string& erro) {
  static std::once_flag uma;
  static Carregado carregado;
  std::call_once(uma, [] { carregado = carrega(); });
  if (carregado.funcoes == nullptr) erro = carregado.erro;
  return carregado.funcoes;
}
