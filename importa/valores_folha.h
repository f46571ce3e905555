// A spreadsheet cell's stored value as the text a Portuguese spreadsheet
// would save in CSV, which the imports then read as they read CSV: numbers
// with a decimal comma, days as dd/mm/aaaa, times as hh:mm. Shared by the
// .xlsx and .ods readers.
#ifndef VOLEI_IMPORTA_VALORES_FOLHA_H_
#define VOLEI_IMPORTA_VALORES_FOLHA_H_

#include <string>
#include <string_view>

// A number as stored ("1250", "0.5", "1.25E3"): a whole number's digits,
// others with a decimal comma ("0,5"); the text as it is when it is no number.
std::string textoDeNumero(std::string_view valor);

// What a cell with a day (and maybe a time) holds.
enum class Temporal { kData, kHora };

// A day serial number (Excel's count; with data1904, the count from 1904 that
// Macs once used) as "24/10/2009", "24/10/2009 18:30" when it holds a time of
// day, or only "18:30" for kHora. A serial out of the calendar's range gives
// textoDeNumero's text.
std::string textoDeSerie(std::string_view valor, Temporal tipo, bool data1904 = false);

// An ISO 8601 day and time as stored ("2009-10-24", "2009-10-24T18:30:00") as
// textoDeSerie gives it; the text as it is when it is no such date.
std::string textoDeDataIso(std::string_view valor);

#endif  // VOLEI_IMPORTA_VALORES_FOLHA_H_
