/*
 * Copies valid UTF-8, rewrites stray bytes as Latin-1 characters, and joins a number to its noun.
 */
#include "comum/texto.h"

#include <cstddef>

#include "model/utf8.h"

std::string paraUtf8(std::string_view bytes) {
  // ASCII, most of a season's text, is copied whole.
  std::size_t i = 0;
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  std::string texto(bytes.substr(0, i));
  if (i == bytes.size()) return texto;
  texto.reserve(bytes.size() + 8);
  while (i < bytes.size()) {
    const std::size_t n = leUtf8(bytes.substr(i)).bytes;
    if (n > 0) {
      texto.append(bytes.substr(i, n));
      i += n;
      continue;
    }
    // Only one byte is consumed, so a valid sequence starting right after it is still recognised.
    // A lone 0xE9 becomes U+00E9, two bytes long.
    juntaUtf8(texto, static_cast<unsigned char>(bytes[i++]));
  }
  return texto;
}

std::string contagem(long long n, std::string_view singular, std::string_view plural) {
  return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}
