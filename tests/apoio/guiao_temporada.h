// What the whole-program tests need to play a season through the console: the
// team and matchday files as read back by the test, random results, the league
// table and bracket lines the program should print, and invented seasons to
// start from. The keystrokes that drive its menus are in teclas_teste.h.
#ifndef VOLEI_TESTS_APOIO_GUIAO_TEMPORADA_H_
#define VOLEI_TESTS_APOIO_GUIAO_TEMPORADA_H_

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "apoio/teclas_teste.h"

// ---- Files as the tests read and write them ----

struct JogadorLido {
  int numero = 0;
  std::string nome, posicao;
  std::vector<int> pts;  // points per matchday, as many as the line holds
};

struct EquipaLida {
  std::string nome;
  int v = 0, d = 0, sg = 0, sl = 0;
  std::vector<std::string> staff;  // the coach and staff lines, as they stand
  std::string estadio;
  std::vector<JogadorLido> jogadores;
};

struct JogoLido {
  std::string casa, fora;
  int sets_casa = 0, sets_fora = 0;
  Sets pares;  // the five pairs of the line, 0-0 included
  std::string arbitro, local;
  int espectadores = 0;
  // The sets actually played: the pairs that are not 0-0.
  Sets jogados() const;
};

struct RondaLida {
  int numero = 0;
  std::string data;
  std::vector<JogoLido> jogos;
};

std::vector<EquipaLida> lerEquipas(const std::string& texto);
std::vector<RondaLida> lerRondas(const std::string& texto);
std::string textoEquipas(const std::vector<EquipaLida>& equipas);
std::string textoRondas(const std::vector<RondaLida>& rondas);

// ---- Results ----

// A random complete result. kind 0, 1 or 2 gives 3-0, 3-1 or 3-2 (to either
// side); with probability prolongado a set goes past 25 (or 15 in the fifth),
// as 27-25 or 16-14.
Sets sorteiaResultado(std::mt19937& rng, int tipo, double prolongado = 0.2);
// Sets won by each side.
std::pair<int, int> contaSets(const Sets& sets);
// A game line's five pairs for a played result (missing sets as 0-0).
Sets cincoPares(const Sets& sets);

// ---- League table ----

struct JogoResultado {
  std::string casa, fora;
  Sets sets;
};

struct LinhaTabela {
  std::string nome;
  int v = 0, d = 0, sg = 0, sl = 0;
  int jogos() const { return v + d; }
  int pontos() const { return 2 * v + d; }
  int dif() const { return sg - sl; }
};

// The table after the given results, ordered from the order it had before:
// points, then set difference, teams equal in both keep their order.
std::vector<LinhaTabela> tabela(const std::vector<std::string>& ordem_anterior,
                                const std::vector<JogoResultado>& jogos);
std::vector<std::string> nomes(const std::vector<LinhaTabela>& t);

// One row of the league table screen, place counted from 1, without line end.
std::string linhaClassificacao(int lugar, const LinhaTabela& l);
// One game row of a bracket screen, without line end.
std::string linhaChave(const std::string& casa, int sets_casa, int sets_fora,
                       const std::string& fora);

// ---- Invented seasons ----

// Twelve (or n) invented teams, each with a coach, a physiotherapist, a
// stadium and `jogadores` players numbered 1, 2, ... with 26 zero points.
std::vector<EquipaLida> equipasInventadas(int jogadores = 12, int n = 12);
// A double round robin of the teams (22 matchdays for twelve), dated, with
// referees and venues, no results.
std::vector<RondaLida> calendario(const std::vector<EquipaLida>& equipas);
// Fills every game of the rounds with a random result and sets the teams'
// counters to match; returns the results.
std::vector<JogoResultado> jogaTudo(std::vector<RondaLida>& rondas,
                                    std::vector<EquipaLida>& equipas, std::mt19937& rng);

#endif  // VOLEI_TESTS_APOIO_GUIAO_TEMPORADA_H_
