/*
 * Carries a team's change through the season by copy and write-back: each list is taken from its
 * getter, changed in a local vector and handed whole to its setter, from a game's sides up to the
 * rounds. Matchdays and both knockout phases share the same templates, which need only getJogos
 * and setJogos of a round. Adjustments follow, where only the name changes.
 */
#include "importa/renomeacao.h"

#include <utility>
#include <vector>

namespace {

// The games of one round, their teams and venues as renomeiaNaEpoca says.
template <typename Ronda>
void renomeiaNaRonda(Ronda& ronda, const std::map<std::string, const Equipa*>& nova_de,
                     const std::map<std::string, std::string>& estadio_antigo) {
  std::vector<Jogo> jogos = ronda.getJogos();
  for (Jogo& jogo : jogos) {
    std::vector<Equipa> lados = jogo.getEquipas();
    // Each side is looked up once, by the name it held on entry, so two teams trading names (A to
    // B, B to A) do not undo each other.
    for (Equipa& lado : lados)
      if (const auto n = nova_de.find(lado.getNome()); n != nova_de.end()) lado = *n->second;
    // Must follow the replacement above: estadio_antigo is keyed by the new name, which lados[0],
    // the host, holds only now. A venue other than the old stadium was chosen for that game and
    // stays.
    if (!lados.empty() && !jogado(jogo))
      if (const auto e = estadio_antigo.find(lados[0].getNome());
          e != estadio_antigo.end() && jogo.getInfo() == e->second)
        jogo.setInfo(lados[0].getEstadio());
    jogo.setEquipas(std::move(lados));
  }
  ronda.setJogos(std::move(jogos));
}

template <typename Ronda>
std::vector<Ronda> renomeiaNasRondas(std::vector<Ronda> rondas,
                                     const std::map<std::string, const Equipa*>& nova_de,
                                     const std::map<std::string, std::string>& estadio_antigo) {
  for (Ronda& ronda : rondas) renomeiaNaRonda(ronda, nova_de, estadio_antigo);
  return rondas;
}

}  // namespace

void renomeiaNaEpoca(Campeonato& campeonato, const std::map<std::string, const Equipa*>& nova_de,
                     const std::map<std::string, std::string>& estadio_antigo) {
  campeonato.setJornadas(renomeiaNasRondas(campeonato.getJornadas(), nova_de, estadio_antigo));
  campeonato.setPlayoff(renomeiaNasRondas(campeonato.getPlayoff(), nova_de, estadio_antigo));
  campeonato.setPlayout(renomeiaNasRondas(campeonato.getPlayout(), nova_de, estadio_antigo));
  std::vector<Ajuste> ajustes = campeonato.getAjustes();
  for (Ajuste& a : ajustes)
    if (const auto n = nova_de.find(a.equipa); n != nova_de.end()) a.equipa = n->second->getNome();
  campeonato.setAjustes(std::move(ajustes));
}
