// The checks of one value every import shares: whole numbers as a Portuguese
// spreadsheet writes them, and the nearest team name for one mistyped.
#include "importa/importacao.h"

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(LeInteiro, FormasDeUmaFolhaPortuguesa) {
  const struct {
    const char* texto;
    std::optional<int> valor;
  } casos[] = {
      {"1250", 1250},
      {" 1250 ", 1250},
      {"1.250", 1250},
      {"1 250", 1250},
      {"1\xa0"
       "250",
       1250},
      {"12.345.678", 12345678},
      {"1250,0", 1250},
      {"1.250,00", 1250},
      {"0", 0},
      {"007", 7},
      {"1,250", std::nullopt},  // one and a quarter
      {"1250,5", std::nullopt},
      {"1250,", std::nullopt},
      {",0", std::nullopt},
      {"1.25", std::nullopt},
      {"1250.0", std::nullopt},
      {"1.2345", std::nullopt},
      {"1234.567", std::nullopt},
      {"1.250 000", std::nullopt},
      {".250", std::nullopt},
      {"1.", std::nullopt},
      {"1..250", std::nullopt},
      {"-5", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"2147483648", std::nullopt},
  };
  for (const auto& c : casos) {
    int valor = -1;
    const bool lido = leInteiro(c.texto, 0, INT_MAX, valor);
    EXPECT_EQ(lido ? std::optional<int>(valor) : std::nullopt, c.valor) << "'" << c.texto << "'";
  }
  int valor = 0;
  EXPECT_FALSE(leInteiro("1.000", 0, 999, valor));
}

TEST(EquipaDesconhecida, SugereANomeMaisProximo) {
  std::vector<Equipa> equipas;
  for (const char* nome : {"Uniao Pinhal", "CD Torre Nova", "GC Cova Funda", "Vale Garcas SC"})
    equipas.emplace_back(nome, std::vector<Jogador>{}, std::vector<Staff>{}, "", 0, 0, 0, 0);
  const struct {
    const char* nome;
    std::string razao;
  } casos[] = {
      {"Uniao Pinal", "equipa desconhecida 'Uniao Pinal'; quis dizer 'Uniao Pinhal'?"},
      {"uniao pinhal", "equipa desconhecida 'uniao pinhal'; quis dizer 'Uniao Pinhal'?"},
      {"CD Tore Nve", "equipa desconhecida 'CD Tore Nve'; quis dizer 'CD Torre Nova'?"},
      {"Clube Nenhum", "equipa desconhecida 'Clube Nenhum'"},
      {"GC", "equipa desconhecida 'GC'"},
      {"", "equipa desconhecida ''"},
  };
  for (const auto& c : casos) EXPECT_EQ(equipaDesconhecida(c.nome, equipas), c.razao) << c.nome;
}

}  // namespace
