/*
 * Checks the text that the playoff and playout screens of a Campeonato print, down to blanks and
 * line ends. Tests build rounds from games that carry set counts, hand them to the fixture, which
 * stores them in its campeonato and captures what the matching print method writes, and then
 * compare the whole text, its tail or a count of fragments. Input is scripted too, since both
 * screens end by waiting for enter. The expected strings are exact, so a change of one blank in
 * the layout shows up here.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

// A game with only its set counts; the bracket shows nothing else of it.
Jogo jogo(const std::string& casa, const std::string& fora, int sets_casa, int sets_fora) {
  // The per-set scores stay empty even for a 3-1 game, so the winner has to come from the counts.
  // Counts of 0 and 0 make a game still to be played.
  return Jogo({equipaExemplo(casa, 0), equipaExemplo(fora, 0)}, sets_casa, sets_fora, {}, {},
              kArbitroDesconhecido, kLocalDesconhecido, 0);
}

// Splits on line feeds and drops them, so a final line feed adds no empty entry and an empty text
// gives no lines.
std::vector<std::string> linhas(const std::string& texto) {
  std::vector<std::string> resultado;
  std::istringstream entrada(texto);
  for (std::string linha; std::getline(entrada, linha);) resultado.push_back(linha);
  return resultado;
}

// The first line holding parte, or "" when there is none.
std::string linhaCom(const std::string& texto, const std::string& parte) {
  for (const std::string& linha : linhas(texto)) {
    if (linha.find(parte) != std::string::npos) return linha;
  }
  // An empty result makes the caller's comparison fail with the expected line in the message.
  return "";
}

// The prompt that ends both screens. Expected texts finish with it so that a match also proves
// nothing is printed between the last line and the pause.
const std::string kFim = "\n\n\nPrima 'enter' para continuar...";

// Setting rounds replaces the earlier ones, which lets a test run many cases on the same
// campeonato.
class ChavesEcra : public ::testing::Test {
 protected:
  std::string playoff(const std::vector<Playoff>& rondas) {
    campeonato.setPlayoff(rondas);
    // Two line feeds are needed: the first is taken as the end of a line left over from earlier
    // input, the second answers the prompt.
    return saidaDe("\n\n", [&] { campeonato.imprimeTabelaPlayoff(); });
  }
  std::string playout(const std::vector<Playout>& rondas) {
    campeonato.setPlayout(rondas);
    return saidaDe("\n\n", [&] { campeonato.imprimeTabelaPlayout(); });
  }

  PastaTemporaria pasta;  // no textos.txt: the banners print nothing
  Campeonato campeonato;
};

// Two games decided, one by each side, and two at 0-0, so the round is unfinished.
const std::vector<Jogo> kQuartos = {
    jogo("Clube Alfa", "Clube Teta", 3, 1), jogo("Clube Beta", "Clube Eta", 0, 3),
    jogo("Clube Gama", "Clube Zeta", 0, 0), jogo("Clube Delta", "Clube Epsilon", 0, 0)};

TEST_F(ChavesEcra, QuartosDeFinalPorAcabarSemCampeao) {
  EXPECT_EQ(playoff({Playoff(0, "nodate", kQuartos)}),
            std::string(12, '\n') +
                " ------------------------------\n"
                "| Quartos-de-final - nodate    |\n"
                " ------------------------------\n"
                "\n"
                ".----------------------------------------.\n"
                "|       Clube Alfa 3 - 1 Clube Teta      |\n"
                "|       Clube Beta 0 - 3 Clube Eta       |\n"
                "|       Clube Gama 0 - 0 Clube Zeta      |\n"
                "|      Clube Delta 0 - 0 Clube Epsilon   |\n"
                " ----------------------------------------\n"
                "\n" +
                kFim);
}

// The playout has one round fewer than the playoff: its round 0 is titled Meias-finais and its
// round 1 Final. The loser of the final goes down, here the away side after a 3-2.
TEST_F(ChavesEcra, FinalDoPlayoutNomeiaODespromovido) {
  const Playout primeira(
      0, "nodate",
      {jogo("Clube Iota", "Clube Lambda", 3, 0), jogo("Clube Kapa", "Clube Mu", 1, 3)});
  const Playout final(1, "nodate", {jogo("Clube Kapa", "Clube Lambda", 3, 2)});
  const std::string saida = playout({primeira, final});
  EXPECT_NE(saida.find("| Meias-finais - nodate        |\n"), std::string::npos);
  // The line closing a playout box ends in a blank, which the playoff's does not.
  const std::string esperado =
      " ------------------------------\n"
      "| Final - nodate               |\n"
      " ------------------------------\n"
      "\n"
      ".----------------------------------------.\n"
      "|       Clube Kapa 3 - 2 Clube Lambda    |\n"
      " ---------------------------------------- \n"
      "\n"
      "Equipa despromovida: Clube Lambda" +
      kFim;
  // Without this guard the unsigned subtraction below would wrap on a short output and substr
  // would throw.
  ASSERT_GE(saida.size(), esperado.size());
  EXPECT_EQ(saida.substr(saida.size() - esperado.size()), esperado);
  // The first round's box closes with the same blank.
  EXPECT_EQ(conta(saida, " ---------------------------------------- \n\n"), 2);
}

// The champion is read from the final alone: the quarter-finals passed in still hold two 0-0
// games, and a final at 0-0 names nobody.
TEST_F(ChavesEcra, CampeaoSoComAFinalJogada) {
  const Playoff quartos(0, "nodate", kQuartos);
  const Playoff meias(
      1, "nodate",
      {jogo("Clube Alfa", "Clube Epsilon", 3, 0), jogo("Clube Eta", "Clube Zeta", 3, 2)});
  struct Caso {
    const char* nome;
    std::vector<Playoff> rondas;
    std::string linha;  // "" when no champion line is expected
  };
  const std::vector<Caso> casos = {
      {"so os quartos", {quartos}, ""},
      {"quartos e meias", {quartos, meias}, ""},
      {"final por jogar",
       {quartos, meias, Playoff(2, "nodate", {jogo("Clube Alfa", "Clube Eta", 0, 0)})},
       ""},
      {"visitante campeao",
       {quartos, meias, Playoff(2, "nodate", {jogo("Clube Alfa", "Clube Eta", 2, 3)})},
       "Campeao: Clube Eta"},
      {"visitado campeao",
       {quartos, meias, Playoff(2, "nodate", {jogo("Clube Alfa", "Clube Eta", 3, 0)})},
       "Campeao: Clube Alfa"},
  };
  for (const Caso& caso : casos) {
    const std::string saida = playoff(caso.rondas);
    EXPECT_EQ(conta(saida, "| Quartos-de-final"), 1) << caso.nome;
    // One box top per round shows that rounds from the previous case are gone.
    EXPECT_EQ(conta(saida, ".----------------------------------------.\n"),
              static_cast<int>(caso.rondas.size()))
        << caso.nome;
    if (caso.linha.empty()) {
      EXPECT_EQ(conta(saida, "Campeao: "), 0) << caso.nome;
      // With no champion, a single empty line separates the last box from the prompt.
      EXPECT_NE(saida.find(" ----------------------------------------\n\n" + kFim),
                std::string::npos)
          << caso.nome;
    } else {
      EXPECT_NE(saida.find("\n\n" + caso.linha + kFim), std::string::npos) << caso.nome;
    }
  }
}

// Here the home side loses the final, 1-3; the away side's defeat is covered by the test of the
// full final box.
TEST_F(ChavesEcra, DespromovidoSoComAFinalJogada) {
  const Playout primeira(
      0, "nodate",
      {jogo("Clube Iota", "Clube Lambda", 3, 0), jogo("Clube Kapa", "Clube Mu", 1, 3)});
  struct Caso {
    const char* nome;
    std::vector<Playout> rondas;
    std::string linha;
  };
  const std::vector<Caso> casos = {
      {"so a primeira ronda", {primeira}, ""},
      {"final por jogar",
       {primeira, Playout(1, "nodate", {jogo("Clube Lambda", "Clube Kapa", 0, 0)})},
       ""},
      {"visitado despromovido",
       {primeira, Playout(1, "nodate", {jogo("Clube Lambda", "Clube Kapa", 1, 3)})},
       "Equipa despromovida: Clube Lambda"},
  };
  for (const Caso& caso : casos) {
    const std::string saida = playout(caso.rondas);
    if (caso.linha.empty()) {
      EXPECT_EQ(conta(saida, "Equipa despromovida: "), 0) << caso.nome;
    } else {
      EXPECT_NE(saida.find("\n\n" + caso.linha + kFim), std::string::npos) << caso.nome;
    }
  }
  // The playoff's champion line never appears on the playout screen.
  EXPECT_EQ(conta(playout({primeira}), "Campeao"), 0);
}

// Between the borders a row has 40 columns: a blank and the home name right-aligned in 16, seven
// for " 3 - 2 ", then the away name padded to 15 and a blank. Names of 20 and 26 characters are
// kept whole and widen the row to 1 + 20 + 7 + 26 + 1 = 55.
TEST_F(ChavesEcra, NomesCompridosEmpurramALinhaSemCortar) {
  const std::string saida =
      playoff({Playoff(0, "nodate",
                       {jogo("Associacao Academica", "Sporting Clube de Portugal", 3, 2),
                        jogo("Clube Alfa", "Clube Quinze Ch", 0, 0)})});
  EXPECT_EQ(linhaCom(saida, "Associacao"),
            "| Associacao Academica 3 - 2 Sporting Clube de Portugal |");
  // A 15-character away name leaves no blanks before the closing border.
  EXPECT_EQ(linhaCom(saida, "Quinze"), "|       Clube Alfa 0 - 0 Clube Quinze Ch |");
}

// The title box is 30 columns wide inside. " Quartos-de-final - " takes 20, leaving 10 for the
// date and a closing blank: "nodate" gets four blanks, a 9-character date gets one, and a
// 10-character date still gets one, pushing the border a column out. Shorter round names leave
// more room, 14 for Meias-finais and 21 for Final.
TEST_F(ChavesEcra, BrancosDoTituloDependemDaData) {
  struct Caso {
    int ronda;
    std::string data;
    std::string titulo;
  };
  const std::vector<Caso> casos = {
      {0, "", "| Quartos-de-final -           |"},
      {0, "nodate", "| Quartos-de-final - nodate    |"},
      {0, "12/05/201", "| Quartos-de-final - 12/05/201 |"},
      {0, "12/05/2010", "| Quartos-de-final - 12/05/2010 |"},
      {0, "12 de Maio de 2010", "| Quartos-de-final - 12 de Maio de 2010 |"},
      {1, "nodate", "| Meias-finais - nodate        |"},
      {1, "1 de Maio 2010", "| Meias-finais - 1 de Maio 2010 |"},
      {2, "nodate", "| Final - nodate               |"},
      {2, "Sabado, 29 de Maio de 2010", "| Final - Sabado, 29 de Maio de 2010 |"},
  };
  for (const Caso& caso : casos) {
    std::vector<Playoff> rondas;
    // The title follows the round's number, so the earlier rounds are filled in and the date under
    // test goes to the last.
    for (int i = 0; i <= caso.ronda; ++i) {
      rondas.emplace_back(i, i == caso.ronda ? caso.data : "nodate",
                          std::vector<Jogo>{jogo("Clube Alfa", "Clube Beta", 0, 0)});
    }
    const std::string saida = playoff(rondas);
    // The rules above and below keep their width even when the title outgrows them.
    EXPECT_NE(saida.find(" ------------------------------\n" + caso.titulo +
                         "\n ------------------------------\n\n."),
              std::string::npos)
        << "ronda " << caso.ronda << " data '" << caso.data << "'";
  }
}

TEST_F(ChavesEcra, EsperaPeloEnterDepoisDoFimDeLinhaDeixado) {
  campeonato.setPlayoff({Playoff(0, "nodate", kQuartos)});
  // A lone line feed is used up as the leftover, so the wait for enter runs into the end of the
  // input; with a second one it does not.
  EXPECT_TRUE(corre("\n", [&] { campeonato.imprimeTabelaPlayoff(); }).fim_entrada);
  EXPECT_FALSE(corre("\n\n", [&] { campeonato.imprimeTabelaPlayoff(); }).fim_entrada);
}

}  // namespace
