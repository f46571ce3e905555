/*
 * Builds a championship whose final order is known beforehand, from a rule set, a list of names in
 * finishing order and a table of games with their set scores. The games refer to teams by those
 * names. The rules are attached before the recount and the sort, so both run with them in place.
 */
#include "apoio/regulamento_teste.h"

#include <utility>

#include "apoio/liga_teste.h"

Regulamento regulamentoInternacional() {
  Regulamento r;
  // The position is the number of sets the winner lost, 0 to 2; each entry gives the winner's
  // points, then the loser's.
  r.pontos = {PontosResultado{3, 0}, PontosResultado{3, 0}, PontosResultado{2, 1}};
  r.criterios = {Criterio::kPontos, Criterio::kVitorias, Criterio::kQuocienteSets,
                 Criterio::kQuocientePontos, Criterio::kConfrontoDireto};
  return r;
}

std::vector<std::string> ordemInternacional() {
  return {"Z", "D", "A", "B", "C", "G", "H", "I", "J", "E", "F"};
}

namespace {

using Sets = std::vector<std::pair<int, int>>;

// The home side's sets won and lost, each set 25-23 to its winner, the
// game's winner taking the last set.
Sets renhido(int ganhos, int perdidos) {
  // The game loser's sets come first: renhido(1, 3) gives one 25-23, then three 23-25.
  const std::pair<int, int> ganho{25, 23}, perdido{23, 25};
  Sets sets(static_cast<std::size_t>(ganhos > perdidos ? perdidos : ganhos),
            ganhos > perdidos ? perdido : ganho);
  sets.insert(sets.end(), static_cast<std::size_t>(ganhos > perdidos ? ganhos : perdidos),
              ganhos > perdidos ? ganho : perdido);
  return sets;
}

}  // namespace

Campeonato ligaInternacional() {
  std::vector<Equipa> equipas;
  std::vector<std::string> ordem = ordemInternacional();
  for (auto i = ordem.rbegin(); i != ordem.rend(); ++i) equipas.push_back(equipaExemplo(*i, 1));
  // A name that is not in the list yields a default Equipa, so the table below must spell names as
  // ordemInternacional() does.
  auto equipa = [&](const std::string& nome) {
    for (const Equipa& e : equipas)
      if (e.getNome() == nome) return e;
    return Equipa();
  };
  struct Jogado {
    const char* casa;
    const char* fora;
    Sets sets;
  };
  // Team A shows how the tie is built: 3 + 1 + 2 + 0 points make 6, with 8 sets won and 8 lost. As
  // its sets are all 25-23, equal set counts also make its points quotient 1.
  const Jogado jogos[] = {
      // The three-team tie and its games against D.
      {"A", "B", renhido(3, 0)},
      {"B", "C", renhido(3, 1)},
      {"C", "A", renhido(3, 2)},
      {"A", "D", renhido(3, 2)},
      {"A", "D", renhido(0, 3)},
      {"B", "D", renhido(3, 0)},
      {"B", "D", renhido(1, 3)},
      {"C", "D", renhido(3, 1)},
      {"C", "D", renhido(2, 3)},
      // Points, wins, then set and points quotients, all against Z.
      {"G", "Z", renhido(3, 0)},
      {"H", "Z", {{25, 10}, {25, 10}, {10, 25}, {25, 10}}},
      {"I", "Z", {{25, 20}, {25, 20}, {20, 25}, {25, 20}}},
      {"J", "Z", {{25, 23}, {25, 23}, {23, 25}, {25, 23}}},
      {"E", "Z", renhido(3, 2)},
      {"E", "Z", renhido(1, 3)},
      {"E", "Z", renhido(0, 3)},
      {"F", "Z", renhido(2, 3)},
      {"F", "Z", renhido(2, 3)},
  };
  std::vector<Jornada> jornadas;
  for (const Jogado& j : jogos)
    jornadas.emplace_back(static_cast<int>(jornadas.size()) + 1, "NoDate",
                          std::vector<Jogo>{jogoComSets(equipa(j.casa), equipa(j.fora), j.sets)});
  Campeonato c("2025/2026", equipas, jornadas);
  Liga liga;
  liga.nome = "Liga Internacional";
  liga.epoca = "2025/2026";
  liga.regulamento = regulamentoInternacional();
  c.setLiga(liga);
  c.actualizaEquipas();
  c.ordenaEquipas();
  return c;
}
