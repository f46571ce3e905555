#include "importa/leitor_folha.h"

#include "importa/leitor_ods.h"
#include "importa/leitor_xlsx.h"
#include "importa/zip.h"

namespace {

bool comeca(std::string_view bytes, std::string_view inicio) {
  // substr shortens the length to what there is, so bytes shorter than inicio compare unequal.
  return bytes.substr(0, inicio.size()) == inicio;
}

FolhaCsv recusada(const std::string& razao) {
  FolhaCsv folha;
  folha.recusas.push_back({0, "", razao});
  return folha;
}

constexpr const char* kGuarde = "guarde-o como .xlsx, .ods ou CSV";

// What a zip archive is, when it is no spreadsheet read here.
std::string zipQueNaoEFolha(const ArquivoZip& zip) {
  const std::string tipo = tipoOpenDocument(zip);
  if (!tipo.empty()) return "um documento OpenDocument (" + tipo + "), nao uma folha de calculo";
  if (zip.tem("xl/workbook.bin"))
    return std::string("uma folha de calculo do Excel binaria (.xlsb), que nao se le: ") + kGuarde;
  if (zip.tem("word/document.xml")) return "um documento do Word (.docx), nao uma folha de calculo";
  if (zip.tem("ppt/presentation.xml"))
    return "uma apresentacao do PowerPoint (.pptx), nao uma folha de calculo";
  return "um arquivo zip que nao e uma folha de calculo (.xlsx ou .ods)";
}

// What a binary file that is no zip archive is.
std::string binario(std::string_view bytes) {
  if (comeca(bytes, "\xFF\xFE") || comeca(bytes, "\xFE\xFF"))
    return "um ficheiro de texto UTF-16 (\"Texto Unicode\"), que nao se le: guarde-o como CSV";
  if (comeca(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
    return std::string("um ficheiro do Office antigo (.xls, .doc), que nao se le: ") + kGuarde;
  if (comeca(bytes, "%PDF")) return "um documento PDF, nem CSV nem folha de calculo";
  return "um ficheiro binario, nem CSV nem folha de calculo (.xlsx ou .ods)";
}

}  // namespace

FolhaCsv leFolha(std::string_view bytes, const std::string& folha) {
  // The second signature is how an archive with no members begins.
  if (comeca(bytes, "PK\x03\x04") || comeca(bytes, "PK\x05\x06")) {
    const ArquivoZip zip(bytes);
    if (!zip.aberto()) return recusada("um arquivo zip danificado, que nao se le");
    if (tipoOpenDocument(zip) == kTipoOds) return leOds(zip, folha);
    if (eXlsx(zip)) return leXlsx(zip, folha);
    return recusada(zipQueNaoEFolha(zip));
  }
  // Text has no NUL byte; UTF-16 text (a "Unicode text" save) has many.
  if (bytes.substr(0, 1 << 13).find('\0') != std::string_view::npos ||
      comeca(bytes, "\xD0\xCF\x11\xE0") || comeca(bytes, "%PDF"))
    return recusada(binario(bytes));
  // A sheet name is refused rather than ignored, so the rows are not taken for that sheet's.
  if (!folha.empty())
    return recusada("um ficheiro CSV, que nao tem folhas (--folha so serve para .xlsx e .ods)");
  return leCsv(bytes);
}

const Recusa* recusaDoFicheiro(const FolhaCsv& folha) {
  // A file with a header may have refusals of single lines, so the three conditions must hold
  // together. The pointer is into folha and lasts no longer than its recusas.
  if (folha.linha_cabecalho != 0 || folha.recusas.size() != 1 || folha.recusas[0].linha != 0)
    return nullptr;
  return &folha.recusas[0];
}
