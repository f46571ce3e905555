// Players' points and roster changes through the menus of the built program
// survive the squad refresh, a save and a restart.
#include <string>

#include <gtest/gtest.h>

#include "apoio/programa_teste.h"

namespace {

OpcoesExecucao opcoes() {
  OpcoesExecucao o;
  o.limite_segundos = 60;
  return o;
}

const std::string kTresSets = "25\n20\n25\n18\n25\n22\n";

// The player line of equipas.txt, up to its first two matchdays' points.
std::string linhaJogador(int numero, const std::string& nome, const std::string& posicao,
                         int jornada1, int jornada2) {
  return "|" + std::to_string(numero) + "|" + nome + "|" + posicao + "|" +
         std::to_string(jornada1) + "|" + std::to_string(jornada2) + "|";
}

// From the first menu: the visitor's player search for nome; then back and
// end the program.
std::string teclasPesquisa(const std::string& nome) { return "1\n2\n" + nome + "\n\n0\n0\n0\n"; }

TEST(ProgramaJogadores, PlantelMudadoDepoisDosPontosNaoSePerde) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  std::string teclas = teclasLogin() + "1\n";
  // Matchday 1, game 1: Alvorada VC beats Brisa do Mar; its player 1 scores 10.
  teclas += "3\n2\n1\n" + teclasResultado(1, {{25, 20}, {25, 18}, {25, 22}}) +
            teclasPontos(1, {{1, 1, 10}}) + "0\n0\n0\n";
  // In the team menu (the winner now heads the list): player 1 renamed,
  // player 2 removed, a new player added.
  teclas += "1\n1\n";
  teclas += "1\n1\n1\nCapitao Alvorada\n0\n0\n";
  teclas += "3\n2\n0\n";
  teclas += "2\nNovo Reforco\n77\nLibero\n";
  teclas += "0\n0\n";
  // The matchday editing refreshes the squads from the games; then save.
  teclas += "3\n2\n0\n0\n" + teclasGravaESai();
  const ResultadoExecucao r = correVolei(pasta, teclas, opcoes());
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  ASSERT_NE(r.saida.find("Gravacao concluida com sucesso!"), std::string::npos) << r.saida;

  const std::string equipas = pasta.le("equipas.txt");
  EXPECT_NE(equipas.find(linhaJogador(1, "Capitao Alvorada", "Zona 4", 10, 0)), std::string::npos)
      << equipas;
  EXPECT_NE(equipas.find(linhaJogador(77, "Novo Reforco", "Libero", 0, 0)), std::string::npos);
  EXPECT_EQ(equipas.find("Alvorada VC Dois"), std::string::npos);
  EXPECT_EQ(equipas.find("Alvorada VC Um"), std::string::npos);

  // After a restart the visitor finds the renamed and the new player.
  const ResultadoExecucao depois =
      correVolei(pasta, "\n" + teclasPesquisa("Capitao Alvorada"), opcoes());
  ASSERT_TRUE(depois.terminouBem()) << depois.resumo();
  EXPECT_NE(depois.saida.find("\nNome: Capitao Alvorada\nEquipa: Alvorada VC\nPosicao: Zona "
                              "4\nNumero: 1\nPontos: 10\n"),
            std::string::npos)
      << depois.saida;
  const ResultadoExecucao novo = correVolei(pasta, "\n" + teclasPesquisa("Novo Reforco"), opcoes());
  EXPECT_NE(novo.saida.find("\nNome: Novo Reforco\nEquipa: Alvorada VC\n"), std::string::npos);
}

TEST(ProgramaJogadores, PontosDeJornadaAnteriorDepoisDeUmaPosteriorNaoSePerdem) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  std::string teclas = teclasLogin() + "1\n3\n2\n";
  // Matchday 2 first: Alvorada VC - Castelo Novo, Alvorada's player 1 scores 7.
  teclas += "2\n" + teclasResultado(1, {{25, 20}, {25, 18}, {25, 22}}) +
            teclasPontos(1, {{1, 1, 7}}) + "0\n";
  // Then matchday 1: Alvorada VC - Brisa do Mar, the same player scores 5,
  // and Brisa do Mar's player 2 scores 4.
  teclas += "1\n" + teclasResultado(1, {{25, 20}, {25, 18}, {25, 22}}) +
            teclasPontos(1, {{1, 1, 5}}) + teclasPontos(1, {{2, 2, 4}}) + "0\n";
  // Once more through the refresh, then save.
  teclas += "0\n0\n" + teclasGravaESai();
  const ResultadoExecucao r = correVolei(pasta, teclas, opcoes());
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  ASSERT_NE(r.saida.find("Gravacao concluida com sucesso!"), std::string::npos) << r.saida;

  const std::string equipas = pasta.le("equipas.txt");
  EXPECT_NE(equipas.find(linhaJogador(1, "Alvorada VC Um", "Zona 4", 5, 7)), std::string::npos)
      << equipas;
  EXPECT_NE(equipas.find(linhaJogador(2, "Brisa do Mar Dois", "Zona 4", 4, 0)), std::string::npos);

  const ResultadoExecucao depois =
      correVolei(pasta, "\n" + teclasPesquisa("Alvorada VC Um"), opcoes());
  ASSERT_TRUE(depois.terminouBem()) << depois.resumo();
  EXPECT_NE(depois.saida.find("\nNumero: 1\nPontos: 12\n"), std::string::npos) << depois.saida;
}

}  // namespace
