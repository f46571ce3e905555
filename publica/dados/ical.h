// The season's games as an RFC 5545 calendar: one event per game with a valid
// date (its own, or its round's): all day on that day, or, for a game with a
// time, from that time for kDuracaoJogo in the league's zone (DTSTART with its
// TZID, the zone's VTIMEZONE written once before the events). CR LF line ends,
// lines folded at 75 octets. The renderer only builds text; the caller writes
// it.
#ifndef VOLEI_PUBLICA_DADOS_ICAL_H_
#define VOLEI_PUBLICA_DADOS_ICAL_H_

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "model/volei.h"
#include "publica/marcacao.h"
#include "publica/rondas.h"

// The calendar's name inside the published site.
inline constexpr const char* kIcalJogos = "jogos.ics";

// How long a game with a time lasts in the calendar (a volleyball game of
// three to five sets).
inline constexpr const char* kDuracaoJogo = "PT2H";

// A TEXT value: "\", ";" and "," escaped with "\", every line end (CR LF, CR
// or LF) as "\n", other control characters dropped.
Ical textoIcal(std::string_view texto);

// One content line folded so that no line exceeds 75 octets (continuations
// start with one blank), never inside a UTF-8 character, each ended by CR LF.
std::string linhaIcal(const Ical& linha);

// A game's UID, from the season, the phase, the round's number and the two
// teams (UTF-8): the same game keeps it wherever it stands in the files. vez,
// from 2, tells apart a game a damaged file repeats in its round. Letters,
// digits and "-@%._~" only, so nothing in it is escaped on a content line.
Ical uidJogo(std::string_view epoca, Fase fase, int ronda, std::string_view casa,
             std::string_view fora, int vez = 1);

// "20100131T101500Z": a moment as DTSTAMP writes it (UTC).
std::string carimboIcal(std::time_t instante);

struct Calendario {
  std::string texto;
  // The games left out for lack of a valid date, one line each for the user.
  std::vector<std::string> sem_data;
};

// The calendar of the championship's games (only team `equipa`'s, as stored,
// when it is not empty), every DTSTAMP `carimbo`. Its name (X-WR-CALNAME) is
// the league's and the season's, "Voleibol" and the season's for a league
// with no name, then " - " and the team's; a named league's name also opens
// every event's description.
Calendario calendarioIcal(const Campeonato& campeonato, const std::string& equipa,
                          std::time_t carimbo);

#endif  // VOLEI_PUBLICA_DADOS_ICAL_H_
