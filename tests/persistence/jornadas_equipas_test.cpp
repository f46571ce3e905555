// How the matchday loader gives each game its two teams: copies of the league's
// entries of those names, the first of a repeated name, independent of the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

TEST(CarregarJornadasEquipas, CadaJogoLevaCopiasDasEquipasDaLiga) {
  Equipa primeira = equipaExemplo("Leoes", 2);
  primeira.setEstadio("Pavilhao Norte");
  Equipa repetida = equipaExemplo("Leoes", 5);
  repetida.setEstadio("Pavilhao Sul");
  PastaTemporaria pasta;
  pasta.escreve("jornadas.txt",
                "[1|d|2]\nLeoes|Tigres|0|0\nTigres|Leoes|0|0\n[2|d|1]\nLeoes|Linces|0|0\n");
  Campeonato c("2009/2010", {primeira, equipaExemplo("Tigres", 3), repetida}, {});
  c.carregarJornadas("jornadas.txt");

  const std::vector<Jornada> jornadas = c.getJornadas();
  ASSERT_EQ(jornadas.size(), 2u);
  const std::vector<Equipa>& jogo1 = jornadas[0].jogosRef().at(0).equipasRef();
  const std::vector<Equipa>& jogo2 = jornadas[0].jogosRef().at(1).equipasRef();
  const std::vector<Equipa>& jogo3 = jornadas[1].jogosRef().at(0).equipasRef();
  ASSERT_EQ(jogo1.size(), 2u);
  ASSERT_EQ(jogo2.size(), 2u);
  ASSERT_EQ(jogo3.size(), 2u);
  // A repeated name resolves to its first entry, on either side.
  EXPECT_EQ(jogo1[0].getEstadio(), "Pavilhao Norte");
  EXPECT_EQ(jogo1[0].getJogadores().size(), 2u);
  EXPECT_EQ(jogo2[1].getEstadio(), "Pavilhao Norte");
  EXPECT_EQ(jogo1[1].getJogadores().size(), 3u);
  // An unknown name gets the placeholder team.
  EXPECT_EQ(jogo3[1].getNome(), "nula");
  EXPECT_TRUE(jogo3[1].getJogadores().empty());

  // Changing the league's team afterwards leaves the games' copies as read.
  std::vector<Equipa> liga = c.getEquipas();
  liga[0].setJogadores({});
  c.setEquipas(liga);
  EXPECT_EQ(c.getJornadas()[0].jogosRef()[0].equipasRef()[0].getJogadores().size(), 2u);
}
