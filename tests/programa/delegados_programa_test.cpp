// volei-conta --delegado and --remove-delegado: a delegate's account for a
// team of the season, in delegados.txt (0600), and its removal.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/programa_teste.h"
#include "model/senha.h"
#include "persistence/delegados.h"

namespace {

// Runs the account program in a temporary season folder, with the answers to its prompts fed as
// input, and checks its exit state, its messages and the files it leaves. The test is one sequence
// on one folder: it creates the delegate ana, tries requests that must be refused, then removes
// her. The duplicate-name refusal and the final removal both rely on that first account, so the
// order matters.
ResultadoExecucao conta(const PastaTrabalho& pasta, const std::vector<std::string>& argumentos,
                        const std::string& entrada) {
  OpcoesExecucao o;
  o.limite_segundos = 60;
  o.argumentos = argumentos;
  return correPrograma(binarioConta(), pasta.caminho(), entrada, o);
}

TEST(ProgramaDelegados, CriaERemoveContasDeDelegado) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);  // its administrator is admin
  const std::string equipa = equipasPequenas()[1];
  const ResultadoExecucao criada = conta(pasta, {"--delegado", equipa}, "ana\nchave\nchave\n");
  ASSERT_TRUE(criada.terminouBem()) << criada.resumo();
  EXPECT_NE(criada.saida.find("Conta de delegado criada."), std::string::npos) << criada.saida;
  const std::vector<Delegado> delegados = leDelegados(pasta.caminho());
  // Fatal on purpose: the next checks index element 0, which an empty list doesn't have.
  ASSERT_EQ(delegados.size(), 1u);
  EXPECT_EQ(delegados[0].nome, "ana");
  EXPECT_EQ(delegados[0].equipa, equipa);
  EXPECT_TRUE(confirmaPassword("chave", delegados[0].password));
  EXPECT_EQ(pasta.le("delegados.txt").find("chave"), std::string::npos);
  struct stat info {};
  ASSERT_EQ(stat(pasta.em("delegados.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Exit state 1 goes with a request the season's data rules out, 2 with two actions given at
  // once.
  struct Caso {
    const char* caso;
    std::vector<std::string> argumentos;
    std::string entrada;
    int estado;
    std::string diz;
  } recusas[] = {
      {"equipa desconhecida",
       {"--delegado", "Equipa Fantasma"},
       "rui\nx\nx\n",
       1,
       "a epoca nao tem a equipa Equipa Fantasma"},
      {"nome de outro delegado",
       {"--delegado", equipa},
       "ana\ny\ny\n",
       1,
       "Ja existe um delegado com esse nome."},
      {"nome do administrador",
       {"--delegado", equipa},
       "admin\ny\ny\n",
       1,
       "Esse nome e o do administrador."},
      {"delegado desconhecido", {"--remove-delegado", "rui"}, "", 1, "nao ha nenhum delegado rui"},
      {"duas accoes", {"--delegado", equipa, "--remove-delegado", "ana"}, "", 2, "use so uma"},
  };
  for (const Caso& c : recusas) {
    const ResultadoExecucao r = conta(pasta, c.argumentos, c.entrada);
    EXPECT_EQ(r.estado, c.estado) << c.caso << "\n" << r.resumo();
    // Both output streams are joined, so a case doesn't fix which one carries the message.
    EXPECT_NE((r.saida + r.erros).find(c.diz), std::string::npos) << c.caso << "\n" << r.resumo();
  }
  EXPECT_EQ(leDelegados(pasta.caminho()), delegados);

  const ResultadoExecucao removida = conta(pasta, {"--remove-delegado", "ana"}, "");
  EXPECT_TRUE(removida.terminouBem()) << removida.resumo();
  EXPECT_TRUE(leDelegados(pasta.caminho()).empty());
  // Searching backwards from position 0 can match only at the very start of the file.
  EXPECT_EQ(pasta.le("users.txt").rfind("|admin|", 0), 0u);  // the administrator's untouched
}

}  // namespace
