/*
 * Checks the calendar that criaJornadas draws up for a Campeonato: a double round robin in which
 * the second half repeats the first with the home side changed. geraCom seeds rand(), generates a
 * season and checks its console output; calendario then reduces the season to home and away names,
 * which the tests count or compare. The random generator is state shared by the whole process, so
 * srand must come right before the draws that are to be reproduced. baralhadas relies on this to
 * work out the shuffled team order independently from the same seed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

using Par = std::pair<std::string, std::string>;  // home, away

// Matchdays and games keep their order, so comparing two results with == also compares the order
// of the games.
std::vector<std::vector<Par>> calendario(const Campeonato& c) {
  std::vector<std::vector<Par>> r;
  for (const Jornada& j : c.getJornadas()) {
    std::vector<Par> jogos;
    for (const Jogo& jogo : j.getJogos())
      jogos.emplace_back(jogo.getEquipas()[0].getNome(), jogo.getEquipas()[1].getNome());
    r.push_back(jogos);
  }
  return r;
}

Campeonato geraCom(unsigned semente, int equipas) {
  Campeonato c("2009/2010", ligaExemplo(equipas), {});
  // Seeding after the league is built means that criaJornadas starts from the first number of the
  // seed's sequence.
  std::srand(semente);
  const std::string saida = saidaDe("", [&] { c.criaJornadas(); });
  // Generating a calendar is expected to print a single newline and nothing else.
  EXPECT_EQ(saida, "\n");
  return c;
}

class CalendarioDoze : public ::testing::TestWithParam<unsigned> {};

TEST_P(CalendarioDoze, VoltaDuplaCompleta) {
  const Campeonato c = geraCom(GetParam(), 12);
  const auto cal = calendario(c);
  // Twelve teams need 11 matchdays to meet once, so 22 for both halves, with 6 games in each.
  ASSERT_EQ(cal.size(), 22u);

  std::map<Par, int> vezes;
  std::map<std::string, int> em_casa;
  for (std::size_t k = 0; k < cal.size(); ++k) {
    ASSERT_EQ(cal[k].size(), 6u) << "jornada " << k + 1;
    std::set<std::string> nesta;
    for (const auto& [casa, fora] : cal[k]) {
      EXPECT_NE(casa, fora);
      // insert reports false for a name already in the set. Six games without a repeated name take
      // up all twelve teams, so nobody sits out a matchday.
      EXPECT_TRUE(nesta.insert(casa).second) << casa << " duas vezes na jornada " << k + 1;
      EXPECT_TRUE(nesta.insert(fora).second) << fora << " duas vezes na jornada " << k + 1;
      ++vezes[{casa, fora}];
      ++em_casa[casa];
    }
  }
  // Each of the 66 pairs twice, once at each team's home.
  EXPECT_EQ(vezes.size(), 132u);
  // The key is ordered, so A - B and B - A count separately: 12 * 11 = 132 keys, each seen once
  // and each with its reverse.
  for (const auto& [par, n] : vezes) {
    EXPECT_EQ(n, 1) << par.first << " - " << par.second;
    EXPECT_EQ(vezes.count({par.second, par.first}), 1u) << par.first << " - " << par.second;
  }
  ASSERT_EQ(em_casa.size(), 12u);
  // Each team plays 22 games, half of them at home.
  for (const auto& [nome, n] : em_casa) EXPECT_EQ(n, 11) << nome;

  // The second half mirrors the first, home and away swapped.
  for (std::size_t k = 0; k < 11; ++k) {
    ASSERT_EQ(cal[k].size(), cal[k + 11].size());
    for (std::size_t g = 0; g < cal[k].size(); ++g) {
      const Par& ida = cal[k][g];
      bool encontrado = false;
      // The return game is searched for within its matchday, since its position there need not be
      // the same as in the first half.
      for (const Par& volta : cal[k + 11])
        encontrado = encontrado || (volta.first == ida.second && volta.second == ida.first);
      EXPECT_TRUE(encontrado) << "jornada " << k + 1 << ": " << ida.first << " - " << ida.second;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sementes, CalendarioDoze, ::testing::Values(1u, 42u, 2009u, 777777u));

TEST(Calendario, JogosEJornadasNovos) {
  Campeonato c = geraCom(5, 12);
  const auto jornadas = c.getJornadas();
  for (std::size_t k = 0; k < jornadas.size(); ++k) {
    EXPECT_EQ(jornadas[k].getNumero(), static_cast<int>(k) + 1);
    EXPECT_EQ(jornadas[k].getData(), "NoDate");
    std::set<std::string> arbitros;
    for (const Jogo& jogo : jornadas[k].getJogos()) {
      EXPECT_EQ(jogo.getSetsCasa(), 0);
      EXPECT_EQ(jogo.getSetsFora(), 0);
      EXPECT_TRUE(jogo.getPtsCasa().empty());
      EXPECT_TRUE(jogo.getPtsFora().empty());
      EXPECT_EQ(jogo.getEspectadores(), 0);
      // A new game carries the home team's stadium as its info.
      EXPECT_EQ(jogo.getInfo(), jogo.getEquipas()[0].getEstadio());
      EXPECT_NE(jogo.getArbitro(), kArbitroDesconhecido);
      arbitros.insert(jogo.getArbitro());
    }
    // The set drops repeated names, so a size of 6 means that no referee has two games on the same
    // matchday.
    EXPECT_EQ(arbitros.size(), 6u) << "jornada " << k + 1;
  }
}

TEST(Calendario, ListaDeEquipasIntactaEJornadasSubstituidas) {
  const auto liga = ligaExemplo(12);
  // The season starts with a matchday already in it: 22 at the end shows that it was replaced, as
  // appending would give 23.
  Campeonato c("2009/2010", liga, {Jornada(1, "1/1/2010", {jogoPorJogar(liga[0], liga[1])})});
  std::srand(9);
  saidaDe("", [&] { c.criaJornadas(); });
  const auto depois = c.getEquipas();
  ASSERT_EQ(depois.size(), liga.size());
  // The shuffle must not show in the season's own team list, which keeps its order.
  for (std::size_t i = 0; i < liga.size(); ++i) EXPECT_EQ(depois[i].getNome(), liga[i].getNome());
  EXPECT_EQ(c.getJornadas().size(), 22u);
}

TEST(Calendario, MesmaSementeMesmaLista) {
  const Campeonato a = geraCom(123, 12);
  const Campeonato b = geraCom(123, 12);
  EXPECT_EQ(calendario(a), calendario(b));
  for (std::size_t k = 0; k < 22; ++k)
    for (std::size_t g = 0; g < 6; ++g)
      EXPECT_EQ(a.getJornadas()[k].getJogos()[g].getArbitro(),
                b.getJornadas()[k].getJogos()[g].getArbitro());
  // Some other seed shuffles differently.
  bool diferente = false;
  // Tries seeds 124 to 129 and stops at the first that gives another calendar, so one chance
  // coincidence does not fail the test.
  for (unsigned s = 124; s < 130 && !diferente; ++s)
    diferente = calendario(geraCom(s, 12)) != calendario(a);
  EXPECT_TRUE(diferente);
}

// The four teams in the shuffled order, computed from the same seed: a draw
// without replacement of rand() modulo the remaining count.
std::vector<std::string> baralhadas(unsigned semente, const std::vector<Equipa>& liga) {
  std::srand(semente);
  std::vector<std::string> restantes;
  for (const Equipa& e : liga) restantes.push_back(e.getNome());
  std::vector<std::string> ordem;
  while (!restantes.empty()) {
    // With four names left, a draw of 5 picks index 5 % 4 = 1, the second name; the next draw is
    // taken modulo 3.
    const std::size_t k = static_cast<unsigned>(std::rand()) % restantes.size();
    ordem.push_back(restantes[k]);
    // erase keeps the remaining names in order. Moving the last one into the gap would make later
    // draws pick other teams.
    restantes.erase(restantes.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return ordem;
}

TEST(Calendario, QuatroEquipasComoNoExemplo) {
  for (unsigned semente : {1u, 2u, 3u, 99u}) {
    const auto ordem = baralhadas(semente, ligaExemplo(4));
    const auto cal = calendario(geraCom(semente, 4));
    const std::string &e1 = ordem[0], &e2 = ordem[1], &e3 = ordem[2], &e4 = ordem[3];
    // Written in terms of the shuffled order, with the games in their exact positions. Matchdays 4
    // to 6 are 1 to 3 with the sides swapped: e4 - e1 returns as e1 - e4.
    const std::vector<std::vector<Par>> esperado = {
        {{e4, e1}, {e2, e3}}, {{e1, e3}, {e2, e4}}, {{e2, e1}, {e3, e4}},
        {{e1, e4}, {e3, e2}}, {{e3, e1}, {e4, e2}}, {{e1, e2}, {e4, e3}},
    };
    EXPECT_EQ(cal, esperado) << "semente " << semente;
  }
}

TEST(Calendario, PoucasEquipas) {
  // Without teams there are no matchdays, yet geraCom still expects the newline.
  EXPECT_TRUE(geraCom(1, 0).getJornadas().empty());
  const auto duas = calendario(geraCom(1, 2));
  // The sizes are asserted first because the lines below index into both matchdays.
  ASSERT_EQ(duas.size(), 2u);
  ASSERT_EQ(duas[0].size(), 1u);
  ASSERT_EQ(duas[1].size(), 1u);
  EXPECT_EQ(duas[0][0].first, duas[1][0].second);
  EXPECT_EQ(duas[0][0].second, duas[1][0].first);
}

}  // namespace
