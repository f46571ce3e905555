/*
 * Checks the page paths built for the site: team names reduced to plain ASCII file names, clashing
 * names kept apart by a number, and game sheets named from phase and position.
 */
#include "publica/site/nomes.h"

#include <gtest/gtest.h>

#include <string>

#include "apoio/liga_teste.h"

namespace {

TEST(ParteDeNome, SoLetrasMinusculasDigitosEHifens) {
  // Accented letters lose their accent or become two letters, and a run of other characters
  // collapses to one hyphen, with none left at either end. A name with nothing usable, empty or
  // just a euro sign, falls back to "equipa".
  const struct {
    std::string nome, esperado;
  } casos[] = {
      {"Clube Alfa", "clube-alfa"},
      {"<script>alert(1)</script> & Filhos", "script-alert-1-script-filhos"},
      {"Acad\xC3\xA9mica", "academica"},
      {"S\xC3\xA3o Jo\xC3\xA3o", "sao-joao"},
      {"\xC3\x86gir \xC3\x9F", "aegir-ss"},
      {"  --Sporting  C.P.-- ", "sporting-c-p"},
      {"Caf\xC3\xA9 \xE2\x82\xAC 2", "cafe-2"},  // a character with no letter
      {"../../etc", "etc"},
      {"", "equipa"},
      {"\xE2\x82\xAC", "equipa"},
  };
  for (const auto& c : casos) EXPECT_EQ(parteDeNome(c.nome), c.esperado) << c.nome;
}

TEST(PaginasEquipas, NomesRepetidosNumerados) {
  const auto paginas = paginasEquipas({equipaExemplo("Clube A"), equipaExemplo("clube-a"),
                                       equipaExemplo("CLUBE  A"), equipaExemplo("clube-a-2")});
  EXPECT_EQ(paginas.at("Clube A"), "equipas/clube-a.html");
  EXPECT_EQ(paginas.at("clube-a"), "equipas/clube-a-2.html");
  EXPECT_EQ(paginas.at("CLUBE  A"), "equipas/clube-a-3.html");
  // The second team already took "clube-a-2", so the team whose own name reduces to that gets a
  // further suffix; numbering must check the names already given out, or two teams would share a
  // page.
  EXPECT_EQ(paginas.at("clube-a-2"), "equipas/clube-a-2-2.html");
}

TEST(PaginaFicha, UmNomePorJogo) {
  // Both indices count from zero and the path from one; only the matchday is padded to two digits,
  // so 0, 0 gives jornada-01-jogo-1 while playoff 2, 0 gives playoff-3-jogo-1.
  EXPECT_EQ(paginaFicha(Fase::kRegular, 0, 0), "fichas/jornada-01-jogo-1.html");
  EXPECT_EQ(paginaFicha(Fase::kRegular, 21, 5), "fichas/jornada-22-jogo-6.html");
  EXPECT_EQ(paginaFicha(Fase::kPlayoff, 2, 0), "fichas/playoff-3-jogo-1.html");
  EXPECT_EQ(paginaFicha(Fase::kPlayout, 0, 1), "fichas/playout-1-jogo-2.html");
}

}  // namespace
