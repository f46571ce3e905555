// volei-publica site --vigia over a long run: a thousand saves of the shipped
// season, each followed by its rebuild, and the watch's resident memory at the
// end no larger than after the first few. Labelled heavy: CI runs it once.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <iostream>
#include <string>

#include "apoio/programa_teste.h"
#include "apoio/vigia_teste.h"
#include "persistence/ficheiros.h"

namespace {

// The resident memory of a process, in KiB (VmRSS); -1 when unknown.
long memoriaResidente(pid_t pid) {
  const std::string estado = leFicheiro("/proc/" + std::to_string(pid) + "/status");
  const size_t i = estado.find("VmRSS:");
  return i == std::string::npos ? -1 : std::stol(estado.substr(i + 6));
}

TEST(VigiaMemoria, MilGravacoesSemCrescer) {
  const int gravacoes = kComSanitizadores ? 100 : 1000;
  constexpr int kAquecimento = 20;
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  // Every other save enters the results, the others take them out.
  const std::string com_resultado = ficheiroJornadasPequeno(true);
  const std::string sem_resultado = ficheiroJornadasPequeno(false);

  Vigia vigia(VOLEI_PUBLICA, pasta, {"site", "--vigia"});
  ASSERT_TRUE(vigia.linhaDeGeracao()) << vigia.saida();
  const long inicio = memoriaResidente(vigia.processo().pid());
  long aquecida = -1;
  for (int i = 1; i <= gravacoes; ++i) {
    gravaJornadas(pasta, i % 2 == 1 ? com_resultado : sem_resultado);
    ASSERT_TRUE(vigia.linhaDeGeracao()) << "save " << i << "\n" << vigia.saida();
    if (i == kAquecimento) aquecida = memoriaResidente(vigia.processo().pid());
  }
  const long fim = memoriaResidente(vigia.processo().pid());
  std::cout << gravacoes << " gravacoes: memoria residente " << inicio << " KiB depois da "
            << "primeira geracao, " << aquecida << " KiB depois de " << kAquecimento << ", " << fim
            << " KiB no fim" << std::endl;
  ASSERT_GT(aquecida, 0);
  EXPECT_LE(fim, aquecida + 512) << "the watch's memory grew over the run";
  vigia.terminaBem();
}

}  // namespace
