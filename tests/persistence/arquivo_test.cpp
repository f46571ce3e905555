#include "persistence/arquivo.h"

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"

namespace fs = std::filesystem;

TEST(EpocasArquivadas, SoAsPastasDoArquivoDaMaisAntigaParaAMaisRecente) {
  PastaTemporaria pasta;
  EXPECT_TRUE(epocasArquivadas(".").empty());  // no arquivo/ at all
  for (const char* nome : {"2026-12-22_09-04-13-10", "2026-12-22_09-04-13-2", "2027-01-01_00-00-00",
                           "2026-12-22_09-04-13", "2025-06-30_23-59-59", "2026-12-22_09-04-13-9",
                           ".2026-12-23_10-00-00.tmp.AbC123"})
    fs::create_directories(std::string("arquivo/") + nome);
  pasta.escreve("arquivo/notas.txt", "um ficheiro, nao uma epoca");
  EXPECT_EQ(epocasArquivadas("."),
            (std::vector<std::string>{"2025-06-30_23-59-59", "2026-12-22_09-04-13",
                                      "2026-12-22_09-04-13-2", "2026-12-22_09-04-13-9",
                                      "2026-12-22_09-04-13-10", "2027-01-01_00-00-00"}));
}

// A season archived already, byte for byte, is not archived again (earlier
// versions could leave the old season beside its archive); a season archived
// twice by them is listed once.
TEST(ArquivaEpoca, UmaEpocaJaArquivadaNaoSeArquivaOutraVez) {
  PastaTemporaria pasta;
  pasta.escreve("equipas.txt", "equipas");
  pasta.escreve("jornadas.txt", "jornadas");
  EXPECT_TRUE(arquivaEpoca("."));
  ASSERT_EQ(epocasArquivadas(".").size(), 1u);
  EXPECT_TRUE(arquivaEpoca("."));
  EXPECT_EQ(epocasArquivadas(".").size(), 1u);
  EXPECT_EQ(std::distance(fs::directory_iterator("arquivo"), fs::directory_iterator()), 1);
  pasta.escreve("jornadas.txt", "jornadas mudadas");
  EXPECT_TRUE(arquivaEpoca("."));
  EXPECT_EQ(epocasArquivadas(".").size(), 2u);

  // Two copies of one season under different names: the older one listed.
  PastaTemporaria outra;
  for (const char* nome : {"2026-01-01_00-00-00", "2026-01-01_00-00-00-2", "2026-02-01_00-00-00"}) {
    fs::create_directories(std::string("arquivo/") + nome);
    outra.escreve(std::string("arquivo/") + nome + "/equipas.txt", "a mesma");
  }
  outra.escreve("arquivo/2026-02-01_00-00-00/jornadas.txt", "outra epoca");
  EXPECT_EQ(epocasArquivadas("."),
            (std::vector<std::string>{"2026-01-01_00-00-00", "2026-02-01_00-00-00"}));
}

// A new league's folder holds its liga.toml and no season yet: starting its
// first season archives nothing (an archive of liga.toml alone is no season).
TEST(ArquivaEpoca, SoOLigaTomlNaoEUmaEpoca) {
  PastaTemporaria pasta;
  pasta.escreve("liga.toml", "[liga]\nnome = \"Liga da Serra\"\n");
  EXPECT_TRUE(arquivaEpoca("."));
  EXPECT_FALSE(fs::exists("arquivo"));
  pasta.escreve("equipas.txt", "equipas");
  EXPECT_TRUE(arquivaEpoca("."));
  EXPECT_EQ(epocasArquivadas(".").size(), 1u);
}
