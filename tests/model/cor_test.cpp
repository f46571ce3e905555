#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "model/cor.h"

namespace {

// Only "#rrggbb" makes a colour; its text is always "#rrggbb" in lower case,
// so nothing else reaches a style attribute or an SVG.
TEST(Cor, SoDeRrggbb) {
  struct Caso {
    const char* texto;
    const char* cor;  // nullptr: refused
  };
  const Caso casos[] = {
      {"#0b5394", "#0b5394"}, {"#0B5394", "#0b5394"}, {"#FFFFFF", "#ffffff"},
      {"#000000", "#000000"}, {"0b5394", nullptr},    {"#0b539", nullptr},
      {"#0b53945", nullptr},  {"#0b539g", nullptr},   {"#fff", nullptr},
      {"blue", nullptr},      {"", nullptr},          {"#0b5394\"", nullptr},
      {" #0b5394", nullptr},  {"#12345;", nullptr},   {"rgb(1,2,3)", nullptr},
  };
  for (const Caso& k : casos) {
    const std::optional<Cor> cor = Cor::deTexto(k.texto);
    if (k.cor == nullptr) {
      EXPECT_FALSE(cor) << k.texto;
    } else {
      ASSERT_TRUE(cor) << k.texto;
      EXPECT_EQ(cor->texto(), k.cor) << k.texto;
    }
  }
  static_assert(Cor("#0b5394") == *Cor::deTexto("#0B5394"));
  static_assert(!Cor::deTexto("#0b539x"));
}

TEST(Cor, ContrasteWcag) {
  EXPECT_NEAR(razaoContraste(kPreto, kBranco), 21, 1e-9);
  EXPECT_NEAR(razaoContraste("#777777", kBranco), 4.48, 0.01);
  EXPECT_NEAR(razaoContraste(kBranco, "#777777"), 4.48, 0.01);
  EXPECT_NEAR(razaoContraste("#0b5394", "#0b5394"), 1, 1e-9);
}

// Black or white text, whichever reads better: never under 4.5:1 on any
// background (the least is the square root of 21, where both are equal).
TEST(Cor, TextoSobreFundoLegivel) {
  EXPECT_EQ(textoSobre("#ffc23d"), kPreto);  // gold
  EXPECT_EQ(textoSobre("#0b5394"), kBranco);
  EXPECT_EQ(textoSobre("#ffffff"), kPreto);
  EXPECT_EQ(textoSobre("#000000"), kBranco);
  EXPECT_EQ(textoSobre("#e03c31"), kPreto);  // a red where white gives only 4.3:1
  double pior = 21;
  for (int r = 0; r < 256; r += 5)
    for (int g = 0; g < 256; g += 5)
      for (int b = 0; b < 256; b += 5) {
        const std::string texto = fmt::format("#{:02x}{:02x}{:02x}", r, g, b);
        const Cor fundo = *Cor::deTexto(texto);
        pior = std::min(pior, razaoContraste(textoSobre(fundo), fundo));
      }
  EXPECT_GE(pior, 4.58);
}

}  // namespace
