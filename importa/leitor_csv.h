// A CSV file as spreadsheets write it, read into the season's Latin-1 text.
//
// The bytes are UTF-8 (with or without a byte-order mark) or, when they are not
// valid UTF-8, Windows-1252 (a spreadsheet's "CSV" set up for Portuguese);
// either way every character comes out as its Latin-1 byte, and a character
// the season's Latin-1 files cannot hold (or a C1 control) is refused with its
// line. The separator is Excel's "sep=X" first line when there is one, else
// the commonest of ',', ';' and tab in the header row. Records end at CR LF,
// LF or CR; a quoted field may hold separators, line ends and doubled quotes.
// Empty trailing columns, and rows with every field empty, are left out. A
// record's field an export wrote with an apostrophe against formulas
// (comum/celula_csv.h) reads back without it.
#ifndef VOLEI_IMPORTA_LEITOR_CSV_H_
#define VOLEI_IMPORTA_LEITOR_CSV_H_

#include <string>
#include <string_view>
#include <vector>

// A reason a file or a row is refused: its line (from 1; 0 for the whole file),
// the column's header name ("" when none applies) and the reason, in Portuguese.
struct Recusa {
  int linha = 0;
  std::string coluna;
  std::string razao;
};

// One record: the line it starts on and its fields (Latin-1).
struct RegistoCsv {
  int linha = 0;
  std::vector<std::string> campos;
};

struct FolhaCsv {
  char separador = ',';
  int linha_cabecalho = 0;  // 0 when the file holds no header row
  std::vector<std::string> cabecalho;
  std::vector<RegistoCsv> registos;
  std::vector<Recusa> recusas;  // characters outside Latin-1, an unclosed quote
};

// Reads the whole file's bytes; never fails (what cannot be read is refused).
FolhaCsv leCsv(std::string_view bytes);

// UTF-8 text (a spreadsheet's cell on line linha) in Latin-1, each character
// Latin-1 cannot hold (or a C1 control) refused as leCsv refuses it, and
// replaced by '?'.
std::string textoEmLatin1(std::string_view utf8, int linha, std::vector<Recusa>& recusas);

#endif  // VOLEI_IMPORTA_LEITOR_CSV_H_
