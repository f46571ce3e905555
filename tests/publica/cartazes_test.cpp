// volei-publica cartazes: the posters of a season, as files and as an eye (OCR)
// reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "publica/epoca_publicada.h"

namespace {

TEST(Cartazes, EpocaTerminada) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  const ResultadoExecucao r = correPublica(pasta, {"cartazes", "--saida", pasta.em("cartazes")});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  std::cout << pasta.caminho() << "\n" << r.saida << r.segundos << "\n";
}

}  // namespace
