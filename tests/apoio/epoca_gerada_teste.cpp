/*
 * Plays a whole season from one seeded random generator and writes it out as the season's files.
 * The regular results give a table, the table gives the knockout pairs, and each round's winners
 * or losers make the next round. The generator passes through these steps in turn, so adding or
 * moving a draw changes what follows it for the same seed. The outcome is also returned, for tests
 * to compare with what the program makes of the files.
 */
#include "apoio/epoca_gerada_teste.h"

#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "persistence/ficheiros.h"

namespace {

// One knockout round between the given pairs, every game played; the winners
// and losers in game order.
struct RondaJogada {
  RondaLida ronda;
  std::vector<std::string> vencedores, perdedores;
};

// Draws the sets first and derives the rest from them: the set count comes from the sets and the
// winner from the set count. Winners and losers are stored in the order of the pairs, which the
// caller relies on to pair the next round.
RondaJogada joga(int numero, const std::string& data,
                 const std::vector<std::pair<std::string, std::string>>& pares,
                 const std::vector<EquipaLida>& equipas, std::mt19937& rng) {
  RondaJogada r;
  r.ronda.numero = numero;
  r.ronda.data = data;
  for (const auto& [casa, fora] : pares) {
    JogoLido j;
    j.casa = casa;
    j.fora = fora;
    const Sets sets = sorteiaResultado(rng, static_cast<int>(rng() % 3));
    std::tie(j.sets_casa, j.sets_fora) = contaSets(sets);
    j.pares = cincoPares(sets);
    j.arbitro = "Arbitro Final";
    for (const EquipaLida& e : equipas)
      if (e.nome == casa) j.local = e.estadio;
    // From 500 to 1499 spectators.
    j.espectadores = 500 + static_cast<int>(rng() % 1000);
    const bool ganha_casa = j.sets_casa > j.sets_fora;
    r.vencedores.push_back(ganha_casa ? casa : fora);
    r.perdedores.push_back(ganha_casa ? fora : casa);
    r.ronda.jogos.push_back(j);
  }
  return r;
}

}  // namespace

EpocaGerada escreveEpocaTerminada(const PastaTrabalho& pasta, unsigned semente) {
  std::mt19937 rng(semente);
  std::vector<EquipaLida> equipas = equipasInventadas(12, 12);
  // Renamed before the calendar is made, because games refer to teams by name and joga finds the
  // stadium by that name.
  equipas[0].nome = kEquipaDificil;
  std::vector<RondaLida> rondas = calendario(equipas);
  const std::vector<JogoResultado> resultados = jogaTudo(rondas, equipas, rng);
  for (EquipaLida& e : equipas)
    for (JogadorLido& j : e.jogadores)
      for (std::size_t k = 0; k < rondas.size(); ++k) j.pts[k] = static_cast<int>(rng() % 15);

  EpocaGerada g;
  std::vector<std::string> ordem;
  for (const EquipaLida& e : equipas) ordem.push_back(e.nome);
  g.tabela = nomes(tabela(ordem, resultados));
  g.jogos_regulares = static_cast<int>(resultados.size());
  const auto& t = g.tabela;

  // Places 1 to 8 of the table, best against worst: 1-8, 2-7, 3-6 and 4-5.
  const RondaJogada quartos =
      joga(1, "05/05/2010", {{t[0], t[7]}, {t[1], t[6]}, {t[2], t[5]}, {t[3], t[4]}}, equipas, rng);
  const auto& q = quartos.vencedores;
  // The winner of 1-8 meets the winner of 4-5, and the winner of 2-7 meets that of 3-6.
  const RondaJogada meias = joga(2, "nodate", {{q[0], q[3]}, {q[1], q[2]}}, equipas, rng);
  const RondaJogada final =
      joga(3, "29/05/2010", {{meias.vencedores[0], meias.vencedores[1]}}, equipas, rng);
  // Places 9 to 12, paired 9-12 and 10-11. Here the losers go on, and the one who loses again is
  // despromovido.
  const RondaJogada playout = joga(1, "05/05/2010", {{t[8], t[11]}, {t[9], t[10]}}, equipas, rng);
  const RondaJogada final_playout =
      joga(2, "19/05/2010", {{playout.perdedores[0], playout.perdedores[1]}}, equipas, rng);
  g.campeao = final.vencedores[0];
  g.despromovido = final_playout.perdedores[0];
  // Quarter-finals, semi-finals, final, playout and playout final: 10 games. The two without a
  // date are the semi-finals; both counts must follow any change to the rounds above.
  g.jogos_eliminatorias = 4 + 2 + 1 + 2 + 1;
  g.jogos_sem_data = 2;

  pasta.escreve(ficheiros::kEquipas, textoEquipas(equipas));
  pasta.escreve(ficheiros::kJornadas, textoRondas(rondas));
  pasta.escreve(ficheiros::kPlayoff[0], textoRondas({quartos.ronda}));
  pasta.escreve(ficheiros::kPlayoff[1], textoRondas({meias.ronda}));
  pasta.escreve(ficheiros::kPlayoff[2], textoRondas({final.ronda}));
  pasta.escreve(ficheiros::kPlayout[0], textoRondas({playout.ronda}));
  pasta.escreve(ficheiros::kPlayout[1], textoRondas({final_playout.ronda}));
  return g;
}
