// The playoff and playout menus: the behaviour both share runs once per side,
// and the few points where they differ are checked side by side.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

// A league whose playoff quarter-finals (4 games) and playout first round
// (2 games) exist and are not played yet.
Campeonato comEliminatorias() {
  // The clubs come in list order, so index 0 is Clube 01. The loop pairs the first eight from the
  // outside in: i = 0 gives Clube 01 against Clube 08, i = 3 gives Clube 04 against Clube 05. The
  // playout takes the last four the same way, starting with Clube 09 against Clube 12. The
  // primeiro_jogo texts in kLados depend on this pairing.
  const std::vector<Equipa> liga = ligaExemplo(12);
  Campeonato c("2009/2010", liga, {});
  std::vector<Jogo> quartos;
  for (int i = 0; i < 4; ++i) quartos.push_back(jogoPorJogar(liga[i], liga[7 - i]));
  c.setPlayoff({Playoff(0, "NoDate", quartos)});
  c.setPlayout(
      {Playout(0, "NoDate", {jogoPorJogar(liga[8], liga[11]), jogoPorJogar(liga[9], liga[10])})});
  return c;
}

// One side of the knockout phase as the tests drive it.
struct Lado {
  // Goes into the expected "ainda nao foram definidos" text and becomes the test name suffix, so
  // it must be the word the menu prints and also a valid GoogleTest name.
  const char* nome;
  void (Campeonato::*admin)();
  void (Campeonato::*visitante)();
  void (Campeonato::*consulta)();
  // Returns the round by value: a test has to call it again after driving a menu to see what was
  // edited.
  Jornada (*primeiraRonda)(const Campeonato&);
  const char* primeiro_jogo;  // first line of the first round's game list
  int jogos;                  // games in the first round
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const Lado& lado, std::ostream* os) { *os << lado.nome; }

// The two getters return different round types; converting both to Jornada lets one function
// pointer serve either side. at(0) throws if the side has no round.
Jornada playoff0(const Campeonato& c) { return c.getPlayoff().at(0); }
Jornada playout0(const Campeonato& c) { return c.getPlayout().at(0); }

const Lado kLados[] = {
    {"playoff", &Campeonato::menuPlayoff, &Campeonato::menuPlayoffVis,
     &Campeonato::consultaJogosPlayoff, playoff0, "1 - Clube 01 - Clube 08\n", 4},
    {"playout", &Campeonato::menuPlayout, &Campeonato::menuPlayoutVis,
     &Campeonato::consultaJogosPlayout, playout0, "1 - Clube 09 - Clube 12\n", 2},
};

// Administrator's menu: edit game 1 of round 1 with opcao (its answers
// included), then leave every prompt with 0.
std::string editaPrimeiroJogo(const std::string& opcao) {
  // The answers before opcao are: edit, edit games, round 1, game 1. The zeros after it leave the
  // game list, the round prompt, the edit submenu and the menu. When opcao is itself "0\n", the
  // game menu goes straight back to the round prompt and one zero stays unread.
  return "2\n1\n1\n1\n" + opcao + "0\n0\n0\n0\n";
}

// The number of line ends right before the first occurrence of marca.
int linhasAntes(const std::string& saida, const std::string& marca) {
  // A missing marca gives -1 and not 0, because 0 is a valid expectation (the playoff sheet). For
  // "ab\n\nLocal: " the marker is at 4 and the result is 2; the pos > 0 test keeps the loop inside
  // the string when only line ends come before it.
  std::size_t pos = saida.find(marca);
  if (pos == std::string::npos) return -1;
  int n = 0;
  while (pos > 0 && saida[--pos] == '\n') ++n;
  return n;
}

// Runs each test once per entry of kLados, with GetParam() choosing the menus. GoogleTest builds a
// new fixture for every test, but edits stay in c within one test, so tests that loop over cases
// assign a new league to c first.
class MenusEliminatorias : public ::testing::TestWithParam<Lado> {
 protected:
  Sessao admin(const std::string& entrada) {
    return corre(entrada, [&] { (c.*GetParam().admin)(); });
  }
  Jogo primeiroJogo() const { return GetParam().primeiraRonda(c).getJogos().at(0); }

  Campeonato c = comEliminatorias();
};

TEST_P(MenusEliminatorias, SemRondasOsQuatroEcrasAvisamEVoltamSemLer) {
  const std::string aviso = std::string("Os ") + GetParam().nome + " ainda nao foram definidos\n";
  // The input is empty, so any read would run out of it: fim_entrada staying false shows that the
  // menu warns and returns without asking anything. Two menus on two sides make the four screens
  // of the test name.
  for (auto menu : {GetParam().admin, GetParam().visitante}) {
    Campeonato vazio;
    const Sessao s = corre("", [&] { (vazio.*menu)(); });
    EXPECT_EQ(s.saida, aviso);
    EXPECT_FALSE(s.fim_entrada);
  }
}

TEST_P(MenusEliminatorias, ComUmaRondaOsPedidosDeRondaSoAceitam0e1) {
  const std::string disponiveis = "(1 jornada(s) disponiveis) ";
  struct Caso {
    const char* pedido;
    std::string entrada;
  };
  // In each entry the first one or two answers reach the round prompt, then 2, -1 and x are
  // refused there and 1 is accepted. The rest backs out: a 0 at the game list (or the date "d" in
  // the last entry), a 0 at the repeated round prompt, then a 0 for each menu still open.
  const Caso casos[] = {
      {"que pretende consultar(0 - voltar): ", "1\n2\n-1\nx\n1\n0\n0\n0\n"},
      {"que pretende editar(0 - voltar): ", "2\n1\n2\n-1\nx\n1\n0\n0\n0\n0\n"},
      {"para alterar a data(0 - voltar): ", "2\n2\n2\n-1\nx\n1\nd\n0\n0\n0\n"},
  };
  for (const Caso& caso : casos) {
    // A new league per case, since the last case stores "d" as the date of the round.
    Campeonato local = comEliminatorias();
    const Sessao s = corre(caso.entrada, [&] { (local.*GetParam().admin)(); });
    SCOPED_TRACE(caso.pedido);
    EXPECT_FALSE(s.fim_entrada);
    EXPECT_EQ(conta(s.saida, "Opcao invalida!\n"), 3);
    // Three refusals, the accepted 1, and the prompt once more after it.
    EXPECT_EQ(conta(s.saida, disponiveis + caso.pedido), 5);
  }
}

TEST_P(MenusEliminatorias, NumeroDeJogoForaDaRondaERecusado) {
  // The first number past the last game: 5 in the playoff, 3 in the playout.
  const std::string fora = std::to_string(GetParam().jogos + 1);
  const Sessao consulta = admin("1\n1\n" + fora + "\nx\n0\n0\n0\n");
  const Sessao edicao = admin("2\n1\n1\n" + fora + "\n0\n0\n0\n0\n");
  // The searched text joins the end of the prompt to the refusal, so a count of 2 shows that the
  // question was repeated before the second bad answer and that both refusals came from the game
  // prompt and not from a menu.
  EXPECT_EQ(conta(consulta.saida, "visualizar(0 - voltar): Opcao invalida!\n"), 2);
  EXPECT_EQ(conta(edicao.saida, "editar(0 - voltar): Opcao invalida!\n"), 1);
  EXPECT_EQ(conta(edicao.saida, "1 - Editar Resultado"), 0);
}

TEST_P(MenusEliminatorias, UmEnterDepoisDaFolhaVoltaALista) {
  // The line end after the third 1 only finishes that answer; the empty line after it is the
  // single Enter that the pause needs. The zeros then leave the list, the round prompt and the
  // menu.
  const Sessao s = admin("1\n1\n1\n\n0\n0\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_NE(
      s.saida.find("Prima 'enter' para continuar...\n\n" + std::string(GetParam().primeiro_jogo)),
      std::string::npos);
}

TEST_P(MenusEliminatorias, ZeroNoMenuDoJogoVoltaAoPedidoDeRonda) {
  const Sessao s = admin(editaPrimeiroJogo("0\n"));
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_NE(s.saida.find("0 - Sair\nDeseja: \n\nIntroduza o numero da jornada(1 jornada(s) "
                         "disponiveis) que pretende editar(0 - voltar): "),
            std::string::npos);
}

TEST_P(MenusEliminatorias, DepoisDeUmaEdicaoMostraDeNovoOsJogosDaMesmaRonda) {
  const Sessao s = admin("2\n1\n1\n1\n4\n300\n0\n0\n0\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  // The game list has to follow the spectators answer directly: a round prompt or a menu in
  // between would break the match.
  EXPECT_NE(s.saida.find("espectadores: \n\n" + std::string(GetParam().primeiro_jogo)),
            std::string::npos);
  EXPECT_EQ(primeiroJogo().getEspectadores(), 300);
}

TEST_P(MenusEliminatorias, Espectadores) {
  struct Caso {
    std::string respostas;
    int recusas;
    int guardado;
  };
  // 0 is the lowest number accepted. A negative number, letters and a value too large for an int
  // are each refused once, and the answer after them is the one stored.
  const Caso casos[] = {
      {"0\n", 0, 0},
      {"-5\n12\n", 1, 12},
      {"abc\n40\n", 1, 40},
      {"99999999999\n7\n", 1, 7},
  };
  for (const Caso& caso : casos) {
    // Starts from an unedited game, so the value checked below cannot be left over from the
    // previous case.
    c = comEliminatorias();
    const Sessao s = admin(editaPrimeiroJogo("4\n" + caso.respostas));
    SCOPED_TRACE(caso.respostas);
    EXPECT_FALSE(s.fim_entrada);
    EXPECT_EQ(conta(s.saida, "Numero invalido!\n"), caso.recusas);
    EXPECT_EQ(primeiroJogo().getEspectadores(), caso.guardado);
  }
}

TEST_P(MenusEliminatorias, LocalEArbitroGuardamALinhaComoEscrita) {
  struct Caso {
    std::string respostas;  // after the option: the rest of the option's line, then answers
    int recusas;
    std::string guardado;
  };
  // Every entry starts with the line end that finishes the option. "\n\n" therefore answers with
  // an empty line, which is stored as it is. In the last entry both lines holding a | are refused
  // and the third is kept.
  const Caso casos[] = {
      {"\nPavilhao Novo do Norte\n", 0, "Pavilhao Novo do Norte"},
      {"\n\n", 0, ""},
      {"\nSala|B\n|\nSala B\n", 2, "Sala B"},
  };
  for (const char* opcao : {"2", "3"}) {
    for (const Caso& caso : casos) {
      c = comEliminatorias();
      // A copy taken before the edit, to show below that the field the option does not name keeps
      // its value.
      const Jogo antes = primeiroJogo();
      const Sessao s = admin(editaPrimeiroJogo(opcao + caso.respostas));
      SCOPED_TRACE(std::string(opcao) + ":" + caso.respostas);
      EXPECT_FALSE(s.fim_entrada);
      EXPECT_EQ(conta(s.saida, "Texto invalido!\n"), caso.recusas);
      const Jogo depois = primeiroJogo();
      // Option 2 writes what getInfo returns and option 3 the referee; swapping the two in a menu
      // would fail both checks of a branch.
      if (std::string(opcao) == "2") {
        EXPECT_EQ(depois.getInfo(), caso.guardado);
        EXPECT_EQ(depois.getArbitro(), antes.getArbitro());
      } else {
        EXPECT_EQ(depois.getArbitro(), caso.guardado);
        EXPECT_EQ(depois.getInfo(), antes.getInfo());
      }
    }
  }
}

TEST_P(MenusEliminatorias, ResultadoEntraNoJogoDaRonda) {
  // Points come in pairs, home side first: 25-20, 25-18 and 25-23 make it 3-0. No fourth set is
  // asked for, so the zeros added by editaPrimeiroJogo go to the menus and not to the score.
  const Sessao s = admin(editaPrimeiroJogo("1\n25\n20\n25\n18\n25\n23\n"));
  EXPECT_FALSE(s.fim_entrada);
  const Jogo jogo = primeiroJogo();
  EXPECT_EQ(jogo.getSetsCasa(), 3);
  EXPECT_EQ(jogo.getSetsFora(), 0);
  EXPECT_EQ(jogo.getPtsCasa(), (std::vector<int>{25, 25, 25}));
  // The other games of the round are untouched.
  EXPECT_EQ(GetParam().primeiraRonda(c).getJogos().at(1).getSetsCasa(), 0);
}

TEST_P(MenusEliminatorias, DataGuardadaComoEscrita) {
  struct Caso {
    std::string respostas;
    int recusas;
    std::string guardada;
  };
  // The date is free text: a day that does not exist and a plain word are both stored. Only the |
  // is refused, twice in the last entry, before 03/04/2010 is accepted.
  const Caso casos[] = {
      {"31/02/2010\n", 0, "31/02/2010"},
      {"amanha\n", 0, "amanha"},
      {"01|02\n|\n03/04/2010\n", 2, "03/04/2010"},
  };
  for (const Caso& caso : casos) {
    c = comEliminatorias();
    const Sessao s = admin("2\n2\n1\n" + caso.respostas + "0\n0\n0\n");
    SCOPED_TRACE(caso.respostas);
    EXPECT_FALSE(s.fim_entrada);
    // Matches the refusal together with the repeated question, so the count also proves that the
    // date is asked again each time.
    EXPECT_EQ(conta(s.saida, "Texto invalido!\n\nInsira nova data(dd/mm/aaaa): "), caso.recusas);
    EXPECT_EQ(GetParam().primeiraRonda(c).getData(), caso.guardada);
  }
}

TEST_P(MenusEliminatorias, MenuDoVisitanteSoConsultaEMostraATabela) {
  // The visitor's menu ends at 2, so the 3 that shows the table to the administrator is refused
  // here. Then 1 opens the consultation, and the zeros leave the round prompt and the menu.
  const Sessao s = corre("3\n1\n0\n0\n", [&] { (c.*GetParam().visitante)(); });
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_NE(s.saida.find("\n1 - Consulta Resultados\n2 - Ver tabela do torneio\n0 - Sair\n"
                         "Opcao: Opcao invalida!\nOpcao: "),
            std::string::npos);
  EXPECT_NE(s.saida.find("que pretende consultar(0 - voltar): "), std::string::npos);
  EXPECT_EQ(s.saida.find("Editar"), std::string::npos);
}

TEST_P(MenusEliminatorias, SubmenuDeEdicaoRecusaOpcoesForaDoMenu) {
  // 4 is refused by the main menu, 2 opens the edit submenu and 3 is refused there. Each refusal
  // is matched with the menu text before it, which tells the two apart.
  const Sessao s = admin("4\n2\n3\n0\n0\n");
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_NE(s.saida.find("0 - Sair\nOpcao: Opcao invalida!\nOpcao: "), std::string::npos);
  EXPECT_NE(s.saida.find("\n1 - Editar Jogos\n2 - Editar Data\n0 - Sair\nOpcao: Opcao invalida!\n"
                         "Opcao: "),
            std::string::npos);
}

// The generator puts the side's name in the test name in place of an index, as in
// Lados/MenusEliminatorias.Espectadores/playoff.
INSTANTIATE_TEST_SUITE_P(Lados, MenusEliminatorias, ::testing::ValuesIn(kLados),
                         [](const auto& info) { return std::string(info.param.nome); });

// Where the two sides differ, one line each.
TEST(MenusEliminatoriasDiferencas, PlayoffEPlayout) {
  PastaTemporaria pasta;
  // Each block has its own text, so a menu that printed the other side's banner or table would be
  // caught.
  pasta.escreve("textos.txt",
                "[PLAYOFF]\nBANNER DO PLAYOFF\n[/PLAYOFF]\n[PLAYOUT]\nBANNER DO PLAYOUT\n"
                "[/PLAYOUT]\n[TABELA_PLAYOFF]\nQUADRO DO PLAYOFF\n[/TABELA_PLAYOFF]\n"
                "[TABELA_PLAYOUT]\nQUADRO DO PLAYOUT\n[/TABELA_PLAYOUT]\n");
  struct Esperado {
    Lado lado;
    const char* banner;
    const char* nota;
    const char* quadro;
    // Line ends right before "Local: ", as linhasAntes counts them: none in the playoff, twelve in
    // the playout, the number espacos() prints.
    int linhas_antes_da_folha;
    const char* pergunta_espectadores;
    int linhas_antes_da_data;
  };
  // The two spectator questions differ in one byte. The escape \xfa ends where it should only
  // because the m after it is not a hexadecimal digit; a letter from a to f there would be taken
  // into the escape.
  const Esperado esperados[] = {
      {kLados[0], "BANNER DO PLAYOFF\n",
       "Nota: Para a criacao das fases posteriores do playoff, tera de gravar\n"
       "      o campeonato e reiniciar o programa\n\n",
       "QUADRO DO PLAYOFF\n", 0, "Insira o numero de espectadores: ", 13},
      {kLados[1], "BANNER DO PLAYOUT\n",
       "Nota: Para a criacao da final do playout, tera de gravar o campeonato\n"
       "      e reiniciar o programa\n\n",
       "QUADRO DO PLAYOUT\n", 12, "Insira o n\xfamero de espectadores: ", 14},
  };
  const std::string menu =
      "1 - Consultar Resultados\n2 - Editar Jogos\n3 - Ver tabela do torneio\n0 - Sair\n";
  for (const Esperado& e : esperados) {
    SCOPED_TRACE(e.lado.nome);
    Campeonato c = comEliminatorias();
    // Both helpers work on the same c by reference, so an edit made by one call is still there in
    // the next calls for that side.
    auto admin = [&](const std::string& entrada) {
      return saidaDe(entrada, [&] { (c.*e.lado.admin)(); });
    };
    auto visitante = [&](const std::string& entrada) {
      return saidaDe(entrada, [&] { (c.*e.lado.visitante)(); });
    };
    const std::string primeiro_ecra = admin("0\n");
    // Compares the whole first screen, so an extra or missing line end anywhere in it fails; the
    // visitor's screen is only searched for the banner.
    EXPECT_EQ(primeiro_ecra, std::string(12, '\n') + e.banner + e.nota + menu + "Opcao: ");
    EXPECT_NE(visitante("0\n").find(e.banner), std::string::npos);

    // The table is option 3 for the administrator and 2 for the visitor; the line ends after the
    // option get past the pause, and 0 leaves.
    EXPECT_NE(admin("3\n\n\n0\n").find(e.quadro), std::string::npos);
    EXPECT_NE(visitante("2\n\n\n0\n").find(e.quadro), std::string::npos);

    EXPECT_EQ(linhasAntes(admin("1\n1\n1\n\n0\n0\n0\n"), "Local: "), e.linhas_antes_da_folha);
    EXPECT_EQ(linhasAntes(visitante("1\n1\n1\n\n0\n0\n0\n"), "Local: "), e.linhas_antes_da_folha);
    // The consultation is called without its menu, so the input has neither the option that opens
    // it nor the last 0. The sheet must look the same by this way, through both menus and from the
    // edit menu.
    EXPECT_EQ(linhasAntes(saidaDe("1\n1\n\n0\n0\n", [&] { (c.*e.lado.consulta)(); }), "Local: "),
              e.linhas_antes_da_folha);
    EXPECT_EQ(linhasAntes(admin(editaPrimeiroJogo("0\n")), "Local: "), e.linhas_antes_da_folha);

    EXPECT_NE(admin(editaPrimeiroJogo("4\n5\n")).find(e.pergunta_espectadores), std::string::npos);
    EXPECT_EQ(linhasAntes(admin("2\n2\n0\n0\n0\n"), "Introduza o numero da jornada"),
              e.linhas_antes_da_data);
  }
}

}  // namespace
