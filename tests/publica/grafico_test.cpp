#include "publica/grafico.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/liga_teste.h"

namespace {

// Four teams A, B, C, D in file order; each matchday's games given as
// (home, away, home wins).
struct JogoCaso {
  int casa, fora;
  bool ganha_casa;
};

std::vector<Jornada> jornadas(const std::vector<Equipa>& eq,
                              const std::vector<std::vector<JogoCaso>>& dias) {
  std::vector<Jornada> js;
  for (std::size_t d = 0; d < dias.size(); ++d) {
    std::vector<Jogo> jogos;
    for (const JogoCaso& j : dias[d]) {
      if (j.casa < 0) {
        jogos.push_back(jogoPorJogar(eq[0], eq[1]));
        continue;
      }
      const std::pair<int, int> set = j.ganha_casa ? std::pair{25, 20} : std::pair{20, 25};
      jogos.push_back(jogoComSets(eq[j.casa], eq[j.fora], {set, set, set}));
    }
    js.emplace_back(static_cast<int>(d) + 1, "nodate", jogos);
  }
  return js;
}

TEST(PosicoesPorJornada, RecontaCadaJornadaEEmpatesSeguemOFicheiro) {
  const std::vector<Equipa> eq = {equipaExemplo("A"), equipaExemplo("B"), equipaExemplo("C"),
                                  equipaExemplo("D")};
  struct Caso {
    const char* nome;
    std::vector<std::vector<JogoCaso>> dias;
    std::vector<std::vector<int>> esperado;  // per team A..D, per matchday
  } casos[] = {
      {"sem resultados, sem colunas", {{{-1, 0, false}}}, {{}, {}, {}, {}}},
      // D and C win 3-0: equal points and set difference, so file order
      // (C before D) breaks the tie; A and B lost 0-3 likewise.
      {"empates na ordem do ficheiro", {{{0, 3, false}, {1, 2, false}}}, {{3}, {4}, {1}, {2}}},
      {"segunda jornada muda a ordem",
       {{{0, 3, false}, {1, 2, false}}, {{0, 1, true}, {3, 2, true}}},
       {}},
      // A matchday with no result after one with results adds no column.
      {"jornada por jogar no fim",
       {{{0, 1, true}, {2, 3, true}}, {{-1, 0, false}}},
       {{1}, {3}, {2}, {4}}},
  };
  casos[2].esperado = {{3, 2}, {4, 4}, {1, 3}, {2, 1}};
  for (const Caso& c : casos) {
    EXPECT_EQ(posicoesPorJornada(eq, jornadas(eq, c.dias)), c.esperado) << c.nome;
  }
}

TEST(PosicoesPorJornada, UltimaColunaEAClassificacao) {
  const std::vector<Equipa> eq = ligaExemplo(6);
  std::vector<std::vector<JogoCaso>> dias = {
      {{0, 1, false}, {2, 3, true}, {4, 5, false}},
      {{1, 2, true}, {3, 4, false}, {5, 0, true}},
      {{0, 2, true}, {1, 4, false}, {3, 5, true}},
  };
  const std::vector<Jornada> js = jornadas(eq, dias);
  Campeonato c("x", eq, js);
  c.actualizaEquipas();
  c.ordenaEquipas();
  const std::vector<std::vector<int>> p = posicoesPorJornada(eq, js);
  const std::vector<Equipa> tabela = c.getEquipas();
  for (std::size_t lugar = 0; lugar < tabela.size(); ++lugar)
    for (std::size_t e = 0; e < eq.size(); ++e)
      if (eq[e].getNome() == tabela[lugar].getNome()) {
        EXPECT_EQ(p[e].back(), static_cast<int>(lugar) + 1) << tabela[lugar].getNome();
      }
}

TEST(GraficoSvg, PontosNasPosicoesCalculadas) {
  GeometriaGrafico g;
  g.colunas = 3;
  g.lugares = 2;
  EXPECT_EQ(g.x(0), 36);
  EXPECT_EQ(g.x(2), 36 + 2 * 32);
  EXPECT_EQ(g.y(1), 16);
  EXPECT_EQ(g.y(2), 16 + 22);
  EXPECT_EQ(g.largura(), 36 + 2 * 32 + 16);
  EXPECT_EQ(g.altura(), 16 + 22 + 30);
  const std::string svg = graficoSvg({{"A & B", {2, 1, 1}, false}, {"<C>", {1, 2, 2}, true}});
  EXPECT_NE(svg.find("points=\"36,38 68,16 100,16\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("class=\"linha destaque\" stroke=\"#d62728\" points=\"36,16 68,38 100,38\""),
            std::string::npos)
      << svg;
  // The highlighted line is drawn last, on top of the others.
  EXPECT_LT(svg.find("points=\"36,38"), svg.find("points=\"36,16"));
  EXPECT_NE(svg.find("A &amp; B (1.º)"), std::string::npos);
  EXPECT_NE(svg.find("&lt;C&gt; (2.º)"), std::string::npos);
  EXPECT_EQ(svg.find("<C>"), std::string::npos);
  EXPECT_EQ(graficoSvg({{"A", {}, false}}), "");
}

}  // namespace
