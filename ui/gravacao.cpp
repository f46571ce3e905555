/*
 * Runs one save through gravaEpoca on the current directory and turns its result into console
 * messages, testing for a changed season first, then success, then the failures.
 */
#include "ui/gravacao.h"

#include <iostream>
#include <string>

#include "model/volei.h"
#include "persistence/gravacao.h"

bool gravaTudo(Campeonato& campeonato, User& conta, VersaoEpoca& lida) {
  const ResultadoGravacao r = gravaEpoca(".", campeonato, &conta, lida, std::cout);
  if (r.alterada) {
    std::cout << "A epoca foi alterada por outro programa depois de a ler: nada foi gravado. "
                 "Saia e volte a entrar para ver as alteracoes."
              << std::endl;
    return false;
  }
  if (r.escrito) {
    std::cout << "Gravacao concluida com sucesso!" << std::endl;
    return true;
  }
  // With arquivada false, an empty porque_arquivo gives the bare message and a filled one is
  // appended; with it true, only the names in falhados are reported.
  if (!r.arquivada && r.porque_arquivo.empty())
    std::cout << "Erro ao arquivar a epoca anterior!" << std::endl;
  else if (!r.arquivada)
    std::cout << "Erro ao arquivar a epoca anterior: " << r.porque_arquivo << "!" << std::endl;
  for (const std::string& nome : r.falhados)
    std::cout << "Erro ao gravar " << nome << "!" << std::endl;
  std::cout << "Gravacao falhou!" << std::endl;
  return false;
}
