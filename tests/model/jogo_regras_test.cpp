/*
 * Pins the scoring rules of a single game: which set scores are accepted, how won sets are
 * counted, who won, and how 0-0 placeholder sets are added and removed. The points of each set and
 * the two set counts are separate state in Jogo: adicionaPontosSet appends points, and
 * determinaResultado turns them into counts. The winner and the missing-result check go by the
 * counts, so determinaResultado has to run after sets are added. The last test covers refreshing
 * the squads that a game holds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

using Sets = std::vector<std::pair<int, int>>;

// a and b are the two scores and c is the set number, counted from 1, in the order valido takes
// them.
struct CasoValido {
  int a, b, c;
  bool esperado;
};

TEST(JogoValido, TabelaDeCasos) {
  // At exactly 25 the loser may have up to 23. Above 25 the lead must be exactly 2, so 26-24
  // passes and 27-24 fails, since that set would have ended earlier. The fifth set works the same
  // way around 15, which is why 25-20 fails there.
  const CasoValido casos[] = {
      // Sets 1 to 4: to 25, two clear, no upper limit once past 23.
      {25, 23, 1, true},
      {23, 25, 4, true},
      {25, 0, 2, true},
      {26, 24, 3, true},
      {24, 26, 3, true},
      {40, 38, 1, true},
      {25, 24, 1, false},
      {27, 24, 1, false},
      {24, 22, 1, false},
      {25, 25, 2, false},
      {0, 0, 1, false},
      {15, 10, 1, false},
      {26, 23, 2, false},
      // Fifth set: to 15.
      {15, 13, 5, true},
      {13, 15, 5, true},
      {16, 14, 5, true},
      {15, 0, 5, true},
      {15, 14, 5, false},
      {25, 20, 5, false},
      {17, 14, 5, false},
      {14, 12, 5, false},
      // No sixth set, whatever the scores.
      {25, 23, 6, false},
      {15, 13, 6, false},
      {25, 10, 7, false},
  };
  // Scores and set number come in as arguments, so a default game without teams is enough.
  const Jogo jogo;
  for (const auto& k : casos)
    EXPECT_EQ(jogo.valido(k.a, k.b, k.c), k.esperado)
        << "valido(" << k.a << ", " << k.b << ", " << k.c << ")";
}

struct CasoResultado {
  Sets sets;
  int casa, fora;
};

TEST(JogoResultado, SetsContamParaQuemTemMaisPontos) {
  // Home gets a set when its points are strictly higher: 25-20, 18-25, 25-23 and 25-10 give 3 to
  // 1.
  const CasoResultado casos[] = {
      {{{25, 20}, {18, 25}, {25, 23}, {25, 10}}, 3, 1},
      {{{20, 25}, {22, 25}, {23, 25}}, 0, 3},
      {{{25, 20}, {18, 25}, {25, 23}, {20, 25}, {15, 13}}, 3, 2},
      {{}, 0, 0},
      // A tied pair counts for the away team.
      {{{10, 10}}, 0, 1},
  };
  const Equipa a = equipaExemplo("Alfa");
  const Equipa b = equipaExemplo("Beta");
  for (const auto& k : casos) {
    Jogo jogo = jogoPorJogar(a, b);
    // Starting from 9-9 proves that determinaResultado replaces the counts instead of adding to
    // them, also for a game with no sets, which must come out as 0-0.
    jogo.setSetsCasa(9);
    jogo.setSetsFora(9);
    for (const auto& [x, y] : k.sets) jogo.adicionaPontosSet(x, y);
    jogo.determinaResultado();
    EXPECT_EQ(jogo.getSetsCasa(), k.casa) << k.sets.size() << " sets";
    EXPECT_EQ(jogo.getSetsFora(), k.fora) << k.sets.size() << " sets";
  }
}

TEST(JogoResultado, AdicionaPontosSetNaoMexeNasContagens) {
  Jogo jogo = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
  jogo.adicionaPontosSet(25, 3);
  jogo.adicionaPontosSet(1, 2);  // not a valid set: still appended
  EXPECT_EQ(jogo.getPtsCasa(), (std::vector<int>{25, 1}));
  EXPECT_EQ(jogo.getPtsFora(), (std::vector<int>{3, 2}));
  // The points are stored, but the set counts are still 0-0, and those counts decide whether the
  // game is missing a result.
  EXPECT_TRUE(jogo.verificaFaltaJogo());
}

TEST(JogoPlaceholders, AddZeroZeroSoNumJogoSemSets) {
  // Padding adds five 0-0 sets to a game that has none. A game with three real sets is not filled
  // up to five.
  Jogo vazio = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
  vazio.addZeroZero();
  EXPECT_EQ(vazio.getPtsCasa(), std::vector<int>(5, 0));
  EXPECT_EQ(vazio.getPtsFora(), std::vector<int>(5, 0));
  vazio.addZeroZero();  // already padded: unchanged
  EXPECT_EQ(vazio.getPtsCasa().size(), 5u);

  Jogo jogado =
      jogoComSets(equipaExemplo("Alfa"), equipaExemplo("Beta"), {{25, 20}, {25, 18}, {25, 23}});
  jogado.addZeroZero();
  EXPECT_EQ(jogado.getPtsCasa(), (std::vector<int>{25, 25, 25}));
  EXPECT_EQ(jogado.getPtsFora(), (std::vector<int>{20, 18, 23}));
}

TEST(JogoPlaceholders, ApagaZeroZeroOndeQuerQueEstejam) {
  Jogo jogo = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
  // Read the arrays as pairs: indices 0, 2 and 5 are 0-0 and go, while index 4 is 0-7 and stays.
  // Both arrays must lose the same positions, or the later sets would pair up the wrong scores.
  jogo.setPtsCasa({0, 25, 0, 25, 0, 0});
  jogo.setPtsFora({0, 20, 0, 18, 7, 0});
  jogo.apagaZeroZero();
  // A set with one side at 0 is a real set and stays.
  EXPECT_EQ(jogo.getPtsCasa(), (std::vector<int>{25, 25, 0}));
  EXPECT_EQ(jogo.getPtsFora(), (std::vector<int>{20, 18, 7}));

  // Removing undoes padding completely, so an unplayed game that was padded has no sets again.
  Jogo padded = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
  padded.addZeroZero();
  padded.apagaZeroZero();
  EXPECT_TRUE(padded.getPtsCasa().empty());
  EXPECT_TRUE(padded.getPtsFora().empty());
}

TEST(JogoTotais, PontosESets) {
  const Jogo jogo =
      jogoComSets(equipaExemplo("Alfa"), equipaExemplo("Beta"), {{25, 20}, {25, 18}, {25, 23}});
  // The points are 45 + 43 + 48. The number of sets is the sum of the two set counts, here 3 + 0,
  // and not the length of the point arrays.
  EXPECT_EQ(jogo.calculaTotalPts(), 136);
  EXPECT_EQ(jogo.calculaTotalSets(), 3);

  const Jogo tres_um = jogoComSets(equipaExemplo("Alfa"), equipaExemplo("Beta"),
                                   {{25, 20}, {18, 25}, {25, 23}, {25, 10}});
  EXPECT_EQ(tres_um.calculaTotalSets(), 4);

  // Set counts from a damaged file stop at the limit instead of overflowing.
  Jogo danificado = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
  danificado.setSetsCasa(INT_MAX);
  danificado.setSetsFora(25);
  // INT_MAX + 25 does not fit in an int, and signed overflow is undefined behaviour in C++, so the
  // sum has to be capped.
  EXPECT_EQ(danificado.calculaTotalSets(), INT_MAX);

  Jogo vazio = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
  EXPECT_EQ(vazio.calculaTotalPts(), 0);
  vazio.addZeroZero();
  EXPECT_EQ(vazio.calculaTotalPts(), 0);
}

struct CasoVencedor {
  int casa, fora;
  std::string vencedor, perdedor;
  bool falta;
};

TEST(JogoVencedor, VencedorPerdedorEFalta) {
  const CasoVencedor casos[] = {
      {3, 2, "Alfa", "Beta", false},
      {1, 3, "Beta", "Alfa", false},
      {3, 0, "Alfa", "Beta", false},
      {0, 3, "Beta", "Alfa", false},
      // Not played: the away team comes out as winner; callers check falta first.
      {0, 0, "Beta", "Alfa", true},
  };
  for (const auto& k : casos) {
    Jogo jogo = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
    // The game has no points, which shows that winner, loser and falta follow from the counts
    // alone. Home wins when it has strictly more sets, so 0-0 falls to the away side.
    jogo.setSetsCasa(k.casa);
    jogo.setSetsFora(k.fora);
    EXPECT_EQ(jogo.returnVencedor().getNome(), k.vencedor) << k.casa << "-" << k.fora;
    EXPECT_EQ(jogo.returnPerdedor().getNome(), k.perdedor) << k.casa << "-" << k.fora;
    EXPECT_EQ(jogo.verificaFaltaJogo(), k.falta) << k.casa << "-" << k.fora;
  }
}

TEST(JogoVencedor, JogoSemEquipasDevolveANula) {
  const Jogo jogo;
  // A default game has no teams to pick from, so both calls must return a team named nula instead
  // of reading an empty list.
  EXPECT_EQ(jogo.returnVencedor().getNome(), "nula");
  EXPECT_EQ(jogo.returnPerdedor().getNome(), "nula");
}

TEST(JogoPlanteis, ActualizaVecEquipasSoPeloNome) {
  const Equipa alfa = equipaExemplo("Alfa", 2);
  const Equipa beta = equipaExemplo("Beta", 2);
  Jogo jogo = jogoPorJogar(alfa, beta);

  // Neither team in the list: nothing changes.
  jogo.actualizaVecEquipas({equipaExemplo("Gama", 5)});
  EXPECT_EQ(jogo.getEquipas()[0].getJogadores().size(), 2u);
  EXPECT_EQ(jogo.getEquipas()[1].getJogadores().size(), 2u);

  // Both teams: both squads refreshed; venue and counters stay as built.
  Equipa nova_alfa = equipaExemplo("Alfa", 4);
  // Venue and wins are made different from the game's own copy, so that taking over more than the
  // squad would be noticed.
  nova_alfa.setEstadio("Outro");
  nova_alfa.setVitorias(7);
  // Beta comes first although it is the away team: matching by position would swap the two squads.
  jogo.actualizaVecEquipas({equipaExemplo("Beta", 6), nova_alfa});
  const auto equipas = jogo.getEquipas();
  EXPECT_EQ(equipas[0].getJogadores().size(), 4u);
  EXPECT_EQ(equipas[1].getJogadores().size(), 6u);
  EXPECT_EQ(equipas[0].getEstadio(), "Pavilhao Alfa");
  EXPECT_EQ(equipas[0].getVitorias(), 0);
}

}  // namespace
