/*
 * Builds a championship from the liga_teste teams and games, each matchday dated "NoDate"; with n
 * at 0 or below it has no matchdays.
 */
#include "apoio/menus_teste.h"

#include "apoio/liga_teste.h"

Campeonato campeonatoComJornadas(int n) {
  const std::vector<Equipa> liga = ligaExemplo(12);
  std::vector<Jornada> jornadas;
  for (int k = 1; k <= n; ++k)
    jornadas.emplace_back(k, "NoDate", std::vector<Jogo>{jogoPorJogar(liga[0], liga[1])});
  return Campeonato("2009/2010", liga, jornadas);
}
