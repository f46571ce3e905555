// volei-publica's manual page against the program's own tables: each option
// whose help names its values (as "a|b", which the completion offers) has them
// all in its paragraph of the page, and no other; the posters' shapes are
// those the option takes.
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/pagina_teste.h"
#include "apoio/pasta_teste.h"
#include "apoio/programa_teste.h"
#include "publica/cartazes/cartazes.h"

namespace {

const std::vector<std::string> kSubcomandos = {"site", "csv",      "json",
                                               "ical", "cartazes", "apuramento"};

TEST(PaginaPublica, ValoresDasOpcoesSaoOsDaAjuda) {
  const std::string pagina =
      leFicheiro(std::string(VOLEI_RAIZ) + "/instalacao/man/volei-publica.1");
  PastaTrabalho pasta;
  int opcoes = 0;
  for (const std::string& sub : kSubcomandos) {
    const ResultadoExecucao ajuda = correPublica(pasta, {sub, "--help"});
    ASSERT_TRUE(ajuda.terminouBem()) << ajuda.resumo();
    const std::regex linha(R"(\n  (--[a-z-]+) ([^ \n]*\|[^ \n]*)[ \n])");
    for (auto i = std::sregex_iterator(ajuda.saida.begin(), ajuda.saida.end(), linha);
         i != std::sregex_iterator(); ++i) {
      const std::string opcao = (*i)[1], lista = (*i)[2];
      SCOPED_TRACE(sub + " " + opcao);
      ++opcoes;
      std::set<std::string> valores;
      for (std::size_t a = 0, b; a <= lista.size(); a = b + 1) {
        b = lista.find('|', a);
        if (b == std::string::npos) b = lista.size();
        valores.insert(lista.substr(a, b - a));
      }
      std::set<std::string> na_pagina =
          negritosDoParagrafo(pagina, ".BI " + std::regex_replace(opcao, std::regex("-"), "\\-"));
      for (const std::string& s : kSubcomandos) na_pagina.erase(s);
      EXPECT_EQ(na_pagina, valores);
    }
  }
  EXPECT_GE(opcoes, 2);  // --separador and --formato at least
}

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
