// The keystrokes that drive the program's menus in the tests, from the
// start-up banner to the save, each one a piece of standard input.
#ifndef VOLEI_TESTS_APOIO_TECLAS_TESTE_H_
#define VOLEI_TESTS_APOIO_TECLAS_TESTE_H_

#include <string>
#include <utility>
#include <vector>

using Sets = std::vector<std::pair<int, int>>;  // (home, away) per set played

// The Enter of the start-up banner, "2" at the first menu and the
// administrator's login; the administrator's menu follows.
std::string teclasLogin(const std::string& nome = "admin", const std::string& password = "segredo");
// From the administrator's menu: leave with "s" and end the program.
std::string teclasSai();
// From the administrator's menu: save, leave with "s" and end the program.
std::string teclasGravaESai();
// The scores of the sets, one word each, home first.
std::string teclasSets(const Sets& sets);

struct PontosJogador {
  int equipa = 1;   // 1 home, 2 away
  int jogador = 1;  // position in the squad, from 1
  int pontos = 0;
};

// Inside a matchday's game list: game g (from 1) gets its result and, when
// pontos is not empty, a second visit enters those players' points.
std::string teclasResultado(int g, const Sets& sets, const std::vector<PontosJogador>& pontos = {});
// Inside a matchday's game list: players' points for game g, already played.
std::string teclasPontos(int g, const std::vector<PontosJogador>& pontos);

// From the championship menu: knockout menu `menu` (6 playoff, 7 playout), the
// results of round `ronda` game by game from game 1, the bracket screen, and
// back to the championship menu.
std::string teclasEliminatoria(int menu, int ronda, const std::vector<Sets>& jogos);

#endif  // VOLEI_TESTS_APOIO_TECLAS_TESTE_H_
