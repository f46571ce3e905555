/*
 * Recounts the league table after each matchday and draws the resulting places as an SVG line
 * chart with an HTML legend. posicoesPorJornada gives one row of places per team; a caller turns
 * rows into LinhaGrafico values, and graficoSvg scales them through GeometriaGrafico. A line's
 * index alone picks its colour and dashes, so the drawing and the legend agree as long as both
 * walk the lines in the same order.
 */
#include "publica/grafico.h"

#include <fmt/format.h>

#include "publica/texto.h"

namespace {

const char* const kPaleta[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b",
                               "#e377c2", "#17becf", "#7f7f7f", "#bcbd22", "#393b79", "#ad494a"};
constexpr std::size_t kCores = sizeof(kPaleta) / sizeof(kPaleta[0]);

// The last matchday with at least one result (0 when none).
std::size_t ultimaComResultado(const std::vector<Jornada>& jornadas) {
  // Keeps the highest matchday that has a result, even when earlier ones have gaps: results in
  // matchdays 1 and 3 give 3.
  std::size_t ultima = 0;
  for (std::size_t j = 0; j < jornadas.size(); ++j)
    for (const Jogo& jogo : jornadas[j].jogosRef())
      if (!jogo.verificaFaltaJogo()) ultima = j + 1;
  return ultima;
}

std::string numero(double v) { return fmt::format("{:g}", v); }

}  // namespace

std::vector<std::vector<int>> posicoesPorJornada(const std::vector<Equipa>& ordem,
                                                 const std::vector<Jornada>& jornadas) {
  const std::size_t colunas = ultimaComResultado(jornadas);
  // 0 means "not placed yet", which the matching below relies on; real places start at 1.
  std::vector<std::vector<int>> posicoes(ordem.size(), std::vector<int>(colunas, 0));
  std::vector<Jornada> ate;
  for (std::size_t k = 0; k < colunas; ++k) {
    ate.push_back(jornadas[k]);
    // Each column starts from a fresh championship with the teams in ordem's order and one more
    // matchday than the last, so no ordering carries over between columns.
    Campeonato parcial("", ordem, ate);
    // Counting has to come before ordering, which works on the counters just recounted.
    parcial.actualizaEquipas();
    parcial.ordenaEquipas();
    const std::vector<Equipa> tabela = parcial.getEquipas();
    // Teams are matched by name. The test for 0 lets two teams of the same name take separate
    // places: at places 3 and 5, the first in ordem gets 3 and the second 5.
    for (std::size_t lugar = 0; lugar < tabela.size(); ++lugar)
      for (std::size_t e = 0; e < ordem.size(); ++e)
        if (ordem[e].getNome() == tabela[lugar].getNome() && posicoes[e][k] == 0) {
          posicoes[e][k] = static_cast<int>(lugar) + 1;
          break;
        }
  }
  return posicoes;
}

std::string corLinha(std::size_t i) { return kPaleta[i % kCores]; }
bool tracejada(std::size_t i) { return (i / kCores) % 2 == 1; }

std::string graficoSvg(const std::vector<LinhaGrafico>& linhas) {
  // The first line stands for all: each line needs as many places as it has, and at least one,
  // since the legend reads the last.
  if (linhas.empty() || linhas.front().posicoes.empty()) return "";
  // For 10 matchdays and 12 teams the default margins and steps give a width of 36 + 9 * 32 + 16 =
  // 340 and a height of 16 + 11 * 22 + 30 = 288.
  GeometriaGrafico g;
  g.colunas = static_cast<int>(linhas.front().posicoes.size());
  g.lugares = static_cast<int>(linhas.size());
  std::string svg;
  // Grid: one line per place, one per matchday, with their numbers.
  for (int p = 1; p <= g.lugares; ++p)
    svg += fmt::format(
        "<line class=\"grelha\" x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\"/>"
        "<text x=\"{3}\" y=\"{4}\" text-anchor=\"end\">{5}</text>\n",
        numero(g.x(0)), numero(g.y(p)), numero(g.x(g.colunas - 1)), numero(g.x(0) - 8),
        numero(g.y(p) + 4), p);
  for (int k = 0; k < g.colunas; ++k)
    svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", numero(g.x(k)),
                       numero(g.y(g.lugares) + 20), k + 1);
  // The highlighted team's line last, so that it lies on top.
  std::string destaque;
  std::string legenda;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const LinhaGrafico& l = linhas[i];
    // One "x,y" pair per matchday; y grows downwards, so first place is at the top. Third place
    // after matchday 1 gives "36,60".
    std::string pontos;
    for (std::size_t k = 0; k < l.posicoes.size(); ++k)
      pontos += fmt::format("{}{},{}", k == 0 ? "" : " ", numero(g.x(static_cast<int>(k))),
                            numero(g.y(l.posicoes[k])));
    const std::string nome = escapaHtml(l.equipa);
    const std::string linha = fmt::format(
        "<polyline class=\"linha{}\" stroke=\"{}\"{} points=\"{}\"><title>{}</title></polyline>\n",
        l.destaque ? " destaque" : "", corLinha(i), tracejada(i) ? " stroke-dasharray=\"6 3\"" : "",
        pontos, nome);
    (l.destaque ? destaque : svg) += linha;
    // The legend keeps the order of linhas even for the highlighted team and shows the place after
    // the last matchday drawn.
    legenda +=
        fmt::format("<li{}><span class=\"amostra\" style=\"background:{}\"></span>{} ({}.º)</li>\n",
                    l.destaque ? " class=\"destaque\"" : "", corLinha(i), nome, l.posicoes.back());
  }
  // The title's id is fixed, so a page should hold one such chart at most.
  return fmt::format(
      "<figure class=\"grafico\">\n<div class=\"rolar\"><svg viewBox=\"0 0 {0} {1}\" width=\"{0}\" "
      "height=\"{1}\" role=\"img\" "
      "aria-labelledby=\"titulo-grafico\">\n<title id=\"titulo-grafico\">Posição de cada equipa "
      "após cada jornada</title>\n{2}{3}</svg></div>\n<figcaption>Posição após cada jornada (eixo "
      "horizontal: jornada; vertical: lugar).</figcaption>\n<ul class=\"legenda-grafico\">\n{4}"
      "</ul>\n</figure>\n",
      numero(g.largura()), numero(g.altura()), svg, destaque, legenda);
}
