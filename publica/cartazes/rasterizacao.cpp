/*
 * Rendering goes through the table funcoesGraficas returns; a null table gives false before
 * rasteriza_png is reached.
 */
#include "publica/cartazes/rasterizacao.h"

#include "publica/grafica.h"

bool rasterizaPng(const std::string& svg, std::string& png, std::string& erro) {
  const FuncoesGraficas* grafica = funcoesGraficas(erro);
  return grafica != nullptr && grafica->rasteriza_png(svg, png, erro);
}
