#include "persistence/arquivo.h"

#include <filesystem>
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
