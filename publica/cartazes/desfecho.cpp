/*
 * Draws the poster of a decided final from the side of one team, the champion or the relegated
 * one. cartazDesfecho starts from the frame comTopo returns, then works down the content area:
 * emblem, headline, the team's name, the result, the opponent and the set scores. Most heights are
 * fractions of that area, so one layout serves posters of different heights. The side found for
 * equipa steers the rest: set totals, opponent and set scores are all turned to its point of view.
 */
#include "publica/cartazes/desenhos.h"

#include <algorithm>

#include <fmt/format.h>

#include "publica/cartazes/nomes.h"
#include "publica/desenho.h"
#include "publica/rondas.h"

namespace {

// A trophy (the champion's) or a downward arrow (the relegated team's), in a
// box of side lado centred at (x, y).
Xml emblema(bool campeao, double x, double y, double lado) {
  // The paths are drawn in units of a 300-unit box centred on the origin, so a side of 150 gives a
  // scale of 0.5.
  const double s = lado / 300;
  if (campeao)
    return Xml::formata(
        "<g transform=\"translate({:g},{:g}) scale({:g})\" fill=\"{}\">"
        "<path d=\"M-100,-140 H100 V-70 C100,0 55,40 0,40 C-55,40 -100,0 -100,-70 Z\"/>"
        "<path d=\"M-100,-120 H-140 C-150,-50 -120,-20 -80,-10 L-84,-30 C-110,-40 -122,-70 "
        "-118,-100 H-100 Z M100,-120 H140 C150,-50 120,-20 80,-10 L84,-30 C110,-40 122,-70 "
        "118,-100 H100 Z\"/>"
        "<rect x=\"-16\" y=\"38\" width=\"32\" height=\"52\"/>"
        "<rect x=\"-70\" y=\"88\" width=\"140\" height=\"30\" rx=\"6\"/>"
        "<rect x=\"-90\" y=\"116\" width=\"180\" height=\"26\" rx=\"6\"/></g>",
        arredondaSvg(x), arredondaSvg(y), arredondaSvg(s), kDestaque);
  return Xml::formata(
      "<g transform=\"translate({:g},{:g}) scale({:g})\" fill=\"{}\">"
      "<path d=\"M-55,-140 H55 V0 H115 L0,130 L-115,0 H-55 Z\"/></g>",
      arredondaSvg(x), arredondaSvg(y), arredondaSvg(s), kZonaPlayout);
}

// The set scores as side lado (0 home, 1 away) scored them, its points first.
std::string textoParciais(const Jogo& jogo, std::size_t lado) {
  std::string texto;
  for (const auto& [casa, fora] : parciais(jogo))
    texto += fmt::format("{}{}-{}", texto.empty() ? "" : " · ", lado == 0 ? casa : fora,
                         lado == 0 ? fora : casa);
  return texto;
}

}  // namespace

std::string cartazDesfecho(const FormatoCartaz& formato, const TopoCartaz& topo, bool campeao,
                           const std::string& equipa, const Jogo& final) {
  Desenho d = comTopo(formato, topo, campeao ? "Campeão" : "Despromovido");
  const double largura = d.largura() - 2 * kMargem;
  const double meio = d.largura() / 2.0;
  const double espaco = d.altura() - kTopoConteudo - kFundoConteudo;
  const double y0 = kTopoConteudo;
  const auto em = [&](double fraccao) { return y0 + espaco * fraccao; };
  d.elemento(emblema(campeao, meio, em(0.24), std::min(espaco * 0.42, 340.0)));
  // Anything but the home side's name counts as the away side, so equipa must be one of the two
  // names exactly as nomeLado gives them.
  const std::size_t lado = final.nomeLado(0, kEquipaNula) == equipa ? 0 : 1;
  const std::size_t outro = 1 - lado;
  const int meus = lado == 0 ? final.getSetsCasa() : final.getSetsFora();
  const int deles = lado == 0 ? final.getSetsFora() : final.getSetsCasa();
  d.texto({kMargem, largura, em(0.56), Alinhamento::kMeio}, campeao ? "CAMPEÃO" : "DESPROMOVIDO",
          {64, 48, true}, kDestaque);
  // The team's name large, in whole words: one line, or two at a smaller size.
  const double meio_nome = em(0.56) + 78;
  const double altura_nome = 124;
  // Two lines need 2.1 times the size in height, so they open up from 59 down (2.1 * 59 = 123.9);
  // above that the name must fit on one line.
  const double tamanho = tamanhoNomes({equipa}, largura, altura_nome, 96, true, 44);
  desenhaNome(d, {kMargem, largura, meio_nome, altura_nome, Alinhamento::kMeio}, equipa,
              {tamanho, tamanho, true}, kTexto);
  const std::string resultado =
      fmt::format("{} por {} - {}, frente a",
                  campeao ? "Venceu a final" : "Perdeu a final do playout", meus, deles);
  // At a height of 1080 the first value wins (877 against 875) and keeps the text clear of the
  // name's row; at 1350 the second does (1091 against 1029).
  const double y_final = std::max(em(0.56) + 200, em(0.80));
  d.texto({kMargem, largura, y_final, Alinhamento::kMeio}, resultado, {40, 32, false}, kSuave);
  textoInteiro(d, {kMargem, largura, y_final + 56, Alinhamento::kMeio},
               final.nomeLado(outro, kEquipaNula), {44, kMinimoNome, true}, kTexto);
  d.texto({kMargem, largura, y_final + 112, Alinhamento::kMeio}, textoParciais(final, lado),
          {36, 28, false}, kSuave);
  return d.svg();
}
