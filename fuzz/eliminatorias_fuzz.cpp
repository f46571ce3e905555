// Arbitrary bytes as a knockout file, read as playoff and as playout rounds;
// then the checks and builders that start-up applies to rounds read.
#include "fuzz/apoio_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  static const std::vector<Equipa> equipas = equipasFuzz();
  Campeonato campeonato("2009/2010", equipas, {});
  EntradaFuzz como_playoff(dados, tamanho);
  campeonato.lerPlayoff(como_playoff, equipas);
  EntradaFuzz como_playout(dados, tamanho);
  campeonato.lerPlayout(como_playout, equipas);
  if (!campeonato.verificaFaltaPlayoff()) campeonato.criasemiplayoff();
  if (!campeonato.verificaFalta2Playoff()) campeonato.criafinalplayoff();
  if (!campeonato.verificaFaltaPlayout()) campeonato.criafinalplayout();
  (void)campeonato.verificaFalta3Playoff();
  (void)campeonato.verificaFalta2Playout();
  return 0;
}
