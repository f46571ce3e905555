// The administrator's championship menu, matchday editing and team menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "apoio/menus_teste.h"
#include "model/volei.h"

namespace {

// The twelve line ends that clear the screen before a menu is drawn; the expected outputs below
// start with them.
const std::string kLimpa(12, '\n');

// Gives each test its own folder with the banner texts and a championship of one matchday. The
// helpers run a whole menu on scripted keys, so a script must also contain the zeros that leave
// it; fim_entrada shows when it was too short.
class MenusAdministrador : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta.escreve("textos.txt",
                  textosComBanners({"CAMPEONATO", "EQUIPAS", "ESTATISTICAS", "TABELA_RESULTADOS"}));
  }
  Sessao campeonato(const std::string& entrada) {
    return corre(entrada, [&] { c.menuCampeonato(); });
  }
  Sessao equipas(const std::string& entrada) {
    return corre(entrada, [&] { c.menuEquipas(); });
  }

  PastaTemporaria pasta;
  Campeonato c = campeonatoComJornadas(1);
};

// ---------------------------------------------------------------------------
// Championship menu
// ---------------------------------------------------------------------------

TEST_F(MenusAdministrador, MenuDoCampeonatoLevaACadaEcra) {
  struct Caso {
    std::string escolha;  // option and whatever the screen needs to return
    std::string marca;
  };
  // Options 1, 2 and 4 need a 0 to come back and 3 and 5 an Enter, while the refused playoff and
  // playout options return to the prompt on their own. Keys missing here would make the final 0 be
  // spent inside the screen.
  const Caso casos[] = {
      {"1\n0\n", "Indique que jornada(1 - 1) pretende consultar (0 - Sair): "},
      {"2\n0\n", "Indique que jornada (1 - 1) pretende editar (0 - Sair): "},
      {"3\n\n", "|Pos|  Equipa            | J  | V  | D  | SG | SP | Dif | Pts |\n"},
      {"4\n0\n", "BANNER ESTATISTICAS\n"},
      {"5\n\n", "BANNER TABELA_RESULTADOS\n"},
      {"6\n", "Deseja: Os playoff ainda nao foram definidos\n"},
      {"7\n", "Deseja: Os playout ainda nao foram definidos\n"},
      {"8\n", "Deseja: Opcao invalida!\nDeseja: "},
      {"x\n", "Deseja: Opcao invalida!\nDeseja: "},
  };
  const std::string menu =
      kLimpa +
      "BANNER CAMPEONATO\n\n\nNota: Para a criacao dos playoff e playout, tera de gravar o "
      "campeonato\n      e reiniciar o programa \n\n1 - Consulta Resultados\n2 - Editar "
      "resultados\n3 - Ver Classificacao Geral\n4 - Estatisticas\n5 - Tabela dos resultados\n"
      "6 - Playoff\n7 - Playout\n0 - Sair\nDeseja: ";
  for (const Caso& caso : casos) {
    // Starts each case from a fresh championship, so that no case depends on what an earlier one
    // did.
    c = campeonatoComJornadas(1);
    const Sessao s = campeonato(caso.escolha + "0\n");
    SCOPED_TRACE(caso.escolha);
    EXPECT_FALSE(s.fim_entrada);
    // Position 0 means that the full menu is the first thing printed, before any answer is
    // handled.
    EXPECT_EQ(s.saida.find(menu), 0u);
    EXPECT_NE(s.saida.find(caso.marca), std::string::npos);
  }
}

TEST_F(MenusAdministrador, ClassificacaoContaOResultadoAcabadoDeEditar) {
  // Clube 12 receives Clube 11 in the only game; it is last in the list until the
  // result counts.
  const std::vector<Equipa> liga = ligaExemplo(12);
  // The clubs are deliberately placed against list order: a table that ignored the edited result
  // could not put Clube 12 first.
  c = Campeonato("2009/2010", liga, {Jornada(1, "NoDate", {jogoPorJogar(liga[11], liga[10])})});
  // Edit the game: sets 25-20 three times; leave the game list and the matchday
  // prompt; show the table; leave.
  const Sessao s = campeonato("2\n1\n1\n1\n25\n20\n25\n20\n25\n20\n0\n0\n3\n\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  const std::size_t tabela = s.saida.find("|Pos|");
  ASSERT_NE(tabela, std::string::npos);
  // Searching from the table header keeps earlier screens from matching. The 3-0 win gives three
  // sets for, none against, a difference of 3 and 2 points; the loser still gets 1 point.
  EXPECT_NE(s.saida.find("| 1.| Clube 12           |  1 |  1 |  0 |  3 |  0 |   3 |   2 |", tabela),
            std::string::npos);
  EXPECT_NE(s.saida.find("| 2.| Clube 11           |  1 |  0 |  1 |  0 |  3 |  -3 |   1 |", tabela),
            std::string::npos);
}

// ---------------------------------------------------------------------------
// Matchday editing
// ---------------------------------------------------------------------------

TEST_F(MenusAdministrador, EditaJogosSemJornadasSoAceitaZero) {
  // With no matchdays the range shown is 1 - 0, so even 1 is refused and 0 is the only way out.
  c = campeonatoComJornadas(0);
  const Sessao s = corre("1\n0\n", [&] { c.editaJogos(); });
  const std::string pergunta = "\n\nIndique que jornada (1 - 0) pretende editar (0 - Sair): ";
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_EQ(s.saida, pergunta + "Numero invalido!\n" + pergunta);
}

TEST_F(MenusAdministrador, EditaJogosForaDoIntervaloRecusadoEAUltimaJornadaAbre) {
  c = campeonatoComJornadas(22);
  // The answers 23, -1 and x are refused and 22 opens the last matchday. The first 0 leaves its
  // game list and the second leaves the prompt, which makes five questions: four up to the 22 and
  // one after it.
  const Sessao s = corre("23\n-1\nx\n22\n0\n0\n", [&] { c.editaJogos(); });
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_EQ(conta(s.saida, "Numero invalido!\n"), 3);
  EXPECT_EQ(conta(s.saida, "Indique que jornada (1 - 22) pretende editar (0 - Sair): "), 5);
  EXPECT_NE(s.saida.find("Jornada 22\n"), std::string::npos);
  EXPECT_NE(s.saida.find("Seleccione o jogo que pretende editar"), std::string::npos);
}

TEST_F(MenusAdministrador, EditaJogosDaAosJogosOPlantelActualDasEquipas) {
  std::vector<Equipa> liga = c.getEquipas();
  std::vector<Jogador> plantel = liga[0].getJogadores();
  plantel.emplace_back(42, "Reforco Novo", "Central", std::vector<int>(kJornadasPorJogador, 0));
  liga[0].setJogadores(plantel);
  // Only the championship's team list is replaced here; the game built earlier is left alone, so
  // the new player can reach it only through editaJogos.
  c.setEquipas(liga);
  // Opening the matchday is enough to refresh the rosters: the script leaves without choosing a
  // game.
  const Sessao s = corre("1\n0\n0\n", [&] { c.editaJogos(); });
  EXPECT_FALSE(s.fim_entrada);
  const Jogo jogo = c.getJornadas().at(0).getJogos().at(0);
  const std::vector<Jogador> no_jogo = jogo.getEquipas().at(0).getJogadores();
  ASSERT_EQ(no_jogo.size(), plantel.size());
  EXPECT_EQ(no_jogo.back().getNome(), "Reforco Novo");
}

// ---------------------------------------------------------------------------
// Team menu
// ---------------------------------------------------------------------------

const std::string kMenuEquipa =
    "\n1 - Editar Jogador\n2 - Adicionar Jogador\n3 - Eliminar jogador\n4 - Editar Staff\n"
    "5 - Adicionar Staff\n6 - Eliminar Staff\nPretende(0 - Voltar): ";

// An empty list still shows the banner and the question. The refusal repeats only the question,
// without clearing the screen again.
TEST_F(MenusAdministrador, SemEquipasSoAceitaZero) {
  c = Campeonato();
  const Sessao s = equipas("1\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_EQ(s.saida, kLimpa +
                         "BANNER EQUIPAS\n\nEquipa a pesquisar(0 - Voltar): Opcao invalida!\n"
                         "\nEquipa a pesquisar(0 - Voltar): ");
}

TEST_F(MenusAdministrador, ListaDeEquipasRecusaNumerosForaDaLista) {
  // There are twelve teams, so 13 is the first number past the end.
  const Sessao s = equipas("13\n-1\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_EQ(conta(s.saida, "Opcao invalida!\n"), 2);
  EXPECT_EQ(conta(s.saida, "12 - Clube 12\n"), 1);  // the list is not drawn again
}

TEST_F(MenusAdministrador, ZeroNoMenuDaUltimaEquipaMostraALista) {
  // The 12 opens the last team and 7, one past its last option, is refused. The first 0 goes back
  // to the list, drawn anew, and the second leaves it.
  const Sessao s = equipas("12\n7\n0\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_NE(s.saida.find("Nome: Clube 12\n"), std::string::npos);
  EXPECT_NE(s.saida.find(kMenuEquipa + "Opcao invalida!\n\nPretende(0 - Voltar): " + kLimpa +
                         "BANNER EQUIPAS\n1 - Clube 01\n"),
            std::string::npos);
  EXPECT_EQ(conta(s.saida, "\nEquipa a pesquisar(0 - Voltar): "), 2);
}

TEST_F(MenusAdministrador, JogadorAdicionadoApareceLogoNaFolha) {
  // Team 2, option 2, then name, number and position; the last two zeros leave the team and the
  // list.
  const Sessao s = equipas("2\n2\nNovo Atleta\n42\nOposto\n0\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  // The position is the last question of the dialog, so what is found after it belongs to the
  // sheet drawn again with the new player.
  const std::size_t depois = s.saida.find("Posicao do jogador: ");
  ASSERT_NE(depois, std::string::npos);
  EXPECT_NE(s.saida.find("Nome: Clube 02\n", depois), std::string::npos);
  EXPECT_NE(s.saida.find("| 42 | Novo Atleta", depois), std::string::npos);
  // The team in the championship changed, not a copy.
  const std::vector<Jogador> plantel = c.getEquipas().at(1).getJogadores();
  // The sample teams have three players: the chosen one grows to four and its neighbour must stay
  // at three.
  ASSERT_EQ(plantel.size(), 4u);
  EXPECT_EQ(plantel.back().getNome(), "Novo Atleta");
  EXPECT_EQ(c.getEquipas().at(0).getJogadores().size(), 3u);
}

TEST_F(MenusAdministrador, CadaOpcaoDaEquipaAbreOSeuDialogo) {
  struct Caso {
    std::string escolha;  // option and the answers that leave its dialog
    std::string marca;
  };
  const Caso casos[] = {
      {"1\n0\n", "####Clube 01 - Plantel####"},
      {"2\nX\n50\nP\n", "Nome do jogador: "},
      {"3\n0\n", "Escolha o jogador que pretende eliminar(0 - voltar): "},
      {"4\n0\n", "####Clube 01 - Staff####"},
      {"5\nS\nF\n", "Nome: Funcao: "},
      {"6\n0\n", "Escolha o elemento que pretende eliminar(0 - voltar): "},
  };
  for (const Caso& caso : casos) {
    c = campeonatoComJornadas(1);
    // The leading 1 picks Clube 01. After the dialog's own answers, one 0 leaves the team's menu
    // and the other the list.
    const Sessao s = equipas("1\n" + caso.escolha + "0\n0\n");
    SCOPED_TRACE(caso.escolha);
    EXPECT_FALSE(s.fim_entrada);
    // The dialog runs between the team's menu and the menu drawn again after it.
    const std::size_t menu = s.saida.find(kMenuEquipa);
    // Starting one character past the first match finds the second drawing of the menu.
    const std::size_t de_novo = s.saida.find(kMenuEquipa, menu + 1);
    ASSERT_NE(de_novo, std::string::npos);
    const std::size_t dialogo = s.saida.find(caso.marca, menu);
    // A mark that is not found gives npos, the largest size_t, so this comparison also fails when
    // the dialog never opened.
    EXPECT_LT(dialogo, de_novo);
    EXPECT_EQ(conta(s.saida, kMenuEquipa), 2);
  }
}

}  // namespace
