// The bracket builders: the playoff's quarter-finals, semi-finals and final,
// and the playout's first round and final. Each game starts unplayed, with the
// placeholder referee and venue that its round's constructor replaces.
#include <cstddef>
#include <utility>

#include "model/volei.h"

namespace {

constexpr int kSetsPorJogo = 5;
constexpr std::size_t kEquipasPlayoff = 8;
constexpr std::size_t kEquipasLiga = 12;

// A knockout game as the bracket builds it: five 0-0 placeholder pairs, the
// placeholder referee and venue.
Jogo jogoDaChave(const Equipa& casa, const Equipa& fora) {
  return Jogo({casa, fora}, 0, 0, std::vector<int>(kSetsPorJogo, 0),
              std::vector<int>(kSetsPorJogo, 0), kArbitroDesconhecido, kLocalDesconhecido, 0);
}

// Games of the given pairs of places (counted from 0) of the team list.
std::vector<Jogo> jogosDeLugares(const std::vector<Equipa>& equipas,
                                 const std::vector<std::pair<std::size_t, std::size_t>>& pares) {
  std::vector<Jogo> jogos;
  for (const auto& [casa, fora] : pares) jogos.push_back(jogoDaChave(equipas[casa], equipas[fora]));
  return jogos;
}

// Games between the winners (or losers) of the given pairs of games of a
// round; empty when the round does not hold that many games.
std::vector<Jogo> jogosDeResultados(const std::vector<Jogo>& ronda,
                                    const std::vector<std::pair<std::size_t, std::size_t>>& pares,
                                    bool vencedores) {
  std::vector<Jogo> jogos;
  for (const auto& [a, b] : pares) {
    if (a >= ronda.size() || b >= ronda.size()) return {};
    jogos.push_back(vencedores ? jogoDaChave(ronda[a].returnVencedor(), ronda[b].returnVencedor())
                               : jogoDaChave(ronda[a].returnPerdedor(), ronda[b].returnPerdedor()));
  }
  return jogos;
}

}  // namespace

// Places 1-8, 2-7, 3-6, 4-5. With fewer than eight teams the round is empty.
Playoff Campeonato::criaplayoff() {
  if (equipas.size() < kEquipasPlayoff) return Playoff(0, kSemDataEliminatoria, {});
  return Playoff(0, kSemDataEliminatoria,
                 jogosDeLugares(equipas, {{0, 7}, {1, 6}, {2, 5}, {3, 4}}));
}

// Winners of quarter-final games 1 and 4, then of games 2 and 3. Nothing is
// added unless the quarter-finals exist with their four games.
void Campeonato::criasemiplayoff() {
  if (playoff.empty()) return;
  std::vector<Jogo> jogos = jogosDeResultados(playoff[0].getJogos(), {{0, 3}, {1, 2}}, true);
  if (jogos.empty()) return;
  playoff.push_back(Playoff(1, kSemDataEliminatoria, std::move(jogos)));
}

void Campeonato::criafinalplayoff() {
  if (playoff.size() < 2) return;
  std::vector<Jogo> jogos = jogosDeResultados(playoff[1].getJogos(), {{0, 1}}, true);
  if (jogos.empty()) return;
  playoff.push_back(Playoff(2, kSemDataEliminatoria, std::move(jogos)));
}

// Places 9-12 and 10-11. With fewer than twelve teams the round is empty.
Playout Campeonato::criaplayout() {
  if (equipas.size() < kEquipasLiga) return Playout(0, kSemDataEliminatoria, {});
  return Playout(0, kSemDataEliminatoria, jogosDeLugares(equipas, {{8, 11}, {9, 10}}));
}

// The losers of the first round's two games; the loser of this one goes down.
void Campeonato::criafinalplayout() {
  if (playout.empty()) return;
  std::vector<Jogo> jogos = jogosDeResultados(playout[0].getJogos(), {{0, 1}}, false);
  if (jogos.empty()) return;
  playout.push_back(Playout(1, kSemDataEliminatoria, std::move(jogos)));
}
