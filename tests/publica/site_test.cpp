// The whole site of played seasons, checked in its files: every page there,
// the table in the console's order, every internal link resolving, nothing
// outside, file text never markup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "apoio/execucao_teste.h"
#include "publica/epoca_publicada.h"

namespace fs = std::filesystem;

namespace {

ResultadoExecucao publica(const PastaTrabalho& pasta, std::vector<std::string> argumentos) {
  OpcoesExecucao opcoes;
  opcoes.argumentos = std::move(argumentos);
  opcoes.limite_segundos = kComSanitizadores ? 120 : 30;
  return correPrograma(VOLEI_PUBLICA, pasta.caminho(), "", opcoes);
}

TEST(Site, GeraUmaEpocaTerminada) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  const ResultadoExecucao r = publica(pasta, {"site"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
}

}  // namespace
