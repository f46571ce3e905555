// A small season for the export renderers: four teams (one with a comma and a
// quote in its name, one with Latin-1 letters), two matchdays with played and
// unplayed games and dates good and bad, and a playoff round.
#ifndef VOLEI_TESTS_APOIO_EPOCA_PUBLICA_TESTE_H_
#define VOLEI_TESTS_APOIO_EPOCA_PUBLICA_TESTE_H_

#include "model/volei.h"

// Teams (file order): "Clube Alfa", "Clube Beta", "Sporting, \"B\"" and
// "Caf\xe9 Uni\xe3o" (Latin-1), each with two players.
// Matchday 1, "10/10/2009": Alfa - Beta 3-1 (25-20 18-25 25-23 25-10),
//   Sporting - Cafe not played.
// Matchday 2, "NoDate": Beta - Sporting 3-0 (25-20 25-18 25-23), Cafe - Alfa
//   not played.
// Playoff quarter-finals, "1/1/2010": Beta - Alfa not played.
// Recounted and ordered: Beta (3 pts), Alfa (2), Sporting (1), Cafe (0).
Campeonato epocaPublica();

#endif  // VOLEI_TESTS_APOIO_EPOCA_PUBLICA_TESTE_H_
