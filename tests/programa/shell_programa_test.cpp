// The shell of the built program: first menu, login, season prompts, the
// administrator's menu and its exit, and the end of standard input.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"
#include "apoio/programa_teste.h"

namespace {

// Runs the built program once or more per test in a fresh working folder, with the typed lines
// prepared beforehand, and judges it by its exit, its screen text and the files it leaves. The
// tests share just the prompt texts below and the two small helpers; a folder belongs to one test,
// or to one table row. A script has to answer the prompts in the order they appear, so a new or
// reordered prompt shifts the meaning of what follows. Where writing matters, the folder is
// photographed before and after the run and the two pictures must match.
constexpr const char* kPrimeiroMenu = "Seleccione a opcao desejada: ";
constexpr const char* kPromptEpoca = "1 - Continuar a corrente epoca\n";
constexpr const char* kLoginFalhado = "Nome de utilizador/password invalido! \n";

OpcoesExecucao opcoes() {
  OpcoesExecucao o;
  o.limite_segundos = 60;
  return o;
}

// entrada is the whole input of the run, fixed before the program starts, so a script cannot react
// to what is on screen.
ResultadoExecucao corre(const PastaTrabalho& pasta, const std::string& entrada) {
  return correVolei(pasta, entrada, opcoes());
}

TEST(ProgramaPrimeiroMenu, OpcoesDeSaidaEInvalidas) {
  struct Caso {
    const char* palavra;
    bool sai;
  };
  // "00" counts as zero and leaves, while "-0" and "0a" are refused: a choice is accepted by how
  // it is written, not just by the number a lenient parser could draw from it.
  const Caso casos[] = {{"0", true},   {"00", true}, {"-0", false},
                        {"0a", false}, {"3", false}, {"x", false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.palavra);
    PastaTrabalho pasta;
    preparaEpocaPequena(pasta);
    // The first line answers the start-up pause. The last "0" is there for the refused words,
    // which bring the menu back; after "0" or "00" the program has already ended and that line
    // goes unused.
    const ResultadoExecucao r = corre(pasta, std::string("\n") + caso.palavra + "\n0\n");
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    if (caso.sai) {
      EXPECT_EQ(::conta(r.saida, kPrimeiroMenu), 1);
      EXPECT_EQ(r.saida.find("Opcao invalida!"), std::string::npos);
    } else {
      // Refused, then the whole first menu again, banner included.
      EXPECT_NE(r.saida.find(std::string(kPrimeiroMenu) + "Opcao invalida!\n"), std::string::npos);
      EXPECT_EQ(::conta(r.saida, "==MENU_INICIAL=="), 2);
    }
  }
}

TEST(ProgramaPrimeiroMenu, ArranqueComOBannerEAPausa) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  const ResultadoExecucao r = corre(pasta, "\n0\n");
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  // rfind with position 0 can match just at the very start, so this also proves that nothing is
  // printed before the banner.
  EXPECT_EQ(r.saida.rfind("==BOLA==\n\n\n\nPrima 'enter' para continuar...", 0), 0u) << r.saida;
  EXPECT_NE(r.saida.find("==MENU_INICIAL==\n\n\n\n1 - Entrar como visitante\n2 - Entrar como "
                         "administrador\n0 - Sair\nSeleccione a opcao desejada: "),
            std::string::npos);
  EXPECT_EQ(r.saida.find("Ficheiro nao encontrado"), std::string::npos);
}

TEST(ProgramaLogin, Caminhos) {
  struct Caso {
    const char* descricao;
    std::string users;  // content of users.txt; "-" for no file
    std::string nome, password;
    bool entra;
  };
  // The rows with no file include an empty name with an empty password, because a missing account
  // must not compare equal to blank input. The rows with a trailing space pin down that typed text
  // is compared untrimmed.
  const std::vector<Caso> casos = {
      {"conta certa", "", "admin", "segredo", true},
      {"password errada", "", "admin", "errada", false},
      {"nome com espaco no fim", "", "admin ", "segredo", false},
      {"password com espaco no fim", "", "admin", "segredo ", false},
      {"maiusculas contam", "", "Admin", "segredo", false},
      {"nome e password com espacos", "|o chefe|uma frase longa|", "o chefe", "uma frase longa",
       true},
      {"password em claro no ficheiro", "|admin|segredo|", "admin", "segredo", true},
      {"sem o | final", "|admin|segredo", "admin", "segredo", true},
      {"sem users.txt, tudo vazio", "-", "", "", false},
      {"sem users.txt", "-", "admin", "segredo", false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    PastaTrabalho pasta;
    preparaEpocaPequena(pasta);
    // Three ways to set the account: "-" deletes the file, an empty string keeps what
    // preparaEpocaPequena left, and other text replaces it. The snapshot comes afterwards, so this
    // setup is not taken for a change made by the program.
    if (caso.users == "-")
      removeTudo(pasta.em("users.txt"));
    else if (!caso.users.empty())
      pasta.escreve("users.txt", caso.users);
    const Fotografia antes = fotografa(pasta.caminho());
    // On success the season prompt's "0" goes back to the first menu.
    const std::string depois = caso.entra ? "0\n0\n" : "0\n";
    const ResultadoExecucao r = corre(pasta, teclasLogin(caso.nome, caso.password) + depois);
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    EXPECT_NE(r.saida.find("==LOGIN==\nNome de utilizador: Password: "), std::string::npos);
    // Comparing the two booleans checks both directions at once: the season prompt must appear on
    // success and must be absent on failure. The next line does the same for the refusal,
    // inverted.
    EXPECT_EQ(r.saida.find(kPromptEpoca) != std::string::npos, caso.entra) << r.saida;
    EXPECT_EQ(r.saida.find(kLoginFalhado) != std::string::npos, !caso.entra);
    // Two in both outcomes: a refused login falls back to the first menu by itself, and an
    // accepted one returns there through the "0" at the season prompt.
    EXPECT_EQ(::conta(r.saida, "==MENU_INICIAL=="), 2);
    // Searching for an empty string succeeds at position 0, so without this guard the row with the
    // empty password would fail although nothing was echoed.
    if (!caso.password.empty()) {
      EXPECT_EQ(r.saida.find(caso.password), std::string::npos);
    }
    EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");  // a login writes nothing
  }
}

TEST(ProgramaEpoca, VoltarEsqueceOLogin) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  // "3" is refused and asked again; "0" goes back; "1" at the first menu is
  // then the visitor, never the administrator.
  const ResultadoExecucao r = corre(pasta, teclasLogin() + "3\n0\n1\n0\n0\n");
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_NE(r.saida.find("\n\n1 - Continuar a corrente epoca\n2 - Comecar nova epoca\n0 - "
                         "Voltar\nDeseja: Opcao invalida!\nDeseja: "),
            std::string::npos);
  // A refused answer repeats the short "Deseja: " and not the list of options, hence one
  // occurrence although the script answers this prompt twice.
  EXPECT_EQ(::conta(r.saida, kPromptEpoca), 1);
  EXPECT_NE(r.saida.find("==VISITANTE=="), std::string::npos);
  EXPECT_EQ(r.saida.find("==UTILIZADOR=="), std::string::npos);
}

TEST(ProgramaEpoca, NovaEpocaSoGravadaComGravar) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta, true);
  ASSERT_TRUE(corre(pasta, "\n0\n").terminouBem());  // the first start builds the brackets
  // Taken after that first start, so the files it creates belong to the baseline and are not
  // blamed on the new season.
  const Fotografia antes = fotografa(pasta.caminho());

  // "0" is no choice at the new-season prompt; "1" takes the real fixture list.
  const ResultadoExecucao r = corre(pasta, teclasLogin() + "2\n0\n1\n" + teclasSai());
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_NE(r.saida.find("\n\n1 - Jornadas reais 2009/2010\n2 - Jornadas geradas "
                         "aleatoriamente\nPretende: Opcao invalida!\nPretende: "),
            std::string::npos);
  EXPECT_NE(r.saida.find("==UTILIZADOR==\nEpoca 2009/2010\n\n1 - Gerir Equipas\n"),
            std::string::npos);
  // The new season was chosen and its menu shown, but the script leaves without saving, so the old
  // season must still be on disk unchanged.
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
}

TEST(ProgramaMenuAdministrador, MenuOpcaoInvalidaEConfirmacao) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  const Fotografia antes = fotografa(pasta.caminho());
  // "6" is refused; at the confirmation only "s" and "n" count; "n" redraws
  // the menu; the empty line is skipped while a word is awaited.
  const ResultadoExecucao r = corre(pasta, teclasLogin() + "1\n6\n0\nS\nN\nsim\n\nn\n0\ns\n0\n");
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_NE(r.saida.find("Epoca 2009/2010\n\n1 - Gerir Equipas\n2 - Pesquisar Jogador\n3 - Gerir "
                         "Campeonato\n4 - Gravar\n5 - Alterar dados pessoais\n0 - Voltar para o "
                         "menu principal\nDeseja: Opcao invalida!\nDeseja: "),
            std::string::npos);
  const std::string pergunta = "Tem a certeza que pretende sair?(s/n): ";
  // "S", "N" and "sim" give three refusals in a row, each printed right behind its question. The
  // fourth question is followed by a bare line break: the empty line added no refusal and "n" was
  // accepted.
  const std::string recusa = pergunta + std::string("Opcao invalida!\n");
  EXPECT_NE(r.saida.find(recusa + recusa + recusa + pergunta + "\n"), std::string::npos);
  // Once after the season prompt and once after "n"; the refused "6" repeats the prompt without
  // redrawing the menu.
  EXPECT_EQ(::conta(r.saida, "==UTILIZADOR=="), 2);
  EXPECT_EQ(::conta(r.saida, "==MENU_INICIAL=="), 2);
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");  // leaving saves nothing
}

TEST(ProgramaFimDaEntrada, TerminaLogoSemGravar) {
  const std::string admin = teclasLogin() + "1\n";
  struct Caso {
    const char* onde;
    std::string entrada;
  };
  // Each script stops at a different waiting point. Some stop halfway through an edit: the
  // unfinished result has one 25-20 set, short of the three sets that win a match.
  const std::vector<Caso> casos = {
      {"pausa do arranque", ""},
      {"primeiro menu", "\n"},
      {"nome de utilizador", "\n2\n"},
      {"password", "\n2\nadmin\n"},
      {"escolha da epoca", teclasLogin()},
      {"nova epoca", teclasLogin() + "2\n"},
      {"menu do administrador", admin},
      {"confirmacao", admin + "0\n"},
      {"alteracao de dados, depois de mudar o nome", admin + "5\n1\noutro nome\n"},
      {"equipa editada", admin + "1\n1\n2\nNovo Jogador\n"},
      {"resultado por acabar", admin + "3\n2\n1\n1\n1\n25\n20\n"},
      {"visitante", "\n1\n"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.onde);
    PastaTrabalho pasta;
    preparaEpocaPequena(pasta);
    const Fotografia antes = fotografa(pasta.caminho());
    const ResultadoExecucao r = corre(pasta, caso.entrada);
    EXPECT_TRUE(r.terminouBem()) << r.resumo();
    EXPECT_LT(r.saida.size(), 20000u);  // no prompt repeated on a closed input
    // Several scripts have already changed a name, a squad or a score in memory by the time the
    // input ends; closing the input must not count as a request to save.
    EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
  }
}

TEST(ProgramaDadosReais, PrimeiroEcraSemErros) {
  PastaTrabalho pasta;
  // The shipped season may be absent from a checkout, in which case the test is skipped instead of
  // failing.
  if (!preparaDadosReais(pasta, VOLEI_RAIZ)) GTEST_SKIP() << "data/ ainda sem a epoca real";
  escreveConta(pasta, "admin", "segredo");
  const Fotografia antes = fotografa(pasta.caminho());
  const ResultadoExecucao r = corre(pasta, "\n" + std::string("0\n"));
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_EQ(r.saida.find("Ficheiro nao encontrado"), std::string::npos) << r.saida;
  // The shortened word matches both "invalida" and "invalido", so it covers refused options as
  // well as a refused login.
  EXPECT_EQ(r.saida.find("invalid"), std::string::npos);
  EXPECT_NE(r.saida.find(kPrimeiroMenu), std::string::npos);
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
}

}  // namespace
