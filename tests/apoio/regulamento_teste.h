// A small league under 3-2-1-0 with the international tie-breaks, ranked by
// hand, for the tests of the order and of every output that shows it.
#ifndef VOLEI_TESTS_APOIO_REGULAMENTO_TESTE_H_
#define VOLEI_TESTS_APOIO_REGULAMENTO_TESTE_H_

#include <string>
#include <vector>

#include "model/volei.h"

// 3 points for a 3-0 or 3-1 win, 2 for a 3-2, 1 for a 2-3 defeat, 0 for the
// rest; criteria pontos, vitorias, quociente_sets, quociente_pontos,
// confronto_direto.
Regulamento regulamentoInternacional();

// Eleven teams, each game on a matchday of its own, the teams listed in the
// reverse of the order they finish in (so no tie is left to the list):
//   Z 11 points, D 9;
//   A, B, C 6 points each, 2 wins, set and points quotients 1: among
//     themselves A beat B 3-0, B beat C 3-1, C beat A 3-2, so the
//     head-to-head table gives A 4, B 3, C 2;
//   G, H, I, J 3 points and one win each: G lost no set (above every finite
//     quotient), H, I and J won 3-1, and their points quotients are 85/55,
//     95/85 and 98/94;
//   E and F 2 points each: E with one win, F with none (F's set quotient,
//     4/6, is the better one).
// Recounted and ordered under regulamentoInternacional().
Campeonato ligaInternacional();

// The order ligaInternacional() finishes in.
std::vector<std::string> ordemInternacional();

#endif  // VOLEI_TESTS_APOIO_REGULAMENTO_TESTE_H_
