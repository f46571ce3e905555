// volei-publica never holds up a save: a run stopped (SIGSTOP) at moments
// spread over its reading and writing, with its site going into the season's
// folder, leaves the administrator's save to finish at once and silently; the
// run, continued, ends with a whole site. A save that does wait, for another
// writer, says so on the console after a second.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "apoio/arquivo_teste.h"
#include "apoio/consola_teste.h"
#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "apoio/teclas_teste.h"
#include "persistence/registo.h"

namespace {

const std::string kAviso = "A aguardar que outro processo termine de gravar...\n";

OpcoesExecucao opcoes(std::vector<std::string> argumentos = {}) {
  OpcoesExecucao o = opcoesDeGravacao();
  o.argumentos = std::move(argumentos);
  return o;
}

// The administrator's menu after a new season, in pasta; the save "4", timed
// from the key to its message; then out.
double gravaNovaEpoca(const PastaTrabalho& pasta, std::string& saida) {
  Processo prog(VOLEI_BINARIO, pasta.caminho(), opcoes());
  prog.envia(teclasNovaEpoca());
  const testing::AssertionResult menu = esperaMenuAdministrador(prog, 1, 60);
  if (!menu) {
    ADD_FAILURE() << menu;
    return -1;
  }
  const double t0 = prog.segundosDesdeInicio();
  prog.envia("4\n");
  const testing::AssertionResult gravou = prog.esperaPor(kGravacaoConcluida, 60);
  const double segundos = prog.segundosDesdeInicio() - t0;
  if (!gravou) ADD_FAILURE() << gravou;
  prog.envia(teclasSai());
  saida = prog.termina().saida;
  return gravou ? segundos : -1;
}

TEST(LeitorParado, NaoAtrasaAGravacao) {
  PastaTrabalho base;
  ASSERT_TRUE(preparaEpocaJogada(VOLEI_BINARIO, base, kComSanitizadores ? 20 : 40));
  // How long a whole run takes, to stop the others at points spread over it.
  double duracao = 0;
  {
    PastaTrabalho p;
    p.copiaTudoDe(base.caminho());
    const ResultadoExecucao r = correPublica(p, {"site"});
    ASSERT_EQ(r.estado, 0) << r.resumo();
    duracao = r.segundos;
  }
  std::vector<double> tempos;
  for (double fraccao : {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}) {
    SCOPED_TRACE("parado a " + std::to_string(fraccao * duracao * 1000) + " ms");
    PastaTrabalho p;
    p.copiaTudoDe(base.caminho());
    Processo leitor(VOLEI_PUBLICA, p.caminho(), opcoes({"site", "--pasta", p.caminho()}));
    std::this_thread::sleep_for(std::chrono::duration<double>(fraccao * duracao));
    leitor.mata(SIGSTOP);
    std::string saida;
    const double segundos = gravaNovaEpoca(p, saida);
    leitor.mata(SIGCONT);
    ASSERT_GE(segundos, 0) << saida;
    // A save that waited for the reader would wait for as long as it stays
    // stopped: here, until the wait for the message gave up.
    EXPECT_LT(segundos, 10.0) << saida;
    EXPECT_EQ(saida.find(kAviso), std::string::npos) << saida;
    EXPECT_EQ(arquivadas(p).size(), 1u);
    const ResultadoExecucao r = leitor.termina();
    // Continued, the run that was stopped ends whole (reading the new season
    // again when the save came in between).
    EXPECT_EQ(r.estado, 0) << r.resumo();
    EXPECT_EQ(sobrasDoEscritor(p.caminho()), "");
    tempos.push_back(segundos);
  }
  std::sort(tempos.begin(), tempos.end());
  std::cout << tempos.size()
            << " gravacoes com o volei-publica parado (SIGSTOP) a meio (corrida de "
            << duracao * 1000 << " ms): mediana " << tempos[tempos.size() / 2] * 1000
            << " ms, a mais lenta " << tempos.back() * 1000 << " ms\n";
}

TEST(OutroEscritor, AGravacaoQueEsperaAvisaAoFimDeUmSegundo) {
  PastaTrabalho p;
  preparaEpocaPequena(p);
  Processo prog(VOLEI_BINARIO, p.caminho(), opcoes());
  prog.envia(teclasLogin() + "1\n");
  ASSERT_TRUE(esperaMenuAdministrador(prog, 1, 60)) << prog.saida();
  int canal[2];
  ASSERT_EQ(pipe(canal), 0);
  const pid_t filho = fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    // Another writer of the folder, for two seconds and a half.
    const registo::Trinco trinco(p.caminho());
    if (write(canal[1], "1", 1) != 1) _exit(1);
    usleep(2500 * 1000);
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(canal[0], &c, 1), 1);
  const double t0 = prog.segundosDesdeInicio();
  prog.envia("4\n");
  ASSERT_TRUE(prog.esperaPor(kAviso, 10)) << prog.saida();
  const double aviso = prog.segundosDesdeInicio() - t0;
  EXPECT_GE(aviso, 0.9);
  EXPECT_LE(aviso, kComSanitizadores ? 5.0 : 3.0);  // a second, and the load of a busy machine
  ASSERT_TRUE(prog.esperaPor(kAviso + kGravacaoConcluida, 30)) << prog.saida();
  prog.envia(teclasSai());
  const ResultadoExecucao r = prog.termina();
  EXPECT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_EQ(conta(r.saida, kAviso), 1);
  waitpid(filho, nullptr, 0);
  close(canal[0]);
  close(canal[1]);
}

}  // namespace
