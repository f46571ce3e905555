#include "persistence/escrita.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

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

// ---- A whole folder ----

namespace {

// Every file under pasta, path relative to it -> content.
std::map<std::string, std::string> arvore(const std::string& pasta) {
  std::map<std::string, std::string> ficheiros;
  for (const auto& e : fs::recursive_directory_iterator(pasta)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    ficheiros[fs::relative(e.path(), pasta).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return ficheiros;
}

}  // namespace

TEST(EscrevePasta, CriaESubstituiAPastaInteira) {
  PastaTemporaria pasta;
  const std::map<std::string, std::string> primeira = {
      {"index.html", "um"}, {"equipas/a.html", "a"}, {"fichas/x/y.html", "y"}};
  ASSERT_TRUE(escrevePasta("site", primeira));
  EXPECT_EQ(arvore("site"), primeira);
  // The second replaces the first whole: a file the new one lacks is gone.
  const std::map<std::string, std::string> segunda = {{"index.html", "dois"},
                                                      {"equipas/b.html", "b"}};
  ASSERT_TRUE(escrevePasta("site/", segunda));
  EXPECT_EQ(arvore("site"), segunda);
  EXPECT_EQ(sobras(pasta), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST(EscrevePasta, FalhaDeixandoAPastaAnteriorInteira) {
  const std::map<std::string, std::string> anterior = {{"index.html", "antigo"}};
  // Each of these fails part-way, after other files were written.
  const std::vector<std::map<std::string, std::string>> casos = {
      {{"a.html", "x"}, {"../fora.html", "x"}},
      {{"a.html", "x"}, {"/abs.html", "x"}},
      {{"a.html", "x"}, {"b/./c.html", "x"}},
      {{"a.html", "x"}, {"a.html/c.html", "x"}},  // a file where a folder must go
      {{"a.html", "x"}, {"", "x"}},
  };
  for (const auto& caso : casos) {
    PastaTemporaria pasta;
    ASSERT_TRUE(escrevePasta("site", anterior));
    EXPECT_FALSE(escrevePasta("site", caso)) << caso.rbegin()->first;
    EXPECT_EQ(arvore("site"), anterior) << caso.rbegin()->first;
    EXPECT_EQ(sobras(pasta), 0) << caso.rbegin()->first;
    EXPECT_FALSE(fs::exists("fora.html"));
  }
}

TEST(EscrevePasta, RecusaUmFicheiroOuUmaPastaPaiInexistente) {
  PastaTemporaria pasta;
  pasta.escreve("ficheiro", "dados");
  EXPECT_FALSE(escrevePasta("ficheiro", {{"index.html", "x"}}));
  EXPECT_EQ(pasta.le("ficheiro"), "dados");
  EXPECT_FALSE(escrevePasta("falta/site", {{"index.html", "x"}}));
  EXPECT_FALSE(fs::exists("falta"));
  EXPECT_EQ(sobras(pasta), 0);
}
