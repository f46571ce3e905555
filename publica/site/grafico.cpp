/*
 * Draws the place of each team after each matchday as an SVG line chart with a legend.
 * posicoesPorJornada works out the places by building the table again for each matchday;
 * graficoSvg takes lines of such places, sizes the drawing from their number, their length and the
 * longest label, and joins the grid, the team groups and the legend. A line's index in the input
 * decides its colour and dashes, so chart and legend agree. The lines need equally many places,
 * since the number of columns is read from the first alone.
 */
#include "publica/site/grafico.h"

#include <algorithm>

#include <fmt/format.h>

#include "publica/desenho.h"
#include "publica/rondas.h"
#include "publica/texto.h"

namespace {

// Taken in this order by a line's index. A change in the number of entries also moves the index at
// which corLinha starts again and tracejada switches to dashes.
constexpr Cor kPaleta[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd", "#8c564b",
                           "#e377c2", "#17becf", "#7f7f7f", "#bcbd22", "#393b79", "#ad494a"};
constexpr std::size_t kCores = sizeof(kPaleta) / sizeof(kPaleta[0]);
// A character of the names at the lines' ends, at most (11 px sans-serif).
constexpr double kLarguraLetra = 6.6;

// Whether a byte of UTF-8 begins a character (is not a continuation byte).
bool inicioDeCaracter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Counts characters, not bytes: é takes two bytes in UTF-8, of which only the first is counted.
std::size_t caracteres(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), inicioDeCaracter));
}

// A coordinate as numeroSvg writes it.
Html numero(double v) { return Html::formata("{:g}", arredondaSvg(v)); }

}  // namespace

// The result is indexed by team, in the order of ordem, and then by matchday from zero; the places
// in it start at one. A 0 means that no place was found for that team.
std::vector<std::vector<int>> posicoesPorJornada(const std::vector<Equipa>& ordem,
                                                 const std::vector<Jornada>& jornadas,
                                                 const RegrasTabela& regras) {
  // The number of columns. When it is zero every row is empty, and graficoSvg draws nothing for
  // such lines.
  const std::size_t colunas = ultimaComResultado(jornadas);
  std::vector<std::vector<int>> posicoes(ordem.size(), std::vector<int>(colunas, 0));
  for (std::size_t k = 0; k < colunas; ++k) {
    // Column k is the table after the first k + 1 matchdays.
    const std::vector<Equipa> tabela = classificacaoAte(ordem, jornadas, k + 1, regras);
    for (std::size_t lugar = 0; lugar < tabela.size(); ++lugar)
      for (std::size_t e = 0; e < ordem.size(); ++e)
        if (ordem[e].getNome() == tabela[lugar].getNome() && posicoes[e][k] == 0) {
          // The test for 0 keeps teams of the same name apart. If two of them stand 2nd and 5th,
          // the first row takes 2, and at 5 it is already filled, so the second row takes 5.
          posicoes[e][k] = static_cast<int>(lugar) + 1;
          break;
        }
  }
  return posicoes;
}

Cor corLinha(std::size_t i) { return kPaleta[i % kCores]; }
bool tracejada(std::size_t i) { return (i / kCores) % 2 == 1; }

// Shortens a long name to kNomeNoGrafico characters, the ellipsis included. Were the limit 4,
// Évora would stop with fim at 5, just past the first byte of its fourth character, and the four
// bytes before that give Évo and the ellipsis.
std::string nomeNoGrafico(const std::string& nome) {
  // This return also bounds the loop below: a name that gets past it has more characters than the
  // limit, so the loop stops before the end of the string.
  if (caracteres(nome) <= kNomeNoGrafico) return nome;
  std::size_t fim = 0;
  for (std::size_t vistos = 0; vistos < kNomeNoGrafico; ++fim)
    if (inicioDeCaracter(nome[fim])) ++vistos;
  // fim stands one byte into character kNomeNoGrafico: cut before it.
  return nome.substr(0, fim - 1) + "\xE2\x80\xA6";
}

namespace {

// The grid: one line per place, with its number, and each matchday's number.
Html grelha(const GeometriaGrafico& g) {
  Html svg;
  for (int p = 1; p <= g.lugares; ++p)
    svg += Html::formata(
        "<line class=\"grelha\" x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\"/>"
        "<text x=\"{3}\" y=\"{4}\" text-anchor=\"end\">{5}</text>\n",
        numero(g.inicioGrelha()), numero(g.y(p)), numero(g.fimGrelha()),
        numero(g.inicioGrelha() - 4), numero(g.y(p) + 4), p);
  // Columns count from zero in the geometry but from one in the label, which sits 20 units below
  // the line of the last place.
  for (int k = 0; k < g.colunas; ++k)
    svg += Html::formata("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n",
                         numero(g.x(k)), numero(g.y(g.lugares) + 20), k + 1);
  return svg;
}

// One team's group: its line (from two matchdays on), its markers and its name.
Html equipaSvg(const GeometriaGrafico& g, const LinhaGrafico& l, std::size_t i) {
  Html pontos, marcas;
  for (std::size_t k = 0; k < l.posicoes.size(); ++k) {
    const Html x = numero(g.x(static_cast<int>(k)));
    const Html y = numero(g.y(l.posicoes[k]));
    // A space goes before each pair but the first, which gives the polyline its list in the form
    // 10,20 30,40.
    pontos += Html::formata("{}{},{}", k == 0 ? Html() : Html(" "), x, y);
    marcas += Html::formata("<circle cx=\"{}\" cy=\"{}\" r=\"{}\"/>", x, y, l.destaque ? 5 : 3.5);
  }
  // A single matchday has no line to draw, so the marker stands alone.
  const Html linha =
      l.posicoes.size() < 2
          ? Html()
          : Html::formata("<polyline class=\"linha\"{} points=\"{}\"/>",
                          tracejada(i) ? Html(" stroke-dasharray=\"6 3\"") : Html(), pontos);
  const Cor cor = corLinha(i);
  // Stroke and fill are set on the group and inherited, and the style sheet then overrides them
  // for the line, the markers and the name. back() puts the name level with the last place, so the
  // line needs at least one position.
  return Html::formata(
      "<g class=\"equipa{}\" stroke=\"{}\" fill=\"{}\"><title>{}</title>{}{}<text "
      "class=\"nome\" x=\"{}\" y=\"{}\">{}</text></g>\n",
      l.destaque ? Html(" destaque") : Html(), cor, cor, escapaHtml(l.equipa), linha, marcas,
      numero(g.fimGrelha() + 4), numero(g.y(l.posicoes.back()) + 4),
      escapaHtml(nomeNoGrafico(l.equipa)));
}

}  // namespace

Html graficoSvg(const std::vector<LinhaGrafico>& linhas) {
  // The order of the two tests matters: front() may be called only once the list is known to have
  // a line.
  if (linhas.empty() || linhas.front().posicoes.empty()) return Html();
  GeometriaGrafico g;
  g.colunas = static_cast<int>(linhas.front().posicoes.size());
  // There are as many grid lines as teams, so places are expected to run from 1 to the number of
  // lines.
  g.lugares = static_cast<int>(linhas.size());
  std::size_t mais_longo = 0;
  for (const LinhaGrafico& l : linhas) {
    const std::string nome = nomeNoGrafico(l.equipa);
    const auto caracteres = std::count_if(nome.begin(), nome.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    mais_longo = std::max(mais_longo, static_cast<std::size_t>(caracteres));
  }
  // Room for the longest label, measured on the shortened names that equipaSvg writes: ten
  // characters reserve 66 units.
  g.nomes = kLarguraLetra * static_cast<double>(mais_longo);
  // The highlighted team last, so that it lies on top.
  Html equipas, destaque, legenda;
  // The highlighted line is drawn later but keeps its index i, so its colour does not depend on
  // the highlight and the legend stays in the order of the input.
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const LinhaGrafico& l = linhas[i];
    (l.destaque ? destaque : equipas) += equipaSvg(g, l, i);
    legenda += Html::formata(
        "<li{}><span class=\"amostra\" style=\"background:{}\"></span>{} ({}.º)</li>\n",
        l.destaque ? Html(" class=\"destaque\"") : Html(), corLinha(i), escapaHtml(l.equipa),
        l.posicoes.back());
  }
  // The viewBox and the size use the same numbers, so one unit is one CSS pixel unless a style
  // scales the drawing; the width per letter relies on that. The title's id is fixed, so a page
  // should hold only one such chart.
  return Html::formata(
      "<figure class=\"grafico\">\n<div class=\"rolar\"><svg viewBox=\"0 0 {0} {1}\" width=\"{0}\" "
      "height=\"{1}\" role=\"img\" "
      "aria-labelledby=\"titulo-grafico\">\n<title id=\"titulo-grafico\">Posição de cada equipa "
      "após cada jornada</title>\n{2}{3}{4}</svg></div>\n<ul class=\"legenda-grafico\">\n{5}</ul>\n"
      "<figcaption>Posição após cada jornada (eixo horizontal: jornada; vertical: "
      "lugar).</figcaption>\n"
      "</figure>\n",
      numero(g.largura()), numero(g.altura()), grelha(g), equipas, destaque, legenda);
}
