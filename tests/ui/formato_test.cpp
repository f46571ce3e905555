/*
 * Checks the padding helpers for text columns, including text that is wider than its column.
 */
#include "ui/formato.h"

#include <gtest/gtest.h>

TEST(Formato, PreencheComPeloMenosUmBranco) {
  // A blank always follows the text, so adjoining columns never touch: "abcde" in width 5 comes
  // out six characters long.
  const struct {
    const char* texto;
    int largura;
    const char* esperado;
  } casos[] = {
      {"ab", 5, "ab   "},
      {"abcde", 5, "abcde "},
      {"abcdef", 5, "abcdef "},
      {"", 2, "  "},
  };
  for (const auto& c : casos) EXPECT_EQ(preenche(c.texto, c.largura), c.esperado) << c.texto;
  EXPECT_EQ(brancos(0), " ");
  EXPECT_EQ(brancos(-4), " ");
  EXPECT_EQ(brancos(3), "   ");
}

// Right alignment adds no such blank and never cuts: 12345 in width 3 stays whole.
TEST(Formato, AlinhaADireita) {
  EXPECT_EQ(direita(7, 3), "  7");
  EXPECT_EQ(direita(-20, 4), " -20");
  EXPECT_EQ(direita(12345, 3), "12345");
  EXPECT_EQ(direita(std::string("Clube"), 8), "   Clube");
  EXPECT_EQ(repete('-', 3), "---");
  EXPECT_EQ(repete('-', 0), "");
}
