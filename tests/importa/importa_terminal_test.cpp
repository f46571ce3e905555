// volei-importa's login on a UTF-8 terminal: the name and password typed are
// taken as Latin-1, as the console and volei-conta store them, so an account
// with accents made there logs in here.
#include <stdlib.h>

#include <string>

#include <gtest/gtest.h>

#include "apoio/programa_teste.h"
#include "apoio/terminal_teste.h"

namespace {

TEST(ImportaNoTerminal, LoginComAcentosEmUtf8) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  escreveConta(pasta, "Jos\xe9", "p\xe3o");  // as the console stores them
  pasta.escreve("t.csv", "equipa,funcao,nome\nAlvorada VC,Fisioterapeuta,Rui Sa\n");
  const char* antes = getenv("LC_ALL");
  const std::string guardado = antes ? antes : "";
  setenv("LC_ALL", "C.UTF-8", 1);
  const ResultadoTerminal r = correNoTerminal(VOLEI_IMPORTA, pasta.caminho(),
                                              {{"Nome de utilizador: ", "Jos\xc3\xa9\n"},
                                               {"Password: ", "p\xc3\xa3o\n", true},
                                               {"Importacao gravada", ""}},
                                              kComSanitizadores ? 90 : 30, {"tecnicos", "t.csv"});
  if (antes)
    setenv("LC_ALL", guardado.c_str(), 1);
  else
    unsetenv("LC_ALL");
  ASSERT_TRUE(r.passos_cumpridos) << r.ecra;
  EXPECT_EQ(r.estado, 0) << r.ecra;
  EXPECT_NE(pasta.le("equipas.txt").find("Rui Sa"), std::string::npos);
}

}  // namespace
