// The league's name and season from liga.toml on the console's screens, where
// textos.txt names the shipped league: framed lines keep their frame's width.
#include <gtest/gtest.h>

#include <string>

#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"

namespace {

// The visitor's way to the league table (a framed title), then the end of input.
const std::string kAteAClassificacao = "\n1\n3\n2\n";

TEST(TituloDosEcras, NomeEEpocaDaLigaNosEcras) {
  const struct {
    const char* nome;
    const char* toml;  // nullptr: no liga.toml
    const char* simples;
    const char* emoldurada;
  } casos[] = {
      {"sem liga.toml", nullptr, "  Campeonato Nacional de Voleibol 2009/2010\n",
       "  |    Campeonato Nacional de Voleibol 2009/2010    |\n"},
      {"nome e epoca", "[liga]\nnome = \"Liga da Serra\"\nepoca = \"2026/2027\"\n",
       "  Liga da Serra 2026/2027\n", "  |             Liga da Serra 2026/2027             |\n"},
      {"so a epoca", "[liga]\nepoca = \"2026/2027\"\n",
       "  Campeonato Nacional de Voleibol 2026/2027\n",
       "  |    Campeonato Nacional de Voleibol 2026/2027    |\n"},
      {"nome maior do que a moldura",
       "[liga]\nnome = \"Campeonato Distrital de Voleibol Seniores Masculinos\"\n",
       "  Campeonato Distrital de Voleibol Seniores Masculinos 2009/2010\n",
       "  |  Campeonato Distrital de Voleibol Seniores...   |\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTrabalho pasta;
    ASSERT_TRUE(preparaDadosReais(pasta, VOLEI_RAIZ));  // the shipped screens
    if (c.toml != nullptr) pasta.escreve("liga.toml", c.toml);
    const ResultadoExecucao r = correVolei(pasta, kAteAClassificacao);
    EXPECT_NE(r.saida.find(c.simples), std::string::npos) << r.saida;
    EXPECT_NE(r.saida.find(c.emoldurada), std::string::npos) << r.saida;
  }
}

}  // namespace
