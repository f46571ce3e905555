#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

const std::vector<std::pair<int, int>> kCasaGanha = {{25, 10}, {25, 11}, {25, 12}};
const std::vector<std::pair<int, int>> kForaGanha = {{10, 25}, {11, 25}, {12, 25}};

// Every game of a freshly built round: unplayed, no sets, no spectators, a
// drawn referee (distinct in the round) and the home team's stadium.
void esperaRondaNova(const Jornada& r, int numero) {
  EXPECT_EQ(r.getNumero(), numero);
  EXPECT_EQ(r.getData(), "nodate");
  std::set<std::string> arbitros;
  for (const Jogo& j : r.getJogos()) {
    EXPECT_TRUE(j.verificaFaltaJogo());
    EXPECT_TRUE(j.getPtsCasa().empty());
    EXPECT_TRUE(j.getPtsFora().empty());
    EXPECT_EQ(j.getEspectadores(), 0);
    EXPECT_NE(j.getArbitro(), kArbitroDesconhecido);
    EXPECT_EQ(j.getInfo(), j.getEquipas()[0].getEstadio());
    arbitros.insert(j.getArbitro());
  }
  EXPECT_EQ(arbitros.size(), r.getJogos().size());
}

// A round built from the given pairs, with the home team winning where the
// flag says so and the away team otherwise.
template <typename Ronda>
Ronda jogada(int numero, const std::vector<std::pair<Equipa, Equipa>>& jogos,
             const std::vector<bool>& casa_ganha) {
  std::vector<Jogo> v;
  for (size_t i = 0; i < jogos.size(); ++i)
    v.push_back(
        jogoComSets(jogos[i].first, jogos[i].second, casa_ganha[i] ? kCasaGanha : kForaGanha));
  return Ronda(numero, "nodate", v);
}

}  // namespace

TEST(CriaPlayoff, QuartosDosLugaresUmAOito) {
  Campeonato c("2009/2010", ligaExemplo(14), {});
  const Playoff q = c.criaplayoff();
  EXPECT_EQ(paresDe(q), (std::vector<std::string>{"Clube 01 - Clube 08", "Clube 02 - Clube 07",
                                                  "Clube 03 - Clube 06", "Clube 04 - Clube 05"}));
  esperaRondaNova(q, 0);
  EXPECT_TRUE(c.getPlayoff().empty());  // returned, not stored
}

TEST(CriaPlayoff, MeiasEFinalDosVencedores) {
  const auto l = ligaExemplo();
  Campeonato c("2009/2010", l, {});
  // Home teams of games 1 and 2 win, away teams of games 3 and 4.
  c.setPlayoff({jogada<Playoff>(0, {{l[0], l[7]}, {l[1], l[6]}, {l[2], l[5]}, {l[3], l[4]}},
                                {true, true, false, false})});
  c.criasemiplayoff();
  ASSERT_EQ(c.getPlayoff().size(), 2u);
  const Playoff meias = c.getPlayoff()[1];
  EXPECT_EQ(paresDe(meias),
            (std::vector<std::string>{"Clube 01 - Clube 05", "Clube 02 - Clube 06"}));
  esperaRondaNova(meias, 1);

  auto rondas = c.getPlayoff();
  rondas[1] = jogada<Playoff>(1, {{l[0], l[4]}, {l[1], l[5]}}, {false, true});
  c.setPlayoff(rondas);
  c.criafinalplayoff();
  ASSERT_EQ(c.getPlayoff().size(), 3u);
  EXPECT_EQ(paresDe(c.getPlayoff()[2]), (std::vector<std::string>{"Clube 05 - Clube 02"}));
  esperaRondaNova(c.getPlayoff()[2], 2);
}

TEST(CriaPlayout, LugaresNoveADozeEFinalDosDerrotados) {
  const auto l = ligaExemplo(14);
  Campeonato c("2009/2010", l, {});
  const Playout primeira = c.criaplayout();
  EXPECT_EQ(paresDe(primeira),
            (std::vector<std::string>{"Clube 09 - Clube 12", "Clube 10 - Clube 11"}));
  esperaRondaNova(primeira, 0);
  EXPECT_TRUE(c.getPlayout().empty());

  // I and K win: the final is L at home against J.
  c.setPlayout({jogada<Playout>(0, {{l[8], l[11]}, {l[9], l[10]}}, {true, false})});
  c.criafinalplayout();
  ASSERT_EQ(c.getPlayout().size(), 2u);
  EXPECT_EQ(paresDe(c.getPlayout()[1]), (std::vector<std::string>{"Clube 12 - Clube 10"}));
  esperaRondaNova(c.getPlayout()[1], 1);
}

TEST(Chaves, NaoConstroemDeListasOuRondasCurtas) {
  EXPECT_TRUE(Campeonato("x", ligaExemplo(7), {}).criaplayoff().getJogos().empty());
  EXPECT_TRUE(Campeonato("x", ligaExemplo(11), {}).criaplayout().getJogos().empty());

  const auto l = ligaExemplo();
  Campeonato c("2009/2010", l, {});
  c.criasemiplayoff();
  c.criafinalplayoff();
  c.criafinalplayout();
  EXPECT_TRUE(c.getPlayoff().empty());
  EXPECT_TRUE(c.getPlayout().empty());

  c.setPlayoff(
      {jogada<Playoff>(0, {{l[0], l[7]}, {l[1], l[6]}, {l[2], l[5]}}, {true, true, true})});
  c.criasemiplayoff();
  EXPECT_EQ(c.getPlayoff().size(), 1u);
  c.setPlayoff({c.getPlayoff()[0], jogada<Playoff>(1, {{l[0], l[1]}}, {true})});
  c.criafinalplayoff();
  EXPECT_EQ(c.getPlayoff().size(), 2u);
  c.setPlayout({jogada<Playout>(0, {{l[8], l[11]}}, {true})});
  c.criafinalplayout();
  EXPECT_EQ(c.getPlayout().size(), 1u);
}

// The brackets' description holds together: a first round takes each place of
// its bracket once, and every later game takes two different games of the
// round before, each of them once; the files are all different.
TEST(DescricaoChave, CadaLugarEJogoAnteriorUmaVez) {
  std::set<std::string> ficheiros;
  for (const DescricaoChave* chave : {&kChavePlayoff, &kChavePlayout}) {
    SCOPED_TRACE(chave->nome);
    std::multiset<int> esperados;
    for (int lugar = chave->primeiro_lugar; lugar <= chave->ultimo_lugar; ++lugar)
      esperados.insert(lugar);
    std::size_t anteriores = 0;
    for (const RondaChave& ronda : chave->rondas) {
      SCOPED_TRACE(ronda.nome);
      EXPECT_TRUE(ficheiros.insert(ronda.ficheiro).second);
      std::multiset<int> usados;
      for (const JogoChave& jogo : ronda.jogos) {
        for (const OrigemLado& lado : {jogo.casa, jogo.fora}) {
          EXPECT_EQ(lado.tipo == OrigemLado::Tipo::kLugar, anteriores == 0);
          usados.insert(lado.numero);
        }
      }
      if (anteriores > 0) {
        esperados.clear();
        for (std::size_t g = 1; g <= anteriores; ++g) esperados.insert(static_cast<int>(g));
      }
      EXPECT_EQ(usados, esperados);
      anteriores = ronda.jogos.size();
    }
    EXPECT_EQ(anteriores, 1u);  // a bracket ends in one final
  }
}
