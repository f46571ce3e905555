// A round's date as the season's files keep it: free text, meant to be
// dd/mm/aaaa ("NoDate" and "nodate" until one is set).
#ifndef VOLEI_PUBLICA_DATAS_H_
#define VOLEI_PUBLICA_DATAS_H_

#include <optional>
#include <string>
#include <string_view>

struct Dia {
  int ano, mes, dia;
  bool operator==(const Dia&) const = default;
};

// The day a text names when it is dd/mm/aaaa: day and month of one or two
// digits, a four-digit year, nothing else, and a day that exists in the
// Gregorian calendar (31/02/2010 does not). std::nullopt otherwise.
std::optional<Dia> leData(std::string_view texto);

// The next day.
Dia diaSeguinte(Dia d);

// "2009-10-10".
std::string dataIso(Dia d);
// "20091010", the iCal form of a date.
std::string dataCompacta(Dia d);

#endif  // VOLEI_PUBLICA_DATAS_H_
