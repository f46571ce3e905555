/*
 * Builds banner files as text, three lines for each tag: "BOLA" between "==" marks gives "[BOLA]",
 * "==BOLA==" and "[/BOLA]".
 */
#include "apoio/banners_teste.h"

#include <iterator>

std::string textosComBanners(const std::vector<std::string>& etiquetas, const std::string& antes,
                             const std::string& depois) {
  std::string texto;
  for (const std::string& t : etiquetas)
    texto += "[" + t + "]\n" + antes + t + depois + "\n[/" + t + "]\n";
  return texto;
}

std::string ficheiroTextos() {
  return textosComBanners({std::begin(kEtiquetasBanner), std::end(kEtiquetasBanner)}, "==", "==");
}
