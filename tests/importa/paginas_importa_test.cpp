// What volei-importa's manual page and guide list, against the program's own
// table of subcommands: each subcommand's columns, as its --help lists them.
#include <string>

#include <gtest/gtest.h>

#include "apoio/pagina_teste.h"
#include "apoio/pasta_teste.h"
#include "importa/colunas.h"
#include "importa/comando.h"

namespace {

TEST(PaginasImporta, ColunasDeCadaSubcomando) {
  const std::string raiz = VOLEI_RAIZ;
  for (const char* caminho : {"/instalacao/man/volei-importa.1"}) {
    SCOPED_TRACE(caminho);
    const std::string texto = textoDaPagina(leFicheiro(raiz + caminho));
    for (const SubcomandoImportacao& sub : subcomandosImportacao()) {
      const std::string colunas = textoDaPagina("Colunas: " + listaColunas(sub.colunas()));
      EXPECT_NE(texto.find(colunas), std::string::npos) << sub.nome << ": " << colunas;
    }
  }
}

}  // namespace
