// Running the built volei in a work folder: a small invented season to seed
// it with (or the shipped data), the administrator's account, and the
// keystrokes (teclas_teste.h). The process runner is execucao_teste.h.
#ifndef VOLEI_TESTS_APOIO_PROGRAMA_TESTE_H_
#define VOLEI_TESTS_APOIO_PROGRAMA_TESTE_H_

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "apoio/banners_teste.h"
#include "apoio/execucao_teste.h"
#include "apoio/teclas_teste.h"

// ---- A small invented season ----

// The twelve teams of the small season, in file order.
const std::vector<std::string>& equipasPequenas();
// Team i (0 to 11) with a coach, a stadium "Pavilhao <name>" and two players,
// numbers 1 and 2, named "<name> Um" and "<name> Dois", no points.
std::string ficheiroEquipasPequeno();
// Two matchdays: 1 pairs teams (0,1) (2,3) ... (10,11); 2 pairs (0,2) (1,3)
// (4,6) (5,7) (8,10) (9,11), home team first. With jogadas every game is a
// 3-0 home win of 25-20 in each set (the counters in the team file then do
// not match; the program recounts them).
std::string ficheiroJornadasPequeno(bool jogadas = false);

// ---- Work folders ----

// Seeds pasta with the small season (as the current and the real season), the
// banners and an account admin / segredo.
void preparaEpocaPequena(const PastaTrabalho& pasta, bool jogadas = false);
// The first two games of matchday 1 of preparaEpocaInventada's season.
struct PrimeirosJogos {
  std::string casa, fora, casa2, fora2;
};
// Seeds pasta with twelve invented teams of three players, their double round
// robin not played, and an account admin / segredo.
PrimeirosJogos preparaEpocaInventada(const PastaTrabalho& pasta);
// Seeds pasta as the run command does from raiz/data: the real files, the
// banners, and the current season copied from the real one. False when the
// shipped data is missing.
bool preparaDadosReais(const PastaTrabalho& pasta, const std::string& raiz);
// A users.txt for nome and password, in the stored (hashed) form.
void escreveConta(const PastaTrabalho& pasta, const std::string& nome, const std::string& password);
// A season whose regular part is over, seeded in pasta: invented teams with
// `jogadores` players each (also as the real season, with no results), every
// result in, an account admin / segredo, and a first start of binario there
// that builds the quarter-finals and the playout first round. False (after a
// test failure) when that start failed.
bool preparaEpocaJogada(const std::string& binario, const PastaTrabalho& pasta, int jogadores);

// ---- The program ----

// Waits until the administrator's menu has been shown `vezes` times; a
// failure as Processo::esperaPor's otherwise.
testing::AssertionResult esperaMenuAdministrador(Processo& programa, int vezes, double segundos);

#ifdef VOLEI_BINARIO
// Runs the built volei in pasta with entrada on its standard input.
inline ResultadoExecucao correVolei(const PastaTrabalho& pasta, const std::string& entrada,
                                    const OpcoesExecucao& opcoes = {}) {
  return correPrograma(VOLEI_BINARIO, pasta.caminho(), entrada, opcoes);
}
// The account-creation command, built beside volei.
inline std::string binarioConta() {
  const std::string volei = VOLEI_BINARIO;
  return volei.substr(0, volei.rfind('/') + 1) + "volei-conta";
}
#endif

#ifdef VOLEI_PUBLICA
// Runs the built volei-publica in the folder pasta with the given arguments and
// no input; limite_ficheiro as in OpcoesExecucao.
inline ResultadoExecucao correPublica(const std::string& pasta, std::vector<std::string> argumentos,
                                      long long limite_ficheiro = -1) {
  OpcoesExecucao opcoes;
  opcoes.argumentos = std::move(argumentos);
  opcoes.limite_ficheiro = limite_ficheiro;
  opcoes.limite_segundos = kComSanitizadores ? 120 : 30;
  return correPrograma(VOLEI_PUBLICA, pasta, "", opcoes);
}
inline ResultadoExecucao correPublica(const PastaTrabalho& pasta,
                                      std::vector<std::string> argumentos,
                                      long long limite_ficheiro = -1) {
  return correPublica(pasta.caminho(), std::move(argumentos), limite_ficheiro);
}

// A command line volei-publica must refuse: what the case sets up in the
// folder first (nothing when null), the arguments, the exit status, a piece of
// the message on standard error, and the file size limit (-1 for none).
struct EntradaErrada {
  const char* nome;
  std::function<void(const PastaTrabalho&)> prepara;
  std::vector<std::string> argumentos;
  int estado;
  std::string mensagem;
  long long limite_ficheiro = -1;
};

// Runs the case's command line in pasta (set up already) and checks that it
// ends with the case's exit status and message and prints nothing on standard
// output.
inline void verificaRecusa(const PastaTrabalho& pasta, const EntradaErrada& c) {
  const ResultadoExecucao r = correPublica(pasta, c.argumentos, c.limite_ficheiro);
  EXPECT_EQ(r.estado, c.estado) << c.nome << "\n" << r.resumo();
  EXPECT_NE(r.erros.find(c.mensagem), std::string::npos) << c.nome << "\n" << r.erros;
  EXPECT_EQ(r.saida, "") << c.nome;
}
#endif

#ifdef VOLEI_IMPORTA
// Runs the built volei-importa in pasta with the given arguments and entrada
// on its standard input (by default the login admin / segredo).
inline ResultadoExecucao correImporta(const PastaTrabalho& pasta,
                                      std::vector<std::string> argumentos,
                                      const std::string& entrada = "admin\nsegredo\n") {
  OpcoesExecucao opcoes;
  opcoes.argumentos = std::move(argumentos);
  opcoes.limite_segundos = kComSanitizadores ? 120 : 30;
  return correPrograma(VOLEI_IMPORTA, pasta.caminho(), entrada, opcoes);
}
#endif

#endif  // VOLEI_TESTS_APOIO_PROGRAMA_TESTE_H_
