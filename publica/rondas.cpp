#include "publica/rondas.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Round titles, in round order, as the bracket screens name them.
const char* const kRondasPlayoff[] = {"Quartos-de-final", "Meias-finais", "Final"};
const char* const kRondasPlayout[] = {"Meias-finais", "Final"};

template <typename Ronda, std::size_t N>
void juntaEliminatoria(std::vector<RondaEpoca>& rondas, Fase fase, const char* prefixo,
                       const std::vector<Ronda>& eliminatoria, const char* const (&titulos)[N]) {
  for (std::size_t i = 0; i < eliminatoria.size(); ++i) {
    const int numero = static_cast<int>(i) + 1;
    std::string nome = i < N ? titulos[i] : "Ronda " + std::to_string(numero);
    std::string titulo = std::string(prefixo) + " - " + nome;
    rondas.push_back({fase, numero, std::move(nome), std::move(titulo), eliminatoria[i]});
  }
}

}  // namespace

const char* nomeFase(Fase fase) {
  switch (fase) {
    case Fase::kRegular:
      return "jornada";
    case Fase::kPlayoff:
      return "playoff";
    case Fase::kPlayout:
      return "playout";
  }
  return "";
}

std::vector<RondaEpoca> rondasDaEpoca(const Campeonato& campeonato) {
  std::vector<RondaEpoca> rondas;
  for (const Jornada& j : campeonato.getJornadas()) {
    const std::string nome = "Jornada " + std::to_string(j.getNumero());
    rondas.push_back({Fase::kRegular, j.getNumero(), nome, nome, j});
  }
  juntaEliminatoria(rondas, Fase::kPlayoff, "Playoff", campeonato.getPlayoff(), kRondasPlayoff);
  juntaEliminatoria(rondas, Fase::kPlayout, "Playout", campeonato.getPlayout(), kRondasPlayout);
  return rondas;
}

bool decidido(const Equipa& equipa) { return equipa.getNome() != kEquipaNula; }
