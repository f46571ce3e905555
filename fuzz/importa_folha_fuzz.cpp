// Arbitrary bytes as a spreadsheet for volei-importa, three ways picked by the
// first byte: the bytes themselves as the file (the zip reader and the tests
// that tell a file's kind), or the rest split at each 0xFF byte (never in
// UTF-8) into the parts of an .xlsx (workbook, its relationships, shared
// strings, styles, one sheet) or of an .ods (content.xml), stored in a zip
// made here, so the XML readers get documents of their own shape. Each is
// read for its first sheet and for the sheet named "Jogos".
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "importa/leitor_folha.h"

namespace {

std::vector<std::string_view> partes(std::string_view bytes, std::size_t quantas) {
  std::vector<std::string_view> p;
  while (p.size() + 1 < quantas) {
    const std::size_t fim = bytes.find('\xFF');
    if (fim == std::string_view::npos) break;
    p.push_back(bytes.substr(0, fim));
    bytes.remove_prefix(fim + 1);
  }
  p.push_back(bytes);
  p.resize(quantas);
  return p;
}

// The members stored (not compressed) in a zip made in memory.
std::string zipDe(const std::vector<std::pair<const char*, std::string_view>>& membros) {
  zip_error_t erro;
  zip_error_init(&erro);
  zip_source_t* destino = zip_source_buffer_create(nullptr, 0, 0, &erro);
  zip_source_keep(destino);
  zip_t* z = zip_open_from_source(destino, ZIP_TRUNCATE, &erro);
  for (const auto& [nome, conteudo] : membros) {
    const zip_int64_t i =
        zip_file_add(z, nome, zip_source_buffer(z, conteudo.data(), conteudo.size(), 0), 0);
    if (i >= 0) zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
  }
  zip_close(z);
  std::string bytes;
  if (zip_source_open(destino) == 0) {
    zip_source_seek(destino, 0, SEEK_END);
    bytes.resize(static_cast<std::size_t>(zip_source_tell(destino)));
    zip_source_seek(destino, 0, SEEK_SET);
    zip_source_read(destino, bytes.data(), bytes.size());
    zip_source_close(destino);
  }
  zip_source_free(destino);
  zip_error_fini(&erro);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  const std::string_view resto(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  std::string ficheiro;
  switch (dados[0] % 3) {
    case 0:
      ficheiro = std::string(resto);
      break;
    case 1: {
      const std::vector<std::string_view> p = partes(resto, 5);
      ficheiro = zipDe({{"xl/workbook.xml", p[0]},
                        {"xl/_rels/workbook.xml.rels", p[1]},
                        {"xl/sharedStrings.xml", p[2]},
                        {"xl/styles.xml", p[3]},
                        {"xl/worksheets/sheet1.xml", p[4]}});
      break;
    }
    default:
      ficheiro = zipDe(
          {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", resto}});
  }
  for (const char* folha : {"", "Jogos"}) (void)leFolha(ficheiro, folha);
  return 0;
}
