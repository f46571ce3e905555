// Small invented leagues, teams and games for the model and screen tests.
#ifndef VOLEI_TESTS_APOIO_LIGA_TESTE_H_
#define VOLEI_TESTS_APOIO_LIGA_TESTE_H_

#include <string>
#include <utility>
#include <vector>

#include "model/volei.h"

// A team named nome with `jogadores` players (shirt numbers 1, 2, 3, ..., names
// "<nome> J1", "<nome> J2", ..., 26 zero points each), a coach "Treinador <nome>"
// as its only staff member, the stadium "Pavilhao <nome>" and all counters 0.
Equipa equipaExemplo(std::string nome, int jogadores = 3);

// n teams "Clube 01", "Clube 02", ... built with equipaExemplo.
std::vector<Equipa> ligaExemplo(int n = 12);

// A game not yet played, as the fixture generator builds it: placeholder
// referee and venue, 0 sets, no set scores, 0 spectators.
Jogo jogoPorJogar(const Equipa& casa, const Equipa& fora);

// A played game: the given set scores (home, away) and the set counts that
// follow from them; referee "Arbitro Teste", venue the home team's stadium.
Jogo jogoComSets(const Equipa& casa, const Equipa& fora,
                 const std::vector<std::pair<int, int>>& sets);

// "home - away" for every game of the round, in game order.
std::vector<std::string> paresDe(const Jornada& ronda);

#endif  // VOLEI_TESTS_APOIO_LIGA_TESTE_H_
