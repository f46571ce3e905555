/*
 * Checks how a championship's matchdays are read from and written to text, and how a team is found
 * by name and a game by its pair of teams. The reading tests pass literal text through comJornadas
 * and inspect the records it yields. The writing tests build Jornada objects in memory, save them
 * and compare the bytes, or load the saved file again. File names are relative to the working
 * directory, so a PastaTemporaria has to be alive before a test touches a file.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"
#include "apoio/ida_volta.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

// A game line holds the two names, the sets won by each side, five pairs of points with the home
// side first, then referee, venue and spectators. In the first game 25|20 is the first set, and
// the closing 0|0 fills the place of a fifth set that was not played.
const std::string kRondaExemplo =
    "[1|NoDate|2]\n"
    "Clube 01|Clube 02|3|1|25|20|23|25|25|18|25|22|0|0|Gil Barreto|Pavilhao Alfa|450\n"
    "Clube 03|Clube 04|0|0|0|0|0|0|0|0|0|0|0|0|Duarte Lobo|Pavilhao Gama|0\n";

// A championship of the example league that has read texto as its matchdays.
Campeonato comJornadas(const std::string& texto) {
  // The folder lives only for this call; the championship returned keeps what was read in memory
  // and needs no file afterwards.
  PastaTemporaria pasta;
  pasta.escreve("jornadas.txt", texto);
  // Four teams are loaded, so a game line naming anything but Clube 01 to Clube 04 gets the
  // placeholder team.
  Campeonato c("2009/2010", ligaExemplo(4), {});
  c.carregarJornadas("jornadas.txt");
  return c;
}

// The size check matters for findJogo, which answers with a game without teams when nothing
// matches; "?" then stands in for the names instead of an index past the end.
std::string nomes(const Jogo& j) {
  const auto e = j.getEquipas();
  return e.size() < 2 ? "?" : e[0].getNome() + " - " + e[1].getNome();
}

// Hands idaEVolta the save and the load as callables. The result carries the text of both saves,
// primeira and segunda, and the championship read back, lido.
IdaVolta idaEVoltaJornadas(const Campeonato& c) {
  return idaEVolta(
      c, "jornadas.txt", [](Campeonato& x, const std::string& f) { return x.gravarJornadas(f); },
      [](Campeonato& x, const std::string& f) { x.carregarJornadas(f); });
}

}  // namespace

TEST(CarregarJornadas, LeARondaDeExemplo) {
  const Campeonato c = comJornadas(kRondaExemplo);
  const auto jornadas = c.getJornadas();
  ASSERT_EQ(jornadas.size(), 1u);
  EXPECT_EQ(jornadas[0].getNumero(), 1);
  EXPECT_EQ(jornadas[0].getData(), "NoDate");
  const auto jogos = jornadas[0].getJogos();
  ASSERT_EQ(jogos.size(), 2u);

  EXPECT_EQ(nomes(jogos[0]), "Clube 01 - Clube 02");
  EXPECT_EQ(jogos[0].getEquipas()[0].getJogadores().size(), 3u);  // the team itself, not a stub
  EXPECT_EQ(jogos[0].getSetsCasa(), 3);
  EXPECT_EQ(jogos[0].getSetsFora(), 1);
  // The ten numbers alternate between home and away, and the 0-0 pair at the end is dropped,
  // leaving four entries a side for a 3-1 game.
  EXPECT_EQ(jogos[0].getPtsCasa(), (std::vector<int>{25, 23, 25, 25}));
  EXPECT_EQ(jogos[0].getPtsFora(), (std::vector<int>{20, 25, 18, 22}));
  EXPECT_EQ(jogos[0].getArbitro(), "Gil Barreto");  // a file's referee and venue are kept
  EXPECT_EQ(jogos[0].getInfo(), "Pavilhao Alfa");
  EXPECT_EQ(jogos[0].getEspectadores(), 450);

  // Five 0-0 pairs leave no set at all, which is how an unplayed game is told from a played one.
  EXPECT_TRUE(jogos[1].verificaFaltaJogo());
  EXPECT_TRUE(jogos[1].getPtsCasa().empty());
  EXPECT_TRUE(jogos[1].getPtsFora().empty());
  EXPECT_EQ(jogos[1].getArbitro(), "Duarte Lobo");
}

TEST(CarregarJornadas, LinhasDeRondaEJogosEmFalta) {
  struct Caso {
    const char* nome;
    std::string texto;
    std::vector<size_t> jogos;  // games of each matchday read
  };
  // The announced count decides how many lines after a header are taken as games, whatever they
  // contain. With "[1|d|1]" the following "[2|d|1]" is consumed as a game, so one matchday
  // results, not two. A count of 6 followed by two lines stops at the end of the text with 2
  // games, while a negative or absent count takes none and the lines below are skipped as stray
  // text.
  const Caso casos[] = {
      {"ronda sem jogos", "[1|d|0]\n[2|d|1]\nClube 01|Clube 02\n", {0, 1}},
      {"anuncia mais jogos do que ha", "[1|d|6]\nClube 01|Clube 02\nClube 03|Clube 04\n", {2}},
      {"contagem negativa", "[1|d|-4]\nClube 01|Clube 02\n", {0}},
      {"linhas entre rondas ignoradas", "lixo\n\n[1|d|1]\nA|B\nlixo\n[2|d|1]\nA|B\n", {1, 1}},
      {"linha de jogo lida seja o que for", "[1|d|1]\n[2|d|1]\n", {1}},
      {"ronda so com [", "[\nA|B\n", {0}},
      {"fim de linha CR LF", "[1|d|2]\r\nA|B\r\nC|D\r\n", {2}},
  };
  for (const Caso& caso : casos) {
    const auto jornadas = comJornadas(caso.texto).getJornadas();
    // Comparing the list of sizes checks the number of matchdays and the games in each at once:
    // {0, 1} means two matchdays, the first empty.
    std::vector<size_t> jogos;
    for (const Jornada& j : jornadas) jogos.push_back(j.getJogos().size());
    EXPECT_EQ(jogos, caso.jogos) << caso.nome;
  }
}

TEST(CarregarJornadas, CamposDaLinhaDeJogo) {
  // The header and first game end in CR LF and the others in LF, so a stray carriage return would
  // show up in the count of games or in the last number read.
  const auto jornadas = comJornadas(
                            "[7|12/12/2009|3]\r\n"
                            "Clube 01|clube 02|3\r\n"
                            "Clube 02|Desconhecido|0|3|1|25|2|25|3|25|0|0|0|0|Rui|Sala|12|resto\n"
                            "Clube 03|Clube 04|-1|99999999999|0|0|0|0|0|0|0|0|0|0|R|V|x9\n")
                            .getJornadas();
  ASSERT_EQ(jornadas.size(), 1u);
  EXPECT_EQ(jornadas[0].getNumero(), 7);
  EXPECT_EQ(jornadas[0].getData(), "12/12/2009");
  const auto jogos = jornadas[0].getJogos();
  ASSERT_EQ(jogos.size(), 3u);
  // Missing fields read as 0; a name differing in case finds no team.
  EXPECT_EQ(nomes(jogos[0]), "Clube 01 - nula");
  EXPECT_EQ(jogos[0].getSetsCasa(), 3);
  EXPECT_EQ(jogos[0].getSetsFora(), 0);
  EXPECT_TRUE(jogos[0].getPtsCasa().empty());
  EXPECT_EQ(jogos[0].getEspectadores(), 0);
  // The spectators field stops at a further "|".
  EXPECT_EQ(nomes(jogos[1]), "Clube 02 - nula");
  // The pairs are 1-25, 2-25 and 3-25 followed by two 0-0 pairs, so three away scores remain.
  EXPECT_EQ(jogos[1].getPtsFora(), (std::vector<int>{25, 25, 25}));
  EXPECT_EQ(jogos[1].getArbitro(), "Rui");
  EXPECT_EQ(jogos[1].getInfo(), "Sala");
  EXPECT_EQ(jogos[1].getEspectadores(), 12);
  // Numbers are taken as they stand, clamped to the int range.
  EXPECT_EQ(jogos[2].getSetsCasa(), -1);
  EXPECT_EQ(jogos[2].getSetsFora(), 2147483647);
  // "x9" does not begin with a number, so it reads as 0 and the 9 is not picked out.
  EXPECT_EQ(jogos[2].getEspectadores(), 0);
}

TEST(CarregarJornadas, FicheiroEmFaltaEsvaziaAsJornadas) {
  PastaTemporaria pasta;
  // Starts with one matchday in memory, so the empty list at the end proves that a failed load
  // discards the old records.
  Campeonato c = comJornadas(kRondaExemplo);
  ASSERT_EQ(c.getJornadas().size(), 1u);
  EXPECT_EQ(saidaDe("", [&] { c.carregarJornadas("falta.txt"); }), "Ficheiro nao encontrado!\n");
  EXPECT_TRUE(c.getJornadas().empty());
}

TEST(GravarJornadas, EscreveCincoParesDeSetsSemPreencherOsJogos) {
  const auto liga = ligaExemplo(4);
  Jornada j(3, "NoDate",
            {jogoComSets(liga[0], liga[1], {{25, 20}, {25, 18}, {25, 10}}),
             jogoPorJogar(liga[2], liga[3])});
  // These are copies: the referee and the spectators reach the matchday only through setJogos.
  // Both are set on the unplayed game to show that they are written even without a result.
  std::vector<Jogo> jogos = j.getJogos();
  jogos[1].setArbitro("Hugo Pimenta");
  jogos[1].setEspectadores(7);
  j.setJogos(jogos);
  PastaTemporaria pasta;
  Campeonato c("2009/2010", liga, {j});
  ASSERT_TRUE(c.gravarJornadas("jornadas.txt"));
  // Three sets give six numbers, and four zeros complete the five pairs. The unplayed game gets
  // ten zeros.
  EXPECT_EQ(pasta.le("jornadas.txt"),
            "[3|NoDate|2]\n"
            "Clube 01|Clube 02|3|0|25|20|25|18|25|10|0|0|0|0|Arbitro Teste|Pavilhao Clube 01|0\n"
            "Clube 03|Clube 04|0|0|0|0|0|0|0|0|0|0|0|0|Hugo Pimenta|Pavilhao Clube 03|7\n");
  // The games in memory are not padded: the unplayed one still has no set.
  const auto depois = c.getJornadas()[0].getJogos();
  EXPECT_EQ(depois[0].getPtsCasa().size(), 3u);
  EXPECT_TRUE(depois[1].getPtsCasa().empty());
  EXPECT_TRUE(depois[1].getPtsFora().empty());
  // Saving again writes the same bytes.
  const std::string primeira = pasta.le("jornadas.txt");
  // A second save would differ if the first had left padding behind in the games.
  ASSERT_TRUE(c.gravarJornadas("jornadas.txt"));
  EXPECT_EQ(pasta.le("jornadas.txt"), primeira);
}

TEST(GravarJornadas, IdaEVoltaGuardaResultadosArbitrosELocais) {
  const auto liga = ligaExemplo(4);
  // A full five-set game leaves no pair to pad: home takes the first, third and fifth sets, hence
  // 3-2.
  Jogo renhido = jogoComSets(liga[1], liga[0], {{25, 20}, {20, 25}, {25, 23}, {23, 25}, {15, 13}});
  renhido.setArbitro("Tomas Neves");
  renhido.setInfo("Pavilhao Emprestado");
  renhido.setEspectadores(1234);
  // The last matchday has no games, so its header ends the file and must still come back as a
  // matchday.
  const std::vector<Jornada> jornadas = {
      Jornada(1, "10/10/2009", {renhido, jogoPorJogar(liga[2], liga[3])}),
      Jornada(2, "17/10/2009", {jogoPorJogar(liga[0], liga[2])}),
      Jornada(3, "NoDate", {}),
  };
  PastaTemporaria pasta;
  const IdaVolta r = idaEVoltaJornadas(Campeonato("2009/2010", liga, jornadas));
  EXPECT_EQ(r.primeira, r.segunda);
  const auto lidas = r.lido.getJornadas();
  ASSERT_EQ(lidas.size(), 3u);
  EXPECT_EQ(lidas[1].getData(), "17/10/2009");
  EXPECT_TRUE(lidas[2].getJogos().empty());
  const auto jogos = lidas[0].getJogos();
  ASSERT_EQ(jogos.size(), 2u);
  EXPECT_EQ(nomes(jogos[0]), "Clube 02 - Clube 01");
  EXPECT_EQ(jogos[0].getSetsCasa(), 3);
  EXPECT_EQ(jogos[0].getSetsFora(), 2);
  EXPECT_EQ(jogos[0].getPtsCasa(), (std::vector<int>{25, 20, 25, 23, 15}));
  EXPECT_EQ(jogos[0].getArbitro(), "Tomas Neves");
  EXPECT_EQ(jogos[0].getInfo(), "Pavilhao Emprestado");
  EXPECT_EQ(jogos[0].getEspectadores(), 1234);
  // This test gives the unplayed game no referee of its own, so the expected name is taken from
  // the source game and not from a literal.
  EXPECT_EQ(jogos[1].getArbitro(), jornadas[0].getJogos()[1].getArbitro());
  EXPECT_EQ(jogos[1].getInfo(), "Pavilhao Clube 03");
  EXPECT_TRUE(jogos[1].getPtsCasa().empty());
}

TEST(GravarJornadas, FalhaQuandoNaoConsegueEscrever) {
  PastaTemporaria pasta;
  Campeonato c("2009/2010", {}, {});
  // The folder "falta" does not exist, so the file cannot be opened; the save reports this through
  // its result.
  EXPECT_FALSE(c.gravarJornadas("falta/jornadas.txt"));
}

TEST(FindEquipa, ProcuraPeloNomeExacto) {
  Campeonato c;
  Equipa primeira = equipaExemplo("Clube Alfa", 2);
  Equipa segunda = equipaExemplo("Clube Alfa", 5);  // same name: the first one wins
  // The two teams of equal name differ in their number of players, 2 against 5, which reveals the
  // one returned.
  const std::vector<Equipa> lista = {equipaExemplo("Clube Beta"), primeira, segunda};
  EXPECT_EQ(c.findEquipa("Clube Alfa", lista).getJogadores().size(), 2u);
  EXPECT_EQ(c.findEquipa("Clube Beta", lista).getNome(), "Clube Beta");
  // Different case, a trailing space, an empty name and a mere prefix must all fail to match.
  for (const char* nome : {"clube alfa", "Clube Alfa ", "", "Clube"}) {
    const Equipa e = c.findEquipa(nome, lista);
    EXPECT_EQ(e.getNome(), "nula") << nome;
    EXPECT_TRUE(e.getJogadores().empty()) << nome;
  }
  EXPECT_EQ(c.findEquipa("Clube Alfa", {}).getNome(), "nula");
}

TEST(FindJogo, ProcuraOParNaOrdemCasaFora) {
  const auto liga = ligaExemplo(3);
  Jogo ida = jogoComSets(liga[0], liga[1], {{25, 1}, {25, 1}, {25, 1}});
  Jogo volta = jogoComSets(liga[1], liga[0], {{1, 25}, {1, 25}, {1, 25}});
  volta.setEspectadores(99);
  // The return game is second in the second matchday, so finding it takes a search beyond the
  // first game and the first matchday.
  Campeonato c("2009/2010", liga,
               {Jornada(1, "d", {ida}), Jornada(2, "d", {jogoPorJogar(liga[2], liga[0]), volta})});
  c.setPlayoff({Playoff(0, "nodate", {jogoPorJogar(liga[1], liga[2])})});

  EXPECT_EQ(c.findJogo({liga[0], liga[1]}).getSetsCasa(), 3);
  EXPECT_EQ(c.findJogo({liga[1], liga[0]}).getEspectadores(), 99);
  EXPECT_EQ(nomes(c.findJogo({liga[2], liga[0]})), "Clube 03 - Clube 01");
  // Not played in the regular season (the knockout round is not searched).
  EXPECT_TRUE(c.findJogo({liga[1], liga[2]}).getEquipas().empty());
  // A list with a single team matches no game, even though that team plays at home in one.
  EXPECT_TRUE(c.findJogo({liga[0]}).getEquipas().empty());
}
