/*
 * Tests what a round does to its games when it is built, what it reports about teams, and how it
 * feeds points back into squads. Construction fills in placeholder referees and venues and strips
 * 0-0 sets, so the tests read the games back with getJogos() instead of looking at the vector they
 * passed in. Teams are looked up by name among the games of the round. The last group covers
 * actualizaJogadoresJornadas, which writes the points of one matchday into a squad owned by the
 * caller.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

// As a std::set it answers membership with a count() of 0 or 1 and can be compared as a whole with
// the names drawn. It has to match the list that the draw uses.
const std::set<std::string> kTodosArbitros = {
    "Alvaro Quintas", "Carlos Abrantes", "Duarte Lobo",   "Eduardo Rocha",        "Fausto Ramos",
    "Gil Barreto",    "Hugo Pimenta",    "Ivo Carvalhal", "Lucas Amaral do Vale", "Tomas Neves",
};

// n unplayed games between consecutive teams of a league of 2n.
std::vector<Jogo> jogosPorJogar(int n) {
  // Game i pairs teams 2i and 2i + 1, so no team appears twice: with n = 6 the last game is
  // between indices 10 and 11.
  const auto liga = ligaExemplo(2 * n);
  std::vector<Jogo> jogos;
  for (int i = 0; i < n; ++i) jogos.push_back(jogoPorJogar(liga[2 * i], liga[2 * i + 1]));
  return jogos;
}

std::vector<std::string> arbitros(const Jornada& j) {
  std::vector<std::string> nomes;
  for (const Jogo& jogo : j.getJogos()) nomes.push_back(jogo.getArbitro());
  return nomes;
}

TEST(JornadaArbitros, SeisJogosTemSeisArbitrosDiferentesDaLista) {
  std::set<std::string> vistos;
  for (unsigned semente = 1; semente <= 200; ++semente) {
    // Referees are drawn while the round is constructed, so the seed has to be set before that.
    // Fixed seeds keep a failure repeatable.
    std::srand(semente);
    const Jornada j(1, "NoDate", jogosPorJogar(6));
    const auto nomes = arbitros(j);
    // Duplicates collapse in a set, so six distinct names for six games mean that none was drawn
    // twice.
    const std::set<std::string> distintos(nomes.begin(), nomes.end());
    ASSERT_EQ(distintos.size(), 6u) << "semente " << semente;
    for (const auto& nome : nomes) {
      ASSERT_EQ(kTodosArbitros.count(nome), 1u) << nome;
      vistos.insert(nome);
    }
  }
  // Every one of the ten referees gets drawn sooner or later.
  EXPECT_EQ(vistos, kTodosArbitros);
}

TEST(JornadaArbitros, RondasSeguidasSorteiamCadaUmaDeNovo) {
  // The seed is set once, and the generator runs on from round to round. Setting the same seed
  // before each round would give equal draws and diferiu would stay false.
  std::srand(7);
  bool repetiu = false;
  bool diferiu = false;
  for (int i = 0; i < 50; ++i) {
    const auto a = arbitros(Jornada(1, "NoDate", jogosPorJogar(6)));
    const auto b = arbitros(Jornada(2, "NoDate", jogosPorJogar(6)));
    diferiu = diferiu || a != b;
    for (const auto& nome : a)
      for (const auto& outro : b) repetiu = repetiu || nome == outro;
  }
  EXPECT_TRUE(diferiu);
  // Two draws of six names out of ten share at least two. A repeat is therefore certain as long as
  // the second round draws from the full list and not from the four names left over.
  EXPECT_TRUE(repetiu);
}

TEST(JornadaArbitros, UmJogoETrezeJogos) {
  std::srand(3);
  const auto um = arbitros(Jornada(1, "NoDate", jogosPorJogar(1)));
  ASSERT_EQ(um.size(), 1u);
  EXPECT_EQ(kTodosArbitros.count(um[0]), 1u);

  // More than six games: every block of six draws afresh, so no game is left
  // at the placeholder and no block repeats a name.
  const auto treze = arbitros(Jornada(1, "NoDate", jogosPorJogar(13)));
  ASSERT_EQ(treze.size(), 13u);
  for (const auto& nome : treze) EXPECT_EQ(kTodosArbitros.count(nome), 1u) << nome;
  // The full blocks start at games 0 and 6. The thirteenth game, index 12, is alone in its block
  // and has no name there to repeat.
  for (std::size_t inicio : {0u, 6u}) {
    const std::set<std::string> bloco(treze.begin() + inicio, treze.begin() + inicio + 6);
    EXPECT_EQ(bloco.size(), 6u) << "bloco a partir de " << inicio;
  }
}

TEST(JornadaArbitros, RondaSemJogos) {
  // With no games there is nothing to draw, and an empty round does not count as missing results.
  const Jornada j(1, "NoDate", {});
  EXPECT_TRUE(j.getJogos().empty());
  EXPECT_FALSE(j.verificaFaltaJornada());
}

TEST(JornadaConstrucao, SoSubstituiOsMarcadores) {
  const auto liga = ligaExemplo(6);
  // As read from a file: referee and venue set by the administrator.
  Jogo do_ficheiro = jogoComSets(liga[0], liga[1], {{25, 20}, {25, 18}, {25, 23}});
  do_ficheiro.setArbitro("Rui Tavares");
  do_ficheiro.setInfo("Pavilhao Municipal");
  // Referee and venue are replaced independently. This game still has the placeholder referee and
  // gets a drawn one, but keeps its venue. so_local is the reverse: it keeps its referee and gets
  // the hall of its home team, liga[4], which is Clube 05.
  Jogo so_arbitro = jogoPorJogar(liga[2], liga[3]);
  so_arbitro.setInfo("Nave Desportiva");
  Jogo so_local = jogoPorJogar(liga[4], liga[5]);
  so_local.setArbitro("Rui Tavares");

  const auto jogos = Jornada(3, "1/1/2010", {do_ficheiro, so_arbitro, so_local}).getJogos();
  EXPECT_EQ(jogos[0].getArbitro(), "Rui Tavares");
  EXPECT_EQ(jogos[0].getInfo(), "Pavilhao Municipal");
  EXPECT_EQ(kTodosArbitros.count(jogos[1].getArbitro()), 1u);
  EXPECT_EQ(jogos[1].getInfo(), "Nave Desportiva");
  EXPECT_EQ(jogos[2].getArbitro(), "Rui Tavares");
  EXPECT_EQ(jogos[2].getInfo(), "Pavilhao Clube 05");
}

TEST(JornadaConstrucao, LocalDaEquipaDaCasaNasDuasVoltas) {
  const Equipa a = equipaExemplo("Alfa");
  const Equipa b = equipaExemplo("Beta");
  const auto ida = Jornada(1, "NoDate", {jogoPorJogar(a, b)}).getJogos();
  // The teams are swapped for the return game, so the venue must follow the new home team. Using a
  // Playoff here shows that it fills in the venue in the same way as a Jornada.
  const auto volta = Playoff(0, "nodate", {jogoPorJogar(b, a)}).getJogos();
  EXPECT_EQ(ida[0].getInfo(), "Pavilhao Alfa");
  EXPECT_EQ(volta[0].getInfo(), "Pavilhao Beta");
}

TEST(JornadaConstrucao, TiraOsSetsZeroZero) {
  Jogo jogo = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
  // The two 0-0 sets at the end are cut and the three real sets stay, while the game padded with
  // nothing but 0-0 ends up with no sets.
  jogo.setPtsCasa({25, 25, 25, 0, 0});
  jogo.setPtsFora({20, 18, 23, 0, 0});
  Jogo vazio = jogoPorJogar(equipaExemplo("Gama"), equipaExemplo("Delta"));
  vazio.addZeroZero();
  const auto jogos = Playout(1, "nodate", {jogo, vazio}).getJogos();
  EXPECT_EQ(jogos[0].getPtsCasa(), (std::vector<int>{25, 25, 25}));
  EXPECT_EQ(jogos[0].getPtsFora(), (std::vector<int>{20, 18, 23}));
  EXPECT_TRUE(jogos[1].getPtsCasa().empty());
}

struct Contas {
  // In order: sets won, sets lost, wins, losses. A 1-3 defeat is {1, 3, 0, 1}.
  int sg = 0, ss = 0, v = 0, d = 0;
  // The defaulted operator compares member by member; EXPECT_EQ needs it to compare two Contas.
  bool operator==(const Contas&) const = default;
};

Contas conta(const Jornada& j, const std::string& nome, Contas c = {}) {
  // The call updates the four counters in place. Since c is a by-value copy, the caller's values
  // survive and the new totals come back as the result. Without a third argument they start at 0.
  j.actualizaEquipasJornadas(nome, c.sg, c.ss, c.v, c.d);
  return c;
}

TEST(JornadaContas, UmJogoPorEquipa) {
  const auto liga = ligaExemplo(6);
  // Clube 01 loses 1-3 in the first game and wins 3-0 away in the last. Its counters take the
  // first game alone, while Clube 05 still gets its 0-3 defeat from the last one.
  const Jornada j(1, "NoDate",
                  {jogoComSets(liga[0], liga[1], {{20, 25}, {25, 20}, {20, 25}, {23, 25}}),
                   jogoPorJogar(liga[2], liga[3]),
                   // A second game of Clube 01 in the same round is not counted.
                   jogoComSets(liga[4], liga[0], {{20, 25}, {20, 25}, {20, 25}})});
  EXPECT_EQ(conta(j, "Clube 01"), (Contas{1, 3, 0, 1}));
  EXPECT_EQ(conta(j, "Clube 02"), (Contas{3, 1, 1, 0}));
  EXPECT_EQ(conta(j, "Clube 03"), (Contas{}));  // not played yet
  EXPECT_EQ(conta(j, "Clube 05"), (Contas{0, 3, 0, 1}));
  // No game: the counters stay as they were; a game adds to them.
  EXPECT_EQ(conta(j, "Clube 06", {4, 5, 1, 1}), (Contas{4, 5, 1, 1}));
  // The 3-1 win is added to the starting values: 4 + 3, 5 + 1, 1 + 1 and 1 + 0.
  EXPECT_EQ(conta(j, "Clube 02", {4, 5, 1, 1}), (Contas{7, 6, 2, 1}));
}

TEST(JornadaContas, PontosDeJogoDaEquipa) {
  const auto liga = ligaExemplo(4);
  const Jornada j(1, "NoDate",
                  {jogoComSets(liga[0], liga[1], {{25, 20}, {25, 18}, {25, 23}}),
                   jogoComSets(liga[2], liga[3], {{10, 25}, {20, 25}, {25, 27}})});
  // Only the team's own points are summed, at home or away: 25 + 25 + 25, then 20 + 18 + 23, then
  // 10 + 20 + 25. A team without a game gives 0.
  EXPECT_EQ(j.somaTodosPontosJogos("Clube 01"), 75);
  EXPECT_EQ(j.somaTodosPontosJogos("Clube 02"), 61);
  EXPECT_EQ(j.somaTodosPontosJogos("Clube 03"), 55);
  EXPECT_EQ(j.somaTodosPontosJogos("Clube 09"), 0);
}

TEST(JornadaFalta, RondasComEsemResultados) {
  const auto liga = ligaExemplo(12);
  std::vector<Jogo> jogos;
  for (int i = 0; i < 6; ++i)
    jogos.push_back(jogoComSets(liga[2 * i], liga[2 * i + 1], {{25, 0}, {25, 0}, {25, 0}}));
  EXPECT_FALSE(Jornada(1, "NoDate", jogos).verificaFaltaJornada());
  // One unplayed game among six is enough to mark the round as incomplete.
  jogos[3] = jogoPorJogar(liga[6], liga[7]);
  EXPECT_TRUE(Jornada(1, "NoDate", jogos).verificaFaltaJornada());

  // The first four games include the unplayed one at index 3. Replacing it with a 0-3 result
  // completes the round, so a game in which home wins no set still counts as played.
  std::vector<Jogo> quartos(jogos.begin(), jogos.begin() + 4);
  EXPECT_TRUE(Playoff(0, "nodate", quartos).verificaFaltaPlayoff());
  quartos[3] = jogoComSets(liga[6], liga[7], {{0, 25}, {0, 25}, {0, 25}});
  EXPECT_FALSE(Playoff(0, "nodate", quartos).verificaFaltaPlayoff());

  EXPECT_TRUE(Playout(0, "nodate", {jogoPorJogar(liga[8], liga[9])}).verificaFaltaPlayout());
  EXPECT_FALSE(Playout(0, "nodate", {}).verificaFaltaPlayout());
  EXPECT_FALSE(Playoff(0, "nodate", {}).verificaFaltaPlayoff());
}

TEST(JornadaZeroZero, SoJogosSemSetsSaoPreenchidos) {
  const auto liga = ligaExemplo(4);
  Jornada j(1, "NoDate",
            {jogoComSets(liga[0], liga[1], {{25, 20}, {25, 18}, {25, 23}}),
             jogoPorJogar(liga[2], liga[3])});
  // Padding has to come after construction, because construction would strip the 0-0 sets again.
  j.addZeroZeroJogos();
  const auto jogos = j.getJogos();
  EXPECT_EQ(jogos[0].getPtsCasa().size(), 3u);
  EXPECT_EQ(jogos[1].getPtsCasa(), std::vector<int>(5, 0));
  EXPECT_EQ(jogos[1].getPtsFora(), std::vector<int>(5, 0));
}

TEST(JornadaPlanteis, ActualizaVecEquipasEmTodosOsJogos) {
  const auto liga = ligaExemplo(4);
  Jornada j(1, "NoDate", {jogoPorJogar(liga[0], liga[1]), jogoPorJogar(liga[2], liga[3])});
  // The list is in a different order from the games and lacks Clube 02, which must keep its squad
  // of 3. The other two are found by name, one at home and one away.
  j.actualizaVecEquipas_Jogos({equipaExemplo("Clube 04", 7), equipaExemplo("Clube 01", 5)});
  const auto jogos = j.getJogos();
  EXPECT_EQ(jogos[0].getEquipas()[0].getJogadores().size(), 5u);
  EXPECT_EQ(jogos[0].getEquipas()[1].getJogadores().size(), 3u);
  EXPECT_EQ(jogos[1].getEquipas()[1].getJogadores().size(), 7u);
}

TEST(JornadaImpressao, ListaDeJogos) {
  const auto liga = ligaExemplo(4);
  const Jornada j(1, "NoDate", {jogoPorJogar(liga[0], liga[1]), jogoPorJogar(liga[3], liga[2])});
  // Numbers start at 1 and follow the order of the games, home team first. Two newlines close the
  // list even when it is empty.
  EXPECT_EQ(saidaDe("", [&] { j.imprimeTituloJogos(); }),
            "1 - Clube 01 - Clube 02\n2 - Clube 04 - Clube 03\n\n\n");
  EXPECT_EQ(saidaDe("", [] { Jornada(1, "NoDate", {}).imprimeTituloJogos(); }), "\n\n");
}

// --- Squad refresh: the team's squad is kept, only each matchday's points are
// taken from the game of that matchday.

// A copy of plantel where player `numero` has `pontos` at matchday `jornada`.
std::vector<Jogador> comPontos(std::vector<Jogador> plantel, int numero, int jornada, int pontos) {
  for (Jogador& j : plantel) {
    // Players are picked by shirt number, not by position. A number that is not in the squad
    // leaves the copy unchanged.
    if (j.getNumero() != numero) continue;
    auto pts = j.getPtsJogo();
    // Matchday 2 is slot 1. The index is not checked, so callers must pass a matchday for which
    // the player has a slot.
    pts[jornada - 1] = pontos;
    j.setPtsJogo(pts);
  }
  return plantel;
}

// A round numbered `numero` whose one game Alfa-Beta holds the given squad
// copy for Alfa (at home or away).
Jornada rondaCom(int numero, const std::vector<Jogador>& copia, bool em_casa = true) {
  // Both teams start with the sample squad, then Alfa's side is overwritten with copia, which may
  // be empty. The round number decides later which slot is read from it.
  const Equipa alfa = equipaExemplo("Alfa");
  const Equipa beta = equipaExemplo("Beta");
  Jogo jogo = em_casa ? jogoPorJogar(alfa, beta) : jogoPorJogar(beta, alfa);
  if (em_casa)
    jogo.setJogadoresCasa(copia);
  else
    jogo.setJogadoresFora(copia);
  return Jornada(numero, "NoDate", {jogo});
}

TEST(JornadaPlanteis, MudancasDoPlantelDepoisDosPontosNaoSePerdem) {
  const std::vector<Jogador> inicial = equipaExemplo("Alfa").getJogadores();  // 1, 2, 3
  // The game holds the squad as it was at matchday 2, with 9 points for player 1 and without the
  // later changes.
  const Jornada j2 = rondaCom(2, comPontos(inicial, 1, 2, 9));

  // Later, in the team menu: player 3 removed, player 2 renamed, 40 added.
  std::vector<Jogador> plantel = {inicial[0], inicial[1]};
  plantel[1].setNome("Novo Nome");
  plantel.emplace_back(40, "Reforco", "Libero", std::vector<int>(kJornadasPorJogador, 0));
  // plantel is changed in place. The game's copy still has player 3 and the old name of player 2,
  // and neither may come back. Player 40 is unknown to that copy and must not be dropped.
  j2.actualizaJogadoresJornadas("Alfa", plantel);

  ASSERT_EQ(plantel.size(), 3u);
  EXPECT_EQ(plantel[0].getPtsJogo()[1], 9);
  EXPECT_EQ(plantel[1].getNome(), "Novo Nome");
  EXPECT_EQ(plantel[2].getNumero(), 40);
}

TEST(JornadaPlanteis, PontosDeUmaJornadaAnteriorNaoSePerdem) {
  // Alfa plays away in round 2 and at home in round 1, so its squad copy has to be found on either
  // side of a game.
  const std::vector<Jogador> inicial = equipaExemplo("Alfa").getJogadores();
  // Matchday 2 entered first: its copy has nothing at matchday 1.
  const Jornada j2 = rondaCom(2, comPontos(inicial, 2, 2, 5), false);
  // Matchday 1 entered afterwards, from a squad that already had matchday 2.
  const Jornada j1 = rondaCom(1, comPontos(comPontos(inicial, 2, 2, 5), 2, 1, 11));

  std::vector<Jogador> plantel = inicial;
  j1.actualizaJogadoresJornadas("Alfa", plantel);
  // The copy in j2 has 0 at matchday 1. Copying whole arrays would wipe out the 11 just taken from
  // j1, while taking slot 1 alone leaves 11 + 5 = 16.
  j2.actualizaJogadoresJornadas("Alfa", plantel);
  EXPECT_EQ(plantel[1].getPtsJogo()[0], 11);
  EXPECT_EQ(plantel[1].getPtsJogo()[1], 5);
  EXPECT_EQ(plantel[1].somaPontos(), 16);
}

TEST(JornadaPlanteis, SoJogadoresComMesmoNumeroENome) {
  const std::vector<Jogador> inicial = equipaExemplo("Alfa").getJogadores();
  // In the copy, player 1 has 7 and player 2 has 8 at matchday 3. Renaming player 1 breaks the
  // match, so the 2 already in the squad stays, while player 2 gets the 8.
  std::vector<Jogador> copia = comPontos(comPontos(inicial, 1, 3, 7), 2, 3, 8);
  copia[0].setNome("Outro Jogador");  // same shirt, another player

  std::vector<Jogador> plantel = comPontos(inicial, 1, 3, 2);
  rondaCom(3, copia).actualizaJogadoresJornadas("Alfa", plantel);
  EXPECT_EQ(plantel[0].getPtsJogo()[2], 2);
  EXPECT_EQ(plantel[1].getPtsJogo()[2], 8);
  // Only the round's own slot is taken.
  EXPECT_EQ(plantel[1].somaPontos(), 8);
}

TEST(JornadaPlanteis, SemCopiaOuForaDosSlotsNadaMuda) {
  // Player 1 has 4 points at matchday 1 in the squad and 30 in the copy, so an update that goes
  // through by mistake shows up as 30 instead of 4.
  const std::vector<Jogador> inicial = comPontos(equipaExemplo("Alfa").getJogadores(), 1, 1, 4);
  const std::vector<Jogador> copia = comPontos(inicial, 1, 1, 30);
  struct Caso {
    const char* nome;
    Jornada ronda;
    std::string equipa;
  };
  std::vector<Jogador> curto = copia;
  // With an empty array in the copy there is no slot 0 to read for player 1, and the squad must
  // keep its 4.
  curto[0].setPtsJogo({});
  // Round 0 would give index -1, and kJornadasPorJogador + 1 an index one past the last slot. Both
  // have to be ruled out before the arrays are read.
  const Caso casos[] = {
      {"sem copia do plantel", rondaCom(1, {}), "Alfa"},
      {"equipa sem jogo", rondaCom(1, copia), "Gama"},
      {"copia sem o slot", rondaCom(1, curto), "Alfa"},
      {"ronda numero 0", rondaCom(0, copia), "Alfa"},
      {"ronda acima dos slots", rondaCom(kJornadasPorJogador + 1, copia), "Alfa"},
  };
  for (const auto& k : casos) {
    std::vector<Jogador> plantel = inicial;
    k.ronda.actualizaJogadoresJornadas(k.equipa, plantel);
    EXPECT_EQ(plantel[0].getPtsJogo(), inicial[0].getPtsJogo()) << k.nome;
  }
  // A player whose own array is too short for the slot is left alone.
  std::vector<Jogador> plantel = inicial;
  // Here the copy has the slot and the squad's player does not, so the length has to be checked on
  // both sides. The short array stays empty and is not grown to fit.
  plantel[0].setPtsJogo({});
  rondaCom(1, copia).actualizaJogadoresJornadas("Alfa", plantel);
  EXPECT_TRUE(plantel[0].getPtsJogo().empty());
}

}  // namespace
