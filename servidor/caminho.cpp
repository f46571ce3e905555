/*
 * Splits a path at its slashes, decodes each piece separately and gives up at the first
 * unacceptable one.
 */
#include "servidor/caminho.h"

#include <utility>

#include "servidor/formulario.h"

std::optional<CaminhoSite> caminhoDoSite(std::string_view caminho) {
  if (caminho.empty() || caminho.front() != '/') return std::nullopt;
  CaminhoSite site;
  caminho.remove_prefix(1);
  while (!caminho.empty()) {
    const std::size_t fim = caminho.find('/');
    const std::string_view parte = caminho.substr(0, fim);
    if (parte.empty()) return std::nullopt;
    // "+" is a plain character in a path.
    std::optional<std::string> nome = descodificaPercentagem(parte, false);
    // Tested after decoding, so "%2e%2e" is refused like "..".
    if (!nome || nome->empty() || nome->front() == '.') return std::nullopt;
    // The length 3 keeps the NUL in the set.
    if (nome->find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return std::nullopt;
    site.nomes.push_back(std::move(*nome));
    // "/a" returns here with pasta false; "/a/" runs out of text and ends with pasta true.
    if (fim == std::string_view::npos) return site;
    caminho.remove_prefix(fim + 1);
  }
  site.pasta = true;
  return site;
}
