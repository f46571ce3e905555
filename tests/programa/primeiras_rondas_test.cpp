// The brackets' first rounds, built by the start after the regular season's
// last result: the quarter-finals and the playout's first round come in one
// save step, so a start killed at any point of it leaves both or neither, and
// the next start finishes the job.
#include <gtest/gtest.h>

#include <string>

#include "apoio/arquivo_teste.h"
#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"

namespace {

const std::string kBinario = VOLEI_BINARIO;
const char* const kPrimeiras[] = {"playoff.txt", "playout.txt"};

OpcoesExecucao opcoes() {
  OpcoesExecucao o;
  o.limite_segundos = kComSanitizadores ? 120 : 30;
  return o;
}

// The start of the program and its exit from the first menu.
constexpr const char* kArranque = "\n0\n";

// The games of a knockout file, without its referees (drawn at random when
// the round is built): the home and away team of each game line.
std::string jogosDe(const std::string& texto) {
  std::string r;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fim = texto.find('\n', inicio);
    if (fim == std::string::npos) fim = texto.size();
    const std::string linha = texto.substr(inicio, fim - inicio);
    const std::size_t a = linha.find('|');
    if (!linha.empty() && linha[0] != '[' && a != std::string::npos)
      r += linha.substr(0, linha.find('|', a + 1)) + "\n";
    inicio = fim + 1;
  }
  return r;
}

TEST(PrimeirasRondas, MortaEmCadaPassoDaConstrucaoOProximoArranqueTemAsDuas) {
  std::string esperados[2];
  int passos = 0;
  {
    PastaTrabalho p;
    preparaEpocaPequena(p, true);
    passos = correAtePasso(kBinario, p, kArranque, 0);
    if (passos < 0) GTEST_SKIP() << "ptrace is not available here";
    for (int i = 0; i < 2; ++i) esperados[i] = jogosDe(p.le(kPrimeiras[i]));
    ASSERT_NE(esperados[0], "");
    ASSERT_NE(esperados[1], "");
  }
  // The two temporaries' record, its renames and its removal.
  ASSERT_GE(passos, 4);
  for (int passo = 1; passo <= passos; ++passo) {
    SCOPED_TRACE("morta antes do passo " + std::to_string(passo) + " de " + std::to_string(passos));
    PastaTrabalho p;
    preparaEpocaPequena(p, true);
    ASSERT_EQ(correAtePasso(kBinario, p, kArranque, passo), passo);
    // One alone only while the step's record stands, for the next start to
    // finish.
    if (p.existe(kPrimeiras[0]) != p.existe(kPrimeiras[1])) {
      EXPECT_NE(sobrasDoEscritor(p.caminho()).find(".volei-gravacao"), std::string::npos)
          << "one first round alone";
    }
    const ResultadoExecucao r = correPrograma(kBinario, p.caminho(), kArranque, opcoes());
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(jogosDe(p.le(kPrimeiras[i])), esperados[i]);
    EXPECT_EQ(sobrasDoEscritor(p.caminho()), "");
  }
}

}  // namespace
