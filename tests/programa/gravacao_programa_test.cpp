// "4 - Gravar" of the built program: what it writes, what a restart reads
// back, how a failed save is reported, and the new season's clean start.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"
#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"

namespace {

constexpr const char* kSucesso = "Gravacao concluida com sucesso!\n";
constexpr const char* kEpocaAlterada =
    "A epoca foi alterada por outro programa depois de a ler: nada foi gravado. Saia e volte a "
    "entrar para ver as alteracoes.\n";
constexpr const char* kPromptEpoca = "1 - Continuar a corrente epoca\n";

OpcoesExecucao opcoes(long long limite_ficheiro = -1) {
  OpcoesExecucao o;
  o.limite_segundos = 60;
  o.limite_ficheiro = limite_ficheiro;
  return o;
}

ResultadoExecucao corre(const PastaTrabalho& pasta, const std::string& entrada,
                        long long limite_ficheiro = -1) {
  return correVolei(pasta, entrada, opcoes(limite_ficheiro));
}

// From the administrator's menu: matchday 1, game 2 (Castelo Novo - Dunas SC)
// won 3-0 by the home team, back to the administrator's menu.
std::string teclasVitoriaCasteloNovo() {
  return "3\n2\n1\n" + teclasResultado(2, {{25, 20}, {25, 18}, {25, 22}}) + "0\n0\n0\n";
}

// A login attempt at the first menu; a successful one goes back from the
// season prompt.
std::string tentativa(const std::string& nome, const std::string& password, bool entra) {
  return "2\n" + nome + "\n" + password + "\n" + (entra ? "0\n" : "");
}

TEST(ProgramaGravar, ResultadoGravadoEVistoNaClassificacaoAoReiniciar) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  const ResultadoExecucao r =
      corre(pasta, teclasLogin() + "1\n" + teclasVitoriaCasteloNovo() + teclasGravaESai());
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_NE(r.saida.find(std::string("Deseja: ") + kSucesso), std::string::npos);
  EXPECT_NE(pasta.le("jornadas.txt").find("Castelo Novo|Dunas SC|3|0|25|20|25|18|25|22|0|0|0|0|"),
            std::string::npos);
  EXPECT_EQ(pasta.le("users.txt").find("segredo"), std::string::npos);

  // The visitor's league table after a restart: the winner, third in the
  // file, now heads it.
  const ResultadoExecucao depois = corre(pasta, "\n1\n3\n2\n\n\n0\n0\n0\n");
  ASSERT_TRUE(depois.terminouBem()) << depois.resumo();
  const auto tabela = depois.saida.find("==CLASSIFICACAO==");
  ASSERT_NE(tabela, std::string::npos) << depois.saida;
  const auto primeiro = depois.saida.find("Castelo Novo", tabela);
  for (const std::string& outra : equipasPequenas()) {
    if (outra == "Castelo Novo") continue;
    EXPECT_LT(primeiro, depois.saida.find(outra, tabela)) << outra;
  }
}

// Sends teclas and returns what the program printed until it showed fim.
std::string ecras(Processo& volei, const std::string& teclas, const std::string& fim) {
  const size_t desde = volei.saida().size();
  volei.envia(teclas);
  EXPECT_TRUE(volei.esperaPor(fim, 30, desde)) << volei.saida().substr(desde);
  return volei.saida().substr(desde, volei.saida().find(fim, desde) + fim.size() - desde);
}

TEST(ProgramaGravar, NenhumEcraMudaPorCausaDaGravacao) {
  // Matchday 1: the first game won 3-0 before 1000 spectators, the second
  // unplayed with 600 entered; a player with points for the top scorers.
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  std::vector<RondaLida> rondas = lerRondas(pasta.le("jornadas.txt"));
  JogoLido& jogado = rondas.at(0).jogos.at(0);
  jogado.sets_casa = 3;
  jogado.pares = cincoPares({{25, 20}, {25, 18}, {25, 22}});
  jogado.espectadores = 1000;
  rondas[0].jogos.at(1).espectadores = 600;
  pasta.escreve("jornadas.txt", textoRondas(rondas));
  std::vector<EquipaLida> equipas = lerEquipas(pasta.le("equipas.txt"));
  equipas.at(0).jogadores.at(0).pts.at(0) = 12;
  pasta.escreve("equipas.txt", textoEquipas(equipas));

  const std::string menu_inicial = "Seleccione a opcao desejada: ";
  const std::string menu_administrador =
      "5 - Alterar dados pessoais\n0 - Voltar para o menu principal\nDeseja: ";
  // Every championship screen: both game sheets of matchday 1, the table, the
  // three statistics screens, the results grid and both knockout menus.
  const std::string consulta = "1\n1\n\n2\n\n0\n0\n";
  const std::string estatisticas = "1\n\n2\n\n3\n\n0\n";
  const std::string visitante =
      "1\n3\n1\n" + consulta + "2\n\n3\n" + estatisticas + "4\n\n5\n6\n0\n0\n";
  const std::string administrador =
      "3\n1\n" + consulta + "3\n\n4\n" + estatisticas + "5\n\n6\n7\n0\n";

  Processo volei(VOLEI_BINARIO, pasta.caminho(), opcoes());
  ecras(volei, "\n", menu_inicial);
  const std::string visitante_antes = ecras(volei, visitante, menu_inicial);
  ecras(volei, "2\nadmin\nsegredo\n1\n", menu_administrador);
  const std::string administrador_antes = ecras(volei, administrador, menu_administrador);
  EXPECT_NE(ecras(volei, "4\n", menu_administrador).find(kSucesso), std::string::npos);
  const std::string administrador_depois = ecras(volei, administrador, menu_administrador);
  ecras(volei, "0\ns\n", menu_inicial);
  const std::string visitante_depois = ecras(volei, visitante, menu_inicial);
  ASSERT_TRUE(volei.termina().terminouBem());

  EXPECT_NE(administrador_antes.find("Media de espectadores/jogo: 1600\n"), std::string::npos)
      << administrador_antes;
  EXPECT_EQ(administrador_depois, administrador_antes);
  EXPECT_EQ(visitante_depois, visitante_antes);

  // The saved season reads back to the same figure.
  const ResultadoExecucao r = corre(pasta, "\n" + visitante + "0\n");
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_NE(r.saida.find("Media de espectadores/jogo: 1600\n"), std::string::npos);
}

TEST(ProgramaGravar, AlteracaoDeContaSoDuraSeGravada) {
  struct Caso {
    const char* descricao;
    std::string alteracao;  // keys of the account dialog, from its menu
    bool grava;
    std::vector<std::pair<std::string, std::string>> entram, falham;  // next logins
  };
  const std::vector<Caso> casos = {
      {"password gravada",
       "2\nsegredo\nnova senha\n",
       true,
       {{"admin", "nova senha"}},
       {{"admin", "segredo"}}},
      {"password nao gravada",
       "2\nsegredo\nnova senha\n",
       false,
       {{"admin", "segredo"}},
       {{"admin", "nova senha"}}},
      {"nome gravado", "1\nchefe\n", true, {{"chefe", "segredo"}}, {{"admin", "segredo"}}},
      {"nome nao gravado", "1\nchefe\n", false, {{"admin", "segredo"}}, {{"chefe", "segredo"}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    PastaTrabalho pasta;
    preparaEpocaPequena(pasta);
    const std::string users_antes = pasta.le("users.txt");
    // After leaving the administrator's menu the first menu reads users.txt
    // again: the next logins of the same run see the account as saved.
    std::string entrada = teclasLogin() + "1\n5\n" + caso.alteracao + "0\n";
    entrada += caso.grava ? "4\n0\ns\n" : "0\ns\n";
    for (const auto& [nome, password] : caso.falham) entrada += tentativa(nome, password, false);
    for (const auto& [nome, password] : caso.entram) entrada += tentativa(nome, password, true);
    const ResultadoExecucao r = corre(pasta, entrada + "0\n");
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    EXPECT_EQ(::conta(r.saida, "Nome de utilizador/password invalido! \n"),
              static_cast<int>(caso.falham.size()));
    EXPECT_EQ(::conta(r.saida, kPromptEpoca), 1 + static_cast<int>(caso.entram.size()));
    EXPECT_EQ(pasta.le("users.txt") == users_antes, !caso.grava);
  }
}

TEST(ProgramaGravar, PasswordEmClaroFicaEmHashSoParaODono) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  pasta.escreve("users.txt", "|admin|segredo|");
  ASSERT_TRUE(corre(pasta, teclasLogin() + "1\n" + teclasGravaESai()).terminouBem());
  const std::string users = pasta.le("users.txt");
  EXPECT_EQ(users.rfind("|admin|$y$", 0), 0u) << users;
  EXPECT_EQ(users.back(), '|');
  EXPECT_EQ(users.find("segredo"), std::string::npos);
  struct stat info;
  ASSERT_EQ(stat(pasta.em("users.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  const ResultadoExecucao r = corre(pasta, teclasLogin() + "0\n0\n");
  EXPECT_NE(r.saida.find(kPromptEpoca), std::string::npos);
}

TEST(ProgramaGravar, FalhaDitaEFicheirosAnterioresIntactos) {
  struct Caso {
    const char* descricao;
    std::vector<std::string> directorios;  // put in place of these files before the save
    std::string relatorio;
    bool eliminatorias = false;  // a complete season, whose brackets exist
  };
  // A season's file replaced behind the session's back is another program's
  // change: the save refuses it before writing anything, whatever else fails.
  const std::vector<Caso> casos = {
      {"users.txt", {"users.txt"}, "Erro ao gravar users.txt!\nGravacao falhou!\n"},
      {"jornadas.txt", {"jornadas.txt"}, kEpocaAlterada},
      {"equipas.txt e users.txt", {"equipas.txt", "users.txt"}, kEpocaAlterada},
      {"playout.txt", {"playout.txt"}, kEpocaAlterada, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    PastaTrabalho pasta;
    preparaEpocaPequena(pasta, caso.eliminatorias);
    if (caso.eliminatorias) {
      ASSERT_TRUE(corre(pasta, "\n0\n").terminouBem());
    }
    // The season is loaded (and, while it is under way, a result entered);
    // only then do the files become unwritable.
    Processo volei(VOLEI_BINARIO, pasta.caminho(), opcoes());
    volei.envia(teclasLogin() + "1\n");
    ASSERT_TRUE(volei.esperaPor("==UTILIZADOR==", 30));
    if (!caso.eliminatorias) {
      volei.envia(teclasVitoriaCasteloNovo());
      ASSERT_TRUE(volei.esperaPor("==UTILIZADOR==", 30, volei.saida().find("==UTILIZADOR==") + 1));
    }
    ASSERT_TRUE(volei.esperaPor("Deseja: ", 30, volei.saida().rfind("==UTILIZADOR==")));
    for (const std::string& nome : caso.directorios) {
      removeTudo(pasta.em(nome));
      std::filesystem::create_directory(pasta.em(nome));
    }
    const Fotografia antes = fotografa(pasta.caminho());
    volei.envia(teclasGravaESai());
    const ResultadoExecucao r = volei.termina();
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    EXPECT_NE(r.saida.find("Deseja: " + caso.relatorio), std::string::npos) << r.saida;
    EXPECT_EQ(r.saida.find(kSucesso), std::string::npos);
    // Nothing replaced (equipas.txt and users.txt included), no temporary left.
    EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
  }
}

TEST(ProgramaGravar, LimiteDeTamanhoFazFalharSemMatar) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  const Fotografia antes = fotografa(pasta.caminho());
  // The team file does not fit; the matchday file and the account do.
  const long long limite = static_cast<long long>(ficheiroEquipasPequeno().size()) - 1;
  ASSERT_GT(limite, 2 * static_cast<long long>(ficheiroJornadasPequeno().size()));
  const ResultadoExecucao r = corre(pasta, teclasLogin() + "1\n" + teclasGravaESai(), limite);
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_NE(r.saida.find("Deseja: Erro ao gravar equipas.txt!\nGravacao falhou!\n"),
            std::string::npos)
      << r.saida;
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
}

TEST(ProgramaNovaEpoca, ComecaLimpaEGravarApagaAsEliminatorias) {
  for (const char* jornadas : {"1", "2"}) {
    SCOPED_TRACE(std::string("jornadas ") + jornadas);
    PastaTrabalho pasta;
    preparaEpocaPequena(pasta, true);
    // The season is complete: the first start builds both brackets.
    ASSERT_TRUE(corre(pasta, "\n0\n").terminouBem());
    ASSERT_TRUE(pasta.existe("playoff.txt"));
    ASSERT_TRUE(pasta.existe("playout.txt"));

    // New season; the knockout menus know no rounds any more.
    const ResultadoExecucao r =
        corre(pasta, teclasLogin() + "2\n" + jornadas + "\n3\n6\n7\n0\n" + teclasGravaESai());
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    EXPECT_NE(r.saida.find("Os playoff ainda nao foram definidos\n"), std::string::npos);
    EXPECT_NE(r.saida.find("Os playout ainda nao foram definidos\n"), std::string::npos);
    EXPECT_NE(r.saida.find(kSucesso), std::string::npos);
    EXPECT_FALSE(pasta.existe("playoff.txt"));
    EXPECT_FALSE(pasta.existe("playout.txt"));
    EXPECT_EQ(pasta.le("jornadas.txt").find("|3|0|"), std::string::npos);

    // The new season is under way: a restart builds no bracket.
    ASSERT_TRUE(corre(pasta, "\n0\n").terminouBem());
    EXPECT_FALSE(pasta.existe("playoff.txt"));
    EXPECT_FALSE(pasta.existe("playout.txt"));
  }
}

TEST(ProgramaNovaEpoca, GravacaoFalhadaNaoEsqueceApagarAsEliminatorias) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta, true);
  ASSERT_TRUE(corre(pasta, "\n0\n").terminouBem());
  ASSERT_TRUE(pasta.existe("playoff.txt"));

  Processo volei(VOLEI_BINARIO, pasta.caminho(), opcoes());
  volei.envia(teclasLogin() + "2\n1\n");
  ASSERT_TRUE(volei.esperaPor("==UTILIZADOR==", 30));
  // The account cannot be written: the batch fails, and nothing of the
  // season's files changes.
  const std::string conta = pasta.le("users.txt");
  removeTudo(pasta.em("users.txt"));
  std::filesystem::create_directory(pasta.em("users.txt"));
  volei.envia("4\n");
  ASSERT_TRUE(volei.esperaPor("Gravacao falhou!\n", 30));
  EXPECT_TRUE(pasta.existe("playoff.txt"));

  // The folder is mended and the season saved again: the old rounds go now.
  removeTudo(pasta.em("users.txt"));
  pasta.escreve("users.txt", conta);
  volei.envia(teclasGravaESai());
  const ResultadoExecucao r = volei.termina();
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_NE(r.saida.find(kSucesso), std::string::npos);
  EXPECT_FALSE(pasta.existe("playoff.txt"));
  EXPECT_FALSE(pasta.existe("playout.txt"));
}

}  // namespace
