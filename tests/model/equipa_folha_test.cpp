#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "model/volei.h"

namespace {

const std::string kTracos(70, '-');
const std::string kRegua = "|" + kTracos + "|";

std::vector<int> pontos(std::vector<int> primeiros) {
  primeiros.resize(kJornadasPorJogador, 0);
  return primeiros;
}

}  // namespace

TEST(ImprimeEquipa, FolhaCompleta) {
  // A 33-character name fills its field; a 34-character one pushes its row right.
  const Equipa equipa(
      "Leoes da Serra",
      {Jogador(7, "Joaquim Fernandes Albuquerque Sim", "Oposto", pontos({12, 0, 3})),
       Jogador(12, "Joaquim Fernandes Albuquerque Pina", "Libero", pontos({}))},
      {Treinador("Treinador Rui Costa")}, "Pavilhao da Serra", 0, 0, 0, 0);
  const std::string esperado =
      std::string(12, '\n') +
      "Nome: Leoes da Serra\n"
      "Local: Pavilhao da Serra\n"
      "\n\n"
      "." +
      kTracos +
      ".\n"
      "|                               Plantel                                |\n" +
      kRegua +
      "\n"
      "| N. | Nome                              | Posicao               | Pts |\n" +
      kRegua +
      "\n"
      "|  7 | Joaquim Fernandes Albuquerque Sim | Oposto                |  15 |\n"
      "| 12 | Joaquim Fernandes Albuquerque Pina | Libero                |   0 |\n" +
      kRegua +
      "\n"
      "|" +
      std::string(70, '#') + "|\n" + kRegua +
      "\n"
      "|                                Staff                                 |\n" +
      kRegua +
      "\n"
      "|               Nome               |               Funcao              |\n" +
      kRegua +
      "\n"
      "| Treinador Rui Costa              | Treinador                         |\n"
      " " +
      kTracos + " \n\n";
  EXPECT_EQ(saidaDe("", [&] { equipa.Imprime(); }), esperado);
}

TEST(ImprimeEquipa, StaffComTextosNoLimiteDoCampo) {
  const Equipa equipa("Leoes", {}, {Staff(std::string(33, 'M'), std::string(34, 'F'))}, "P", 0, 0,
                      0, 0);
  const std::string saida = saidaDe("", [&] { equipa.Imprime(); });
  EXPECT_NE(saida.find("\n| " + std::string(33, 'M') + " | " + std::string(34, 'F') + " |\n"),
            std::string::npos);
}

TEST(ImprimeEquipa, SemJogadoresNemStaffFicamSoOsCabecalhos) {
  const Equipa equipa;
  const std::string saida = saidaDe("", [&] { equipa.Imprime(); });
  EXPECT_NE(
      saida.find("| N. | Nome                              | Posicao               | Pts |\n" +
                 kRegua + "\n" + kRegua + "\n|" + std::string(70, '#') + "|\n"),
      std::string::npos);
  EXPECT_NE(
      saida.find("|               Nome               |               Funcao              |\n" +
                 kRegua + "\n " + kTracos + " \n\n"),
      std::string::npos);
}
