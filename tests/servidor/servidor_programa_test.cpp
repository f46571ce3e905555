// volei-servidor itself: its command line, and a league's site served over
// loopback from its first build and again after a save, until SIGTERM.
#include <gtest/gtest.h>
#include <signal.h>

#include <regex>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/http_teste.h"
#include "apoio/programa_teste.h"
#include "apoio/vigia_teste.h"

namespace {

// Runs the volei-servidor program as a child process and judges it by its exit status, its output
// and its answers over HTTP. The command line's cases run to their end through correPrograma,
// while the serving tests keep the server alive in a Vigia. Those read its lines in order: first
// the address, from which portaDe takes the port, then the outcome of the site's build. Only after
// a successful build do they ask for pages, and terminaBem ends the server and hands over its
// result.
TEST(ServidorPrograma, LinhaDeComandos) {
  PastaTrabalho pasta;
  struct Caso {
    std::vector<std::string> argumentos;
    // 2 when the arguments themselves are refused, 1 when they are well formed but the folder or
    // the log they name cannot be used.
    int estado;
    std::string mostra;  // in standard output and error together
  } casos[] = {
      {{"--help"}, 0, "--escuta ENDERECO:PORTA"},
      {{"--escuta", "localhost:8080"}, 2, "esperava ENDERECO:PORTA"},
      {{"--escuta", "127.0.0.1:65536"}, 2, "esperava ENDERECO:PORTA"},
      {{"--escuta", "::1:8080"}, 2, "esperava ENDERECO:PORTA"},
      {{"--inatividade", "0"}, 2, "--inatividade"},
      {{"--porta", "80"}, 2, "--help"},
      {{"--pasta", pasta.em("nao-existe")}, 1, "a pasta da liga nao existe"},
      {{"--auditoria", pasta.em("nao-existe/registo.log")}, 1, "registo de auditoria"},
  };
  for (const Caso& c : casos) {
    OpcoesExecucao opcoes;
    opcoes.argumentos = c.argumentos;
    const ResultadoExecucao r = correPrograma(VOLEI_SERVIDOR, pasta.caminho(), "", opcoes);
    EXPECT_EQ(r.estado, c.estado) << c.argumentos.front() << "\n" << r.resumo();
    // Both streams are searched together, so a case need not say which one carries its text.
    EXPECT_NE((r.saida + r.erros).find(c.mostra), std::string::npos) << c.argumentos.front() << "\n"
                                                                     << r.resumo();
  }
}

// The port of the server's first line; 0 when that line is not there.
int portaDe(const std::string& linha) {
  std::smatch m;
  if (!std::regex_match(linha, m,
                        std::regex(R"(A servir em http://127\.0\.0\.1:(\d+)/ o site de .*/site)")))
    return 0;
  return std::stoi(m[1]);
}

TEST(ServidorPrograma, ServeOSiteEAcompanhaAsGravacoes) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  // Port 0 lets the system pick a free one, so tests running side by side do not collide; the
  // first line tells which.
  Vigia servidor(VOLEI_SERVIDOR, pasta,
                 {"--pasta", pasta.caminho(), "--escuta", "127.0.0.1:0", "--auditoria",
                  pasta.em("auditoria.log")});
  const std::string primeira = servidor.proximaLinha(30);
  const int porta = portaDe(primeira);
  ASSERT_GT(porta, 0) << "a primeira linha nao diz onde escuta: " << servidor.saida();
  // The address is announced before the site is built, so a page asked for earlier might not exist
  // yet.
  ASSERT_TRUE(servidor.linhaDeGeracao()) << servidor.saida();
  const auto porta16 = static_cast<std::uint16_t>(porta);

  const RespostaTeste grelha = enviaHttp(porta16, pedido("GET", "/resultados.html"));
  ASSERT_EQ(grelha.estado, 200);
  // No 3-0 before the save, or finding it after would prove nothing.
  EXPECT_EQ(grelha.corpo.find("3-0"), std::string::npos);
  EXPECT_EQ(enviaHttp(porta16, pedido("GET", "/../users.txt")).estado, 404);
  EXPECT_EQ(enviaHttp(porta16, pedido("GET", "/estilo.css")).estado, 200);

  // Another server cannot take the same port.
  OpcoesExecucao opcoes;
  // The port the first server really got, not 0, which would just pick another free one.
  opcoes.argumentos = {"--pasta", pasta.caminho(), "--escuta",
                       "127.0.0.1:" + std::to_string(porta)};
  const ResultadoExecucao ocupada = correPrograma(VOLEI_SERVIDOR, pasta.caminho(), "", opcoes);
  EXPECT_EQ(ocupada.estado, 1) << ocupada.resumo();
  EXPECT_NE(ocupada.erros.find("nao foi possivel escutar em 127.0.0.1:"), std::string::npos)
      << ocupada.resumo();

  // A save: the site served follows.
  gravaJornadas(pasta, ficheiroJornadasPequeno(true));
  // Waits for the rebuild that the save sets off; without it the request below could still get the
  // old page.
  ASSERT_TRUE(servidor.linhaDeGeracao()) << servidor.saida();
  EXPECT_NE(enviaHttp(porta16, pedido("GET", "/resultados.html")).corpo.find("3-0"),
            std::string::npos);

  const ResultadoExecucao fim = servidor.terminaBem();
  EXPECT_TRUE(fim.terminouBem()) << fim.resumo();
}

// The site's rebuild fails in the server's own words: its messages name the
// server, not the publisher whose build it runs.
TEST(ServidorPrograma, ErrosDoSiteComONomeDoServidor) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  // An empty team list makes the build fail, yet the server still announces its address and goes
  // on running until it is ended.
  pasta.escreve("equipas.txt", "");
  Vigia servidor(VOLEI_SERVIDOR, pasta, {"--pasta", pasta.caminho(), "--escuta", "127.0.0.1:0"});
  ASSERT_GT(portaDe(servidor.proximaLinha(30)), 0) << servidor.saida();
  EXPECT_TRUE(std::regex_match(servidor.proximaLinha(30), std::regex(kLinhaFalhada)))
      << servidor.saida();
  // The error output is checked on the finished run's result, so it also covers what was written
  // while ending.
  const ResultadoExecucao fim = servidor.terminaBem();
  EXPECT_TRUE(fim.terminouBem()) << fim.resumo();
  EXPECT_TRUE(std::regex_search(fim.erros, std::regex(std::string(kHora) + " volei-servidor: ")))
      << fim.resumo();
  EXPECT_EQ(fim.erros.find("volei-publica"), std::string::npos) << fim.resumo();
}

}  // namespace
