// The league's file, liga.toml: the league's and the season's names and the
// regulation (points per result, tie-break criteria, a forfeit's points), read
// by the console's start and by the companions' read of a season.
//
// Its keys are one table in liga.cpp (table, key, reader); a file may leave any
// out, each then keeping Liga()'s value. A key or table not in it, a value of
// the wrong kind, an unknown or repeated criterion, a result whose winner gets
// fewer points than its loser, or a negative number of points for a result is
// refused, with the line it is on. Text is kept as the season's files keep
// theirs (Latin-1), so a name with a character Latin-1 lacks is refused too.
#ifndef VOLEI_PERSISTENCE_LIGA_H_
#define VOLEI_PERSISTENCE_LIGA_H_

#include <string>
#include <string_view>

#include "model/volei.h"

// Reads the league's file of folder pasta into liga: Liga() when there is
// none. False, liga unchanged, with erro "liga.toml:LINHA: razao" (in
// Portuguese) when the file cannot be read or is refused.
bool leLiga(const std::string& pasta, Liga& liga, std::string& erro);
// The same reading of a file's text.
bool leLigaDeTexto(std::string_view texto, Liga& liga, std::string& erro);

// The two regulations volei-conta writes for a new league: the program's own
// (Liga()'s) and the international federation's (3-2-1-0; wins, points, set
// and points quotients, head-to-head; a forfeit 0 points).
Regulamento regulamentoPadrao();
Regulamento regulamentoFivb();
// liga as a commented liga.toml (UTF-8) that leLigaDeTexto reads back as liga,
// every key written out.
std::string textoLiga(const Liga& liga);

#endif  // VOLEI_PERSISTENCE_LIGA_H_
