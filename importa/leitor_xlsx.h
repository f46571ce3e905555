// An Excel workbook (.xlsx, Office Open XML) read into the CSV reader's rows:
// the first sheet, or the one named folha, its cells as stored (shared and
// inline strings, numbers, and numbers whose style is a date or a time as
// days and times, valores_folha.h).
#ifndef VOLEI_IMPORTA_LEITOR_XLSX_H_
#define VOLEI_IMPORTA_LEITOR_XLSX_H_

#include <string>

#include "importa/leitor_csv.h"
#include "importa/zip.h"

// Whether the archive is a workbook (it has xl/workbook.xml).
bool eXlsx(const ArquivoZip& zip);

// The sheet's rows; a workbook that cannot be read, or has no such sheet,
// gives one refusal at line 0 and no rows.
FolhaCsv leXlsx(const ArquivoZip& zip, const std::string& folha);

#endif  // VOLEI_IMPORTA_LEITOR_XLSX_H_
