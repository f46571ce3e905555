// Arbitrary bytes as a team file.
#include "fuzz/apoio_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  EntradaFuzz entrada(dados, tamanho);
  Campeonato campeonato;
  campeonato.carregarEquipas(entrada);
  // Touch what was read, so that a damaged record shows up here.
  for (const Equipa& e : campeonato.getEquipas())
    for (const Jogador& j : e.getJogadores()) (void)j.somaPontos();
  return 0;
}
