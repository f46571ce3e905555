// The password prompts on a real terminal: what is typed for a name is
// echoed, a password is not, and the terminal echoes again on every way out;
// under an interactive shell with job control, Ctrl-Z at a password prompt
// gives the shell a terminal that echoes, and fg brings the prompt back still
// hidden.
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

// From the season prompt after the login: the current season, the account
// change with the password actual replaced by "outra-chave", and out.
std::vector<PassoTerminal> alteraPassword(const std::string& actual) {
  return {{"Deseja: ", "1\n"},
          {"Deseja: ", "5\n"},
          {"Deseja: ", "2\n"},
          {"Password actual: ", actual + "\n", true},
          {"Nova password: ", "outra-chave\n", true},
          {"Deseja: ", "0\n"},
          {"Deseja: ", "0\n"},
          {"(s/n): ", "s\n"},
          {"Seleccione a opcao desejada: ", "0\n"}};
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
  const std::vector<PassoTerminal> resto = alteraPassword("segredo");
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

// The prompt of the shell below; typed as two quoted parts, so that its echo
// does not show it.
constexpr const char* kPromptShell = "[sh] ";

// passos run from an interactive bash with job control (no line editing, so
// that the terminal's own echo shows what is typed at its prompt): at the
// step numbered suspensa, once its prompt shows with the echo off, Ctrl-Z,
// then fg at the shell's prompt, then that step's answer once the echo is off
// again.
ResultadoTerminal correSobShell(const PastaTrabalho& pasta, const std::string& binario,
                                std::vector<PassoTerminal> passos, std::size_t suspensa) {
  const std::string resposta = passos[suspensa].escreve;
  passos[suspensa].escreve = "\x1a";
  passos[suspensa].sem_eco = true;
  const std::vector<PassoTerminal> retoma = {
      {"Stopped", ""}, {kPromptShell, "fg\n"}, {"fg\r\n" + binario + "\r\n", resposta, true}};
  passos.insert(passos.begin() + static_cast<long>(suspensa) + 1, retoma.begin(), retoma.end());
  passos.insert(passos.begin(), {{"", "PS1='[s''h] '\n"}, {kPromptShell, binario + "\n"}});
  passos.push_back({kPromptShell, "exit\n"});
  return correNoTerminal("/bin/bash", pasta.caminho(), passos, 60,
                         {"--norc", "--noprofile", "--noediting", "-i"});
}

TEST(ProgramaTerminal, CtrlZEFgEmCadaPasswordAMantemEscondida) {
  std::vector<PassoTerminal> login = ateAPassword();
  login.back().escreve = "segredo42\n";
  login.push_back({"Deseja: ", "0\n"});
  login.push_back({"Seleccione a opcao desejada: ", "0\n"});
  std::vector<PassoTerminal> alteracao = ateAPassword();
  alteracao.back().escreve = "segredo42\n";
  const std::vector<PassoTerminal> resto = alteraPassword("segredo42");
  alteracao.insert(alteracao.end(), resto.begin(), resto.end());
  const std::vector<PassoTerminal> conta = {{"Nome de utilizador: ", "o chefe\n"},
                                            {"Password: ", "segredo42\n", true},
                                            {"Repita a password: ", "segredo42\n", true}};
  const struct {
    const char* prompt;
    std::string binario;
    const std::vector<PassoTerminal>& passos;
    std::size_t suspensa;
    const char* fim;  // shown once the program went on
  } casos[] = {
      {"login", VOLEI_BINARIO, login, 3, "1 - Continuar a corrente epoca"},
      {"password actual", VOLEI_BINARIO, alteracao, 7, "Password alterada!"},
      {"nova password", VOLEI_BINARIO, alteracao, 8, "Password alterada!"},
      {"volei-conta, password", binarioConta(), conta, 1, "Repita a password: "},
      {"volei-conta, repeticao", binarioConta(), conta, 2, kPromptShell},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.prompt);
    PastaTrabalho pasta;
    if (c.binario == VOLEI_BINARIO) {
      preparaEpocaPequena(pasta);
      escreveConta(pasta, "o chefe", "segredo42");
    }
    const ResultadoTerminal r = correSobShell(pasta, c.binario, c.passos, c.suspensa);
    ASSERT_TRUE(r.passos_cumpridos) << r.ecra;
    EXPECT_EQ(r.estado, 0) << r.ecra;
    const std::size_t parado = r.ecra.find("Stopped");
    ASSERT_NE(parado, std::string::npos);
    // Stopped, the shell had a terminal that echoes: fg shows as typed.
    EXPECT_NE(r.ecra.find(std::string(kPromptShell) + "fg\r\n", parado), std::string::npos);
    EXPECT_NE(r.ecra.find(c.fim, parado), std::string::npos) << r.ecra;
    EXPECT_EQ(r.ecra.find("segredo42"), std::string::npos) << r.ecra;
    EXPECT_EQ(r.ecra.find("outra-chave"), std::string::npos) << r.ecra;
    EXPECT_TRUE(r.eco_no_fim);
  }
}

}  // namespace
