// The chart of the league positions after each matchday: the positions as
// numbers (recounted from matchdays 1..k with the table's own ordering), the
// drawing's geometry, and the inline SVG built from them.
#ifndef VOLEI_PUBLICA_GRAFICO_H_
#define VOLEI_PUBLICA_GRAFICO_H_

#include <string>
#include <vector>

#include "model/volei.h"

// posicoes[e][k]: the place (from 1) of team ordem[e] after matchdays 1..k+1,
// for k up to the last matchday with a result. Each column recounts the
// counters from those matchdays alone and orders the teams as the league
// table does, ties keeping the order of ordem (the team file's order).
std::vector<std::vector<int>> posicoesPorJornada(const std::vector<Equipa>& ordem,
                                                 const std::vector<Jornada>& jornadas);

// Where the chart draws: column k (from 0) and place p (from 1).
struct GeometriaGrafico {
  int colunas = 0;  // matchdays shown
  int lugares = 0;  // teams
  double esquerda = 36, topo = 16, passo_x = 32, passo_y = 22, direita = 16, fundo = 30;

  double x(int k) const { return esquerda + passo_x * k; }
  double y(int lugar) const { return topo + passo_y * (lugar - 1); }
  double largura() const { return x(colunas > 0 ? colunas - 1 : 0) + direita; }
  double altura() const { return y(lugares) + fundo; }
};

// A line of the chart: the team's name (file bytes) and its places.
struct LinhaGrafico {
  std::string equipa;
  std::vector<int> posicoes;
  bool destaque = false;
};

// The colour of line i (a palette of twelve, then again with dashes).
std::string corLinha(std::size_t i);
bool tracejada(std::size_t i);

// The chart as an <svg> element with its legend (an HTML list), every name
// escaped; "" when there is no column.
std::string graficoSvg(const std::vector<LinhaGrafico>& linhas);

#endif  // VOLEI_PUBLICA_GRAFICO_H_
