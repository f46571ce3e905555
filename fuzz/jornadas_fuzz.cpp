// Arbitrary bytes as a matchday file, read against a small team list, then
// everything the menus derive from the matchdays without printing.
#include "fuzz/apoio_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  static const std::vector<Equipa> equipas = equipasFuzz();
  EntradaFuzz entrada(dados, tamanho);
  Campeonato campeonato("2009/2010", equipas, {});
  campeonato.carregarJornadas(entrada);
  (void)campeonato.verificaFaltaCampeonato();
  campeonato.actualizaEquipas();
  campeonato.ordenaEquipas();
  campeonato.actualizaJogadores();
  (void)campeonato.calculaMediaEspectadores();
  (void)campeonato.calculaMediaPts();
  (void)campeonato.calculaMediaSets();
  (void)campeonato.somaTodosPontosJornada(equipas[0].getNome());
  return 0;
}
