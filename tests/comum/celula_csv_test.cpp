#include "comum/celula_csv.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// What a spreadsheet would evaluate gets an apostrophe; numbers and plain
// text do not; and every cell reads back to its text.
TEST(CelulaCsv, FormulasNeutralizadasENumerosIntactos) {
  const struct {
    std::string texto, celula;
  } casos[] = {
      {"=1+2", "'=1+2"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"=HYPERLINK(\"http://x.invalid/\",\"Clica\")",
       "'=HYPERLINK(\"http://x.invalid/\",\"Clica\")"},
      {"+351 912 000 000", "'+351 912 000 000"},
      {"-x", "'-x"},
      {"\tTab", "'\tTab"},
      {"\rCR", "'\rCR"},
      {"'=ja citada", "''=ja citada"},
      {"-3", "-3"},
      {"+2", "+2"},
      {"-2,5", "-2,5"},
      {"-", "'-"},
      {"'", "'"},
      {"O'Neill", "O'Neill"},
      {"Clube = 1", "Clube = 1"},
      {"", ""},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(celulaCsv(c.texto), c.celula) << c.texto;
    EXPECT_EQ(textoDaCelula(c.celula), c.texto) << c.celula;
  }
  // A cell a spreadsheet wrote with no apostrophe is its own text.
  EXPECT_EQ(textoDaCelula("=1+2"), "=1+2");
}

}  // namespace
