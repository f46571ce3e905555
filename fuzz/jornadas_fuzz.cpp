// Arbitrary bytes as a matchday file, read against a small team list.
#include "fuzz/apoio_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  static const std::vector<Equipa> equipas = equipasFuzz();
  const std::string ficheiro = ficheiroCom(dados, tamanho);
  Campeonato campeonato("2009/2010", equipas, {});
  campeonato.carregarJornadas(ficheiro);
  (void)campeonato.verificaFaltaCampeonato();
  return 0;
}
