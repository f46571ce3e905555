/*
 * Saves through gravaEpoca and turns its result into console messages and a bool.
 */
#include "ui/gravacao.h"

#include <iostream>
#include <string>

#include "model/volei.h"
#include "persistence/gravacao.h"

bool gravaTudo(Campeonato& campeonato, User& conta) {
  const ResultadoGravacao r = gravaEpoca(campeonato, &conta);
  if (r.escrito) {
    std::cout << "Gravacao concluida com sucesso!" << std::endl;
    return true;
  }
  // A failed save can print several lines: the archive error, one per name in falhados, then the
  // closing failure.
  if (!r.arquivada) std::cout << "Erro ao arquivar a epoca anterior!" << std::endl;
  for (const std::string& nome : r.falhados)
    std::cout << "Erro ao gravar " << nome << "!" << std::endl;
  std::cout << "Gravacao falhou!" << std::endl;
  return false;
}
