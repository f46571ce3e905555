// The season as every output of volei-publica takes it: read once (leEpoca,
// through carregaEpoca) and its text made UTF-8 once, here, so that the
// renderers are pure functions of what was read and make no decision on the
// encoding. volei-importa reads the season without this step: it writes the
// season back in the bytes it was read in.
#ifndef VOLEI_PUBLICA_LEITURA_H_
#define VOLEI_PUBLICA_LEITURA_H_

#include "model/volei.h"
#include "persistence/epoca.h"

// Every text the season holds through paraUtf8 (publica/texto.h), through the
// model's setters, everything else (counters, results, order) left as read:
// the season's name; the teams' identities (their names, short names and
// badges' paths); each team's name, stadium, players' names and positions,
// staff's names and roles; each matchday's and knockout round's date and
// games (their two team copies with squads and staff, referee, venue and
// players' copies); the champion and the relegated team.
//
// Two names that differ only in their encoding (one in Latin-1, one in UTF-8
// for the same letters) become one name: the outputs showed them alike
// already, and teams are matched by name.
void epocaEmUtf8(Campeonato& campeonato);
// The season as above and the team file's order with it; the time stamp is
// no text.
void epocaEmUtf8(EpocaLida& lida);

#endif  // VOLEI_PUBLICA_LEITURA_H_
