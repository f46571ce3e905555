// A text cell of the CSV exports as a spreadsheet opens it: one a spreadsheet
// would take for a formula (its first character =, +, -, @, a tab or a
// carriage return) is written with a leading apostrophe, which spreadsheets
// show as text, and volei-importa reads the apostrophe off again, so that an
// export imported back changes nothing. A number (-3, +2,5) is no formula and
// stays as it is.
#ifndef VOLEI_COMUM_CELULA_CSV_H_
#define VOLEI_COMUM_CELULA_CSV_H_

#include <string>
#include <string_view>

namespace celula_csv {

inline bool digito(char c) { return c >= '0' && c <= '9'; }

// A signed number, as the exports write one or a spreadsheet reads one: a
// sign, digits, and a decimal part after '.' or ','.
inline bool numeroComSinal(std::string_view t) {
  if (t.size() < 2 || (t[0] != '+' && t[0] != '-')) return false;
  std::size_t i = 1;
  while (i < t.size() && digito(t[i])) ++i;
  if (i == 1) return false;
  if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
    const std::size_t inicio = ++i;
    while (i < t.size() && digito(t[i])) ++i;
    if (i == inicio) return false;
  }
  return i == t.size();
}

// Whether a spreadsheet takes texto, past its leading apostrophes, for a
// formula.
inline bool formula(std::string_view texto) {
  const std::size_t inicio = texto.find_first_not_of('\'');
  if (inicio == std::string_view::npos) return false;
  const std::string_view resto = texto.substr(inicio);
  return std::string_view("=+-@\t\r").find(resto[0]) != std::string_view::npos &&
         !numeroComSinal(resto);
}

}  // namespace celula_csv

// The cell an export writes for texto: texto with one apostrophe more in front
// when, past the apostrophes it already starts with, a spreadsheet would take
// it for a formula; texto as it stands otherwise.
inline std::string celulaCsv(std::string_view texto) {
  return celula_csv::formula(texto) ? "'" + std::string(texto) : std::string(texto);
}

// The text of a cell as celulaCsv wrote it: the apostrophe it put in front
// taken off. For every texto, textoDaCelula(celulaCsv(texto)) == texto.
inline std::string textoDaCelula(std::string_view celula) {
  if (!celula.empty() && celula[0] == '\'' && celula_csv::formula(celula)) celula.remove_prefix(1);
  return std::string(celula);
}

#endif  // VOLEI_COMUM_CELULA_CSV_H_
