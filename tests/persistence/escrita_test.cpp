#include "persistence/escrita.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "apoio/consola_teste.h"

namespace fs = std::filesystem;

namespace {

// Files in the directory other than the ones named: left-over temporaries.
int sobras(const PastaTemporaria& pasta) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(pasta.caminho()))
    if (e.path().filename().string().find(".tmp.") != std::string::npos) ++n;
  return n;
}

}  // namespace

TEST(EscreveFicheiro, SubstituiOConteudoInteiro) {
  PastaTemporaria pasta;
  pasta.escreve("a.txt", "antigo conteudo mais longo");
  EXPECT_TRUE(escreveFicheiro("a.txt", "novo"));
  EXPECT_EQ(pasta.le("a.txt"), "novo");
  EXPECT_EQ(sobras(pasta), 0);
}

TEST(EscreveFicheiro, AplicaAsPermissoes) {
  PastaTemporaria pasta;
  ASSERT_TRUE(escreveFicheiro("u.txt", "x", 0600));
  struct stat info;
  ASSERT_EQ(stat("u.txt", &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(EscreveFicheiro, FalhaSemTocarNoDestino) {
  PastaTemporaria pasta;
  fs::create_directory("d.txt");  // a directory where the file should go
  EXPECT_FALSE(escreveFicheiro("d.txt", "x"));
  EXPECT_TRUE(fs::is_directory("d.txt"));
  EXPECT_FALSE(escreveFicheiro("falta/b.txt", "x"));
  EXPECT_EQ(sobras(pasta), 0);
}

TEST(LoteGravacao, SoRenomeiaQuandoTudoFoiEscrito) {
  PastaTemporaria pasta;
  pasta.escreve("a.txt", "a antigo");
  pasta.escreve("b.txt", "b antigo");
  fs::create_directory("c.txt");
  {
    LoteGravacao lote;
    EXPECT_TRUE(escreveFicheiro("a.txt", "a novo"));
    EXPECT_EQ(pasta.le("a.txt"), "a antigo");  // not yet in place
    EXPECT_FALSE(escreveFicheiro("c.txt", "c novo"));
    EXPECT_TRUE(escreveFicheiro("b.txt", "b novo"));
    EXPECT_FALSE(lote.confirma());
    EXPECT_EQ(lote.falhados(), std::vector<std::string>{"c.txt"});
  }
  EXPECT_EQ(pasta.le("a.txt"), "a antigo");
  EXPECT_EQ(pasta.le("b.txt"), "b antigo");
  EXPECT_EQ(sobras(pasta), 0);
}

TEST(LoteGravacao, ConfirmaEscritasERemocoes) {
  PastaTemporaria pasta;
  pasta.escreve("velho.txt", "x");
  {
    LoteGravacao lote;
    escreveFicheiro("a.txt", "a");
    removeFicheiro("velho.txt");
    removeFicheiro("nunca_existiu.txt");
    EXPECT_TRUE(pasta.existe("velho.txt"));
    EXPECT_TRUE(lote.confirma());
  }
  EXPECT_EQ(pasta.le("a.txt"), "a");
  EXPECT_FALSE(pasta.existe("velho.txt"));
}

TEST(LoteGravacao, SemConfirmarNadaMuda) {
  PastaTemporaria pasta;
  {
    LoteGravacao lote;
    escreveFicheiro("a.txt", "a");
  }
  EXPECT_FALSE(pasta.existe("a.txt"));
  EXPECT_EQ(sobras(pasta), 0);
}
