// The random double round robin of a new season: the teams are shuffled and
// then paired by the circle method, one team fixed and the others turning.
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "model/volei.h"

namespace {

// The teams in a random order, drawn one by one without replacement.
std::vector<Equipa> baralha(const std::vector<Equipa>& equipas) {
  std::vector<std::size_t> posicoes;
  for (std::size_t i = 0; i < equipas.size(); ++i) posicoes.push_back(i);
  std::vector<Equipa> ordem;
  while (!posicoes.empty()) {
    const unsigned r = static_cast<unsigned>(std::rand());
    const std::size_t k = r % static_cast<unsigned>(posicoes.size());
    ordem.push_back(equipas[posicoes[k]]);
    posicoes.erase(posicoes.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return ordem;
}

// One step of the circle: a[0] stays, every other team moves one place on.
void roda(std::vector<Equipa>& a, std::vector<Equipa>& b) {
  a.insert(a.begin() + 1, b.front());
  b.push_back(a.back());
  a.pop_back();
  b.erase(b.begin());
}

// A fixture game as the generator builds it: no sets, the placeholder referee
// and venue.
Jogo jogoDoCalendario(const Equipa& casa, const Equipa& fora) {
  return Jogo({casa, fora}, 0, 0, {}, {}, kArbitroDesconhecido, kLocalDesconhecido, 0);
}

}  // namespace

void Campeonato::criaJornadas() {
  jornadas.clear();
  const std::vector<Equipa> ordem = baralha(equipas);
  const std::size_t n = ordem.size();
  const std::size_t h = n / 2;
  std::vector<Equipa> a(ordem.begin(), ordem.begin() + static_cast<std::ptrdiff_t>(h));
  std::vector<Equipa> b(ordem.rbegin(), ordem.rend() - static_cast<std::ptrdiff_t>(h));
  std::cout << "\n";

  std::vector<Jornada> novas;
  for (std::size_t i = 0; i + 3 <= 2 * n; ++i) {
    if (i > 0 && h > 0) roda(a, b);
    std::vector<Jogo> jogos;
    for (std::size_t l = 0; l < h; ++l) {
      // Home and away alternate with the pair and the matchday, so that the
      // second half repeats the first with home and away swapped.
      const std::size_t s = i % 2 == 0 ? l + 1 : l;
      if (s % 2 == 0)
        jogos.push_back(jogoDoCalendario(a[l], b[l]));
      else
        jogos.push_back(jogoDoCalendario(b[l], a[l]));
    }
    novas.emplace_back(static_cast<int>(i) + 1, kSemDataJornada, std::move(jogos));
  }
  setJornadas(std::move(novas));
}
