/*
 * Lays the frame a poster starts from and hands back the Desenho for the caller to draw its
 * content on. The background goes first, since what comes later is painted over it. Whether
 * topo.liga is empty picks between two layouts, and a badge narrows the lines beside it.
 */
#include "publica/cartazes/moldura.h"

#include "publica/cartazes/nomes.h"
#include "publica/rondas.h"

Desenho comTopo(const FormatoCartaz& formato, const TopoCartaz& topo, const std::string& assunto) {
  const std::string epoca = topo.liga.empty() ? topo.epoca : topo.liga + " " + topo.epoca;
  Desenho d(formato.largura, formato.altura, topo.titulo + " - " + assunto + " - " + epoca);
  const double largura = formato.largura - 2 * kMargem;
  // A badge takes the top right corner from the name, the season and the date.
  const double lado_emblema = 96;
  const double tira = topo.emblema != nullptr ? lado_emblema + 24 : 0;
  d.rectangulo(0, 0, formato.largura, formato.altura, kFundo);
  d.rectangulo(0, 0, formato.largura, 12, kDestaque);
  // With a league's name, the name on a line of its own above the season.
  const bool liga = !topo.liga.empty();
  const double y_epoca = liga ? 110 : 84;
  const Letra letra_epoca = liga ? Letra{30, 26, false} : Letra{34, 28, true};
  if (liga) textoInteiro(d, {kMargem, largura - tira, 62}, topo.liga, {36, 28, true}, kDestaque);
  // The season takes 60% of the width and the date 40% less the badge's strip, so the two boxes
  // meet without overlapping.
  d.texto({kMargem, largura * 0.6, y_epoca}, "Época " + topo.epoca, letra_epoca,
          liga ? kSuave : kDestaque);
  if (dataConhecida(topo.data))
    d.texto({kMargem + largura * 0.6, largura * 0.4 - tira, y_epoca, Alinhamento::kFim}, topo.data,
            {liga ? 30.0 : 34.0, 28, false}, kSuave);
  if (topo.emblema != nullptr)
    d.imagem(formato.largura - kMargem - lado_emblema, 24, lado_emblema, *topo.emblema);
  textoInteiro(d, {kMargem, largura, liga ? 170.0 : 160.0}, topo.titulo + " · " + assunto,
               {liga ? 60.0 : 66.0, 40, true}, kTexto);
  // The bar ends at 194 with a league and at 192 without, above kTopoConteudo (216) in both cases.
  d.rectangulo(kMargem, liga ? 188 : 184, 96, liga ? 6 : 8, kDestaque, liga ? 3 : 4);
  return d;
}
