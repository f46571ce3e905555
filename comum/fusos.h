// Time zones by their IANA names ("Europe/Lisbon", "Atlantic/Azores"), from
// the system's zoneinfo (Debian's tzdata) through the date library's tz
// (libhowardhinnant-date): the league's zone is checked here, and the
// calendars' VTIMEZONE is written from the zone's offsets here.
#ifndef VOLEI_COMUM_FUSOS_H_
#define VOLEI_COMUM_FUSOS_H_

#include <string>
#include <string_view>
#include <vector>

#include "comum/datas.h"

// Whether the system's zoneinfo has a zone of that name.
bool fusoConhecido(std::string_view nome);

// A day and a time of day, as a wall clock shows them.
struct Instante {
  Dia dia;
  Hora hora;
};

// One stretch of a zone's time: from its onset (the wall time at which it
// starts, as the clock showed it just before, in the offset de) it is the
// offset para from UTC, named nome (an abbreviation such as "WEST"), daylight
// saving time when verao.
struct Observancia {
  Instante inicio;
  int de = 0;    // seconds east of UTC before the onset
  int para = 0;  // seconds east of UTC from the onset
  std::string nome;
  bool verao = false;
};

// The stretches of zone fuso (which must be known) in force at some moment of
// the wall times from primeiro to ultimo, in order. The first one's onset is
// the real one; a zone that never changed gives one stretch from
// 1 January 1970, with de equal to para.
std::vector<Observancia> observancias(const std::string& fuso, Instante primeiro, Instante ultimo);

#endif  // VOLEI_COMUM_FUSOS_H_
