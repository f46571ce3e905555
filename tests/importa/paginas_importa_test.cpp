// What volei-importa's manual page and guide list, against the program's own
// table of subcommands: each subcommand's columns, as its --help lists them,
// and an example of the guide's for each.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/pagina_teste.h"
#include "apoio/pasta_teste.h"
#include "importa/colunas.h"
#include "importa/comando.h"

namespace {

TEST(PaginasImporta, ColunasDeCadaSubcomando) {
  const std::string raiz = VOLEI_RAIZ;
  for (const char* caminho : {"/instalacao/man/volei-importa.1", "/docs/guia/importar.md"}) {
    SCOPED_TRACE(caminho);
    const std::string texto = textoDaPagina(leFicheiro(raiz + caminho));
    for (const SubcomandoImportacao& sub : subcomandosImportacao()) {
      const std::string colunas = textoDaPagina("Colunas: " + listaColunas(sub.colunas()));
      EXPECT_NE(texto.find(colunas), std::string::npos) << sub.nome << ": " << colunas;
    }
  }
  const std::string guia = leFicheiro(raiz + "/docs/guia/importar.md");
  for (const SubcomandoImportacao& sub : subcomandosImportacao()) {
    const std::string titulo = std::string("### `") + sub.nome + "`";
    const std::size_t seccao = guia.find(titulo);
    ASSERT_NE(seccao, std::string::npos) << titulo;
    // Its example: a table whose header is of the subcommand's columns.
    const std::size_t tabela = guia.find("\n| ", seccao);
    ASSERT_NE(tabela, std::string::npos) << sub.nome;
    const std::string cabecalho = guia.substr(tabela + 3, guia.find('\n', tabela + 1) - tabela - 3);
    const std::vector<std::string> todas = sub.colunas();
    std::size_t inicio = 0;
    while (inicio < cabecalho.size()) {
      const std::size_t fim = cabecalho.find(" | ", inicio);
      std::string coluna =
          cabecalho.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
      if (!coluna.empty() && coluna.back() == '|') coluna.pop_back();
      while (!coluna.empty() && coluna.back() == ' ') coluna.pop_back();
      EXPECT_NE(std::find(todas.begin(), todas.end(), coluna), todas.end())
          << sub.nome << ": " << coluna;
      if (fim == std::string::npos) break;
      inicio = fim + 3;
    }
  }
}

}  // namespace
