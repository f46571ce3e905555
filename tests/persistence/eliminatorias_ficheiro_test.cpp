/*
 * Checks how knockout rounds are written to and read from the playoff and playout files, through
 * exact bytes, repeated save and load trips, and hand-made input. A round's number is stored one
 * higher than it is in memory, so writing adds one and reading takes it away. Reading appends
 * rounds to those the championship already has, and finds the teams by name in the list it is
 * given. The relative file names need a live PastaTemporaria.
 */
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"
#include "apoio/ida_volta.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

const std::vector<std::pair<int, int>> kTresZero = {{25, 10}, {25, 11}, {25, 12}};
// The home team takes the first, third and fifth sets, so the game ends 3-2 and fills all five
// pairs of its line.
const std::vector<std::pair<int, int>> kTresDois = {
    {25, 20}, {20, 25}, {25, 23}, {23, 25}, {15, 13}};

std::string nomes(const Jogo& j) {
  const auto e = j.getEquipas();
  // Guards the indexing: a game with fewer than two teams shows as "?" instead of reading past the
  // end.
  return e.size() < 2 ? "?" : e[0].getNome() + " - " + e[1].getNome();
}

// Pairs first with eighth, second with seventh and so on, so liga needs at least eight teams. Only
// the first game is played, which puts both kinds of line in one file.
Playoff quartos(const std::vector<Equipa>& liga) {
  return Playoff(0, "nodate",
                 {jogoComSets(liga[0], liga[7], kTresDois), jogoPorJogar(liga[1], liga[6]),
                  jogoPorJogar(liga[2], liga[5]), jogoPorJogar(liga[3], liga[4])});
}

}  // namespace

TEST(GravarPlayoff, EscreveONumeroMaisUmECincoPares) {
  const auto liga = ligaExemplo();
  PastaTemporaria pasta;
  Campeonato c("2009/2010", liga, {});
  Playoff ronda = quartos(liga);
  std::vector<Jogo> jogos = ronda.getJogos();
  for (size_t i = 0; i < jogos.size(); ++i) jogos[i].setArbitro("Arbitro " + std::to_string(i));
  // The games were changed in a copy, so without this call the round would be written without the
  // new referees.
  ronda.setJogos(jogos);
  ASSERT_TRUE(c.gravarPlayoff("playoff.txt", {ronda}));
  // Round 0 is written as 1, followed by its date and its 4 games. A game line has the teams, the
  // sets won by each, five home and away pairs, the referee, the place and the spectators. The
  // unplayed games fill the sets and the pairs with twelve zeros.
  EXPECT_EQ(pasta.le("playoff.txt"),
            "[1|nodate|4]\n"
            "Clube 01|Clube 08|3|2|25|20|20|25|25|23|23|25|15|13|Arbitro 0|Pavilhao Clube 01|0\n"
            "Clube 02|Clube 07|0|0|0|0|0|0|0|0|0|0|0|0|Arbitro 1|Pavilhao Clube 02|0\n"
            "Clube 03|Clube 06|0|0|0|0|0|0|0|0|0|0|0|0|Arbitro 2|Pavilhao Clube 03|0\n"
            "Clube 04|Clube 05|0|0|0|0|0|0|0|0|0|0|0|0|Arbitro 3|Pavilhao Clube 04|0\n");
}

TEST(GravarPlayout, FalhaComMensagemSemExclamacao) {
  const auto liga = ligaExemplo();
  PastaTemporaria pasta;
  std::filesystem::create_directory("playout.txt");
  Campeonato c("2009/2010", liga, {});
  // Starts true, so the false checked below can only come from the call.
  bool ok = true;
  const std::string saida = saidaDe("", [&] {
    ok = c.gravarPlayout("playout.txt", {Playout(0, "nodate", {jogoPorJogar(liga[8], liga[11])})});
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(saida, "Ficheiro nao encontrado\n");
  EXPECT_TRUE(std::filesystem::is_directory("playout.txt"));
}

TEST(LerPlayoff, IdaEVoltaGuardaONumeroDaRonda) {
  const auto liga = ligaExemplo();
  PastaTemporaria pasta;
  Campeonato c("2009/2010", liga, {});
  c.setPlayoff({quartos(liga)});
  const Grava grava = [](Campeonato& x, const std::string& f) {
    return x.gravarPlayoff(f, x.getPlayoff());
  };
  const Carrega carrega = [](Campeonato& x, const std::string& f) {
    x.lerPlayoff(f, x.getEquipas());
  };
  IdaVolta r = idaEVolta(c, "playoff.txt", grava, carrega);
  // Each trip starts from what the last one read, four in all. If the one added in writing were
  // not taken off in reading, round 0 would have drifted to 4 by the end.
  for (int vez = 0; vez < 3; ++vez) r = idaEVolta(r.lido, "playoff.txt", grava, carrega);
  EXPECT_EQ(r.primeira, r.segunda);
  const auto lidos = r.lido.getPlayoff();
  ASSERT_EQ(lidos.size(), 1u);
  EXPECT_EQ(lidos[0].getNumero(), 0);
  EXPECT_EQ(lidos[0].getData(), "nodate");
  const auto jogos = lidos[0].getJogos();
  ASSERT_EQ(jogos.size(), 4u);
  EXPECT_EQ(nomes(jogos[0]), "Clube 01 - Clube 08");
  EXPECT_EQ(jogos[0].getPtsCasa().size(), 5u);  // a 3-2 game comes back with five sets
  EXPECT_EQ(jogos[0].getSetsFora(), 2);
  EXPECT_TRUE(jogos[1].getPtsCasa().empty());  // an unplayed one with none
  EXPECT_EQ(nomes(jogos[3]), "Clube 04 - Clube 05");
}

TEST(LerPlayoff, FicheirosAcrescentamRondasPelaOrdem) {
  const auto liga = ligaExemplo();
  PastaTemporaria pasta;
  Campeonato escrito("2009/2010", liga, {});
  ASSERT_TRUE(escrito.gravarPlayoff("playoff.txt", {quartos(liga)}));
  // Round 1 goes to a file of its own, so the order checked below comes from the order of the
  // reads.
  ASSERT_TRUE(escrito.gravarPlayoff(
      "playoff2.txt", {Playoff(1, "01/05/2010",
                               {jogoPorJogar(liga[0], liga[3]), jogoPorJogar(liga[1], liga[2])})}));
  Campeonato c("2009/2010", liga, {});
  c.lerPlayoff("playoff.txt", liga);
  c.lerPlayoff("falta.txt", liga);  // nothing to add, nothing said
  c.lerPlayoff("playoff2.txt", liga);
  const auto rondas = c.getPlayoff();
  ASSERT_EQ(rondas.size(), 2u);
  EXPECT_EQ(rondas[0].getNumero(), 0);
  EXPECT_EQ(rondas[0].getJogos().size(), 4u);
  EXPECT_EQ(rondas[1].getNumero(), 1);
  EXPECT_EQ(rondas[1].getData(), "01/05/2010");
  EXPECT_EQ(nomes(rondas[1].getJogos()[0]), "Clube 01 - Clube 04");
}

TEST(LerPlayout, EquipaDesconhecidaENumerosExtremos) {
  const auto liga = ligaExemplo();
  PastaTemporaria pasta;
  // Taking one from -2147483648 would overflow, so that number must stay at INT_MIN, while
  // 2147483647 becomes INT_MAX - 1. The lines mix both kinds of line end, and the last one stops
  // after the team names, yet its round is still counted.
  pasta.escreve("playout.txt",
                "[-2147483648|x|1]\r\n"
                "Clube 09|Clube Fantasma|3|0|25|1|25|1|25|1|0|0|0|0|Rui|Sala|5\r\n"
                "[2147483647|y|1]\n"
                "Clube 10|Clube 11\n");
  Campeonato c("2009/2010", liga, {});
  c.lerPlayout("playout.txt", liga);
  const auto rondas = c.getPlayout();
  ASSERT_EQ(rondas.size(), 2u);
  EXPECT_EQ(rondas[0].getNumero(), INT_MIN);
  EXPECT_EQ(rondas[1].getNumero(), INT_MAX - 1);
  const Jogo jogo = rondas[0].getJogos()[0];
  // A team missing from the list becomes "nula", and the game keeps its place, referee and
  // spectators instead of being dropped.
  EXPECT_EQ(nomes(jogo), "Clube 09 - nula");
  EXPECT_EQ(jogo.getArbitro(), "Rui");
  EXPECT_EQ(jogo.getEspectadores(), 5);
  // Writing the extreme numbers back does not overflow either.
  EXPECT_TRUE(c.gravarPlayout("playout.txt", rondas));
  // INT_MIN plus one is -2147483647, so this number does not return to the text first read. The
  // first 16 characters reach just past the number of games.
  EXPECT_EQ(pasta.le("playout.txt").substr(0, 16), "[-2147483647|x|1");
}
