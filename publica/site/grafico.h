// The chart of the league positions after each matchday: the positions as
// numbers (recounted from matchdays 1..k with the table's own ordering), the
// drawing's geometry, and the inline SVG built from them.
#ifndef VOLEI_PUBLICA_SITE_GRAFICO_H_
#define VOLEI_PUBLICA_SITE_GRAFICO_H_

#include <string>
#include <vector>

#include "model/cor.h"
#include "model/volei.h"
#include "publica/marcacao.h"
#include "publica/rondas.h"

// posicoes[e][k]: the place (from 1) of team ordem[e] after matchdays 1..k+1,
// for k up to the last matchday with a result. Each column recounts the
// counters from those matchdays alone under regras and orders the teams as the
// league table does, ties keeping the order of ordem (the team file's order).
std::vector<std::vector<int>> posicoesPorJornada(const std::vector<Equipa>& ordem,
                                                 const std::vector<Jornada>& jornadas,
                                                 const RegrasTabela& regras = {});

// Where the chart draws: column k (from 0) and place p (from 1). The grid
// reaches half a column past the first and the last column, so that one
// matchday still draws a grid; the names at the lines' ends take the room on
// the right.
struct GeometriaGrafico {
  int colunas = 0;  // matchdays shown
  int lugares = 0;  // teams
  double esquerda = 40, topo = 16, passo_x = 32, passo_y = 22, fundo = 30;
  double nomes = 0;  // width of the names at the lines' ends

  double x(int k) const { return esquerda + passo_x * k; }
  double y(int lugar) const { return topo + passo_y * (lugar - 1); }
  double inicioGrelha() const { return x(0) - passo_x / 2; }
  double fimGrelha() const { return x(colunas > 0 ? colunas - 1 : 0) + passo_x / 2; }
  double largura() const { return fimGrelha() + nomes + 8; }
  double altura() const { return y(lugares) + fundo; }
};

// A line of the chart: the team's name (UTF-8) and its places.
struct LinhaGrafico {
  std::string equipa;
  std::vector<int> posicoes;
  bool destaque = false;
};

// The colour of line i (a palette of twelve, then again with dashes).
Cor corLinha(std::size_t i);
bool tracejada(std::size_t i);

// The name written at the end of a line: the team's name (UTF-8), cut to
// kNomeNoGrafico characters with an ellipsis where longer (the legend has it
// whole).
inline constexpr std::size_t kNomeNoGrafico = 22;
std::string nomeNoGrafico(const std::string& equipa);

// The chart as an <svg> element with its legend (an HTML list), every name
// escaped: each team a group (class "equipa") with a marker at each of its
// places, the line joining them once there are two, and its name after the
// last one. Empty when there is no column.
Html graficoSvg(const std::vector<LinhaGrafico>& linhas);

#endif  // VOLEI_PUBLICA_SITE_GRAFICO_H_
