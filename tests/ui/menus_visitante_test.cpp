// The visitor's tour, the matchday consultation and the player search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "apoio/menus_teste.h"
#include "model/volei.h"

namespace {

// The same twelve line ends that espacos() prints to clear the screen; the exact comparisons below
// fail if one changes without the other.
const std::string kLimpa(12, '\n');

// ---------------------------------------------------------------------------
// Player search
// ---------------------------------------------------------------------------

// Two teams that both have a player named "Ana Silva".
Campeonato ligaComHomonimos() {
  // Indexes 0 and 2 are Clube 01 and Clube 03, which leaves a team without the name between them.
  // Number and position differ (7 Libero, 11 Oposto) so that the two sheets can be told apart.
  std::vector<Equipa> liga = ligaExemplo(3);
  std::vector<int> pontos(kJornadasPorJogador, 0);
  // Two matchdays that are not adjacent, 5 + 7, give the 12 points expected on both sheets: the
  // sheet has to add up the season and not show a single matchday.
  pontos[0] = 5;
  pontos[3] = 7;
  for (int t : {0, 2}) {
    // The squad is changed in this local vector, and setJogadores puts it back in the team.
    std::vector<Jogador> plantel = liga[t].getJogadores();
    plantel.emplace_back(t == 0 ? 7 : 11, "Ana Silva", t == 0 ? "Libero" : "Oposto", pontos);
    liga[t].setJogadores(plantel);
  }
  return Campeonato("2009/2010", liga, {});
}

const std::string kPergunta = "\nInsira o nome completo do jogador a pesquisar(0 -> Sair): ";

TEST(PesquisaJogador, ZeroSaiLogo) {
  PastaTemporaria pasta;  // no banner file
  Campeonato c = ligaComHomonimos();
  // The search expects the line end left behind by the menu option that opened it. The input
  // starts with one to stand for that; the 0 is the answer.
  const Sessao s = corre("\n0\n", [&] { c.pesquisaJogador(); });
  EXPECT_FALSE(s.fim_entrada);
  // An exact comparison is possible because leTextos prints nothing when the text file does not
  // exist.
  EXPECT_EQ(s.saida, kLimpa + kPergunta);
}

TEST(PesquisaJogador, SoONomeExactoEncontra) {
  struct Caso {
    std::string linha;
    int encontrados;
  };
  // Names match whole and exactly: a change of case, a part of the name, or a space added before,
  // after or inside finds nobody. The empty line and " 0" are searched as names too; only a plain
  // 0 leaves.
  const Caso casos[] = {
      {"Ana Silva", 2}, {"Clube 02 J1", 1}, {"ana silva", 0},  {"", 0},           {" 0", 0},
      {"Ana", 0},       {"Ana Silva ", 0},  {" Ana Silva", 0}, {"Ana  Silva", 0},
  };
  PastaTemporaria pasta;
  for (const Caso& caso : casos) {
    Campeonato c = ligaComHomonimos();
    // One Enter for every pause after a player found, then leave.
    std::string entrada = "\n" + caso.linha + "\n" + std::string(caso.encontrados, '\n') + "0\n";
    const Sessao s = corre(entrada, [&] { c.pesquisaJogador(); });
    SCOPED_TRACE("[" + caso.linha + "]");
    EXPECT_FALSE(s.fim_entrada);
    EXPECT_EQ(conta(s.saida, "\nNome: "), caso.encontrados);
    EXPECT_EQ(conta(s.saida, "\nPrima 'enter' para continuar..."), caso.encontrados);
    EXPECT_EQ(conta(s.saida, "Jogador inexistente!\n"), caso.encontrados == 0 ? 1 : 0);
    // Asked once for the name and once more for the 0 that leaves, whether or not a player was
    // found.
    EXPECT_EQ(conta(s.saida, kPergunta), 2);
  }
}

TEST(PesquisaJogador, MostraCadaJogadorComAEquipaEOsPontosDaEpoca) {
  PastaTemporaria pasta;  // no banner file
  Campeonato c = ligaComHomonimos();
  // After the name come two empty lines, one for the pause after each sheet. The players appear in
  // the order of the teams in the league.
  const std::string saida = saidaDe("\nAna Silva\n\n\n0\n", [&] { c.pesquisaJogador(); });
  EXPECT_EQ(saida, kLimpa + kPergunta +
                       "\nNome: Ana Silva\nEquipa: Clube 01\nPosicao: Libero\nNumero: 7\n"
                       "Pontos: 12\n\nPrima 'enter' para continuar..." +
                       "\nNome: Ana Silva\nEquipa: Clube 03\nPosicao: Oposto\nNumero: 11\n"
                       "Pontos: 12\n\nPrima 'enter' para continuar..." +
                       "\n\n" + kPergunta);
}

TEST(PesquisaJogador, NaoEncontradoPerguntaDeNovoSemLimparOEcra) {
  PastaTemporaria pasta;  // no banner file
  Campeonato c = ligaComHomonimos();
  const std::string saida = saidaDe("\nNinguem\n0\n", [&] { c.pesquisaJogador(); });
  // The question returns after two blank lines and without a second kLimpa, so the refusal stays
  // on the screen.
  EXPECT_EQ(saida, kLimpa + kPergunta + "Jogador inexistente!\n\n\n" + kPergunta);
}

// ---------------------------------------------------------------------------
// Matchday consultation
// ---------------------------------------------------------------------------

TEST(ConsultaJogos, SemJornadasSoAceitaZero) {
  PastaTemporaria pasta;
  // With no matchdays the range in the question reads "1 - 0", which no number satisfies: 1 is
  // refused and only 0 gets out.
  Campeonato c = campeonatoComJornadas(0);
  const Sessao s = corre("1\n0\n", [&] { c.consultaJogos(); });
  const std::string pergunta = "\n\nIndique que jornada(1 - 0) pretende consultar (0 - Sair): ";
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_EQ(s.saida, pergunta + "Numero invalido!\n" + pergunta);
}

TEST(ConsultaJogos, ForaDoIntervaloRecusadoEAUltimaJornadaAbre) {
  PastaTemporaria pasta;
  Campeonato c = campeonatoComJornadas(22);
  // 23, -1 and x are refused, 22 opens the last matchday, one 0 leaves it and the other leaves the
  // question. That makes five questions: three refused, one accepted and the one answered by the
  // last 0.
  const Sessao s = corre("23\n-1\nx\n22\n0\n0\n", [&] { c.consultaJogos(); });
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_EQ(conta(s.saida, "Numero invalido!\n"), 3);
  EXPECT_EQ(conta(s.saida, "Indique que jornada(1 - 22) pretende consultar (0 - Sair): "), 5);
  EXPECT_NE(s.saida.find("Jornada 22\n"), std::string::npos);
  // Guards against opening the neighbouring matchday by an index that is off by one.
  EXPECT_EQ(s.saida.find("Jornada 21\n"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Visitor's tour
// ---------------------------------------------------------------------------

const std::string kMenuVisitante =
    "\n1 - Ver Equipas\n2 - Pesquisar Jogador\n3 - Ver Campeonato\n"
    "0 - Voltar para o menu principal\nDeseja: ";

// Drives the whole tour through one call, with a banner for every screen so that the output shows
// which one opened. Each test gets a new folder and a league with one matchday; tests that need
// another league assign it to c before calling visita.
class ApenasConsulta : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta.escreve("textos.txt",
                  textosComBanners({"VISITANTE", "EQUIPAS", "CAMPEONATO", "PESQUISA_JOGADORES",
                                    "ESTATISTICAS", "TABELA_RESULTADOS"}));
  }
  Sessao visita(const std::string& entrada) {
    return corre(entrada, [&] { c.apenasConsulta(); });
  }

  // Declared before c, so it is built first and destroyed last.
  PastaTemporaria pasta;
  Campeonato c = campeonatoComJornadas(1);
};

TEST_F(ApenasConsulta, ZeroVoltaEOpcaoForaDoMenuPerguntaDeNovo) {
  const Sessao s = visita("4\nx\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  // A refusal repeats only "Deseja: ", not the banner or the list of options.
  EXPECT_EQ(s.saida, kLimpa + "BANNER VISITANTE\n" + kMenuVisitante +
                         "Opcao invalida!\nDeseja: Opcao invalida!\nDeseja: ");
}

TEST_F(ApenasConsulta, SemEquipasSoAceitaZeroNaLista) {
  c = Campeonato();
  // Option 1 opens the team list, the second 1 is refused because there is no team to choose, and
  // the zeros leave the list and the tour. The menu is therefore shown twice.
  const Sessao s = visita("1\n1\n0\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_NE(s.saida.find(kLimpa + "BANNER EQUIPAS\n\nEquipa a pesquisar(0 - Voltar): "
                                  "Opcao invalida!\n\nEquipa a pesquisar(0 - Voltar): "),
            std::string::npos);
  EXPECT_EQ(conta(s.saida, kMenuVisitante), 2);
}

TEST_F(ApenasConsulta, FolhaDaEquipaSeguidaDaListaSemPausa) {
  const Sessao s = visita("1\n2\n0\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  const std::size_t folha = s.saida.find("Nome: Clube 02\n");
  ASSERT_NE(folha, std::string::npos);
  // The search starts at the sheet, so it can only match the list printed after it and not the one
  // the team was chosen from.
  EXPECT_NE(s.saida.find("BANNER EQUIPAS\n1 - Clube 01\n", folha), std::string::npos);
  EXPECT_EQ(s.saida.find("Prima 'enter'"), std::string::npos);
}

TEST_F(ApenasConsulta, AsEquipasAparecemPelaClassificacaoDosResultados) {
  // Clube 02 won the only game away: it leads although it comes second in the list.
  const std::vector<Equipa> liga = ligaExemplo(12);
  // 20-25 in all three sets gives the away side, Clube 02, a 3-0 win. Clubs without games follow
  // the loser here, so Clube 03 comes third.
  c = Campeonato(
      "2009/2010", liga,
      {Jornada(1, "NoDate", {jogoComSets(liga[0], liga[1], {{20, 25}, {20, 25}, {20, 25}})})});
  const Sessao s = visita("1\n0\n0\n");
  EXPECT_NE(s.saida.find("BANNER EQUIPAS\n1 - Clube 02\n2 - Clube 01\n3 - Clube 03\n"),
            std::string::npos);
}

TEST_F(ApenasConsulta, PesquisaDeJogadorVoltaAoMenu) {
  const Sessao s = visita("2\n0\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  // The search ends on its question; kLimpa and the visitor's banner must come straight after it,
  // with no pause.
  EXPECT_NE(s.saida.find("BANNER PESQUISA_JOGADORES\n" + kPergunta + kLimpa + "BANNER VISITANTE"),
            std::string::npos);
}

TEST_F(ApenasConsulta, MenuDoCampeonatoLevaACadaEcra) {
  struct Caso {
    std::string escolha;  // option and whatever the screen needs to return
    std::string marca;
  };
  // Options 1 and 3 open screens left with 0, while 2 and 4 wait for an Enter. In the last three
  // the marker starts with "Deseja: ", which shows that the message comes right after the prompt
  // with no screen in between.
  const Caso casos[] = {
      {"1\n0\n", "Indique que jornada(1 - 1) pretende consultar (0 - Sair): "},
      {"2\n\n", "|Pos|  Equipa            | J  | V  | D  | SG | SP | Dif | Pts |\n"},
      {"3\n0\n", "BANNER ESTATISTICAS\n"},
      {"4\n\n", "BANNER TABELA_RESULTADOS\n"},
      {"5\n", "Deseja: Os playoff ainda nao foram definidos\n"},
      {"6\n", "Deseja: Os playout ainda nao foram definidos\n"},
      {"7\n", "Deseja: Opcao invalida!\nDeseja: "},
  };
  const std::string menu =
      "BANNER CAMPEONATO\n1 - Consulta Resultados\n2 - Ver Classificacao Geral\n3 - Estatisticas\n"
      "4 - Tabela dos Resultados\n5 - Playoff\n6 - Playout\n0 - Sair\nDeseja: ";
  for (const Caso& caso : casos) {
    c = campeonatoComJornadas(1);
    // The 3 enters the championship menu; the two zeros leave that menu and then the tour.
    const Sessao s = visita("3\n" + caso.escolha + "0\n0\n");
    SCOPED_TRACE(caso.escolha);
    EXPECT_FALSE(s.fim_entrada);
    EXPECT_NE(s.saida.find(menu), std::string::npos);
    EXPECT_NE(s.saida.find(caso.marca), std::string::npos);
  }
}

}  // namespace
