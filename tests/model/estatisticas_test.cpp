/*
 * Runs the averages, the reports, the results grid and the statistics menu of Campeonato on small
 * invented leagues. Helpers build games straight from their counts and wrap them in matchdays; a
 * Campeonato made from these then prints into a captured string, which the tests compare whole or
 * search. Averages are also checked through their return values. The reports draw on different
 * data: top scorers come from the players' points, games and sets per team from counters stored in
 * Equipa, and rally points from the matchdays, so each test fills just the source it needs.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

// A game given directly by its set counts, set scores and attendance: the
// reports read these fields and nothing else of a game.
Jogo jogo(const Equipa& casa, const Equipa& fora, int sets_casa, int sets_fora,
          std::vector<int> pts_casa, std::vector<int> pts_fora, int espectadores) {
  // Nothing here ties the set counts to the scores: a 3-1 game may carry a single 25-20 score.
  // Tests use this to show which of the two a figure is taken from.
  return Jogo({casa, fora}, sets_casa, sets_fora, std::move(pts_casa), std::move(pts_fora),
              "Arbitro Teste", casa.getEstadio(), espectadores);
}

// One matchday per game, so that each team plays at most once per matchday.
std::vector<Jornada> jornadas(const std::vector<Jogo>& jogos) {
  // Matchdays are numbered from 1 in the order of the games, so the first game is on matchday 1.
  std::vector<Jornada> resultado;
  for (size_t i = 0; i < jogos.size(); ++i) {
    resultado.emplace_back(static_cast<int>(i + 1), "NoDate", std::vector<Jogo>{jogos[i]});
  }
  return resultado;
}

// Points go to the first two matchdays and the rest stay 0, so a total of 7 can be split as 4 and
// 3 to check that matchdays are added up.
Jogador jogador(int numero, const std::string& nome, int pontos_j1, int pontos_j2 = 0) {
  std::vector<int> pts(kJornadasPorJogador, 0);
  pts[0] = pontos_j1;
  pts[1] = pontos_j2;
  return Jogador(numero, nome, "Oposto", pts);
}

// The squad is replaced as a whole, so the team's players are exactly those given, in the given
// order, which decides ties among scorers.
Equipa equipaCom(const std::string& nome, std::vector<Jogador> jogadores) {
  Equipa equipa = equipaExemplo(nome, 0);
  equipa.setJogadores(std::move(jogadores));
  return equipa;
}

// Blank lines are kept as empty strings, so an index into the result is the line's position on the
// screen. A final line without a line end still counts, as the pause prompt needs.
std::vector<std::string> linhas(const std::string& texto) {
  std::vector<std::string> resultado;
  std::istringstream entrada(texto);
  for (std::string linha; std::getline(entrada, linha);) resultado.push_back(linha);
  return resultado;
}

// The text between the first occurrence of inicio and the next of fim.
std::string entre(const std::string& texto, const std::string& inicio, const std::string& fim) {
  // The result includes inicio but not fim. A missing inicio gives an empty text, and a missing
  // fim gives everything to the end, so a comparison still shows what was printed.
  const size_t a = texto.find(inicio);
  if (a == std::string::npos) return "";
  const size_t b = texto.find(fim, a + inicio.size());
  return texto.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

// Shared by the tests of averages and championship statistics; it is const, so no test can change
// the teams for another.
const std::vector<Equipa> kLiga = ligaExemplo(4);

// ----- Averages -------------------------------------------------------------

TEST(MediasDoCampeonato, JogosSemSetsContamNoPublicoMasNaoNaMedia) {
  std::vector<Jogo> jogos = {jogo(kLiga[0], kLiga[1], 1, 0, {25}, {20}, 1000),
                             jogo(kLiga[2], kLiga[3], 1, 0, {25}, {20}, 1500),
                             jogo(kLiga[1], kLiga[0], 1, 0, {25}, {20}, 2001)};
  // 1000 + 1500 + 2001 = 4501 over three games is 1500.33, and the result drops the fraction.
  EXPECT_EQ(Campeonato("2009/2010", kLiga, jornadas(jogos)).calculaMediaEspectadores(), 1500);

  // An unplayed game whose attendance was entered adds to the total only.
  jogos.push_back(jogo(kLiga[3], kLiga[2], 0, 0, {}, {}, 600));
  // The total is now 5101 but the divisor stays 3, giving 1700; dividing by all four games would
  // give 1275.
  EXPECT_EQ(Campeonato("2009/2010", kLiga, jornadas(jogos)).calculaMediaEspectadores(), 1700);
}

TEST(MediasDoCampeonato, SetsTodosAZeroContamNoPublicoMasNaoNosPontos) {
  std::vector<Jornada> dias = jornadas({jogo(kLiga[0], kLiga[1], 1, 0, {25}, {20}, 1000),
                                        jogo(kLiga[2], kLiga[3], 0, 0, {}, {}, 0)});
  // Sets recorded with 0 points each; the matchday's constructor would strip them.
  std::vector<Jogo> segundo = dias[1].getJogos();
  // The games are edited in a copy, so they have to be put back with setJogos before the
  // championship is built.
  segundo[0].setPtsCasa({0, 0, 0});
  segundo[0].setPtsFora({0, 0, 0});
  segundo[0].setEspectadores(2000);
  dias[1].setJogos(segundo);
  const Campeonato campeonato("2009/2010", kLiga, dias);
  // The second game has recorded sets, so it counts in the divisor for attendance: 3000 over 2
  // games. It has no points, so the other two averages divide by one game: 45 points and 1 set,
  // not 22.5 and 0.5.
  EXPECT_EQ(campeonato.calculaMediaEspectadores(), 1500);
  EXPECT_DOUBLE_EQ(campeonato.calculaMediaPts(), 45.0);
  EXPECT_DOUBLE_EQ(campeonato.calculaMediaSets(), 1.0);
}

// Two ways to have nothing to divide by: no matchdays at all, and a matchday whose one game has
// not been played. The averages must be 0 in both; a 0/0 in floating point would give NaN, which
// is not equal to 0.0.
TEST(MediasDoCampeonato, SemJogosDisputadosTudoAZero) {
  const Campeonato sem_jornadas("2009/2010", kLiga, {});
  const Campeonato por_jogar("2009/2010", kLiga,
                             jornadas({jogo(kLiga[0], kLiga[1], 0, 0, {}, {}, 0)}));
  // Looping over pointers avoids copying the two championships into the list.
  for (const Campeonato* campeonato : {&sem_jornadas, &por_jogar}) {
    EXPECT_EQ(campeonato->calculaMediaEspectadores(), 0);
    EXPECT_EQ(campeonato->calculaMediaPts(), 0.0);
    EXPECT_EQ(campeonato->calculaMediaSets(), 0.0);
  }
}

// ----- Championship statistics ----------------------------------------------

TEST(EstatisticasCampeonato, MediasComDigitosSignificativosEVitorias) {
  PastaTemporaria pasta;
  // 136 points over three games (45.333...) and 11 sets (3.666...); the
  // fourth game is unplayed and adds only its 600 spectators.
  Campeonato campeonato("2009/2010", kLiga,
                        jornadas({jogo(kLiga[0], kLiga[1], 3, 1, {25}, {20}, 1000),
                                  jogo(kLiga[2], kLiga[3], 1, 3, {25}, {21}, 1500),
                                  jogo(kLiga[1], kLiga[0], 3, 0, {25}, {20}, 2001),
                                  jogo(kLiga[3], kLiga[2], 0, 0, {}, {}, 600)}));
  // Points are printed with five significant digits and sets with three. Wins follow the set
  // counts, not the scores: the second game is 25-21 for the home team but 1-3 in sets, so it is
  // the one away win. The unplayed 0-0 game is a win for nobody, while its spectators raise the
  // average to 5101 / 3 = 1700.
  EXPECT_EQ(saidaDe("\n\n", [&] { campeonato.estatisticasCampeonato(); }),
            std::string(12, '\n') +
                "\n\n\nMedia de espectadores/jogo: 1700"
                "\nMedia de pontos/jogo: 45.333"
                "\nMedia de sets/jogo: 3.67"
                "\nVitorias em casa: 2"
                "\nVitorias fora: 1"
                "\n\n\nPrima 'enter' para continuar...");
}

// ----- Top scorers ----------------------------------------------------------

TEST(MelhoresMarcadores, OrdemPorPontosEmpatesPelaOrdemDasEquipasEDoPlantel) {
  PastaTemporaria pasta;
  // Three players tie on 7 points. Ana gets there with 4 + 3 and stands before Carla in the squad;
  // Dora comes last because her team is second in the list. Eva and Rita lead from late places in
  // their squads, so the sort is put to work as well.
  const std::vector<Equipa> equipas = {
      equipaCom("Clube Alfa", {jogador(1, "Ana", 4, 3), jogador(2, "Bia", 0),
                               jogador(3, "Rita", 10), jogador(4, "Carla", 7)}),
      equipaCom("Clube Beta", {jogador(1, "Dora", 7), jogador(2, "Eva", 12)}),
  };
  Campeonato campeonato("2009/2010", equipas, {});
  const std::string saida = saidaDe("\n\n", [&] { campeonato.melhoresMarcadores(); });
  const std::string esperado =
      "\n\n.--------------------------------------------------------------.\n"
      "| Pos | Nome" +
      std::string(20, ' ') + "| Equipa " + std::string(13, ' ') +
      "| Pontos |\n"
      "|--------------------------------------------------------------|\n"
      "|  1. | Eva                     | Clube Beta          |   12   |\n"
      "|  2. | Rita                    | Clube Alfa          |   10   |\n"
      "|  3. | Ana                     | Clube Alfa          |    7   |\n"
      "|  4. | Carla                   | Clube Alfa          |    7   |\n"
      "|  5. | Dora                    | Clube Beta          |    7   |\n"
      " -------------------------------------------------------------- \n\n"
      "\nPrima 'enter' para continuar...";
  EXPECT_EQ(saida, std::string(12, '\n') + esperado);
  EXPECT_EQ(conta(saida, "Bia"), 0);  // 0 points: not listed
}

TEST(MelhoresMarcadores, NomesCompridosSeguidosDeUmBranco) {
  PastaTemporaria pasta;
  Campeonato campeonato(
      "2009/2010",
      {equipaCom("Associacao Desportiva", {jogador(9, "Maria Joao Albuquerque S", 120)})}, {});
  const std::string saida = saidaDe("\n\n", [&] { campeonato.melhoresMarcadores(); });
  // The name has 24 letters and fills its 24-character column; the team has 21 letters in a column
  // of 20. Neither is cut, and each is followed by one blank before the bar, so the row becomes
  // wider than the border.
  EXPECT_NE(saida.find("|  1. | Maria Joao Albuquerque S | Associacao Desportiva |  120   |\n"),
            std::string::npos);
}

TEST(MelhoresMarcadores, SemPontosSoOCabecalho) {
  PastaTemporaria pasta;
  Campeonato campeonato("2009/2010", ligaExemplo(3), {});
  const std::vector<std::string> ecra =
      linhas(saidaDe("\n\n", [&] { campeonato.melhoresMarcadores(); }));
  ASSERT_GE(ecra.size(), 18u);
  EXPECT_EQ(ecra[16], "|--------------------------------------------------------------|");
  EXPECT_EQ(ecra[17], " -------------------------------------------------------------- ");
}

// ----- Team statistics ------------------------------------------------------

class EstatisticasEquipas : public ::testing::Test {
 protected:
  // The report reads each team's stored games and sets won, so the counters
  // are set here directly; the rally points come from the matchdays.
  static Equipa comContadores(Equipa equipa, int jogos, int sets_ganhos) {
    // The team is taken by value, so the caller's team keeps its own counters and the changed copy
    // is returned.
    equipa.setJogos(jogos);
    equipa.setSGanh(sets_ganhos);
    return equipa;
  }

  // The championship is local to the call, so each call starts from the teams and games it is
  // given and nothing carries over between screens.
  std::string ecra(const std::vector<Equipa>& equipas, const std::vector<Jogo>& jogos) {
    Campeonato campeonato("2009/2010", equipas, jornadas(jogos));
    return saidaDe("\n\n", [&] { campeonato.estatisticasEquipas(); });
  }

  PastaTemporaria pasta;
};

TEST_F(EstatisticasEquipas, MediasPorJogoATresDigitos) {
  const std::vector<Equipa> equipas = {comContadores(equipaExemplo("Clube Alfa"), 18, 40),
                                       equipaExemplo("Clube Beta")};
  // Clube Alfa has 900 + 912 = 1812 points over its 18 stored games, 100.67, shown as 101 in three
  // digits; 40 / 18 is shown as 2.22. The divisor is the stored counter, not the single game in
  // the matchdays. Clube Beta has 0 stored games and must show 0 rather than the result of a
  // division by zero.
  const std::string saida =
      ecra(equipas, {jogo(equipas[0], equipas[1], 3, 0, {900, 912}, {0, 0}, 0)});
  EXPECT_NE(saida.find(std::string(12, '\n') + "\n\nMPJ - Media de pontos por jogo\n"
                                               "MSJ - Media de sets ganhos por jogo\n"
                                               ".----------------------------------------.\n"
                                               "| Equipa                   |  MPJ |  MSJ |\n"
                                               "|----------------------------------------|\n"
                                               "| Clube Alfa               |  101 | 2.22 |\n"
                                               "| Clube Beta               |    0 |    0 |\n"
                                               " ---------------------------------------- \n"),
            std::string::npos);
}

TEST_F(EstatisticasEquipas, NomeComprido) {
  // The 28-letter name pushes its row to the right, still with one blank before the bar. 3 sets in
  // 2 games print as 1.5, without a trailing zero, and with no matchdays the points are 0.
  const std::string saida =
      ecra({comContadores(equipaExemplo("Associacao Academica Coimbra"), 2, 3)}, {});
  EXPECT_NE(saida.find("| Associacao Academica Coimbra |    0 |  1.5 |\n"), std::string::npos);
}

TEST_F(EstatisticasEquipas, SemJogosDisputados) {
  // With no rally points for any team, the message takes the place of both rankings, straight
  // after the table's bottom border.
  EXPECT_NE(ecra(ligaExemplo(3), {})
                .find(" ---------------------------------------- \n"
                      "\n\nAinda nao foram disputados jogos\n"
                      "\n\n\nPrima 'enter' para continuar..."),
            std::string::npos);
}

TEST_F(EstatisticasEquipas, UmaSoEquipaComPontosEAMaisEAMenos) {
  const std::vector<Equipa> liga = ligaExemplo(3);
  // Clube 02 scores 25 in each of three sets while its opponent scores 0. Teams without points are
  // left out of both rankings, so the list stops at one entry and the same team is also the one
  // with fewest; otherwise Clube 01 or Clube 03 would be named with 0 points.
  const std::string saida = ecra(liga, {jogo(liga[1], liga[2], 3, 0, {25, 25, 25}, {0, 0, 0}, 0)});
  EXPECT_EQ(entre(saida, "\nEquipas com mais", "\n\n\nPrima"),
            "\nEquipas com mais pontos a favor:\n\n"
            "1. Clube 02(75 pontos)\n"
            "\nEquipa com menos pontos a favor: Clube 02(75 pontos)\n");
}

TEST_F(EstatisticasEquipas, TresMelhoresEOPiorComEmpatesPelaOrdemDaLista) {
  // Rally points: 01 and 04 tie on 100, 02 has 300, 03 has 200, 05 none.
  const std::vector<Equipa> liga = ligaExemplo(5);
  const std::string saida = ecra(liga, {jogo(liga[0], liga[1], 0, 3, {100}, {300}, 0),
                                        jogo(liga[2], liga[3], 3, 0, {200}, {100}, 0)});
  // The tie on 100 points is settled by list order at both ends: Clube 01 takes third place as the
  // earlier team, and Clube 04 is last as the later one. Clube 05, with 0 points, is not the worst
  // because it is not ranked.
  EXPECT_EQ(entre(saida, "\nEquipas com mais", "\n\n\nPrima"),
            "\nEquipas com mais pontos a favor:\n\n"
            "1. Clube 02(300 pontos)\n"
            "2. Clube 03(200 pontos)\n"
            "3. Clube 01(100 pontos)\n"
            "\nEquipa com menos pontos a favor: Clube 04(100 pontos)\n");
}

// ----- Statistics menu ------------------------------------------------------

TEST(MenuEstatisticas, CadaOpcaoAbreOSeuRelatorioEVoltaAoMenu) {
  PastaTemporaria pasta;
  Campeonato campeonato("2009/2010", ligaExemplo(2), {});
  const std::string menu =
      "1 - Melhores marcadores\n2 - Estatisticas Campeonato\n3 - Estatisticas Equipas\n"
      "0 - Sair\nOpcao: ";
  struct Caso {
    const char* entrada;
    const char* marca;  // a text only that report prints
  };
  // After the option come two line ends for the report's pause, the same as the reports get when
  // called directly, and then 0 to leave the menu.
  const std::vector<Caso> casos = {{"1\n\n0\n", "| Pos | Nome"},
                                   {"2\n\n0\n", "Media de espectadores/jogo: "},
                                   {"3\n\n0\n", "MPJ - Media de pontos por jogo"}};
  for (const Caso& caso : casos) {
    const Sessao sessao = corre(caso.entrada, [&] { campeonato.estatisticas(); });
    EXPECT_FALSE(sessao.fim_entrada) << caso.entrada;
    EXPECT_EQ(conta(sessao.saida, caso.marca), 1) << caso.entrada;
    // The menu appears once before the report and once after it. That the input did not run out
    // shows that the 0 reached the menu and closed it.
    EXPECT_EQ(conta(sessao.saida, menu), 2) << caso.entrada;
  }
}

TEST(MenuEstatisticas, OpcaoInvalidaPerguntaDeNovoSemRepetirOMenu) {
  PastaTemporaria pasta;
  Campeonato campeonato("2009/2010", ligaExemplo(2), {});
  // One answer above the range, one below it and one that is not a number. Each repeats just the
  // short question, and the final 0 leaves without further text.
  const Sessao sessao = corre("4 -1 x 0", [&] { campeonato.estatisticas(); });
  EXPECT_FALSE(sessao.fim_entrada);
  EXPECT_EQ(sessao.saida, std::string(12, '\n') +
                              "1 - Melhores marcadores\n2 - Estatisticas Campeonato\n"
                              "3 - Estatisticas Equipas\n0 - Sair\nOpcao: "
                              "Opcao invalida!\nOpcao: Opcao invalida!\nOpcao: "
                              "Opcao invalida!\nOpcao: ");
}

TEST(MenuEstatisticas, FimDaEntradaTerminaOMenu) {
  PastaTemporaria pasta;
  Campeonato campeonato("2009/2010", ligaExemplo(2), {});
  // The 9 is refused and nothing follows it. The menu must then stop with the end of input
  // reported, not ask again for ever.
  EXPECT_TRUE(corre("9\n", [&] { campeonato.estatisticas(); }).fim_entrada);
}

// ----- Results grid ---------------------------------------------------------

// The cell of row i and column j (from 1) of the grid in saida.
std::string celula(const std::string& saida, int i, int j) {
  // Row numbers take two places, so row 3 starts with "| 3 | " and row 12 with "|12 | ". The
  // heading row starts with "|###|" and never matches. An empty result means that the row is not
  // on the screen.
  for (const std::string& linha : linhas(saida)) {
    std::ostringstream inicio;
    inicio << "|" << (i < 10 ? " " : "") << i << " | ";
    if (linha.rfind(inicio.str(), 0) != 0) continue;
    // Position 4 is the bar after the row number in both cases. From there each pass reads a bar
    // and then a cell, so after j passes valor holds column j; j must lie within the grid.
    std::istringstream celulas(linha.substr(4));
    std::string valor;
    for (int k = 0; k < j; ++k) celulas >> valor >> valor;  // skip "|" and the cell
    return valor;
  }
  return "";
}

class TabelaResultados : public ::testing::Test {
 protected:
  // Rows and columns follow the order of equipas, so the team at index 2 is row 3 and column 3.
  std::string ecra(const std::vector<Equipa>& equipas, const std::vector<Jogo>& jogos) {
    Campeonato campeonato("2009/2010", equipas, jornadas(jogos));
    return saidaDe("\n\n", [&] { campeonato.TabelaResultados(); });
  }
  PastaTemporaria pasta;
  const std::vector<Equipa> liga = ligaExemplo(12);
};

TEST_F(TabelaResultados, CadaCelulaMostraSoOJogoEmCasaDaLinha) {
  // The same two teams meet twice with the home side swapped. Each result must land in its home
  // team's row with the home sets first, so 0-3 stays 0-3 in row 5 and is not turned round.
  const std::string saida =
      ecra(liga, {jogo(liga[2], liga[4], 3, 1, {}, {}, 0), jogo(liga[4], liga[2], 0, 3, {}, {}, 0),
                  jogo(liga[0], liga[1], 0, 0, {}, {}, 0)});
  EXPECT_EQ(celula(saida, 3, 5), "3-1");
  EXPECT_EQ(celula(saida, 5, 3), "0-3");
  EXPECT_EQ(celula(saida, 1, 2), "0-0");  // not yet played
  EXPECT_EQ(celula(saida, 2, 1), "0-0");  // no game at all
  EXPECT_EQ(celula(saida, 7, 7), "###");
  EXPECT_EQ(celula(saida, 12, 11), "0-0");
}

TEST_F(TabelaResultados, DozeEquipasDaoLinhasDe77) {
  const std::string saida = ecra(liga, {jogo(liga[9], liga[10], 2, 3, {}, {}, 0)});
  const std::string divisoria = " " + std::string(75, '-');
  int linhas_grelha = 0;
  for (const std::string& linha : linhas(saida)) {
    // Leaves the 12 team rows and the heading row: dividers and the team list start with a blank
    // or a digit, not a bar. The test for an empty line comes first so that linha[0] is read only
    // when it exists.
    if (linha.empty() || linha[0] != '|') continue;
    EXPECT_EQ(linha.size(), 77u) << linha;
    ++linhas_grelha;
  }
  // A row has 5 characters for its number and 6 for each team, 5 + 12 * 6 = 77. The game between
  // teams 10 and 11 checks that a result in a two-digit row and column keeps that width.
  EXPECT_EQ(linhas_grelha, 13);
  // One divider above the heading row and one below each of the 13 rows.
  EXPECT_EQ(conta(saida, divisoria + "\n"), 14);
  EXPECT_NE(saida.find("\n\n" + divisoria +
                       "\n|###|  1  |  2  |  3  |  4  |  5  |  6  |  7  |  8  |  9  | 10  "
                       "| 11  | 12  |\n" +
                       divisoria + "\n| 1 | ### | 0-0 |"),
            std::string::npos);
  EXPECT_NE(saida.find(divisoria + "\n 1 - Clube 01\n 2 - Clube 02\n"), std::string::npos);
  EXPECT_NE(saida.find("12 - Clube 12\n\n\nPrima 'enter' para continuar..."), std::string::npos);
}

TEST_F(TabelaResultados, OutrasContagensMantemAsDivisorias) {
  const std::string saida = ecra(ligaExemplo(3), {});
  // Three teams give rows of 5 + 3 * 6 = 23 characters, but the dividers keep their 75 dashes.
  // There is one above the headings and one below each of the 4 rows, 5 in all.
  EXPECT_EQ(conta(saida, " " + std::string(75, '-') + "\n"), 5);
  EXPECT_NE(saida.find("|###|  1  |  2  |  3  |\n"), std::string::npos);
  EXPECT_NE(saida.find("| 2 | 0-0 | ### | 0-0 |\n"), std::string::npos);
}

}  // namespace
