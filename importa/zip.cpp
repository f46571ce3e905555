/*
 * Opens a zip over the caller's bytes without copying them and unpacks members into strings. A
 * failed open leaves zip_ null, which tem and le test before calling libzip, so every member then
 * counts as missing.
 */
#include "importa/zip.h"

#include <zip.h>

ArquivoZip::ArquivoZip(std::string_view bytes) {
  zip_error_t erro;
  zip_error_init(&erro);
  zip_source_t* fonte = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &erro);
  if (fonte != nullptr) {
    zip_ = zip_open_from_source(fonte, ZIP_RDONLY | ZIP_CHECKCONS, &erro);
    // libzip takes over the source only when the open succeeds; after a failure it must be freed
    // here.
    if (zip_ == nullptr) zip_source_free(fonte);
  }
  zip_error_fini(&erro);
}

ArquivoZip::~ArquivoZip() {
  if (zip_ != nullptr) zip_discard(zip_);
}

bool ArquivoZip::tem(const std::string& nome) const {
  return zip_ != nullptr && zip_name_locate(zip_, nome.c_str(), 0) >= 0;
}

std::optional<std::string> ArquivoZip::le(const std::string& nome, std::string& erro) const {
  const zip_int64_t indice = zip_ != nullptr ? zip_name_locate(zip_, nome.c_str(), 0) : -1;
  if (indice < 0) {
    erro = "falta " + nome;
    return std::nullopt;
  }
  zip_file_t* membro = zip_fopen_index(zip_, static_cast<zip_uint64_t>(indice), 0);
  if (membro == nullptr) {
    erro = nome + " nao se deixa descomprimir";
    return std::nullopt;
  }
  // Read to the limit whatever the header says the size is.
  std::string bytes;
  char bloco[1 << 16];
  zip_int64_t lidos;
  while ((lidos = zip_fread(membro, bloco, sizeof bloco)) > 0) {
    // Tested before appending, so bytes never passes the limit; exactly 128 MiB is still accepted.
    if (bytes.size() + static_cast<std::size_t>(lidos) > kMaiorMembroZip) {
      zip_fclose(membro);
      erro = nome + " tem mais de " + std::to_string(kMaiorMembroZip >> 20) + " MiB descomprimido";
      return std::nullopt;
    }
    bytes.append(bloco, static_cast<std::size_t>(lidos));
  }
  zip_fclose(membro);
  // The loop ends on 0, the member's end, or on a negative count, a failed read.
  if (lidos < 0) {
    erro = nome + " danificado";
    return std::nullopt;
  }
  return bytes;
}
