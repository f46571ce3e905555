// The file an import reads, whatever a spreadsheet saved it as: CSV
// (leitor_csv.h), an Excel workbook (.xlsx, leitor_xlsx.h) or an OpenDocument
// spreadsheet (.ods, leitor_ods.h), told apart by its bytes, not its name.
// Every kind gives the same rows, so every import takes each alike.
#ifndef VOLEI_IMPORTA_LEITOR_FOLHA_H_
#define VOLEI_IMPORTA_LEITOR_FOLHA_H_

#include <string>
#include <string_view>

#include "importa/leitor_csv.h"

// The rows of bytes; of a spreadsheet, of its first sheet or the one named
// folha (which a CSV file has none of). A file that is neither CSV nor a
// spreadsheet read here (an old .xls, a zip of something else, a PDF, any
// other binary), or a spreadsheet that cannot be read, gives one refusal
// saying what it is, at line 0, and no rows.
FolhaCsv leFolha(std::string_view bytes, const std::string& folha);

// The refusal of the whole file, when leFolha could not read it at all;
// nullptr when it gave rows (and perhaps refusals of some).
const Recusa* recusaDoFicheiro(const FolhaCsv& folha);

#endif  // VOLEI_IMPORTA_LEITOR_FOLHA_H_
