// A round's date as the season's files keep it: free text, meant to be
// dd/mm/aaaa ("NoDate" and "nodate" until one is set).
#ifndef VOLEI_COMUM_DATAS_H_
#define VOLEI_COMUM_DATAS_H_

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

// The day a spreadsheet's cell names, in any of the forms spreadsheets write
// (kFormasData): dd/mm/aaaa, aaaa-mm-dd and dd-mm-aaaa (day and month of one
// or two digits), or the cell's day serial number of five digits (Excel's and
// LibreOffice's count: 40096 is 10 October 2009), blanks around allowed.
// std::nullopt otherwise.
std::optional<Dia> leDataDeFolha(std::string_view texto);

// The forms leDataDeFolha takes, as a refusal names them.
inline constexpr const char* kFormasData =
    "dd/mm/aaaa, aaaa-mm-dd, dd-mm-aaaa ou o numero de serie da folha de calculo";

// A day serial number of a spreadsheet (leDataDeFolha's) as its day; nothing
// before 1 March 1900 (where Excel's count counts a day that never was) or
// after 31/12/9999.
std::optional<Dia> diaDeSerie(long long serie);

// "10/10/2009": the form a round's date is stored in, which leData reads.
std::string dataGuardada(Dia d);

// The next day.
Dia diaSeguinte(Dia d);

// "2009-10-10".
std::string dataIso(Dia d);
// "20091010", the iCal form of a date.
std::string dataCompacta(Dia d);

// A time of day.
struct Hora {
  int hora, minuto;
  bool operator==(const Hora&) const = default;
};

// The time a text names when it is HH:MM (the hour of one or two digits, from
// 0 to 23, the minutes of two, from 00 to 59), blanks around allowed.
// std::nullopt otherwise.
std::optional<Hora> leHora(std::string_view texto);

// The forms leHora takes, as a refusal names them.
inline constexpr const char* kFormaHora = "HH:MM, de 00:00 a 23:59";

// "18:30": the form a game's time is stored in, which leHora reads.
std::string horaGuardada(Hora h);

#endif  // VOLEI_COMUM_DATAS_H_
