// A finished season written as files into a folder, for the tests that run
// volei-publica: twelve invented teams, every regular game played with players'
// points, and both brackets played to the end.
#ifndef VOLEI_TESTS_APOIO_EPOCA_GERADA_TESTE_H_
#define VOLEI_TESTS_APOIO_EPOCA_GERADA_TESTE_H_

#include <string>
#include <vector>

#include "apoio/pasta_teste.h"

// The first team is named kEquipaDificil: a separator, a quote and Latin-1
// letters travel through every output format.
inline constexpr const char* kEquipaDificil = "Caf\xe9, \"Uni\xe3o\"";

struct EpocaGerada {
  std::vector<std::string> tabela;  // team names in table order
  std::string campeao, despromovido;
  int jogos_regulares = 0;
  int jogos_eliminatorias = 0;
  int jogos_sem_data = 0;  // the playoff semi-finals keep "nodate"
};

// Writes equipas.txt, jornadas.txt and the five knockout files into pasta.
EpocaGerada escreveEpocaTerminada(const PastaTrabalho& pasta, unsigned semente = 7);

#endif  // VOLEI_TESTS_APOIO_EPOCA_GERADA_TESTE_H_
