// A team import's changes carried through the whole season: the teams as the
// file makes them, in every game that names them (the matchdays' and the
// knockout rounds'), in the adjustments, and the venues of the games still to
// play at a stadium that changed.
//
// renomeiaNaEpoca(campeonato, nova_de, estadio_antigo):
//  - nova_de holds, for each old team name, the team it becomes (its new name,
//    stadium, squad and staff); every game's copy of that team is replaced by
//    it, so a renamed player keeps the points his games hold;
//  - estadio_antigo holds, for each new team name whose stadium changed, the
//    old stadium: a game the team hosts there, not yet played, moves to the
//    new stadium; a game played keeps the venue it was played at;
//  - an adjustment of an old name goes to the new one.
#ifndef VOLEI_IMPORTA_RENOMEACAO_H_
#define VOLEI_IMPORTA_RENOMEACAO_H_

#include <map>
#include <string>

#include "model/volei.h"

void renomeiaNaEpoca(Campeonato& campeonato, const std::map<std::string, const Equipa*>& nova_de,
                     const std::map<std::string, std::string>& estadio_antigo);

#endif  // VOLEI_IMPORTA_RENOMEACAO_H_
