// Arbitrary bytes as a CSV file for volei-importa: read as a spreadsheet wrote
// it, then checked (and, when nothing is refused, applied) by each of the three
// imports against a small season in memory.
#include "fuzz/apoio_fuzz.h"
#include "importa/jogadores.h"
#include "importa/jogos.h"
#include "importa/leitor_csv.h"
#include "importa/tecnicos.h"

namespace {

// Four small teams, a played and an unplayed game in matchday 1, and one in
// matchday 2.
Campeonato epocaFuzz() {
  std::vector<Equipa> equipas = equipasFuzz();
  equipas.resize(4);
  Jogo jogado({equipas[0], equipas[1]}, 0, 0, {25, 25, 25}, {20, 20, 20}, "R", "L", 10);
  jogado.determinaResultado();
  Jogo por_jogar({equipas[2], equipas[3]}, 0, 0, {}, {}, "R", "L", 0);
  Jogo outro({equipas[1], equipas[0]}, 0, 0, {}, {}, "R", "L", 0);
  return Campeonato(kEpoca, equipas,
                    {Jornada(1, "1/1/2010", {jogado, por_jogar}), Jornada(2, "NoDate", {outro})});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  static const Campeonato base = epocaFuzz();
  const FolhaCsv folha = leCsv(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
  // The file's first byte picks --substituir, so both ways are explored.
  const bool substituir = tamanho > 0 && (dados[0] & 1) != 0;
  Campeonato jogos = base;
  (void)importaJogos(jogos, folha, substituir);
  Campeonato jogadores = base;
  (void)importaJogadores(jogadores, folha, substituir);
  Campeonato tecnicos = base;
  (void)importaTecnicos(tecnicos, folha);
  return 0;
}
