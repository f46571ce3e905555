/*
 * Encodes a code point by its range into one to four bytes, the lead byte first, the shared
 * trailing bytes last.
 */
#include "model/utf8.h"

void juntaUtf8(std::string& saida, char32_t ponto) {
  if (ponto < 0x80) {
    saida += static_cast<char>(ponto);
    return;
  }
  if (ponto < 0x800) {
    saida += static_cast<char>(0xC0 | (ponto >> 6));
  } else {
    if (ponto < 0x10000) {
      saida += static_cast<char>(0xE0 | (ponto >> 12));
    } else {
      saida += static_cast<char>(0xF0 | (ponto >> 18));
      saida += static_cast<char>(0x80 | ((ponto >> 12) & 0x3F));
    }
    saida += static_cast<char>(0x80 | ((ponto >> 6) & 0x3F));
  }
  // Ends every multi-byte form: U+00E9 gives C3 above, then A9 here.
  saida += static_cast<char>(0x80 | (ponto & 0x3F));
}
