// The CSV reader on files as spreadsheets write them: encodings, separators,
// line ends, quoted fields, empty trailing columns, and the characters the
// season's Latin-1 files cannot hold.
#include "importa/leitor_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Linhas = std::vector<std::vector<std::string>>;

// Puts the header in front of the records, so one comparison covers both; line numbers are dropped
// here and need their own checks.
Linhas registos(const FolhaCsv& f) {
  Linhas r = {f.cabecalho};
  for (const RegistoCsv& registo : f.registos) r.push_back(registo.campos);
  return r;
}

TEST(LeitorCsv, FicheirosComoAsFolhasDeCalculoOsEscrevem) {
  // Expected fields are Latin-1 whatever the input encoding: the UTF-8 pair C3 A9 must come out as
  // the single byte E9. In the byte order mark case the literal is split in two because the e of
  // equipa is a hex digit and would be absorbed into the \xbf escape.
  const Linhas esperado = {{"equipa", "nome"}, {"Caf\xe9", "Jo\xe3o"}};
  struct Caso {
    const char* nome;
    std::string bytes;
    char separador;
  } casos[] = {
      {"UTF-8, virgulas, LF", "equipa,nome\nCaf\xc3\xa9,Jo\xc3\xa3o\n", ','},
      {"marca de ordem UTF-8",
       "\xef\xbb\xbf"
       "equipa,nome\r\nCaf\xc3\xa9,Jo\xc3\xa3o\r\n",
       ','},
      {"Windows-1252 com ponto e virgula", "equipa;nome\r\nCaf\xe9;Jo\xe3o\r\n", ';'},
      {"linha sep= do Excel", "sep=;\r\nequipa;nome\r\nCaf\xe9;Jo\xe3o\r\n", ';'},
      {"tabulacoes", "equipa\tnome\nCaf\xc3\xa9\tJo\xc3\xa3o", '\t'},
      {"so CR", "equipa,nome\rCaf\xe9,Jo\xe3o\r", ','},
      {"colunas vazias no fim e linhas vazias", "equipa;nome;;\r\n;;;\r\nCaf\xe9;Jo\xe3o;;\r\n\r\n",
       ';'},
      {"campos entre aspas", "\"equipa\",\"nome\"\n\"Caf\xc3\xa9\",\"Jo\xc3\xa3o\"\n", ','},
  };
  for (const Caso& c : casos) {
    const FolhaCsv f = leCsv(c.bytes);
    EXPECT_EQ(f.separador, c.separador) << c.nome;
    EXPECT_EQ(registos(f), esperado) << c.nome;
    EXPECT_TRUE(f.recusas.empty()) << c.nome;
  }
}

TEST(LeitorCsv, AspasGuardamSeparadoresQuebrasEAspasDobradas) {
  const FolhaCsv f = leCsv("a;b\r\n\"x;y\";\"diz \"\"ola\"\"\r\nfim\"\r\nz;w\r\n");
  ASSERT_EQ(f.registos.size(), 2u);
  EXPECT_EQ(f.registos[0].campos, (std::vector<std::string>{"x;y", "diz \"ola\"\r\nfim"}));
  // Each record knows the line it starts on, past the line end inside quotes.
  EXPECT_EQ(f.linha_cabecalho, 1);
  EXPECT_EQ(f.registos[0].linha, 2);
  EXPECT_EQ(f.registos[1].linha, 4);
}

TEST(LeitorCsv, CaracteresForaDoLatin1SaoRecusadosComALinha) {
  struct Caso {
    const char* nome;
    std::string bytes;
    int linha;
    std::string ponto;
  } casos[] = {
      {"euro em UTF-8", "a\nb\n\xe2\x82\xac\n", 3, "U+20AC"},
      {"euro em Windows-1252", "a\n\x80\xe9\n", 2, "U+20AC"},
      {"aspa tipografica em Windows-1252", "a\n\x93x\x94\n", 2, "U+201C"},
      {"emoji em UTF-8", "a\nb\n\n\xf0\x9f\x8f\x90\n", 4, "U+1F3D0"},
      {"controlo C1 em UTF-8", "a\n\xc2\x85\n", 2, "U+0085"},
  };
  // Blank lines count towards the reported line, which puts the emoji on 4. The bytes 80 E9 are
  // not valid UTF-8, so 80 is read as the Windows-1252 euro. U+0085 is refused although its code
  // is below 256.
  for (const Caso& c : casos) {
    const FolhaCsv f = leCsv(c.bytes);
    ASSERT_FALSE(f.recusas.empty()) << c.nome;
    // Only the first refusal is compared, as a line can hold several bad characters, like the two
    // curly quotes.
    EXPECT_EQ(f.recusas[0].linha, c.linha) << c.nome;
    EXPECT_NE(f.recusas[0].razao.find(c.ponto), std::string::npos) << c.nome << f.recusas[0].razao;
    EXPECT_NE(f.recusas[0].razao.find("Latin-1"), std::string::npos) << c.nome;
  }
}

TEST(LeitorCsv, AspasPorFecharEFicheiroVazio) {
  const FolhaCsv aberta = leCsv("a,b\n1,\"sem fim\n2,3\n");
  ASSERT_EQ(aberta.recusas.size(), 1u);
  // The open quote runs to the end of the input, yet the refusal names the line where it opened.
  EXPECT_EQ(aberta.recusas[0].linha, 2);
  EXPECT_NE(aberta.recusas[0].razao.find("aspas"), std::string::npos);
  const FolhaCsv vazia = leCsv("");
  // Lines count from 1, so 0 means no header was found.
  EXPECT_EQ(vazia.linha_cabecalho, 0);
  EXPECT_TRUE(vazia.registos.empty());
}

}  // namespace
