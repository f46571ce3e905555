// The result rules of a game: valid set scores, set counts, winner and loser,
// the 0-0 placeholder sets and the totals the statistics add up.
#include <algorithm>
#include <cstddef>
#include <utility>

#include "model/aritmetica.h"
#include "model/volei.h"

namespace {

// A set that ends at alvo points, kMargemSet clear (past alvo, exactly).
bool setValido(int a, int b, int alvo) {
  if (a == b) return false;
  const int w = std::max(a, b);
  const int l = std::min(a, b);
  if (w == alvo) return l <= alvo - kMargemSet;
  return w > alvo && w - l == kMargemSet;
}

}  // namespace

bool Jogo::valido(int a, int b, int c) const {
  if (c > kSetsPorJogo) return false;
  return setValido(a, b, pontosDoSet(c));
}

void Jogo::determinaResultado() {
  int casa = 0;
  int fora = 0;
  const std::size_t n = std::min(pts_casa.size(), pts_fora.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (pts_casa[i] > pts_fora[i])
      ++casa;
    else
      ++fora;
  }
  sets_eq_casa = casa;
  sets_eq_fora = fora;
}

void Jogo::adicionaPontosSet(int e, int f) {
  ausencia = Ausencia::kNenhuma;
  pts_casa.push_back(e);
  pts_fora.push_back(f);
}

void Jogo::addZeroZero() {
  if (!pts_casa.empty()) return;
  pts_casa.assign(kSetsPorJogo, 0);
  pts_fora.assign(kSetsPorJogo, 0);
}

// In place: every game read from a file passes here.
void Jogo::apagaZeroZero() {
  const std::size_t n = std::min(pts_casa.size(), pts_fora.size());
  std::size_t ficam = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (pts_casa[i] == 0 && pts_fora[i] == 0) continue;
    pts_casa[ficam] = pts_casa[i];
    pts_fora[ficam] = pts_fora[i];
    ++ficam;
  }
  pts_casa.resize(ficam);
  pts_fora.resize(ficam);
}

int Jogo::calculaTotalPts() const { return limitadoAInt(somaDe(pts_casa) + somaDe(pts_fora)); }

// Stops at the limits of int: a damaged file may hold any set counts.
int Jogo::calculaTotalSets() const { return somaLimitada(sets_eq_casa, sets_eq_fora); }

Equipa Jogo::returnVencedor() const {
  if (equipas.size() < 2) return Equipa();
  return sets_eq_casa > sets_eq_fora ? equipas[0] : equipas[1];
}

Equipa Jogo::returnPerdedor() const {
  if (equipas.size() < 2) return Equipa();
  return sets_eq_casa > sets_eq_fora ? equipas[1] : equipas[0];
}

bool Jogo::verificaFaltaJogo() const { return sets_eq_casa == 0 && sets_eq_fora == 0; }

void Jogo::actualizaVecEquipas(std::vector<Equipa> vec) {
  if (equipas.size() < 2) return;
  for (const Equipa& t : vec) {
    if (t.getNome() == equipas[0].getNome())
      equipas[0].setJogadores(t.getJogadores());
    else if (t.getNome() == equipas[1].getNome())
      equipas[1].setJogadores(t.getJogadores());
  }
}
