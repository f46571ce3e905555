// The conversions between the season's Latin-1 and a UTF-8 terminal.
#include "model/terminal.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Terminal, Utf8TecladoFicaLatin1OuSubstituto) {
  // One byte long, so each repetition of sub in the table counts exactly one replacement.
  const std::string sub(1, kForaDoLatin1);
  struct Caso {
    const char* descricao;
    std::string utf8;
    std::string latin1;
  };
  // Literals are split after some escapes because a hex escape takes every hex digit that follows:
  // "\xa7" joined to "alo" would read the a as part of the number. The number of substitutes
  // matters too: the well-formed euro gives one for its three bytes, and so does the cut E2 82,
  // with the "a" after it kept, but each byte of an overlong form or a surrogate gives its own.
  const Caso casos[] = {
      {"ASCII e controlos", "Gon\tcalo\n", "Gon\tcalo\n"},
      {"letras do Latin-1",
       "Gon\xc3\xa7"
       "alo n\xc3\xbamero \xc3\xbf\xc2\xa0",
       "Gon\xe7"
       "alo n\xfamero \xff\xa0"},
      {"para la do Latin-1: euro, L com traco, emoji", "\xe2\x82\xac|\xc5\x81|\xf0\x9f\x8f\x90",
       sub + "|" + sub + "|" + sub},
      {"controlo C1", "a\xc2\x85z", "a" + sub + "z"},
      {"byte Latin-1 cru",
       "Gon\xe7"
       "alo",
       "Gon" + sub + "alo"},
      {"continuacao solta e lead sem fim", "\x80x\xc3", sub + "x" + sub},
      {"forma longa e sobrecarga", "\xc0\xaf\xe0\x80\xaf", sub + sub + sub + sub + sub},
      {"sequencia cortada deixa o byte seguinte",
       "\xe2\x82"
       "a",
       sub + "a"},
      {"substituto UTF-16", "\xed\xa0\x80", sub + sub + sub},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    EXPECT_EQ(utf8ParaLatin1(caso.utf8), caso.latin1);
  }
}

TEST(Terminal, Latin1MostradoEmUtf8EIdaEVolta) {
  std::string todos;
  for (int c = 0; c < 256; ++c) todos += static_cast<char>(c);
  const std::string utf8 = latin1ParaUtf8(todos);
  EXPECT_EQ(utf8.size(), 128u + 2 * 128u);
  EXPECT_EQ(latin1ParaUtf8("Gon\xe7"
                           "alo"),
            "Gon\xc3\xa7"
            "alo");
  // Every printable Latin-1 character comes back as itself.
  const std::string imprimiveis = todos.substr(0, 0x80) + todos.substr(0xA0);
  // 0x80 to 0x9F are left out because utf8ParaLatin1 turns C1 controls into the substitute, so
  // they could not survive the round trip.
  EXPECT_EQ(utf8ParaLatin1(latin1ParaUtf8(imprimiveis)), imprimiveis);
}

}  // namespace
