/*
 * Turns text and spreadsheet serial numbers into checked calendar days and times of day, and
 * writes them back in fixed forms. The text readers share one scheme: a position starts at 0 and
 * moves past each run of digits and each separator, a mismatch ends in std::nullopt, and the
 * position must finish exactly at the end of the text. Days read from text then pass through
 * diaValido, while serial numbers are checked by range and converted by arithmetic. The writers
 * and diaSeguinte take their argument as given, without checking it.
 */
#include "comum/datas.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace {

bool bissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

// mes must be 1 to 12, since it indexes the table as mes - 1. The table's 28 for February gives
// way to 29 in leap years: 2000 gives 29, 1900 gives 28.
int diasDoMes(int ano, int mes) {
  static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mes == 2 && bissexto(ano) ? 29 : dias[mes - 1];
}

// Reads digits from texto at pos: at least minimo and at most maximo of them.
std::optional<int> digitos(std::string_view texto, std::size_t& pos, std::size_t minimo,
                           std::size_t maximo) {
  // The callers ask for at most five digits, so the value stays below 100000 and cannot overflow
  // an int.
  int valor = 0;
  std::size_t lidos = 0;
  while (pos < texto.size() && lidos < maximo && texto[pos] >= '0' && texto[pos] <= '9') {
    valor = valor * 10 + (texto[pos] - '0');
    ++pos;
    ++lidos;
  }
  // A run longer than maximo is not refused here: the rest stays at pos for the caller's next
  // check. "123/1/2010" reads 12, then fails because a 3 stands where the separator should.
  if (lidos < minimo) return std::nullopt;
  return valor;
}

bool separador(std::string_view texto, std::size_t& pos, char sep = '/') {
  if (pos >= texto.size() || texto[pos] != sep) return false;
  ++pos;
  return true;
}

std::optional<Dia> diaValido(std::optional<int> ano, std::optional<int> mes,
                             std::optional<int> dia) {
  if (!ano || !mes || !dia) return std::nullopt;
  // The month's range is tested before diasDoMes is called, because a month outside 1 to 12 would
  // index past its table.
  if (*ano < 1 || *mes < 1 || *mes > 12 || *dia < 1 || *dia > diasDoMes(*ano, *mes))
    return std::nullopt;
  return Dia{*ano, *mes, *dia};
}

// Day, month and year with sep between them (d/m/aaaa, dd-mm-aaaa).
std::optional<Dia> diaMesAno(std::string_view texto, char sep) {
  std::size_t pos = 0;
  const auto dia = digitos(texto, pos, 1, 2);
  if (!dia || !separador(texto, pos, sep)) return std::nullopt;
  const auto mes = digitos(texto, pos, 1, 2);
  if (!mes || !separador(texto, pos, sep)) return std::nullopt;
  const auto ano = digitos(texto, pos, 4, 4);
  if (!ano || pos != texto.size()) return std::nullopt;
  return diaValido(ano, mes, dia);
}

// aaaa-mm-dd.
std::optional<Dia> anoMesDia(std::string_view texto) {
  std::size_t pos = 0;
  const auto ano = digitos(texto, pos, 4, 4);
  if (!ano || !separador(texto, pos, '-')) return std::nullopt;
  const auto mes = digitos(texto, pos, 1, 2);
  if (!mes || !separador(texto, pos, '-')) return std::nullopt;
  const auto dia = digitos(texto, pos, 1, 2);
  if (!dia || pos != texto.size()) return std::nullopt;
  return diaValido(ano, mes, dia);
}

// The day of days since 1 January 1970 (civil_from_days, its inverse).
Dia diaDe1970(long long dias) {
  // Moves the count to start at 1 March of year 0, so that a leap day falls at the end of its
  // year. Serial 40096 is 14527 days after 1970 and becomes 733995 here: era 5, day 3510 of the
  // era, year 9 of it, day 223 of the year, mp 7, hence 10 October 2009.
  dias += 719468;
  // 400 years have 146097 days. Integer division truncates towards zero, so a negative count is
  // first lowered to make it round down: -1 falls in era -1.
  const long long era = (dias >= 0 ? dias : dias - 146096) / 146097;
  const long long dia_da_era = dias - era * 146097;
  const long long ano_da_era =
      (dia_da_era - dia_da_era / 1460 + dia_da_era / 36524 - dia_da_era / 146096) / 365;
  const long long dia_do_ano = dia_da_era - (365 * ano_da_era + ano_da_era / 4 - ano_da_era / 100);
  const long long mp = (5 * dia_do_ano + 2) / 153;
  // (153 * mp + 2) / 5 is the number of days before month mp, counted from March: 0, 31, 61 and so
  // on.
  const int dia = static_cast<int>(dia_do_ano - (153 * mp + 2) / 5 + 1);
  const int mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close a year that began the March before, so they belong to the next
  // calendar year.
  const long long ano = ano_da_era + era * 400 + (mes <= 2 ? 1 : 0);
  return {static_cast<int>(ano), mes, dia};
}

}  // namespace

std::optional<Dia> leData(std::string_view texto) { return diaMesAno(texto, '/'); }

std::optional<Dia> diaDeSerie(long long serie) {
  // Serial 25569 is 1 January 1970; 61 is 1 March 1900, 2958465 31/12/9999.
  if (serie < 61 || serie > 2958465) return std::nullopt;
  // The range check above keeps the year within four digits, which the fixed-width text forms rely
  // on.
  return diaDe1970(serie - 25569);
}

std::optional<Dia> leDataDeFolha(std::string_view texto) {
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == std::string_view::npos) return std::nullopt;
  texto = texto.substr(inicio, texto.find_last_not_of(' ') + 1 - inicio);
  // No text fits two of these forms, so their order does not affect the result: "2009-10-10" fails
  // the second because a 0 follows its first two digits.
  if (const auto d = diaMesAno(texto, '/')) return d;
  if (const auto d = diaMesAno(texto, '-')) return d;
  if (const auto d = anoMesDia(texto)) return d;
  // A serial as text has five digits (1927 to 2173): a shorter number in a
  // date's column is more likely a year or a slip than a day of 1900.
  std::size_t pos = 0;
  const auto serie = digitos(texto, pos, 5, 5);
  if (!serie || pos != texto.size()) return std::nullopt;
  return diaDeSerie(*serie);
}

std::string dataGuardada(Dia d) { return fmt::format("{:02}/{:02}/{:04}", d.dia, d.mes, d.ano); }

// d must be a valid day, as its month indexes the table in diasDoMes. 28/02/2012 gives 29/02/2012,
// and 31/12/2009 gives 01/01/2010.
Dia diaSeguinte(Dia d) {
  if (d.dia < diasDoMes(d.ano, d.mes)) return {d.ano, d.mes, d.dia + 1};
  if (d.mes < 12) return {d.ano, d.mes + 1, 1};
  return {d.ano + 1, 1, 1};
}

std::string dataIso(Dia d) { return fmt::format("{:04}-{:02}-{:02}", d.ano, d.mes, d.dia); }

std::string dataCompacta(Dia d) { return fmt::format("{:04}{:02}{:02}", d.ano, d.mes, d.dia); }

std::optional<Hora> leHora(std::string_view texto) {
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == std::string_view::npos) return std::nullopt;
  texto = texto.substr(inicio, texto.find_last_not_of(' ') + 1 - inicio);
  std::size_t pos = 0;
  const auto hora = digitos(texto, pos, 1, 2);
  if (!hora || !separador(texto, pos, ':')) return std::nullopt;
  // Minutes need both digits: "9:05" is read, "9:5" is not.
  const auto minuto = digitos(texto, pos, 2, 2);
  if (!minuto || pos != texto.size() || *hora > 23 || *minuto > 59) return std::nullopt;
  return Hora{*hora, *minuto};
}

std::string horaGuardada(Hora h) { return fmt::format("{:02}:{:02}", h.hora, h.minuto); }
