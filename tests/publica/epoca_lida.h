// The small season of apoio/epoca_publica_teste.h as every volei-publica
// subcommand renders it: its text made UTF-8 as carregaEpoca makes it
// (epocaEmUtf8), so a renderer's test gives it what the read gives it.
#ifndef VOLEI_TESTS_PUBLICA_EPOCA_LIDA_H_
#define VOLEI_TESTS_PUBLICA_EPOCA_LIDA_H_

#include "apoio/epoca_publica_teste.h"
#include "model/volei.h"
#include "publica/leitura.h"

// epocaPublica(), its Latin-1 team "Caf\xc3\xa9 Uni\xc3\xa3o" in UTF-8.
inline Campeonato epocaPublicaLida() {
  Campeonato c = epocaPublica();
  epocaEmUtf8(c);
  return c;
}

#endif  // VOLEI_TESTS_PUBLICA_EPOCA_LIDA_H_
