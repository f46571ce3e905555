// The cells of a spreadsheet's sheet gathered into the rows the CSV reader
// gives (FolhaCsv, leitor_csv.h), so that every import takes a sheet as it
// takes a CSV file: the first row with a value is the header, rows with no
// value are left out, a row ends at its last value, and every text is Latin-1
// (a character Latin-1 cannot hold refused with its row). A row's line is the
// sheet's row number, as the spreadsheet shows it.
#ifndef VOLEI_IMPORTA_GRELHA_H_
#define VOLEI_IMPORTA_GRELHA_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "importa/leitor_csv.h"

// A sheet's bounds, as the spreadsheets' own: cells beyond them, or more
// values than kMaximoValores, refuse the sheet.
inline constexpr int kMaximoLinhas = 1 << 20;
inline constexpr int kMaximoColunas = 1 << 14;
inline constexpr std::size_t kMaximoValores = 1u << 21;

class Grelha {
 public:
  // The cell at row linha (from 1) and column coluna (from 0), its text UTF-8.
  // Rows come in increasing order; an empty text is no value. False, and the
  // sheet refused, when the cell is beyond the bounds.
  bool celula(long long linha, long long coluna, std::string_view texto);
  // The rows gathered, with what was refused.
  FolhaCsv folha();

 private:
  FolhaCsv folha_;
  std::size_t valores_ = 0;
  bool recusada_ = false;
};

#endif  // VOLEI_IMPORTA_GRELHA_H_
