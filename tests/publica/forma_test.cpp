// A team's form against results laid out by hand, and as the site writes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/liga_teste.h"
#include "publica/rondas.h"
#include "publica/site/paginas.h"

namespace {

const std::vector<std::pair<int, int>> kCasaGanha = {{25, 10}, {25, 11}, {25, 12}};
const std::vector<std::pair<int, int>> kForaGanha = {{10, 25}, {11, 25}, {12, 25}};

// Clube 01's matchdays: W at home, L away, a matchday without it, an unplayed
// game, then W W L W (away wins among them): seven results, six counted.
std::vector<Jornada> jornadas() {
  const std::vector<Equipa> l = ligaExemplo(4);
  const auto j = [&](int n, std::vector<Jogo> jogos) {
    return Jornada(n, "nodate", std::move(jogos));
  };
  return {j(1, {jogoComSets(l[0], l[1], kCasaGanha), jogoComSets(l[2], l[3], kCasaGanha)}),
          j(2, {jogoComSets(l[2], l[0], kCasaGanha)}),
          j(3, {jogoComSets(l[1], l[2], kForaGanha)}),
          j(4, {jogoPorJogar(l[0], l[3])}),
          j(5, {jogoComSets(l[3], l[0], kForaGanha)}),
          j(6, {jogoComSets(l[0], l[2], kCasaGanha)}),
          j(7, {jogoComSets(l[0], l[1], kForaGanha)}),
          j(8, {jogoComSets(l[1], l[0], kForaGanha)})};
}

}  // namespace

TEST(Forma, UltimosCincoContadosOMaisRecentePorUltimo) {
  const std::vector<Jornada> js = jornadas();
  // Clube 01: W L (skip) (unplayed) W W L W: the last five are L W W L W.
  EXPECT_EQ(formaDaEquipa(js, "Clube 01"), (std::vector<bool>{false, true, true, false, true}));
  // Fewer than five: all of them, oldest first.
  EXPECT_EQ(formaDaEquipa(js, "Clube 03"), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(formaDaEquipa({}, "Clube 01"), std::vector<bool>());
  EXPECT_EQ(formaDaEquipa(js, "Clube 99"), std::vector<bool>());
}

TEST(Forma, LetrasEPalavras) {
  const std::vector<Jornada> js = jornadas();
  EXPECT_EQ(formaHtml(js, "Clube 01").texto(),
            "<span class=\"forma\" aria-hidden=\"true\"><span class=\"f-d\">D</span>"
            "<span class=\"f-v\">V</span><span class=\"f-v\">V</span><span class=\"f-d\">D</span>"
            "<span class=\"f-v\">V</span></span><span class=\"so-leitor\">derrota, vitória, "
            "vitória, derrota, vitória (a mais recente por último)</span>");
  EXPECT_EQ(formaHtml({}, "Clube 01").texto(), "");
}
