// An OpenDocument spreadsheet (.ods, LibreOffice's own) read into the CSV
// reader's rows: the first table, or the one named folha, its cells as
// stored (numbers from their value, days and times from their date or time
// value, valores_folha.h; text from its paragraphs, comments left out), with
// repeated rows and cells taken as many times as they repeat.
#ifndef VOLEI_IMPORTA_LEITOR_ODS_H_
#define VOLEI_IMPORTA_LEITOR_ODS_H_

#include <string>

#include "importa/leitor_csv.h"
#include "importa/zip.h"

// What the archive's mimetype member says it is ("" when it has none), as an
// OpenDocument file names its kind.
std::string tipoOpenDocument(const ArquivoZip& zip);

inline constexpr const char* kTipoOds = "application/vnd.oasis.opendocument.spreadsheet";

// The table's rows; a spreadsheet that cannot be read, or has no such table,
// gives one refusal at line 0 and no rows.
FolhaCsv leOds(const ArquivoZip& zip, const std::string& folha);

#endif  // VOLEI_IMPORTA_LEITOR_ODS_H_
