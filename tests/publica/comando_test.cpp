// volei-publica as a user runs it: the command line, the exit statuses, the
// messages, and what each bad input leaves behind (nothing, the old site whole).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"

namespace fs = std::filesystem;

namespace {

TEST(Comando, AjudaEEstadosDaLinhaDeComandos) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  struct Caso {
    std::vector<std::string> argumentos;
    int estado;
    std::string na_saida, nos_erros;
  } casos[] = {
      {{"--help"}, 0, "Uso: volei-publica", ""},
      {{"-h"}, 0, "site", ""},
      {{"site", "--help"}, 0, "--destaque EQUIPA", ""},
      {{}, 2, "", "falta o subcomando"},
      {{"nada"}, 2, "", "subcomando desconhecido: nada"},
      {{"site", "--xpto"}, 2, "", "argumentos inesperados: --xpto"},
      {{"site", "--pasta"}, 2, "", "falta o valor de --pasta"},
      {{"site", "a mais"}, 2, "", "argumentos inesperados: a mais"},
      {{"site", "--help"}, 0, "--url URL", ""},
      {{"site", "--url", "ftp://volei.pt/"}, 2, "", "o endereco deve ser http:// ou https://"},
      {{"site", "--url", "volei.pt"}, 2, "", "o endereco deve ser"},
      {{"site", "--url", "/var/www/volei"}, 2, "", "o endereco deve ser"},
      {{"site", "--url", "https://"}, 2, "", "o endereco deve ser"},
      {{"site", "--url", "https://volei.pt/?a=1"}, 2, "", "o endereco deve ser"},
      {{"site", "--url", "https://volei.pt/#a"}, 2, "", "o endereco deve ser"},
      {{"site", "--url", "https://eu:senha@volei.pt/"}, 2, "", "o endereco deve ser"},
      {{"site", "--url", "https://volei.pt/a b"}, 2, "", "o endereco deve ser"},
      {{"site", "--url", "https://volei.pt/\"><script>"}, 2, "", "o endereco deve ser"},
  };
  const Fotografia antes = fotografa(pasta.caminho());
  for (const Caso& c : casos) {
    std::string nome;
    for (const std::string& a : c.argumentos) nome += " " + a;
    const ResultadoExecucao r = correPublica(pasta, c.argumentos);
    EXPECT_EQ(r.estado, c.estado) << nome << "\n" << r.resumo();
    EXPECT_NE(r.saida.find(c.na_saida), std::string::npos) << nome << "\n" << r.saida;
    EXPECT_NE(r.erros.find(c.nos_erros), std::string::npos) << nome << "\n" << r.erros;
    if (c.estado == 2) {
      EXPECT_NE(r.erros.find("volei-publica --help"), std::string::npos) << nome;
    }
  }
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
}

TEST(Comando, SiteNaPastaPorOmissaoENoutra) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  ResultadoExecucao r = correPublica(pasta, {"site"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_TRUE(fs::is_regular_file(pasta.em("site/index.html")));
  r = correPublica(pasta, {"site", "--pasta", pasta.caminho(), "--saida", pasta.em("outro")});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_TRUE(fs::is_regular_file(pasta.em("outro/index.html")));
}

// Each bad input: its exit status and message; the season's folder and an
// earlier site are left exactly as they were.
TEST(Comando, EntradasErradasNaoEscrevemNada) {
  const EntradaErrada casos[] = {
      {"pasta inexistente",
       nullptr,
       {"site", "--pasta", "nao-existe"},
       1,
       "Pasta da epoca nao encontrada: nao-existe"},
      {"sem equipas.txt",
       [](const PastaTrabalho& p) { fs::remove(p.em("equipas.txt")); },
       {"site"},
       1,
       "a pasta actual nao e a de uma liga (nao tem equipas.txt); uma liga nova cria-se com: "
       "volei-conta --nova-pasta PASTA"},
      {"equipas.txt e uma pasta",
       [](const PastaTrabalho& p) {
         fs::remove(p.em("equipas.txt"));
         fs::create_directory(p.em("equipas.txt"));
       },
       {"site"},
       1,
       "Nao foi possivel ler ./equipas.txt"},
      {"--saida e um ficheiro",
       [](const PastaTrabalho& p) { p.escreve("sitio", "dados"); },
       {"site", "--saida", "sitio"},
       1,
       "sitio existe e nao e uma pasta"},
      {"--saida e a pasta da epoca",
       nullptr,
       {"site", "--saida", "."},
       1,
       "contem a pasta da epoca"},
      {"--saida contem a pasta da epoca",
       nullptr,
       {"site", "--saida", ".."},
       1,
       "contem a pasta da epoca"},
      {"--saida e uma pasta alheia",
       [](const PastaTrabalho& p) {
         fs::create_directory(p.em("fotos"));
         p.escreve("fotos/ferias.jpg", "jpg");
       },
       {"site", "--saida", "fotos"},
       1,
       "nao e uma pasta gerada pelo volei-publica"},
      {"pasta acima de --saida inexistente",
       nullptr,
       {"site", "--saida", "falta/site"},
       1,
       "a pasta falta nao existe"},
      {"sem espaco para escrever", nullptr, {"site"}, 1, "nao foi possivel escrever ./site", 100},
      {"--destaque sem equipa",
       nullptr,
       {"site", "--destaque", "Ninguem"},
       2,
       "nenhuma equipa da epoca se chama 'Ninguem'"},
  };
  for (const EntradaErrada& c : casos) {
    PastaTrabalho pasta;
    preparaEpocaPequena(pasta, true);
    ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0) << c.nome;
    const Fotografia site_antes = fotografa(pasta.em("site"));
    ASSERT_TRUE(site_antes.count("index.html")) << c.nome;
    if (c.prepara) c.prepara(pasta);
    const Fotografia antes = fotografa(pasta.caminho());
    verificaRecusa(pasta, c);
    EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "") << c.nome;
    EXPECT_EQ(diferencas(site_antes, fotografa(pasta.em("site"))), "") << c.nome;
  }
}

}  // namespace

namespace {

// A team file that reads as no team: every output refuses the season (status
// 1, the reason on standard error) and leaves its previous output as it was.
TEST(Comando, EpocaSemEquipasNaoSubstituiNenhumaSaida) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  const std::vector<std::vector<std::string>> comandos = {
      {"site", "--saida", pasta.em("sitio")},
      {"csv", "--saida", pasta.em("folhas")},
      {"json", "--saida", pasta.em("epoca.json")},
      {"ical", "--saida", pasta.em("epoca.ics")},
      {"apuramento"},
      {"cartazes", "--saida", pasta.em("imagens")},
  };
  for (const auto& c : comandos) ASSERT_EQ(correPublica(pasta, c).estado, 0) << c[0];
  const Fotografia antes = fotografa(pasta.caminho());
  // An output written again, even the same, would be a new file or folder.
  const auto inodes = [&] {
    std::vector<ino_t> r;
    for (const char* saida : {"sitio", "folhas", "epoca.json", "epoca.ics", "imagens"}) {
      struct stat info {};
      stat(pasta.em(saida).c_str(), &info);
      r.push_back(info.st_ino);
    }
    return r;
  };
  const std::vector<ino_t> antes_inodes = inodes();
  for (const char* vazio : {"", "\n\n", "lixo sem separadores\n"}) {
    pasta.escreve("equipas.txt", vazio);
    for (const auto& c : comandos) {
      SCOPED_TRACE(c[0] + " com equipas.txt '" + vazio + "'");
      const ResultadoExecucao r = correPublica(pasta, c);
      EXPECT_EQ(r.estado, 1) << r.resumo();
      EXPECT_EQ(r.erros, "volei-publica: a epoca nao tem equipas\n");
      EXPECT_EQ(r.saida, "");
      EXPECT_EQ(inodes(), antes_inodes);
      Fotografia depois = fotografa(pasta.caminho());
      depois["equipas.txt"] = antes.at("equipas.txt");
      EXPECT_EQ(diferencas(antes, depois), "");
    }
  }
}

}  // namespace
