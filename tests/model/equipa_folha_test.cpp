/*
 * Checks the text that Equipa::Imprime writes for a team's sheet. Each test builds an Equipa,
 * captures the printed text through saidaDe, and then compares either the whole sheet or the rows
 * it cares about. The rules are 72 characters wide with their bars, and the expected rows are
 * spelled out in full, so a change of column width shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "model/volei.h"

namespace {

const std::string kTracos(70, '-');
const std::string kRegua = "|" + kTracos + "|";

// Pads the list with zeros up to kJornadasPorJogador entries, so {12, 0, 3} gives a player whose
// Pts column reads 15.
std::vector<int> pontos(std::vector<int> primeiros) {
  primeiros.resize(kJornadasPorJogador, 0);
  return primeiros;
}

// Each line followed by a line end.
std::string juntaLinhas(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const std::string& l : linhas) texto += l + "\n";
  return texto;
}

}  // namespace

TEST(ImprimeEquipa, FolhaCompleta) {
  // A 33-character name fills its field; a 34-character one pushes its row right.
  const Equipa equipa(
      "Leoes da Serra",
      {Jogador(7, "Joaquim Fernandes Albuquerque Sim", "Oposto", pontos({12, 0, 3})),
       Jogador(12, "Joaquim Fernandes Albuquerque Pina", "Libero", pontos({}))},
      {Treinador("Treinador Rui Costa")}, "Pavilhao da Serra", 0, 0, 0, 0);
  // The comparison is exact, from the 12 leading line ends to the blank line after the bottom
  // border, so one stray blank fails the test.
  const std::string esperado =
      std::string(12, '\n') +
      juntaLinhas({
          "Nome: Leoes da Serra",
          "Local: Pavilhao da Serra",
          "",
          "",
          "." + kTracos + ".",
          "|                               Plantel                                |",
          kRegua,
          "| N. | Nome                              | Posicao               | Pts |",
          kRegua,
          "|  7 | Joaquim Fernandes Albuquerque Sim | Oposto                |  15 |",
          "| 12 | Joaquim Fernandes Albuquerque Pina | Libero                |   0 |",
          kRegua,
          "|" + std::string(70, '#') + "|",
          kRegua,
          "|                                Staff                                 |",
          kRegua,
          "|               Nome               |               Funcao              |",
          kRegua,
          "| Treinador Rui Costa              | Treinador                         |",
          " " + kTracos + " ",
          "",
      });
  EXPECT_EQ(saidaDe("", [&] { equipa.Imprime(); }), esperado);
}

TEST(ImprimeEquipa, StaffComTextosNoLimiteDoCampo) {
  // The sheet leaves 32 characters for the name and 33 for the function; each text here is one
  // longer. The row grows from 72 to 74 characters, but both texts stay whole with one blank
  // before the bar.
  const Equipa equipa("Leoes", {}, {Staff(std::string(33, 'M'), std::string(34, 'F'))}, "P", 0, 0,
                      0, 0);
  const std::string saida = saidaDe("", [&] { equipa.Imprime(); });
  EXPECT_NE(saida.find("\n| " + std::string(33, 'M') + " | " + std::string(34, 'F') + " |\n"),
            std::string::npos);
}

TEST(ImprimeEquipa, SemJogadoresNemStaffFicamSoOsCabecalhos) {
  const Equipa equipa;
  const std::string saida = saidaDe("", [&] { equipa.Imprime(); });
  // The two rules in a row are the one under the headings and the one that closes the empty list
  // of players.
  EXPECT_NE(
      saida.find("| N. | Nome                              | Posicao               | Pts |\n" +
                 kRegua + "\n" + kRegua + "\n|" + std::string(70, '#') + "|\n"),
      std::string::npos);
  EXPECT_NE(
      saida.find("|               Nome               |               Funcao              |\n" +
                 kRegua + "\n " + kTracos + " \n\n"),
      std::string::npos);
}
