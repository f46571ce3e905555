// The password prompts on a real terminal: what is typed for a name is
// echoed, a password is not, and the terminal echoes again on every way out.
#include <signal.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/programa_teste.h"
#include "apoio/terminal_teste.h"

namespace {

// The start-up pause, "2" and the name, up to the password prompt with the
// echo off.
std::vector<PassoTerminal> ateAPassword() {
  return {{"Prima 'enter' para continuar...", "\n"},
          {"Seleccione a opcao desejada: ", "2\n"},
          {"Nome de utilizador: ", "o chefe\n"},
          {"Password: ", "", true}};
}

TEST(ProgramaTerminal, LoginMostraONomeEEscondeAPassword) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  escreveConta(pasta, "o chefe", "segredo42");
  std::vector<PassoTerminal> passos = ateAPassword();
  passos.back().escreve = "segredo42\n";
  passos.push_back({"Deseja: ", "0\n"});
  passos.push_back({"Seleccione a opcao desejada: ", "0\n"});
  const ResultadoTerminal r = correNoTerminal(VOLEI_BINARIO, pasta.caminho(), passos);
  ASSERT_TRUE(r.passos_cumpridos) << r.ecra;
  EXPECT_EQ(r.estado, 0);
  EXPECT_NE(r.ecra.find("Nome de utilizador: o chefe\r\n"), std::string::npos) << r.ecra;
  EXPECT_EQ(r.ecra.find("segredo42"), std::string::npos) << r.ecra;
  // The Enter that was not echoed still ends the line; the echo is back for
  // the season prompt.
  EXPECT_NE(r.ecra.find("Password: \r\n"), std::string::npos);
  EXPECT_NE(r.ecra.find("Deseja: 0\r\n"), std::string::npos);
  EXPECT_TRUE(r.eco_no_fim);
}

TEST(ProgramaTerminal, EcoRepostoNoFimDaEntradaENoCtrlC) {
  struct Caso {
    const char* descricao;
    std::string tecla;  // typed at the password prompt
    int estado, sinal;
  };
  const Caso casos[] = {{"fim da entrada", "\x04", 0, 0}, {"Ctrl-C", "\x03", -1, SIGINT}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    PastaTrabalho pasta;
    preparaEpocaPequena(pasta);
    std::vector<PassoTerminal> passos = ateAPassword();
    passos.back().escreve = caso.tecla;
    const ResultadoTerminal r = correNoTerminal(VOLEI_BINARIO, pasta.caminho(), passos);
    ASSERT_TRUE(r.passos_cumpridos) << r.ecra;
    EXPECT_EQ(r.estado, caso.estado);
    EXPECT_EQ(r.sinal, caso.sinal);
    EXPECT_TRUE(r.eco_no_fim);
  }
}

TEST(ProgramaTerminal, AlteracaoDePasswordEscondeAmbas) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  std::vector<PassoTerminal> passos = ateAPassword();
  passos[2].escreve = "admin\n";
  passos.back().escreve = "segredo\n";
  const std::vector<PassoTerminal> resto = {{"Deseja: ", "1\n"},
                                            {"Deseja: ", "5\n"},
                                            {"Deseja: ", "2\n"},
                                            {"Password actual: ", "segredo\n", true},
                                            {"Nova password: ", "outra-chave\n", true},
                                            {"Deseja: ", "0\n"},
                                            {"Deseja: ", "0\n"},
                                            {"(s/n): ", "s\n"},
                                            {"Seleccione a opcao desejada: ", "0\n"}};
  passos.insert(passos.end(), resto.begin(), resto.end());
  const ResultadoTerminal r = correNoTerminal(VOLEI_BINARIO, pasta.caminho(), passos);
  ASSERT_TRUE(r.passos_cumpridos) << r.ecra;
  EXPECT_EQ(r.estado, 0);
  EXPECT_NE(r.ecra.find("Password alterada!"), std::string::npos) << r.ecra;
  EXPECT_EQ(r.ecra.find("segredo"), std::string::npos);
  EXPECT_EQ(r.ecra.find("outra-chave"), std::string::npos);
  EXPECT_TRUE(r.eco_no_fim);
}

TEST(ProgramaTerminal, CriacaoDaContaEscondeAsPasswords) {
  PastaTrabalho pasta;
  const std::vector<PassoTerminal> passos = {{"Nome de utilizador: ", "o chefe\n"},
                                             {"Password: ", "chave secreta\n", true},
                                             {"Repita a password: ", "chave secreta\n", true}};
  const ResultadoTerminal r = correNoTerminal(binarioConta(), pasta.caminho(), passos);
  ASSERT_TRUE(r.passos_cumpridos) << r.ecra;
  EXPECT_EQ(r.estado, 0);
  EXPECT_NE(r.ecra.find("Nome de utilizador: o chefe\r\n"), std::string::npos) << r.ecra;
  EXPECT_EQ(r.ecra.find("chave secreta"), std::string::npos) << r.ecra;
  EXPECT_TRUE(r.eco_no_fim);
  EXPECT_EQ(pasta.le("users.txt").rfind("|o chefe|$y$", 0), 0u);
}

}  // namespace
