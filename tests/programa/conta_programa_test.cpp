// volei-conta, the command that creates the administrator's account.
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "apoio/programa_teste.h"

namespace {

OpcoesExecucao opcoes() {
  OpcoesExecucao o;
  o.limite_segundos = 60;
  return o;
}

ResultadoExecucao criaConta(const PastaTrabalho& pasta, const std::string& entrada) {
  return correPrograma(binarioConta(), pasta.caminho(), entrada, opcoes());
}

TEST(ProgramaConta, CriaContaQueOVoleiAceita) {
  PastaTrabalho pasta;
  // Refused first: an empty name, a name with "|", passwords that differ, an
  // empty password.
  const ResultadoExecucao r =
      criaConta(pasta, "\na|b\no chefe\numa\noutra\n\n\nfrase secreta\nfrase secreta\n");
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  const std::string nome = "Nome de utilizador: ";
  const std::string passwords = "Password: Repita a password: ";
  EXPECT_NE(r.saida.find(nome + "Nome invalido\n" + nome + "Nome invalido\n" + nome + passwords +
                         "As passwords nao coincidem\n" + passwords + "Password invalida\n" +
                         passwords + "Conta criada.\n"),
            std::string::npos)
      << r.saida;

  const std::string users = pasta.le("users.txt");
  EXPECT_EQ(users.rfind("|o chefe|$y$", 0), 0u) << users;
  EXPECT_EQ(users.back(), '|');
  EXPECT_EQ(users.find("frase secreta"), std::string::npos);
  struct stat info;
  ASSERT_EQ(stat(pasta.em("users.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  preparaEpocaPequena(pasta);
  pasta.escreve("users.txt", users);  // the seeding wrote its own account
  const ResultadoExecucao login =
      correVolei(pasta, teclasLogin("o chefe", "frase secreta") + "0\n0\n", opcoes());
  EXPECT_NE(login.saida.find("1 - Continuar a corrente epoca\n"), std::string::npos) << login.saida;
}

TEST(ProgramaConta, NaoSubstituiContaExistente) {
  PastaTrabalho pasta;
  pasta.escreve("users.txt", "|admin|x|");
  const ResultadoExecucao r = criaConta(pasta, "outro\nchave\nchave\n");
  EXPECT_EQ(r.estado, 1) << r.resumo();
  EXPECT_NE(r.saida.find("Ja existe uma conta em users.txt"), std::string::npos);
  EXPECT_EQ(pasta.le("users.txt"), "|admin|x|");
}

TEST(ProgramaConta, FimDaEntradaNaoCriaNada) {
  for (const char* entrada : {"", "admin\n", "admin\nchave\n"}) {
    SCOPED_TRACE(entrada);
    PastaTrabalho pasta;
    const ResultadoExecucao r = criaConta(pasta, entrada);
    EXPECT_EQ(r.estado, 1) << r.resumo();
    EXPECT_NE(r.saida.find("Conta nao criada."), std::string::npos);
    EXPECT_FALSE(pasta.existe("users.txt"));
  }
}

}  // namespace
