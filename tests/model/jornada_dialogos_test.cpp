/*
 * Runs the console dialogs of a matchday, consultaJogo and editaJogo, on scripted input and checks
 * what they print and change. Both dialogs loop: they list the games, ask for a number, act on
 * that game and list again until 0 is typed. The fim_entrada check makes sure that a dialog ended
 * on its own and not because the script ran out. Typed input is not part of the captured output,
 * so a prompt is followed directly by the next text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

const std::string kLista =
    "\n\n\nJornada 5\n\n1 - Clube 01 - Clube 02\n2 - Clube 03 - Clube 04\n\n\n";
const std::string kConsultar = "Seleccione o jogo que pretende consultar (0 para sair): ";
const std::string kEditar = "Seleccione o jogo que pretende editar (0 para sair): ";
// An invalid option repeats only the Deseja prompt, not this menu.
const std::string kMenuJogo =
    "1 - Editar Resultado\n2 - Editar Local\n3 - Editar Arbitro\n4 - Editar Espectadores\n"
    "0 - Sair\n";

// Matchday 5: a game already played and one still to play.
Jornada jornadaCinco() {
  const std::vector<Equipa> liga = ligaExemplo(4);
  // Two games make 1 and 2 the valid choices; 3 and 9 in the scripts below are too large.
  return Jornada(5, "NoDate",
                 {jogoComSets(liga[0], liga[1], {{25, 20}, {25, 18}, {25, 23}}),
                  jogoPorJogar(liga[2], liga[3])});
}

std::string folhaDe(const Jogo& jogo, int nj) {
  // The expected sheet comes from imprime itself, so these tests check where the sheet appears and
  // not its layout.
  return saidaDe("", [&] { jogo.imprime(nj); });
}

}  // namespace

TEST(ConsultaJogo, MostraAFolhaEEsperaPeloEnter) {
  const Jornada jornada = jornadaCinco();
  // The 2 picks the second game, index 1 in getJogos(), the empty line answers the 'enter' pause
  // and 0 leaves the list.
  const Sessao s = corre("2\n\n0\n", [&] { jornada.consultaJogo(); });
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(s.saida, kLista + kConsultar + "\n\n" + folhaDe(jornada.getJogos()[1], 5) +
                         "\n\nPrima 'enter' para continuar..." + kLista + kConsultar);
}

TEST(ConsultaJogo, PalavraMaReperguntaENumeroGrandeListaDeNovo) {
  const Jornada jornada = jornadaCinco();
  // x and -1 get a message and a new prompt, while 3 brings back the list without a message.
  const Sessao s = corre("x -1 3 0", [&] { jornada.consultaJogo(); });
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(s.saida, kLista + kConsultar + "Numero invalido!\n" + kConsultar +
                         "Numero invalido!\n" + kConsultar + kLista + kConsultar);
}

TEST(EditaJogo, MostraAFolhaEOMenu) {
  Jornada jornada = jornadaCinco();
  // 1 opens the first game, the menu refuses 7 and x, the first 0 goes back to the list and the
  // second leaves it.
  const Sessao s = corre("1 7 x 0 0", [&] { jornada.editaJogo(); });
  ASSERT_FALSE(s.fim_entrada);
  // The edit menu's message has no "!".
  EXPECT_EQ(s.saida, kLista + kEditar + std::string(12, '\n') + folhaDe(jornada.getJogos()[0], 5) +
                         kMenuJogo + "Deseja: Opcao invalida\nDeseja: Opcao invalida\nDeseja: " +
                         kLista + kEditar);
}

TEST(EditaJogo, NumeroGrandeEPalavraMa) {
  Jornada jornada = jornadaCinco();
  const Sessao s = corre("9 a 0", [&] { jornada.editaJogo(); });
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(s.saida, kLista + kEditar + kLista + kEditar + "Numero invalido!\n" + kEditar);
}

TEST(EditaJogo, LocalArbitroEEspectadores) {
  Jornada jornada = jornadaCinco();
  // An accepted edit returns to the list, so each edit starts by picking game 2 again. A text with
  // | is refused and asked for again.
  const Sessao s = corre(
      "2 2\nPavilhao|Norte\nPavilhao Norte\n"
      "2 3\nAna Luz\n"
      "2 4 x 1500 0",
      [&] { jornada.editaJogo(); });
  ASSERT_FALSE(s.fim_entrada);
  const Jogo jogo = jornada.getJogos()[1];
  EXPECT_EQ(jogo.getInfo(), "Pavilhao Norte");
  EXPECT_EQ(jogo.getArbitro(), "Ana Luz");
  EXPECT_EQ(jogo.getEspectadores(), 1500);
  EXPECT_EQ(conta(s.saida,
                  "Insira o nome do novo local: Texto invalido!\n"
                  "Insira o nome do novo local: " +
                      kLista),
            1);
  EXPECT_EQ(conta(s.saida, "Insira o nome do novo arbitro: " + kLista), 1);
  // \xfa is a single byte, the accented u in Latin-1. The escape ends before the m because m is
  // not a hex digit.
  EXPECT_EQ(conta(s.saida,
                  "Insira o n\xfamero de espectadores: Numero invalido!\n"
                  "Insira o n\xfamero de espectadores: " +
                      kLista),
            1);
}

TEST(EditaJogo, ArbitroComBarraELocalVazio) {
  Jornada jornada = jornadaCinco();
  const Sessao s = corre("1 3\nA|B\nAB\n1 2\n\n0", [&] { jornada.editaJogo(); });
  ASSERT_FALSE(s.fim_entrada);
  const Jogo jogo = jornada.getJogos()[0];
  EXPECT_EQ(jogo.getArbitro(), "AB");
  EXPECT_EQ(jogo.getInfo(), "");
  // Exactly one refusal, for A|B, so the empty venue was accepted.
  EXPECT_EQ(conta(s.saida, "Texto invalido!\n"), 1);
}

TEST(EditaJogo, ResultadoDeUmJogoPorJogarTiraAsMarcas) {
  Jornada jornada = jornadaCinco();
  // A save pads the unplayed game with five 0-0 sets.
  jornada.addZeroZeroJogos();
  ASSERT_EQ(jornada.getJogos()[1].getPtsCasa().size(), 5u);
  // Game 2, option 1, then 25-10, 25-11 and 25-12. The third won set ends the entry, so the last 0
  // already answers the list. If the placeholders stayed, the arrays would still hold their five
  // zeros.
  const Sessao s = corre("2 1 25 10 25 11 25 12 0", [&] { jornada.editaJogo(); });
  ASSERT_FALSE(s.fim_entrada);
  const Jogo jogo = jornada.getJogos()[1];
  EXPECT_EQ(jogo.getPtsCasa(), (std::vector<int>{25, 25, 25}));
  EXPECT_EQ(jogo.getPtsFora(), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(jogo.getSetsCasa(), 3);
  EXPECT_EQ(jogo.getSetsFora(), 0);
  EXPECT_EQ(conta(s.saida, "Insira pontos(Clube 03) no 1.set: "), 1);
}

TEST(EditaJogo, PontosDosJogadoresDaJornada) {
  Jornada jornada = jornadaCinco();
  // Result menu of the played game, players' points of the home team.
  const Sessao s = corre("1 1 3 1 2 30 0 0 0 0", [&] { jornada.editaJogo(); });
  ASSERT_FALSE(s.fim_entrada);
  const std::vector<Jogador> casa = jornada.getJogos()[0].getJogadoresCasa();
  ASSERT_EQ(casa.size(), 3u);
  // Matchday 5 is slot 4.
  EXPECT_EQ(casa[1].getPtsJogo()[4], 30);
}
