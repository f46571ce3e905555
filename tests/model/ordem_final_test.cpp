// The season's final order against brackets worked out by hand.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

const std::vector<std::pair<int, int>> kCasaGanha = {{25, 10}, {25, 11}, {25, 12}};
const std::vector<std::pair<int, int>> kForaGanha = {{10, 25}, {11, 25}, {12, 25}};

// Fourteen teams, "Clube 01" first in the table; two play in neither bracket.
struct Epoca {
  std::vector<Equipa> l = ligaExemplo(14);
  std::vector<std::string> tabela;
  std::vector<Playoff> playoff;
  std::vector<Playout> playout;

  // Game "a-b": team a (its place) at home against team b; the winner is
  // whichever of them vencedor names.
  Jogo jogo(int a, int b, int vencedor) const {
    return jogoComSets(l[a - 1], l[b - 1], vencedor == a ? kCasaGanha : kForaGanha);
  }

  Epoca() {
    for (const Equipa& e : l) tabela.push_back(e.getNome());
    // Quarter-finals: 8 beats 1, 2 beats 7, 3 beats 6, 5 beats 4. Semi-finals:
    // 5 beats 8, 3 beats 2. Final: 3 beats 5.
    playoff = {Playoff(0, "nodate", {jogo(1, 8, 8), jogo(2, 7, 2), jogo(3, 6, 3), jogo(4, 5, 5)}),
               Playoff(1, "nodate", {jogo(8, 5, 5), jogo(2, 3, 3)}),
               Playoff(2, "nodate", {jogo(5, 3, 3)})};
    // Playout: 12 beats 9, 10 beats 11; the losers' final: 9 beats 11, who
    // goes down.
    playout = {Playout(0, "nodate", {jogo(9, 12, 12), jogo(10, 11, 10)}),
               Playout(1, "nodate", {jogo(9, 11, 9)})};
  }
};

std::vector<std::string> clubes(const std::vector<int>& lugares) {
  std::vector<std::string> nomes;
  for (int i : lugares) nomes.push_back((i < 10 ? "Clube 0" : "Clube ") + std::to_string(i));
  return nomes;
}

}  // namespace

// Champion, finalist, the semi-finals' losers (2 above 8, by the table), the
// quarter-finals' (1, 4, 6, 7), the playout's winners of the semi-finals (10,
// 12), the final's winner, the relegated team, then the two in no bracket.
TEST(OrdemFinal, DasChavesJogadas) {
  const Epoca e;
  EXPECT_EQ(ordemFinal(e.tabela, e.playoff, e.playout),
            clubes({3, 5, 2, 8, 1, 4, 6, 7, 10, 12, 9, 11, 13, 14}));
}

// Teams that ended in the same round keep their regular-season order, which is
// the table's order given, not the team list's.
TEST(OrdemFinal, EmpatesPelaOrdemDaTabela) {
  Epoca e;
  std::swap(e.tabela[0], e.tabela[6]);  // Clube 07 first, Clube 01 seventh
  std::swap(e.tabela[9], e.tabela[11]);
  EXPECT_EQ(ordemFinal(e.tabela, e.playoff, e.playout),
            clubes({3, 5, 2, 8, 7, 4, 6, 1, 12, 10, 9, 11, 13, 14}));
}

// No order while a bracket is not played to its end.
TEST(OrdemFinal, NenhumaAntesDoFim) {
  const struct {
    const char* caso;
    void (*muda)(Epoca&);
  } casos[] = {
      {"sem final do playoff", [](Epoca& e) { e.playoff.pop_back(); }},
      {"sem final do playout", [](Epoca& e) { e.playout.pop_back(); }},
      {"sem playout", [](Epoca& e) { e.playout.clear(); }},
      {"final por jogar",
       [](Epoca& e) { e.playoff[2] = Playoff(2, "nodate", {jogoPorJogar(e.l[4], e.l[2])}); }},
      {"meia-final do playout por jogar",
       [](Epoca& e) {
         e.playout[0] = Playout(0, "nodate", {e.jogo(9, 12, 12), jogoPorJogar(e.l[9], e.l[10])});
       }},
  };
  for (const auto& c : casos) {
    Epoca e;
    c.muda(e);
    EXPECT_EQ(ordemFinal(e.tabela, e.playoff, e.playout), std::vector<std::string>()) << c.caso;
  }
}
