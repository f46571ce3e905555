// Arbitrary bytes as what a client sends the server: a form's body read by
// leFormulario and a request's path read by caminhoDoSite. Beyond not
// crashing, each reading is checked: a form read back from its own encoding
// gives the same fields, and a path accepted names nothing that could leave
// the site's folder.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "servidor/caminho.h"
#include "servidor/formulario.h"

namespace {

std::string codifica(const std::string& texto) {
  std::string feito;
  for (unsigned char c : texto) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02X", c);
    feito += hex;
  }
  return feito;
}

void verificaFormulario(std::string_view dados) {
  const std::optional<Campos> campos = leFormulario(dados);
  if (!campos) return;
  std::string de_novo;
  for (const auto& [nome, valor] : *campos)
    de_novo += (de_novo.empty() ? "" : "&") + codifica(nome) + "=" + codifica(valor);
  if (leFormulario(de_novo) != campos) std::abort();
}

void verificaCaminho(std::string_view dados) {
  const std::optional<CaminhoSite> site = caminhoDoSite(dados);
  if (!site) return;
  for (const std::string& nome : site->nomes)
    if (nome.empty() || nome.front() == '.' || nome.find('/') != std::string::npos ||
        nome.find('\\') != std::string::npos || nome.find('\0') != std::string::npos)
      std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  verificaFormulario(texto);
  verificaCaminho(texto);
  return 0;
}
