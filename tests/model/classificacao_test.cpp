/*
 * Checks how a championship turns game results into team counters, a league order and the printed
 * table. Teams and matchdays are built in memory and given to a Campeonato, one update or screen
 * is run, and the teams are read back through getters that return copies, so values are fetched
 * again after each update. Screen tests run inside a temporary folder with scripted input and
 * compare the captured text. The remaining cases cover player points gathered from the games,
 * rally point totals, knockout rounds being appended, and set counts at the limits of int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

// The squad and staff stay empty because ordering needs only the four counts: wins, losses, sets
// won, sets lost. League points are not passed in; they follow as two per win and one per loss, so
// 17 wins and 5 losses give 39.
Equipa comContas(const std::string& nome, int v, int d, int sg, int ss) {
  return Equipa(nome, {}, {}, "Pavilhao " + nome, v, d, sg, ss);
}

std::vector<std::string> nomes(const std::vector<Equipa>& equipas) {
  std::vector<std::string> r;
  for (const Equipa& e : equipas) r.push_back(e.getNome());
  return r;
}

std::vector<std::string> linhas(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream in(texto);
  // A last piece without a line end still becomes an entry, while a final line end adds no empty
  // one. Indexes into the result are therefore screen lines counted from 0.
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

TEST(CampeonatoContas, RecontaTudoAPartirDosResultados) {
  const auto liga = ligaExemplo(4);
  std::vector<Equipa> equipas = liga;
  // The games below hold the teams from liga, whose counters differ from this entry, so a game has
  // to find its team without comparing counters. Any of 9, 9, 99 or 1 surviving the recount would
  // show in the checks.
  equipas[0] = Equipa("Clube 01", {}, {}, "P", 9, 9, 99, 1);  // counters from a file
  const std::vector<Jornada> jornadas = {
      Jornada(1, "NoDate",
              {jogoComSets(liga[0], liga[1], {{25, 20}, {25, 20}, {25, 20}}),
               jogoPorJogar(liga[2], liga[3])}),
      Jornada(2, "NoDate",
              {jogoComSets(liga[2], liga[0], {{25, 20}, {20, 25}, {25, 20}, {25, 20}}),
               jogoPorJogar(liga[1], liga[3])}),
  };
  Campeonato c("2009/2010", equipas, jornadas);
  // A knockout result never counts for the league.
  c.adicionaPlayoff(
      Playoff(0, "nodate", {jogoComSets(liga[3], liga[0], {{25, 0}, {25, 0}, {25, 0}})}));
  c.actualizaEquipas();

  const auto e = c.getEquipas();
  // Clube 01 wins 3-0 at home and loses 1-3 away: 2 + 1 = 3 points, 3 + 1 = 4 sets won, 0 + 3 = 3
  // lost, difference 1.
  EXPECT_EQ(e[0].getVitorias(), 1);
  EXPECT_EQ(e[0].getDerrotas(), 1);
  EXPECT_EQ(e[0].getJogos(), 2);
  EXPECT_EQ(e[0].getPontos(), 3);
  EXPECT_EQ(e[0].getSGanh(), 4);
  EXPECT_EQ(e[0].getSLost(), 3);
  EXPECT_EQ(e[0].getdif_sets(), 1);
  EXPECT_EQ(e[1].getPontos(), 1);
  EXPECT_EQ(e[1].getdif_sets(), -3);
  EXPECT_EQ(e[2].getPontos(), 2);
  // No results at all: every counter 0.
  for (int valor : {e[3].getVitorias(), e[3].getDerrotas(), e[3].getJogos(), e[3].getPontos(),
                    e[3].getSGanh(), e[3].getSLost(), e[3].getdif_sets()})
    EXPECT_EQ(valor, 0);
}

// Fixes the sort keys: points first, then set difference, and nothing else, so the sort must be
// stable. In the first case B has 4 points against 3 and leads despite a difference of 1 against
// 9. In the third all have 2 points and a difference of 2, so neither the sets won nor the
// alphabet may move them.
TEST(CampeonatoOrdem, PontosDepoisDiferencaEmpatesMantemAOrdem) {
  struct Caso {
    const char* nome;
    std::vector<Equipa> entrada;
    std::vector<std::string> esperado;
  };
  const Caso casos[] = {
      {"mais pontos ganham a melhor diferenca",
       {comContas("A", 1, 1, 9, 0), comContas("B", 2, 0, 6, 5)},
       {"B", "A"}},
      {"mesmos pontos: melhor diferenca",
       {comContas("A", 2, 0, 6, 5), comContas("B", 2, 0, 6, 2)},
       {"B", "A"}},
      {"empate em tudo: ordem de entrada, nem sets nem nome desempatam",
       {comContas("Zeta", 1, 0, 3, 1), comContas("Alfa", 1, 0, 5, 3),
        comContas("Beta", 1, 0, 4, 2)},
       {"Zeta", "Alfa", "Beta"}},
      {"empates separados por outra equipa",
       {comContas("C", 0, 1, 0, 3), comContas("X", 2, 0, 6, 0), comContas("D", 0, 1, 0, 3),
        comContas("Y", 1, 1, 3, 3)},
       {"X", "Y", "C", "D"}},
      {"sem resultados: a ordem da lista",
       {comContas("Q", 0, 0, 0, 0), comContas("P", 0, 0, 0, 0), comContas("R", 0, 0, 0, 0)},
       {"Q", "P", "R"}},
  };
  for (const auto& k : casos) {
    Campeonato c("2009/2010", k.entrada, {});
    c.ordenaEquipas();
    EXPECT_EQ(nomes(c.getEquipas()), k.esperado) << k.nome;
  }
}

TEST(CampeonatoClassificacao, EcraByteAByte) {
  PastaTemporaria pasta;  // no textos.txt: no banner
  const char* gregos[] = {"Clube Beta", "Clube Gama", "Clube Delta", "Clube Epsilon",
                          "Clube Zeta", "Clube Eta",  "Clube Teta",  "Clube Iota"};
  std::vector<Equipa> equipas = {comContas("Clube Kapa", 6, 16, 30, 50)};
  // Wins fall from 16 to 9 while losses rise from 6 to 13, keeping 22 games each and giving 38
  // down to 31 points. No two teams tie, so the expected order does not rest on the tie rule.
  for (int i = 0; i < 8; ++i) equipas.push_back(comContas(gregos[i], 16 - i, 6 + i, 40, 40));
  equipas.push_back(comContas("Clube Alfa", 17, 5, 55, 24));
  Campeonato c("2009/2010", equipas, {});

  const Sessao s = corre("\n\n", [&] { c.classificacao(); });
  EXPECT_FALSE(s.fim_entrada);
  const std::string cabecalho = std::string(12, '\n') +
                                ".-------------------------------------------------------------.\n"
                                "|Pos|  Equipa            | J  | V  | D  | SG | SP | Dif | Pts |\n"
                                "|---|--------------------|----|----|----|----|----|-----|-----|\n";
  ASSERT_EQ(s.saida.substr(0, cabecalho.size()), cabecalho);
  const std::string rodape =
      " " + std::string(61, '-') + " \n\n\n\nPrima 'enter' para continuar...";
  // Must stop the test here: with a shorter output the unsigned subtraction below would wrap and
  // substr would throw.
  ASSERT_GE(s.saida.size(), rodape.size());
  EXPECT_EQ(s.saida.substr(s.saida.size() - rodape.size()), rodape);

  const auto l = linhas(s.saida);
  const std::size_t primeira = 15;  // 12 blank lines and the three header lines
  ASSERT_GE(l.size(), primeira + 10);
  EXPECT_EQ(l[primeira],
            "| 1.| Clube Alfa         | 22 | 17 |  5 | 55 | 24 |  31 |  39 |   [Playoff]");
  EXPECT_EQ(l[primeira + 1],
            "| 2.| Clube Beta         | 22 | 16 |  6 | 40 | 40 |   0 |  38 |   [Playoff]");
  EXPECT_EQ(l[primeira + 7],
            "| 8.| Clube Teta         | 22 | 10 | 12 | 40 | 40 |   0 |  32 |   [Playoff]");
  EXPECT_EQ(l[primeira + 8],
            "| 9.| Clube Iota         | 22 |  9 | 13 | 40 | 40 |   0 |  31 |   [Playout]");
  EXPECT_EQ(l[primeira + 9],
            "|10.| Clube Kapa         | 22 |  6 | 16 | 30 | 50 | -20 |  28 |   [Playout]");
  // The table on screen is also the order kept.
  EXPECT_EQ(c.getEquipas()[0].getNome(), "Clube Alfa");
}

// The name column pads to 19 characters after one blank and never cuts. The 21 characters of the
// last name push the rest of its row to the right, so each case gives its own row start and shares
// the remaining columns.
TEST(CampeonatoClassificacao, NomesLongos) {
  struct Caso {
    std::string nome, inicio;
  };
  const Caso casos[] = {
      {"Clube Desportivo A", "| 1.| Clube Desportivo A |  0 |"},       // 18: one blank
      {"Clube Desportivo AB", "| 1.| Clube Desportivo AB|  0 |"},      // 19: no blank
      {"Associacao Desportiva", "| 1.| Associacao Desportiva|  0 |"},  // longer: whole
  };
  PastaTemporaria pasta;
  for (const auto& k : casos) {
    Campeonato c("2009/2010", {comContas(k.nome, 0, 0, 0, 0)}, {});
    const auto l = linhas(saidaDe("\n\n", [&] { c.classificacao(); }));
    ASSERT_GE(l.size(), 16u);
    EXPECT_EQ(l[15], k.inicio + "  0 |  0 |  0 |  0 |   0 |   0 |   [Playoff]") << k.nome;
  }
}

// With eight teams nobody reaches the playout. One line end is not enough to leave the screen and
// two are, so the first run ends by running out of input and the second returns normally on the
// same championship.
TEST(CampeonatoClassificacao, PoucasEquipasELeDoisCaracteres) {
  PastaTemporaria pasta;
  Campeonato c("2009/2010", ligaExemplo(8), {});
  EXPECT_TRUE(corre("\n", [&] { c.classificacao(); }).fim_entrada);
  const Sessao s = corre("\n\n", [&] { c.classificacao(); });
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_EQ(conta(s.saida, "[Playoff]"), 8);
  EXPECT_EQ(conta(s.saida, "[Playout]"), 0);
}

// --- Players' points brought back from the games into the teams.

Jogador comPontos(Jogador j, int jornada, int pontos) {
  // Matchday 1 is index 0, and the index is not checked, so the player's list must already reach
  // that matchday. Working on a copy lets calls be nested to fill several matchdays.
  auto pts = j.getPtsJogo();
  pts[jornada - 1] = pontos;
  j.setPtsJogo(pts);
  return j;
}

// Each matchday's points must come from that matchday's own game. The matchday 2 copy was made
// before matchday 1 was entered, so taking the latest copy whole would lose the 14 points. Clube
// 01 plays away in one game and at home in the other, so both sides have to be looked at.
TEST(CampeonatoJogadores, PontosDeTodasAsJornadasEAlteracoesDoPlantel) {
  const auto liga = ligaExemplo(2);
  const std::vector<Jogador> plantel = liga[0].getJogadores();

  // Matchday 2 entered first; matchday 1 later, from the squad after matchday 2.
  Jogo j2 = jogoComSets(liga[1], liga[0], {{25, 20}, {25, 20}, {25, 20}});
  j2.setJogadoresFora({comPontos(plantel[0], 2, 6), plantel[1], plantel[2]});
  Jogo j1 = jogoComSets(liga[0], liga[1], {{25, 20}, {25, 20}, {25, 20}});
  j1.setJogadoresCasa(
      {comPontos(comPontos(plantel[0], 2, 6), 1, 14), comPontos(plantel[1], 1, 3), plantel[2]});
  const std::vector<Jornada> jornadas = {Jornada(1, "NoDate", {j1}), Jornada(2, "NoDate", {j2})};

  // Then, in the team menu: player 3 removed and player 50 added.
  std::vector<Equipa> equipas = liga;
  std::vector<Jogador> novo = {plantel[0], plantel[1],
                               Jogador(50, "Reforco", "Central", std::vector<int>(26, 0))};
  equipas[0].setJogadores(novo);

  Campeonato c("2009/2010", equipas, jornadas);
  c.actualizaJogadores();
  const auto depois = c.getEquipas()[0].getJogadores();
  // Names and membership follow the team's present squad, not the copies in the games: player 3
  // does not come back and player 50 is kept.
  ASSERT_EQ(depois.size(), 3u);
  EXPECT_EQ(depois[0].getPtsJogo()[0], 14);
  EXPECT_EQ(depois[0].getPtsJogo()[1], 6);
  EXPECT_EQ(depois[1].somaPontos(), 3);
  EXPECT_EQ(depois[2].getNumero(), 50);
  // A team without any squad copies keeps its own squad.
  EXPECT_EQ(c.getEquipas()[1].getJogadores().size(), 3u);
}

TEST(CampeonatoSomas, PontosDeJogoEmTodasAsJornadas) {
  const auto liga = ligaExemplo(2);
  Campeonato c(
      "2009/2010", liga,
      {Jornada(1, "NoDate", {jogoComSets(liga[0], liga[1], {{25, 20}, {25, 20}, {25, 20}})}),
       Jornada(2, "NoDate", {jogoComSets(liga[1], liga[0], {{25, 10}, {25, 10}, {25, 10}})})});
  // Rally points count at home and away: Clube 01 has 3 x 25 + 3 x 10 = 105, and Clube 02 has 3 x
  // 20 + 3 x 25 = 135. An unknown name gives 0.
  EXPECT_EQ(c.somaTodosPontosJornada("Clube 01"), 105);
  EXPECT_EQ(c.somaTodosPontosJornada("Clube 02"), 135);
  EXPECT_EQ(c.somaTodosPontosJornada("Ninguem"), 0);
}

// Playoff rounds are added one at a time and playout rounds as a list. Both go at the end in the
// order given, and an empty list changes nothing.
TEST(CampeonatoEliminatorias, AdicionaNoFim) {
  Campeonato c;
  c.adicionaPlayoff(Playoff(0, "a", {}));
  c.adicionaPlayoff(Playoff(1, "b", {}));
  c.adicionaPlayout({Playout(0, "c", {}), Playout(1, "d", {})});
  c.adicionaPlayout({});
  ASSERT_EQ(c.getPlayoff().size(), 2u);
  EXPECT_EQ(c.getPlayoff()[1].getData(), "b");
  ASSERT_EQ(c.getPlayout().size(), 2u);
  EXPECT_EQ(c.getPlayout()[0].getData(), "c");
  EXPECT_EQ(c.getPlayout()[1].getData(), "d");
}

// Set counts at the ends of int, as only a damaged file could give them: the
// recount stops at the limits instead of overflowing.
TEST(CampeonatoActualiza, ContagensExtremasFicamNosLimites) {
  const std::vector<Equipa> liga = ligaExemplo(2);
  // Set counts are given directly with empty point lists, since no real list of sets could reach
  // these values.
  auto jogo = [&](int casa, int fora) {
    return Jogo({liga[0], liga[1]}, casa, fora, {}, {}, "A", "L", 0);
  };
  // Two matchdays are needed for the sums themselves to pass the limits. The difference INT_MAX -
  // INT_MIN does not fit either and stops at INT_MAX, or at INT_MIN for the away team, whose
  // counts are mirrored.
  Campeonato c("2009/2010", liga,
               {Jornada(1, "NoDate", {jogo(INT_MAX, INT_MIN)}),
                Jornada(2, "NoDate", {jogo(INT_MAX, INT_MIN)})});
  c.actualizaEquipas();
  const Equipa primeira = c.getEquipas()[0];
  EXPECT_EQ(primeira.getSGanh(), INT_MAX);
  EXPECT_EQ(primeira.getSLost(), INT_MIN);
  EXPECT_EQ(primeira.getdif_sets(), INT_MAX);
  EXPECT_EQ(c.getEquipas()[1].getdif_sets(), INT_MIN);
}

}  // namespace
