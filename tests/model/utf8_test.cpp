// The one UTF-8 codec and what its users make of it: the character read, the
// terminal's Latin-1 (model/terminal.h) and the season's bytes as UTF-8
// (comum/texto.h), over well-formed characters at every length's bounds and
// the bytes that are none.
#include "model/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "comum/texto.h"
#include "model/terminal.h"

namespace {

TEST(Utf8, CaracteresERecusas) {
  const std::string s(1, kForaDoLatin1);
  struct Caso {
    const char* descricao;
    std::string bytes;
    std::size_t comprimento;  // of the character read; 0 for none
    char32_t ponto;
    std::string latin1;  // the terminal's reading
    std::string utf8;    // paraUtf8's; "" when the bytes are kept as they are
  } casos[] = {
      {"ASCII", "A", 1, U'A', "A", ""},
      {"U+0080, controlo C1", "\xc2\x80", 2, 0x80, s, ""},
      {"U+00E7", "\xc3\xa7", 2, 0xE7, "\xe7", ""},
      {"U+00FF, o ultimo do Latin-1", "\xc3\xbf", 2, 0xFF, "\xff", ""},
      {"U+0100, fora do Latin-1", "\xc4\x80", 2, 0x100, s, ""},
      {"U+07FF", "\xdf\xbf", 2, 0x7FF, s, ""},
      {"U+0800", "\xe0\xa0\x80", 3, 0x800, s, ""},
      {"euro", "\xe2\x82\xac", 3, 0x20AC, s, ""},
      {"U+FFFF", "\xef\xbf\xbf", 3, 0xFFFF, s, ""},
      {"U+10000", "\xf0\x90\x80\x80", 4, 0x10000, s, ""},
      {"U+10FFFF", "\xf4\x8f\xbf\xbf", 4, 0x10FFFF, s, ""},
      {"forma longa em 2 bytes", "\xc0\xaf", 0, 0, s + s, "\xc3\x80\xc2\xaf"},
      {"C1 como primeiro byte", "\xc1\xbf", 0, 0, s + s, "\xc3\x81\xc2\xbf"},
      {"forma longa em 3 bytes", "\xe0\x9f\xbf", 0, 0, s + s + s, "\xc3\xa0\xc2\x9f\xc2\xbf"},
      {"forma longa em 4 bytes", "\xf0\x8f\xbf\xbf", 0, 0, s + s + s + s,
       "\xc3\xb0\xc2\x8f\xc2\xbf\xc2\xbf"},
      {"substituto UTF-16", "\xed\xa0\x80", 0, 0, s + s + s, "\xc3\xad\xc2\xa0\xc2\x80"},
      {"ultimo substituto", "\xed\xbf\xbf", 0, 0, s + s + s, "\xc3\xad\xc2\xbf\xc2\xbf"},
      {"para la de U+10FFFF", "\xf4\x90\x80\x80", 0, 0, s + s + s + s,
       "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},
      {"F5", "\xf5\x80\x80\x80", 0, 0, s + s + s + s, "\xc3\xb5\xc2\x80\xc2\x80\xc2\x80"},
      {"cortada em 2 bytes", "\xc3", 0, 0, s, "\xc3\x83"},
      {"cortada em 3 bytes", "\xe2\x82", 0, 0, s, "\xc3\xa2\xc2\x82"},
      {"cortada em 4 bytes", "\xf0\x9f\x8f", 0, 0, s, "\xc3\xb0\xc2\x9f\xc2\x8f"},
      {"continuacao solta", "\x80", 0, 0, s, "\xc2\x80"},
      {"continuacao que nao o e", "\xc3(", 0, 0, s + "(", "\xc3\x83("},
      {"FF", "\xff", 0, 0, s, "\xc3\xbf"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    const CaracterUtf8 lido = leUtf8(c.bytes);
    EXPECT_EQ(lido.bytes, c.comprimento);
    if (c.comprimento > 0) {
      EXPECT_EQ(lido.ponto, c.ponto);
      std::string escrito;
      juntaUtf8(escrito, c.ponto);
      EXPECT_EQ(escrito, c.bytes);
    }
    EXPECT_EQ(utf8ParaLatin1(c.bytes), c.latin1);
    EXPECT_EQ(paraUtf8(c.bytes), c.utf8.empty() ? c.bytes : c.utf8);
  }
}

}  // namespace
