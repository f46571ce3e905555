// volei-publica's manual page against the program's own tables: the values of
// --formato it lists are those the option takes.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "apoio/pagina_teste.h"
#include "apoio/pasta_teste.h"
#include "publica/cartazes/cartazes.h"

namespace {

TEST(PaginaPublica, FormatosDosCartazesSaoOsDaOpcao) {
  const std::string pagina =
      leFicheiro(std::string(VOLEI_RAIZ) + "/instalacao/man/volei-publica.1");
  const std::set<std::string> valores = negritosDoParagrafo(pagina, ".BI \\-\\-formato");
  EXPECT_EQ(valores, (std::set<std::string>{kQuadrado.nome, kRetrato.nome, kAmbosFormatos}));
  for (const std::string& v : valores) EXPECT_FALSE(formatosDeNome(v).empty()) << v;
  // The description of the subcommand names the shapes by their values too.
  for (const char* nome : {kQuadrado.nome, kRetrato.nome})
    EXPECT_NE(negritosDoParagrafo(pagina, ".B cartazes").count(nome), 0u) << nome;
}

}  // namespace
