/*
 * Checks the printed game sheet character by character: header lines, team row, row of sets and
 * the two-column list of players. Each test builds a game from sample teams, captures what
 * imprime(nj) or imprimePlayoffPlayout() writes and compares either the whole text or single rows.
 * The constants hold the frame lines that do not depend on the game, and the row tests find their
 * place by line index or by the title row. A change to a column width or to the number of header
 * lines therefore shows up in several tests at once.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

// Frame lines are 78 characters wide: 76 inside plus one border character on each side. Normal
// rows need the same width for the right edge to line up.
const std::string kTopo = "." + std::string(76, '-') + ".";
const std::string kRegua = "|" + std::string(76, '-') + "|";
const std::string kFundo = " " + std::string(76, '-') + " ";
const std::string kTitulo =
    "|                                   Pontos                                   |";
const std::string kSemSets = "|" + std::string(76, ' ') + "|";

// Blank lines come back as empty strings, so indices count from the top of the sheet: 0 to 2 are
// Local, Arbitro and Espectadores, 3 is blank, 4 the top border, 5 the teams, 6 a rule and 7 the
// sets. The final newline adds no extra element.
std::vector<std::string> linhas(const std::string& texto) {
  std::vector<std::string> v;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// The player rows: the lines between the rule under "Pontos" and the bottom border.
std::vector<std::string> linhasJogadores(const std::string& folha) {
  const std::vector<std::string> v = linhas(folha);
  std::vector<std::string> filas;
  std::size_t i = 0;
  while (i < v.size() && v[i] != kTitulo) ++i;
  // Adding 2 steps over the title and the rule below it. If the title is not found, i is already
  // at v.size(), so the loop does not run and the result is empty.
  for (i += 2; i < v.size() && v[i] != kFundo; ++i) filas.push_back(v[i]);
  return filas;
}

// Gives the first players of a team these points for matchday nj, in squad order.
Equipa comPontos(Equipa equipa, int nj, const std::vector<int>& pontos) {
  // The team arrives by value and the squad is edited on a copy, so the changes count only once
  // setJogadores puts the squad back. The caller's team is not touched.
  std::vector<Jogador> plantel = equipa.getJogadores();
  for (std::size_t i = 0; i < pontos.size() && i < plantel.size(); ++i) {
    std::vector<int> pts = plantel[i].getPtsJogo();
    // Matchday nj uses slot nj - 1, so matchday 4 writes index 3. The index is not checked: nj
    // must lie between 1 and the length of the player's array.
    pts[static_cast<std::size_t>(nj - 1)] = pontos[i];
    plantel[i].setPtsJogo(pts);
  }
  equipa.setJogadores(plantel);
  return equipa;
}

std::string folha(const Jogo& jogo, int nj) {
  return saidaDe("", [&] { jogo.imprime(nj); });
}

}  // namespace

TEST(ImprimeJogo, FolhaCompleta) {
  // Two home players against one away player give one full row and one row with a blank right
  // side. The second home player gets no points here and shows 0. Home takes sets 1, 3 and 4,
  // hence 3 to 1.
  const Equipa casa = comPontos(equipaExemplo("Clube 01", 2), 4, {12});
  const Equipa fora = comPontos(equipaExemplo("Clube 02", 1), 4, {0});
  Jogo jogo = jogoComSets(casa, fora, {{25, 20}, {18, 25}, {25, 9}, {25, 18}});
  jogo.setArbitro("Duarte Lobo");
  jogo.setEspectadores(850);
  const std::string esperado =
      "Local: Pavilhao Clube 01\nArbitro: Duarte Lobo\nEspectadores: 850\n\n" + kTopo + "\n" +
      "|        Clube 01               |  3 |  |  1 |                Clube 02       |\n" + kRegua +
      "\n" + "|                     [25-20] [18-25] [25-9] [25-18]                         |\n" +
      kRegua + "\n" + kTitulo + "\n" + kRegua + "\n" +
      "|  1 - Clube 01 J1              | 12 |  |  0 |              Clube 02 J1 -  1 |\n" +
      "|  2 - Clube 01 J2              |  0 |                                       |\n" + kFundo +
      "\n\n";
  EXPECT_EQ(folha(jogo, 4), esperado);
}

TEST(ImprimeJogo, LinhaDosSets) {
  const Equipa a = equipaExemplo("Clube 01", 0);
  const Equipa b = equipaExemplo("Clube 02", 0);
  // Sets are as wide as their text, with one blank between them: [25-20] takes 7 characters and
  // [25-9] takes 6. The padding on the right has to absorb the difference to keep the row at 78.
  // Five 0-0 placeholders must look the same as no sets.
  const struct {
    const char* caso;
    Jogo jogo;
    std::string linha;
  } casos[] = {
      {"25-9 ocupa 7", jogoComSets(a, b, {{25, 20}, {25, 18}, {25, 9}}),
       "|                     [25-20] [25-18] [25-9]                                 |"},
      {"sem sets", jogoPorJogar(a, b), kSemSets},
      {"so marcas 0-0", Jogo({a, b}, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, "x", "y", 0),
       kSemSets},
      {"cinco sets longos", jogoComSets(a, b, {{26, 24}, {24, 26}, {30, 28}, {10, 25}, {16, 14}}),
       "|                     [26-24] [24-26] [30-28] [10-25] [16-14]                |"},
  };
  for (const auto& c : casos) {
    const std::vector<std::string> v = linhas(folha(c.jogo, 1));
    // ASSERT leaves the test when the sheet is too short, because v[7] below would read past the
    // end.
    ASSERT_GE(v.size(), 8u) << c.caso;
    EXPECT_EQ(v[7], c.linha) << c.caso;
    EXPECT_EQ(v[7].size(), 78u) << c.caso;
  }
}

TEST(ImprimeJogo, NomeLongoEmpurraALinhaDasEquipas) {
  // The name field normally takes 23 characters, closing blank included. A 30-letter name is
  // printed in full with one blank after it, so the row grows from 78 to 86 and the away half
  // moves right.
  const Jogo jogo = jogoPorJogar(equipaExemplo(std::string(30, 'A'), 0), equipaExemplo("B", 0));
  EXPECT_EQ(linhas(folha(jogo, 1))[5], "|        " + std::string(30, 'A') + " |  0 |  |  0 |" +
                                           std::string(23, ' ') + "B" + std::string(7, ' ') + "|");
}

TEST(ImprimeJogo, FilasDeJogadoresPorTamanhoDosPlanteis) {
  // completas counts the rows with a player on both sides, and the remaining rows belong to the
  // larger squad. With 12 against 10 that gives 10 full rows and 2 home-only ones. The squad of 60
  // yields just 50 rows.
  const struct {
    int casa;
    int fora;
    int completas;
    int so_casa;
    int so_fora;
  } casos[] = {
      {12, 12, 12, 0, 0}, {12, 10, 10, 2, 0}, {8, 11, 8, 0, 3},
      {0, 3, 0, 0, 3},    {0, 0, 0, 0, 0},    {60, 0, 0, 50, 0},
  };
  for (const auto& c : casos) {
    const std::string nome = std::to_string(c.casa) + "/" + std::to_string(c.fora);
    const Jogo jogo =
        jogoPorJogar(equipaExemplo("Clube 01", c.casa), equipaExemplo("Clube 02", c.fora));
    const std::vector<std::string> filas = linhasJogadores(folha(jogo, 1));
    ASSERT_EQ(filas.size(), static_cast<std::size_t>(c.completas + c.so_casa + c.so_fora)) << nome;
    for (std::size_t r = 0; r < filas.size(); ++r) {
      const std::string& f = filas[r];
      EXPECT_EQ(f.size(), 78u) << nome << " fila " << r + 1;
      // Shirt numbers end in column 3 on the home side and in column 75 on the away side, counted
      // from 0. Blanks there mean that the row has no player on that side.
      const bool tem_casa = f.substr(1, 3) != "   ";
      const bool tem_fora = f.substr(74, 2) != "  ";
      if (static_cast<int>(r) < c.completas) {
        EXPECT_TRUE(tem_casa && tem_fora) << nome << " fila " << r + 1 << ": " << f;
      } else {
        EXPECT_EQ(tem_casa, c.so_casa > 0) << nome << " fila " << r + 1 << ": " << f;
        EXPECT_EQ(tem_fora, c.so_fora > 0) << nome << " fila " << r + 1 << ": " << f;
      }
    }
  }
}

TEST(ImprimeJogo, FilasDeUmSoLado) {
  const Equipa casa = comPontos(equipaExemplo("Clube 01", 1), 2, {9});
  // Away has one player more, so the second row has an empty home half: number, name, points and
  // the inner bars are all left out, while the away columns stay in place.
  const Equipa fora = comPontos(equipaExemplo("Clube 02", 2), 2, {0, 7});
  const Jogo jogo = jogoPorJogar(casa, fora);
  EXPECT_EQ(linhasJogadores(folha(jogo, 2)),
            (std::vector<std::string>{
                "|  1 - Clube 01 J1              |  9 |  |  0 |              Clube 02 J1 -  1 |",
                "|                                       |  7 |              Clube 02 J2 -  2 |",
            }));
}

TEST(ImprimeJogo, SemPlanteisOFundoSegueARegua) {
  const Jogo jogo = jogoPorJogar(equipaExemplo("Clube 01", 0), equipaExemplo("Clube 02", 0));
  const std::string saida = folha(jogo, 1);
  // The bottom border must come right after the rule, with no empty player row between them.
  EXPECT_NE(saida.find(kTitulo + "\n" + kRegua + "\n" + kFundo + "\n\n"), std::string::npos);
}

TEST(ImprimeJogo, NomesNoLimiteEJornadaSemRegisto) {
  // 25-character names still get one blank; a matchday with no slot shows 0.
  const std::string longo(25, 'N');
  // The home player has 5 in each slot and the away player has no slots. Matchday 26 reads home
  // slot 25 and shows 5, while 0, 27 and -3 fall outside and must print 0 instead of indexing the
  // array.
  Equipa casa("Clube 01", {Jogador(7, longo, "P", std::vector<int>(kJornadasPorJogador, 5))}, {},
              "P", 0, 0, 0, 0);
  Equipa fora("Clube 02", {Jogador(10, longo, "P", {})}, {}, "P", 0, 0, 0, 0);
  const Jogo jogo = jogoPorJogar(casa, fora);
  const std::string fila = "|  7 - " + longo + " |  5 |  |  0 | " + longo + " - 10 |";
  EXPECT_EQ(linhasJogadores(folha(jogo, 26)), std::vector<std::string>{fila});
  for (int nj : {0, 27, -3}) {
    EXPECT_EQ(linhasJogadores(folha(jogo, nj)),
              std::vector<std::string>{"|  7 - " + longo + " |  0 |  |  0 | " + longo + " - 10 |"})
        << nj;
  }
}

TEST(ImprimePlayoffPlayout, AcabaLogoDepoisDosSets) {
  // Both squads have five players, yet the playoff sheet prints neither the title nor player rows:
  // the bottom border follows the row of sets.
  Jogo jogo = jogoComSets(equipaExemplo("Clube 01", 5), equipaExemplo("Clube 02", 5),
                          {{20, 25}, {25, 23}, {25, 27}, {22, 25}});
  jogo.setEspectadores(0);
  const std::string esperado =
      "Local: Pavilhao Clube 01\nArbitro: Arbitro Teste\nEspectadores: 0\n\n" + kTopo + "\n" +
      "|        Clube 01               |  1 |  |  3 |                Clube 02       |\n" + kRegua +
      "\n" + "|                     [20-25] [25-23] [25-27] [22-25]                        |\n" +
      kFundo + "\n\n";
  EXPECT_EQ(saidaDe("", [&] { jogo.imprimePlayoffPlayout(); }), esperado);
}
