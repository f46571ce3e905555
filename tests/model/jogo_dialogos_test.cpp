/*
 * Drives the console dialogs of a game with scripted answers and checks both the text printed and
 * the sets and player points left in the game. The same call, addScore or addScorePlayoffPlayout,
 * asks for sets one after another when the game has none and opens the edit menu when it has some,
 * so each test picks its path by the game it builds. From the regular-season menu the path goes on
 * to the players' points, stored per matchday and limited by the team's own total. The expected
 * strings are compared byte for byte, so a changed blank or line break in a prompt fails here.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

using Sets = std::vector<std::pair<int, int>>;

// The twelve line breaks the dialogs print to clear the screen. Tests use it to tell a full redraw
// from a question that is merely repeated.
const std::string kLimpa(12, '\n');
const std::string kMenu =
    "1 - Editar set\n2 - Acrescentar set\n3 - Acrescentar pontos a um jogador\n0 - Voltar\n";
// The knockout menu has no entry for players' points, so 3 is an invalid option there.
const std::string kMenuEliminatoria = "1 - Editar set\n2 - Acrescentar set\n0 - Voltar\n";
// The e with an acute accent is the single Latin-1 byte E9, not a UTF-8 pair. The blank after the
// escape also ends it, since a hex escape takes in every hex digit that follows.
const std::string kQuatroSets =
    "O resultado \xe9 invalido. Uma equipa tem 4 sets ou mais a seu favor. Por favor, altere o "
    "resultado.\n";
const std::string kSemTresSets =
    "O resultado \xe9 invalido. Nenhuma das equipas tem 3 sets a seu favor. Por favor, altere o "
    "resultado.\n";

// A game without sets, which makes addScore ask for them instead of opening the menu.
Jogo porJogar() { return jogoPorJogar(equipaExemplo("Clube 01"), equipaExemplo("Clube 02")); }

Jogo jogado(const Sets& sets) {
  return jogoComSets(equipaExemplo("Clube 01"), equipaExemplo("Clube 02"), sets);
}

// Pairs the two score lists set by set, home points first. It stops at the shorter list, so a
// surplus entry on one side does not show in the result.
Sets setsDe(const Jogo& jogo) {
  Sets sets;
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  for (std::size_t k = 0; k < casa.size() && k < fora.size(); ++k)
    sets.push_back({casa[k], fora[k]});
  return sets;
}

}  // namespace

// Sets are read until one team has three. In the first case the trailing 99 99 must stay unread:
// the sets stop at three and no refusal is counted.
TEST(EntradaSets, TerminaQuandoUmaEquipaTemTresSets) {
  const struct {
    const char* caso;
    std::string entrada;
    Sets sets;
    int casa;
    int fora;
    // Counts whole sets refused for their score, after which both teams' points are asked again.
    int invalidos;
    // Counts single answers refused as numbers, after which only that answer is asked again. In
    // the last case these are abc, -5 and x.
    int palavras_mas;
  } casos[] = {
      {"3-0 sem quarto set", "25 23 25 20 25 18 99 99", {{25, 23}, {25, 20}, {25, 18}}, 3, 0, 0, 0},
      {"1-3", "20 25 25 23 22 25 10 25", {{20, 25}, {25, 23}, {22, 25}, {10, 25}}, 1, 3, 0, 0},
      {"3-2 com 15-13",
       "25 23 23 25 25 20 20 25 15 13",
       {{25, 23}, {23, 25}, {25, 20}, {20, 25}, {15, 13}},
       3,
       2,
       0,
       0},
      // Past 15 a fifth set goes on until one team leads by two.
      {"quinto set de 25-23 acaba o jogo",
       "25 23 23 25 25 20 20 25 25 23",
       {{25, 23}, {23, 25}, {25, 20}, {20, 25}, {25, 23}},
       3,
       2,
       0,
       0},
      {"quinto set 25-20 e 15-14 recusados",
       "25 23 23 25 25 20 20 25 25 20 15 14 13 15",
       {{25, 23}, {23, 25}, {25, 20}, {20, 25}, {13, 15}},
       2,
       3,
       2,
       0},
      {"25-24 e 24-22 recusados, 26-24 aceite",
       "25 24 24 22 26 24 25 0 25 1",
       {{26, 24}, {25, 0}, {25, 1}},
       3,
       0,
       2,
       0},
      {"palavras que nao sao numeros",
       "abc 25 -5 20 25 20 25 x 20",
       {{25, 20}, {25, 20}, {25, 20}},
       3,
       0,
       0,
       3},
  };
  for (const auto& c : casos) {
    Jogo jogo = porJogar();
    const Sessao s = corre(c.entrada, [&] { jogo.addScore(3); });
    // An ASSERT leaves the test at once, so a dialog that does not finish also ends the remaining
    // cases.
    ASSERT_FALSE(s.fim_entrada) << c.caso;
    // A refused set must leave nothing behind: after 25-24 and 24-22, the first set stored is
    // 26-24.
    EXPECT_EQ(setsDe(jogo), c.sets) << c.caso;
    EXPECT_EQ(jogo.getSetsCasa(), c.casa) << c.caso;
    EXPECT_EQ(jogo.getSetsFora(), c.fora) << c.caso;
    EXPECT_EQ(conta(s.saida, "Resultado invalido!\n"), c.invalidos) << c.caso;
    EXPECT_EQ(conta(s.saida, "Numero invalido de pontos\n"), c.palavras_mas) << c.caso;
  }
}

TEST(EntradaSets, Perguntas) {
  Jogo jogo = porJogar();
  const Sessao s = corre("25 23 23 25 25 20 20 25 ab 15 13", [&] { jogo.addScore(1); });
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // output begins with these prompts.
  EXPECT_EQ(s.saida.rfind("Insira pontos(Clube 01) no 1.set: Insira pontos(Clube 02) no 1.set: "
                          "Insira pontos(Clube 01) no 2.set: ",
                          0),
            0u);
  // The fifth set's prompt has a blank before "set"; a bad word asks the same team again.
  EXPECT_NE(s.saida.find("Insira pontos(Clube 02) no 4.set: "
                         "Insira pontos(Clube 01) no 5. set: Numero invalido de pontos\n"
                         "Insira pontos(Clube 01) no 5. set: Insira pontos(Clube 02) no 5. set: "),
            std::string::npos);
  // Clube 01 is asked twice, because of ab, and Clube 02 once.
  EXPECT_EQ(conta(s.saida, "no 5. set: "), 3);
}

TEST(EntradaSets, EliminatoriaUsaAMesmaEntrada) {
  Jogo jogo = porJogar();
  const Sessao s = corre("10 25 10 25 10 25", [&] { jogo.addScorePlayoffPlayout(); });
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(jogo.getSetsCasa(), 0);
  EXPECT_EQ(jogo.getSetsFora(), 3);
  EXPECT_EQ(setsDe(jogo), (Sets{{10, 25}, {10, 25}, {10, 25}}));
}

// A game that already has sets goes to the menu, with sets not yet played shown as 0 - 0. The
// whole output is compared, so leaving with 0 must print nothing more.
TEST(EditScore, AbreOMenuComCincoLinhasDeSets) {
  Jogo jogo = jogado({{25, 20}, {25, 18}, {25, 23}});
  const Sessao s = corre("0", [&] { jogo.addScore(2); });
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(s.saida, kLimpa +
                         "1. set -> 25 - 20\n2. set -> 25 - 18\n3. set -> 25 - 23\n"
                         "4. set -> 0 - 0\n5. set -> 0 - 0\n" +
                         kMenu + "Deseja: ");
}

// The set number is asked again after a refusal until it is valid or 0. When editing, a refused
// score such as 25-24 starts again from the home team's points, while a bad word repeats only its
// own question.
TEST(EditScore, OpcoesERespostasInvalidas) {
  const struct {
    const char* caso;
    Sets sets;
    std::string entrada;
    Sets depois;
    std::vector<std::string> mensagens;  // each must appear once, in this order
  } casos[] = {
      {"opcao fora do menu repete so Deseja",
       {{25, 20}, {25, 18}, {25, 23}},
       "4 x 0",
       {{25, 20}, {25, 18}, {25, 23}},
       {"Deseja: Opcao invalida!\nDeseja: Opcao invalida!\nDeseja: "}},
      {"3-1 nao acrescenta sets",
       {{25, 20}, {18, 25}, {25, 23}, {25, 10}},
       "2 0",
       {{25, 20}, {18, 25}, {25, 23}, {25, 10}},
       {"Deseja: Nao pode acrescentar sets.\n" + kLimpa}},
      {"set por jogar e set 6",
       {{25, 20}, {25, 18}, {25, 23}},
       "1 5 6 0 0",
       {{25, 20}, {25, 18}, {25, 23}},
       {"Que set deseja editar? (0-voltar): Esse set ainda nao foi jogado, portanto nao pode ser "
        "editado.\nQue set deseja editar? (0-voltar): Opcao invalida!\n"
        "Que set deseja editar? (0-voltar): " +
        kLimpa}},
      {"editar set com pontos maus",
       {{25, 20}, {25, 18}, {25, 23}},
       "1 2 x 25 24 22 25 0",
       {{25, 20}, {22, 25}, {25, 23}},
       {"Insira pontos(Clube 01): Numero de pontos invalido!\nInsira pontos(Clube 01): "
        "Insira pontos(Clube 02): Resultado invalido!\nInsira pontos(Clube 01): ",
        kSemTresSets}},
  };
  for (const auto& c : casos) {
    Jogo jogo = jogado(c.sets);
    // The end of the input is not checked here: the last case leaves the game at 2-1, a result the
    // menu does not close on.
    const Sessao s = corre(c.entrada, [&] { jogo.editScore(5); });
    EXPECT_EQ(setsDe(jogo), c.depois) << c.caso;
    std::size_t desde = 0;
    for (const std::string& m : c.mensagens) {
      const std::size_t onde = s.saida.find(m, desde);
      EXPECT_NE(onde, std::string::npos) << c.caso << ": " << m;
      // Searching on from the end of each match enforces the order. A message not found leaves the
      // position alone, since adding to npos would wrap around.
      if (onde != std::string::npos) desde = onde + m.size();
    }
  }
}

TEST(EditScore, QuartoSetPerdidoDepoisQuintoSet) {
  // Set 4 of a 3-1 home win becomes an away set: 2-2, so the menu cannot close
  // until a fifth set makes 3-2.
  Jogo jogo = jogado({{25, 20}, {18, 25}, {25, 23}, {25, 10}});
  // The answers in turn: 1 4 20 25 edits set 4, 0 is refused at 2-2, 2 x 15 10 adds a fifth set
  // after one bad word, and the last 0 closes at 3-2.
  const Sessao s = corre("1 4 20 25 0 2 x 15 10 0", [&] { jogo.editScore(5); });
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(setsDe(jogo), (Sets{{25, 20}, {18, 25}, {25, 23}, {20, 25}, {15, 10}}));
  EXPECT_EQ(jogo.getSetsCasa(), 3);
  EXPECT_EQ(jogo.getSetsFora(), 2);
  EXPECT_EQ(conta(s.saida, kSemTresSets), 1);
  // Adding a set words this error differently from editing one, which says "Numero de pontos
  // invalido!".
  EXPECT_EQ(conta(s.saida, "Insira pontos(Clube 01): Numero invalido de pontos\n"), 1);
  EXPECT_NE(s.saida.find("4. set -> 20 - 25\n5. set -> 0 - 0\n"), std::string::npos);
}

TEST(EditScore, QuatroSetsParaUmaEquipaNaoFecha) {
  // The winner of a 3-2 game takes the set it had lost: 4-1.
  Jogo jogo = jogado({{25, 20}, {18, 25}, {25, 23}, {20, 25}, {15, 10}});
  // Set 2 becomes 25-18, then both 0 and 2 are refused at 4-1. Putting set 2 back to 18-25
  // restores 3-2, and the last 0 closes the menu.
  const Sessao s = corre("1 2 25 18 0 2 1 2 18 25 0", [&] { jogo.editScore(5); });
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(conta(s.saida, kQuatroSets), 1);
  EXPECT_EQ(conta(s.saida, "Nao pode acrescentar sets.\n"), 1);
  EXPECT_EQ(jogo.getSetsCasa(), 3);
  EXPECT_EQ(jogo.getSetsFora(), 2);
}

// The two scores separate the rules: 25-20 is good in the first four sets but not in the fifth,
// where play would have stopped earlier, while 16-14 is good only in the fifth.
TEST(EditScore, QuintoSetAcrescentadoSegueARegraDoQuintoSet) {
  Jogo jogo = jogado({{25, 20}, {18, 25}, {25, 23}, {20, 25}});
  const Sessao s = corre("2 25 20 16 14 0", [&] { jogo.editScore(5); });
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(conta(s.saida, "Resultado invalido!\n"), 1);
  EXPECT_EQ(setsDe(jogo).back(), (std::pair<int, int>{16, 14}));
}

TEST(EditScorePlayoffPlayout, SemOpcaoDePontos) {
  Jogo jogo = jogado({{25, 20}, {25, 18}, {25, 23}});
  // The invalid 3 repeats only the question, without drawing the sets or the menu again.
  const Sessao s = corre("3 0", [&] { jogo.addScorePlayoffPlayout(); });
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(s.saida, kLimpa +
                         "1. set -> 25 - 20\n2. set -> 25 - 18\n3. set -> 25 - 23\n"
                         "4. set -> 0 - 0\n5. set -> 0 - 0\n" +
                         kMenuEliminatoria + "Deseja: Opcao invalida!\nDeseja: ");
}

namespace {

// Home team with 75 points in the game (three sets 25-20): its players have
// 40, 30 and 0 points of matchday 4.
Jogo jogoDe75Pontos() {
  Equipa casa = equipaExemplo("Clube 01", 3);
  std::vector<Jogador> plantel = casa.getJogadores();
  // One value for each of the three players created above; the loop below runs over the squad, so
  // a larger squad needs more values here.
  const int pontos[] = {40, 30, 0};
  for (std::size_t i = 0; i < plantel.size(); ++i) {
    std::vector<int> pts = plantel[i].getPtsJogo();
    // Matchday n is kept at index n - 1, so this is matchday 4.
    pts[3] = pontos[i];
    pts[0] = 9;  // another matchday, never counted
    plantel[i].setPtsJogo(pts);
  }
  // The changes were made to a copy of the squad, so it has to be put back into the team.
  casa.setJogadores(plantel);
  return jogoComSets(casa, equipaExemplo("Clube 02", 2), {{25, 20}, {25, 20}, {25, 20}});
}

// Takes the player's index from 0 and the matchday from 1. With at(), a wrong index throws and
// fails the test instead of reading outside the list.
int pontosJornada(const std::vector<Jogador>& plantel, std::size_t i, int jorn) {
  return plantel.at(i).getPtsJogo().at(static_cast<std::size_t>(jorn - 1));
}

// The 75 is part of the text, so this fits only games in which the team made 75 points.
const std::string kExcedeu = "A soma dos pontos dos jogadores excedeu os 75 pontos\n";

}  // namespace

TEST(AddPtsJogador, SomaDosJogadoresNaoPassaOsPontosDaEquipa) {
  Jogo jogo = jogoDe75Pontos();
  // Side 0 is the home team and 4 the matchday. Player 3 is first given 6, refused because 40 + 30
  // + 6 is 76, then 5, which reaches exactly 75 and is accepted.
  const Sessao s = corre("3 6 3 5 0", [&] { jogo.addPtsJogador(0, 4); });
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(conta(s.saida, kExcedeu), 1);
  // The total of 70 shows twice, on entry and again after the refusal, which changed nothing.
  EXPECT_EQ(conta(s.saida, "Pontos da equipa no jogo: 75\nPontos dos jogadores neste jogo: 70\n\n"),
            2);
  EXPECT_EQ(conta(s.saida, "Pontos da equipa no jogo: 75\nPontos dos jogadores neste jogo: 75\n\n"),
            1);
  const std::vector<Jogador> casa = jogo.getJogadoresCasa();
  ASSERT_EQ(casa.size(), 3u);
  EXPECT_EQ(pontosJornada(casa, 2, 4), 5);
  EXPECT_EQ(pontosJornada(casa, 2, 1), 9);
  // The team copy holds the same squad; the away side is untouched.
  EXPECT_EQ(pontosJornada(jogo.getEquipas()[0].getJogadores(), 2, 4), 5);
  EXPECT_TRUE(jogo.getJogadoresFora().empty());
}

// The limit is checked with the new value in place of the old one: 45 + 30 is 75 and passes, 46 +
// 30 is 76 and leaves the 40 as it was.
TEST(AddPtsJogador, NovoValorSubstituiOAnterior) {
  const struct {
    const char* caso;
    std::string entrada;
    int primeiro;
    int excedeu;
  } casos[] = {
      {"45 no lugar de 40 soma 75", "1 45 0", 45, 0},
      {"46 no lugar de 40 soma 76", "1 46 0", 40, 1},
      {"baixar para 0", "1 0 0", 0, 0},
  };
  for (const auto& c : casos) {
    Jogo jogo = jogoDe75Pontos();
    const Sessao s = corre(c.entrada, [&] { jogo.addPtsJogador(0, 4); });
    ASSERT_FALSE(s.fim_entrada) << c.caso;
    EXPECT_EQ(conta(s.saida, kExcedeu), c.excedeu) << c.caso;
    EXPECT_EQ(pontosJornada(jogo.getEquipas()[0].getJogadores(), 0, 4), c.primeiro) << c.caso;
  }
}

TEST(AddPtsJogador, CaixaERespostasInvalidas) {
  Equipa fora("Clube 02", {}, {}, "P", 0, 0, 0, 0);
  std::vector<Jogador> plantel;
  for (int n = 1; n <= 4; ++n) {
    std::vector<int> pts(kJornadasPorJogador, 0);
    // Index 1 is matchday 2, the one the dialog is opened for, so the total starts at 12.
    if (n == 4) pts[1] = 12;
    // The numbers 10 to 40 must not appear in the box, which lists and selects players by their
    // place in the squad.
    plantel.emplace_back(n * 10, n == 4 ? "Rui Sousa" : "J" + std::to_string(n), "P", pts);
  }
  fora.setJogadores(plantel);
  Jogo jogo = jogoComSets(equipaExemplo("Clube 01"), fora, {{20, 25}, {20, 25}, {20, 25}});
  // 5 is past the four players and x is no number. Then 1 picks the first player, y is refused as
  // points, 3 is stored and 0 leaves.
  const Sessao s = corre("5 x 1 y 3 0", [&] { jogo.addPtsJogador(1, 2); });
  ASSERT_FALSE(s.fim_entrada);
  const std::string caixa = "." + std::string(57, '-') + ".\n" +
                            "|  1 - J1                              0 pontos neste jogo|\n"
                            "|  2 - J2                              0 pontos neste jogo|\n"
                            "|  3 - J3                              0 pontos neste jogo|\n"
                            "|  4 - Rui Sousa                      12 pontos neste jogo|\n"
                            " " +
                            std::string(57, '-') + " \n\n";
  const std::string totais =
      "Pontos da equipa no jogo: 75\nPontos dos jogadores neste jogo: 12\n\n";
  const std::string pergunta = "Em que jogador pretende adicionar pontos?(0 - voltar): ";
  // An invalid choice repeats the totals and the question but not the box. Only after points are
  // accepted is the screen cleared.
  EXPECT_EQ(
      s.saida.rfind(kLimpa + caixa + totais + pergunta + "Opcao invalida!\n" + totais + pergunta +
                        "Opcao invalida!\n" + totais + pergunta +
                        "Quantos pontos?: Numero de pontos invalido!\nQuantos pontos?: " + kLimpa,
                    0),
      0u);
  EXPECT_EQ(pontosJornada(jogo.getJogadoresFora(), 0, 2), 3);
  EXPECT_TRUE(jogo.getJogadoresCasa().empty());
}

// A matchday outside the stored range ends the dialog before its first question: the message is
// the whole output and the answers go unused.
TEST(AddPtsJogador, JornadaSemLugarNosPontosNaoRegistaNada) {
  for (int jorn : {0, 27, 40}) {
    Jogo jogo = jogoDe75Pontos();
    const Sessao s = corre("1 5 0", [&] { jogo.addPtsJogador(0, jorn); });
    EXPECT_EQ(s.saida, "Jornada sem registo de pontos dos jogadores.\n") << jorn;
    EXPECT_TRUE(jogo.getJogadoresCasa().empty()) << jorn;
  }
}

// Several players at once, as an import sets a matchday: checked once with
// every value in (the 75 points of jogoDe75Pontos: 40, 30, 0 now).
TEST(DefinePontosJogadores, VerificaOTotalComTodosOsValores) {
  const struct {
    const char* caso;
    // Pairs of player index and new points. The index starts at 0, unlike the player numbers typed
    // in the dialog.
    std::vector<std::pair<std::size_t, int>> pontos;
    bool aceite;
    std::vector<int> finais;  // the three players' points of matchday 4 after it
  } casos[] = {
      // Raised before lowered: one at a time this would cross 75 on the way.
      {"subir o terceiro antes de baixar o primeiro", {{2, 30}, {0, 10}}, true, {10, 30, 30}},
      {"o ultimo valor de um jogador fica", {{2, 20}, {2, 5}}, true, {40, 30, 5}},
      {"total final acima dos 75", {{0, 10}, {2, 40}}, false, {40, 30, 0}},
      {"jogador fora do plantel", {{0, 10}, {3, 1}}, false, {40, 30, 0}},
      {"pontos negativos", {{0, -1}}, false, {40, 30, 0}},
  };
  for (const auto& c : casos) {
    Jogo jogo = jogoDe75Pontos();
    // All or nothing: in the fourth case the valid 10 for the first player is dropped too, because
    // index 3 is outside a squad of three. In the first case the final sum is 10 + 30 + 30 = 70,
    // though raising the third player alone would give 100.
    EXPECT_EQ(jogo.definePontosJogadores(0, 4, c.pontos), c.aceite) << c.caso;
    const std::vector<Jogador> equipa = jogo.getEquipas()[0].getJogadores();
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(pontosJornada(equipa, i, 4), c.finais[i]) << c.caso << ", jogador " << i;
      EXPECT_EQ(pontosJornada(equipa, i, 1), 9) << c.caso << ", jogador " << i;
    }
    // The side's squad takes the same squad, or stays as it was when refused.
    if (c.aceite)
      EXPECT_EQ(pontosJornada(jogo.getJogadoresCasa(), 2, 4), c.finais[2]) << c.caso;
    else
      EXPECT_TRUE(jogo.getJogadoresCasa().empty()) << c.caso;
  }
}

TEST(EditScore, PontosDosJogadoresPeloMenu) {
  Jogo jogo = jogoDe75Pontos();
  // The argument of addScore is the matchday the points go to. The answers: 3 opens the points, 3
  // is no team, 1 3 5 0 gives the third home player 5 points and goes back, 2 0 visits the away
  // team, and the last two zeros leave the team question and the menu.
  const Sessao s = corre("3 3 1 3 5 0 2 0 0 0", [&] { jogo.addScore(4); });
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_NE(s.saida.find(kMenu + "Deseja: 1 - Clube 01\n2 - Clube 02\n"
                                 "Equipa?(0 - voltar): Opcao invalida!\nEquipa?(0 - voltar): "),
            std::string::npos);
  // The team list is printed on entry and after coming back from each of the two teams. The
  // invalid answer repeats only the question, so it does not add to the three.
  EXPECT_EQ(conta(s.saida, "1 - Clube 01\n2 - Clube 02\nEquipa?(0 - voltar): "), 3);
  EXPECT_EQ(pontosJornada(jogo.getJogadoresCasa(), 2, 4), 5);
}
