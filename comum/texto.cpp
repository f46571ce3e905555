#include "comum/texto.h"

#include <cstddef>

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when the
// bytes there are not one (ASCII counts as a sequence of 1).
std::size_t sequenciaUtf8(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t n;
  unsigned char min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) min2 = 0xA0;  // overlong
    if (b == 0xED) max2 = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) min2 = 0x90;  // overlong
    if (b == 0xF4) max2 = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < min2 || byte(i + 1) > max2) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

}  // namespace

std::string paraUtf8(std::string_view bytes) {
  // ASCII, most of a season's text, is copied whole.
  std::size_t i = 0;
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  std::string texto(bytes.substr(0, i));
  if (i == bytes.size()) return texto;
  texto.reserve(bytes.size() + 8);
  while (i < bytes.size()) {
    const std::size_t n = sequenciaUtf8(bytes, i);
    if (n > 0) {
      texto.append(bytes.substr(i, n));
      i += n;
      continue;
    }
    const unsigned char b = static_cast<unsigned char>(bytes[i++]);
    texto += static_cast<char>(0xC0 | (b >> 6));
    texto += static_cast<char>(0x80 | (b & 0x3F));
  }
  return texto;
}

std::string contagem(long long n, std::string_view singular, std::string_view plural) {
  return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}
