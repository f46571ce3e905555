#include "publica/site/grafico.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "apoio/liga_teste.h"

namespace {

// Four teams A, B, C, D in file order; each matchday's games given as
// (home, away, sets home, sets away), home -1 for a game not played.
struct JogoCaso {
  int casa, fora, sets_casa, sets_fora;
};
using Dias = std::vector<std::vector<JogoCaso>>;

std::vector<Equipa> quatro() {
  return {equipaExemplo("A"), equipaExemplo("B"), equipaExemplo("C"), equipaExemplo("D")};
}

std::vector<Jornada> jornadas(const std::vector<Equipa>& eq, const Dias& dias) {
  std::vector<Jornada> js;
  for (std::size_t d = 0; d < dias.size(); ++d) {
    std::vector<Jogo> jogos;
    for (const JogoCaso& j : dias[d]) {
      if (j.casa < 0) {
        jogos.push_back(jogoPorJogar(eq[0], eq[1]));
        continue;
      }
      std::vector<std::pair<int, int>> sets;
      for (int s = 0; s < j.sets_casa; ++s) sets.push_back({25, 20});
      for (int s = 0; s < j.sets_fora; ++s) sets.push_back({20, 25});
      jogos.push_back(jogoComSets(eq[j.casa], eq[j.fora], sets));
    }
    js.emplace_back(static_cast<int>(d) + 1, "nodate", jogos);
  }
  return js;
}

// Places worked out by hand (a win 2 points, a defeat 1, then the set
// difference, then the file order), per team A..D, per matchday with a result.
struct CasoEpoca {
  const char* nome;
  Dias dias;
  std::vector<std::vector<int>> lugares;
};

const CasoEpoca kCasos[] = {
    {"sem resultados, sem colunas", {{{-1, 0, 0, 0}}}, {{}, {}, {}, {}}},
    // C and D win 3-0 alike: file order puts C first; A and B lost alike.
    {"empate em tudo: ordem do ficheiro", {{{0, 3, 0, 3}, {1, 2, 0, 3}}}, {{3}, {4}, {1}, {2}}},
    // Day 1: C 2 pts +3, A 2 +1, B 1 -1, D 1 -3. Day 2 (D beats A 3-0, B
    // beats C 3-1): all on 3 points; B +1 and C +1 (file order), D 0, A -2.
    {"diferenca de sets, depois o ficheiro",
     {{{0, 1, 3, 2}, {2, 3, 3, 0}}, {{3, 0, 3, 0}, {1, 2, 3, 1}}},
     {{2, 4}, {3, 1}, {1, 2}, {4, 3}}},
    // A matchday with no result after one with results adds no column.
    {"jornada por jogar no fim",
     {{{0, 1, 3, 0}, {2, 3, 3, 1}}, {{-1, 0, 0, 0}}},
     {{1}, {4}, {2}, {3}}},
};

TEST(PosicoesPorJornada, LugaresContadosAMao) {
  const std::vector<Equipa> eq = quatro();
  for (const CasoEpoca& c : kCasos)
    EXPECT_EQ(posicoesPorJornada(eq, jornadas(eq, c.dias)), c.lugares) << c.nome;
}

// ---- The drawing, read back ----

double numeroDe(const std::string& s) { return std::stod(s); }

struct GrupoLido {
  std::string titulo, nome;
  bool destaque = false;
  std::vector<std::pair<double, double>> marcas;  // circle centres
  std::string pontos;                             // the polyline's, "" without one
  double nome_x = 0, nome_y = 0;
};

struct SvgLido {
  double largura = 0, altura = 0;
  std::vector<GrupoLido> grupos;                    // in drawing order
  std::vector<std::pair<double, double>> grelha_x;  // each grid line's x1, x2
};

SvgLido leSvg(const std::string& svg) {
  SvgLido lido;
  std::smatch m;
  EXPECT_TRUE(std::regex_search(svg, m, std::regex("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\"")));
  lido.largura = numeroDe(m[1]);
  lido.altura = numeroDe(m[2]);
  const std::regex linha("<line class=\"grelha\" x1=\"([0-9.]+)\" y1=\"[0-9.]+\" x2=\"([0-9.]+)\"");
  for (std::sregex_iterator i(svg.begin(), svg.end(), linha), f; i != f; ++i)
    lido.grelha_x.push_back({numeroDe((*i)[1]), numeroDe((*i)[2])});
  const std::regex grupo("<g class=\"equipa( destaque)?\"[^>]*><title>(.*?)</title>(.*?)</g>");
  const std::regex marca("<circle cx=\"([0-9.]+)\" cy=\"([0-9.]+)\"");
  const std::regex poli("<polyline [^>]*points=\"([^\"]*)\"");
  const std::regex nome("<text class=\"nome\" x=\"([0-9.]+)\" y=\"([0-9.]+)\">(.*?)</text>");
  for (std::sregex_iterator i(svg.begin(), svg.end(), grupo), f; i != f; ++i) {
    GrupoLido g;
    g.destaque = (*i)[1].matched;
    g.titulo = (*i)[2];
    const std::string corpo = (*i)[3];
    for (std::sregex_iterator c(corpo.begin(), corpo.end(), marca), fc; c != fc; ++c)
      g.marcas.push_back({numeroDe((*c)[1]), numeroDe((*c)[2])});
    if (std::regex_search(corpo, m, poli)) g.pontos = m[1];
    if (std::regex_search(corpo, m, nome)) {
      g.nome_x = numeroDe(m[1]);
      g.nome_y = numeroDe(m[2]);
      g.nome = m[3];
    }
    lido.grupos.push_back(g);
  }
  return lido;
}

// Each distinct value's rank (from 1), smallest first.
std::map<double, int> ordens(const std::set<double>& valores) {
  std::map<double, int> r;
  for (double v : valores) r.emplace(v, static_cast<int>(r.size()) + 1);
  return r;
}

// The season's chart, from the hand-counted places back out of the drawing:
// top to bottom is first to last place, left to right matchday 1 onwards.
TEST(GraficoSvg, DesenhoLidoDaVoltaDaOsLugares) {
  const std::vector<Equipa> eq = quatro();
  for (const CasoEpoca& c : kCasos) {
    const std::vector<std::vector<int>> posicoes = posicoesPorJornada(eq, jornadas(eq, c.dias));
    std::vector<LinhaGrafico> linhas;
    for (std::size_t e = 0; e < eq.size(); ++e)
      linhas.push_back({eq[e].getNome(), posicoes[e], e == 1});
    const std::string svg = graficoSvg(linhas).texto();
    const std::size_t colunas = c.lugares.front().size();
    if (colunas == 0) {
      EXPECT_EQ(svg, "") << c.nome;
      continue;
    }
    const SvgLido lido = leSvg(svg);
    ASSERT_EQ(lido.grupos.size(), eq.size()) << c.nome << svg;
    std::set<double> xs, ys;
    for (const GrupoLido& g : lido.grupos)
      for (const auto& [x, y] : g.marcas) {
        xs.insert(x);
        ys.insert(y);
        EXPECT_TRUE(x > 0 && x < lido.largura && y > 0 && y < lido.altura) << c.nome;
      }
    EXPECT_EQ(xs.size(), colunas) << c.nome;
    EXPECT_EQ(ys.size(), eq.size()) << c.nome;  // every place taken after some matchday
    const std::map<double, int> jornada = ordens(xs), lugar = ordens(ys);
    // The highlighted team (B) is drawn last, on top of the others.
    EXPECT_TRUE(lido.grupos.back().destaque) << c.nome;
    EXPECT_EQ(lido.grupos.back().titulo, "B") << c.nome;
    for (const GrupoLido& g : lido.grupos) {
      const std::size_t e = static_cast<std::size_t>(g.titulo[0] - 'A');
      std::vector<int> lidos(colunas, 0);
      std::string pontos;
      for (const auto& [x, y] : g.marcas) {
        lidos[static_cast<std::size_t>(jornada.at(x) - 1)] = lugar.at(y);
        pontos += (pontos.empty() ? "" : " ") + fmt::format("{:g},{:g}", x, y);
      }
      EXPECT_EQ(lidos, c.lugares[e]) << c.nome << " " << g.titulo;
      // A line joins the markers once there are two matchdays.
      EXPECT_EQ(g.pontos, colunas >= 2 ? pontos : "") << c.nome << " " << g.titulo;
      // The name after the line's end, on the row of its last place.
      EXPECT_EQ(g.nome, g.titulo) << c.nome;
      EXPECT_GT(g.nome_x, *xs.rbegin()) << c.nome;
      EXPECT_LT(g.nome_x, lido.largura) << c.nome;
      const double linha_do_lugar = *std::next(ys.begin(), c.lugares[e].back() - 1);
      const double entre_lugares = (*ys.rbegin() - *ys.begin()) / (eq.size() - 1);
      EXPECT_LT(std::abs(g.nome_y - linha_do_lugar), entre_lugares / 2) << c.nome;
    }
    // The grid reaches past the first and the last matchday, also for one.
    for (const auto& [x1, x2] : lido.grelha_x) {
      EXPECT_LT(x1, *xs.begin()) << c.nome;
      EXPECT_GT(x2, *xs.rbegin()) << c.nome;
    }
    EXPECT_EQ(lido.grelha_x.size(), eq.size()) << c.nome;
  }
}

TEST(GraficoSvg, NomesEscapadosECortados) {
  const std::string longo = "Associacao Desportiva da Serra";  // 30 characters
  const std::string svg =
      graficoSvg({{"A & B", {2, 1}, false}, {"<C>", {1, 2}, false}, {longo, {3, 3}, false}})
          .texto();
  EXPECT_NE(svg.find("A &amp; B (1.º)"), std::string::npos);
  EXPECT_NE(svg.find("&lt;C&gt; (2.º)"), std::string::npos);
  EXPECT_EQ(svg.find("<C>"), std::string::npos);
  const SvgLido lido = leSvg(svg);
  ASSERT_EQ(lido.grupos.size(), 3u);
  EXPECT_EQ(lido.grupos[0].nome, "A &amp; B");
  EXPECT_EQ(lido.grupos[2].titulo, longo);  // whole in the title and the legend
  EXPECT_EQ(lido.grupos[2].nome, nomeNoGrafico(longo));
  // The widest name at the end still within the drawing (at most 7 px a letter).
  EXPECT_GT(lido.largura, lido.grupos[2].nome_x + 7.0 * kNomeNoGrafico * 0.9);
}

TEST(NomeNoGrafico, CortaEmCaracteresInteiros) {
  const struct {
    std::string nome, esperado;
  } casos[] = {
      {"Clube A", "Clube A"},
      {std::string(kNomeNoGrafico, 'x'), std::string(kNomeNoGrafico, 'x')},
      {std::string(kNomeNoGrafico + 1, 'x'), std::string(kNomeNoGrafico - 1, 'x') + "\u2026"},
      {std::string(kNomeNoGrafico - 2, 'x') + "\u00E9\u00E9\u00E9",
       std::string(kNomeNoGrafico - 2, 'x') + "\u00E9\u2026"},
  };
  for (const auto& c : casos) EXPECT_EQ(nomeNoGrafico(c.nome), c.esperado) << c.nome;
}

}  // namespace
