/*
 * Checks how the text of liga.toml becomes a Liga and back. Most tests hand a string to
 * leLigaDeTexto, which fills a Liga and returns true, or returns false with a message of the form
 * "file:line: reason" and leaves the Liga as it was. The others go through a folder with leLiga,
 * through the console with correVolei, or start from a Liga and pass what textoLiga writes to the
 * same reader. Text is UTF-8 in the file and Latin-1 in memory, so expected names are spelt with
 * different bytes from the input.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include <sys/stat.h>

#include "apoio/consola_teste.h"
#include "apoio/pasta_teste.h"
#include "model/volei.h"
#include "persistence/liga.h"
#include "ui/sessao.h"

namespace {

TEST(LeLiga, FicheiroCompleto) {
  const std::string texto =
      "# a league of its own\n"
      "[liga]\n"
      "nome = \"Campeonato Regional de Voleibol S\xC3\xA9niores\"\n"
      "epoca = \"2025/2026\"\n"
      "fuso = \"Atlantic/Azores\"\n"
      "[pontos]\n"
      "\"3-0\" = [3, 0]\n"
      "\"3-1\" = [3, 0]\n"
      "\"3-2\" = [2, 1]\n"
      "[classificacao]\n"
      "criterios = [\"vitorias\", \"pontos\", \"quociente_sets\", \"quociente_pontos\",\n"
      "             \"confronto_direto\"]\n"
      "[falta_de_comparencia]\n"
      "pontos = -1\n";
  Liga liga;
  std::string erro;
  ASSERT_TRUE(leLigaDeTexto(texto, liga, erro)) << erro;
  // The two bytes C3 A9 of the file come out as the single byte E9. Names are compared byte by
  // byte, so a reader that kept the UTF-8 would fail here.
  EXPECT_EQ(liga.nome, "Campeonato Regional de Voleibol S\xE9niores");  // Latin-1
  EXPECT_EQ(liga.epoca, "2025/2026");
  EXPECT_EQ(liga.fuso, "Atlantic/Azores");
  const Regulamento& r = liga.regulamento;
  // The index is the number of sets the loser won: 0 for "3-0", 1 for "3-1", 2 for "3-2". The pair
  // holds the winner's points, then the loser's.
  EXPECT_EQ(r.pontos[0], (PontosResultado{3, 0}));
  EXPECT_EQ(r.pontos[1], (PontosResultado{3, 0}));
  EXPECT_EQ(r.pontos[2], (PontosResultado{2, 1}));
  using C = Criterio;
  // Vector equality also checks the order, which must stay the one written in the file, even where
  // the list runs over two lines.
  EXPECT_EQ(r.criterios, (std::vector<Criterio>{C::kVitorias, C::kPontos, C::kQuocienteSets,
                                                C::kQuocientePontos, C::kConfrontoDireto}));
  // A forfeit may cost points, so a negative number is accepted here, while the [pontos] results
  // refuse one. The explicit -1 also wins over the 0 that a 3-0 loser gets in this file.
  EXPECT_EQ(r.pontosFalta(), -1);
}

// A key left out keeps the default; an empty file is the default league.
TEST(LeLiga, ChavesEmFaltaFicamPeloPadrao) {
  Liga liga;
  std::string erro;
  ASSERT_TRUE(leLigaDeTexto("", liga, erro)) << erro;
  EXPECT_EQ(liga, Liga());
  ASSERT_TRUE(leLigaDeTexto("[pontos]\n\"3-2\" = [2, 1]\n[liga]\nnome = \"X\"\n", liga, erro));
  EXPECT_EQ(liga.epoca, kEpoca);
  EXPECT_EQ(liga.fuso, "Europe/Lisbon");
  // Setting "3-2" alone leaves "3-0" at its default of 2 and 1. With no forfeit key, pontosFalta
  // takes the loser's half of that pair, hence the 1 expected below.
  EXPECT_EQ(liga.regulamento.pontos[0], (PontosResultado{2, 1}));
  EXPECT_EQ(liga.regulamento.criterios, Regulamento().criterios);
  EXPECT_EQ(liga.regulamento.pontosFalta(), 1);  // a 0-3 defeat's
}

TEST(LeLiga, FicheirosRecusadosComALinha) {
  struct Caso {
    const char* texto;
    const char* erro;
  };
  const Caso casos[] = {
      {"[liga\nnome = 1\n", "liga.toml:1: nao e TOML valido"},
      {"[liga]\nnome = \"a\"\nnome = \"b\"\n", "liga.toml:3: nao e TOML valido"},
      {"[liga]\nnome = \"A\"\ncor = \"azul\"\n", "liga.toml:3: chave desconhecida: liga.cor"},
      {"\n[regras]\nx = 1\n", "liga.toml:2: chave desconhecida: regras"},
      {"nome = \"A\"\n", "liga.toml:1: chave desconhecida: nome"},
      {"[liga]\nnome = 3\n", "liga.toml:2: liga.nome deve ser um texto entre aspas"},
      {"[liga]\nepoca = \"\xE2\x82\xAC\"\n",
       "liga.toml:2: liga.epoca tem caracteres fora do Latin-1"},
      {"[pontos]\n\"3-1\" = [2, 3]\n",
       "liga.toml:2: pontos.\"3-1\" da ao vencedor menos pontos que ao vencido"},
      {"[pontos]\n\"3-0\" = [3, -1]\n",
       "liga.toml:2: pontos.\"3-0\" nao pode ter pontos negativos"},
      {"[pontos]\n\"3-2\" = [2]\n",
       "liga.toml:2: pontos.\"3-2\" deve ser [pontos do vencedor, pontos do vencido]"},
      {"[pontos]\n\"3-2\" = [2.5, 1]\n",
       "liga.toml:2: pontos.\"3-2\" deve ser [pontos do vencedor, pontos do vencido]"},
      {"[pontos]\n\"2-1\" = [2, 1]\n", "liga.toml:2: chave desconhecida: pontos.2-1"},
      {"[classificacao]\ncriterios = [\"pontos\",\n  \"sorte\"]\n",
       "liga.toml:3: criterio desconhecido: sorte"},
      {"[classificacao]\ncriterios = [\"pontos\", \"pontos\"]\n",
       "liga.toml:2: criterio repetido: pontos"},
      {"[classificacao]\ncriterios = []\n",
       "liga.toml:2: classificacao.criterios deve ser uma lista de criterios"},
      {"[liga]\nfuso = \"Europe/Lisboa\"\n",
       "liga.toml:2: liga.fuso: fuso horario desconhecido 'Europe/Lisboa' (um nome da base de "
       "fusos do sistema, como Europe/Lisbon ou Atlantic/Azores)"},
      {"[liga]\nfuso = \"../../etc/passwd\"\n",
       "liga.toml:2: liga.fuso: fuso horario desconhecido '../../etc/passwd' (um nome da base de "
       "fusos do sistema, como Europe/Lisbon ou Atlantic/Azores)"},
      {"[liga]\nfuso = \"\"\n",
       "liga.toml:2: liga.fuso: fuso horario desconhecido '' (um nome da base de fusos do "
       "sistema, como Europe/Lisbon ou Atlantic/Azores)"},
      {"[liga]\nfuso = 0\n", "liga.toml:2: liga.fuso deve ser um texto entre aspas"},
      {"[falta_de_comparencia]\npontos = \"0\"\n",
       "liga.toml:2: falta_de_comparencia.pontos deve ser um numero inteiro"},
  };
  for (const Caso& k : casos) {
    Liga liga;
    // A marker that a refused file must not overwrite: values are handed to the caller only when
    // the whole text is accepted.
    liga.nome = "antes";
    std::string erro;
    EXPECT_FALSE(leLigaDeTexto(k.texto, liga, erro)) << k.texto;
    EXPECT_EQ(erro, k.erro) << k.texto;
    EXPECT_EQ(liga.nome, "antes") << k.texto;
  }
}

// Team identity: short name, badge and colour by the team's exact name, and
// the league's badge; a team or key left out has none.
TEST(LeLiga, IdentidadeDasEquipas) {
  const std::string texto =
      "[liga]\n"
      "emblema = \"emblemas/liga.svg\"\n"
      "[equipa.\"Clube Desportivo e Recreativo dos Amigos do Voleibol de Fafe\"]\n"
      "curto = \"CDR Fafe\"\n"
      "emblema = \"emblemas/fafe.svg\"\n"
      "cor = \"#0B5394\"\n"
      "[equipa.\"Acad\xC3\xA9mica\"]\n"
      "cor = \"#ffc23d\"\n";
  Liga liga;
  std::string erro;
  ASSERT_TRUE(leLigaDeTexto(texto, liga, erro)) << erro;
  const IdentidadeLiga& id = liga.identidade;
  EXPECT_EQ(id.emblema, "emblemas/liga.svg");
  ASSERT_EQ(id.equipas.size(), 2u);
  const IdentidadeEquipa& fafe =
      id.daEquipa("Clube Desportivo e Recreativo dos Amigos do Voleibol de Fafe");
  EXPECT_EQ(fafe.curto, "CDR Fafe");
  EXPECT_EQ(fafe.emblema, "emblemas/fafe.svg");
  // The file writes the colour with a capital B and the expected value has a small one, so colours
  // compare by value, not by spelling.
  EXPECT_EQ(fafe.cor, Cor::deTexto("#0b5394"));
  const IdentidadeEquipa& academica = id.daEquipa("Acad\xE9mica");  // Latin-1, as the team file
  EXPECT_EQ(academica.curto, "");
  EXPECT_EQ(academica.cor, Cor("#ffc23d"));
  // With no short name given, curtoDe falls back to the full name, although the curto field itself
  // stays empty.
  EXPECT_EQ(id.curtoDe("Acad\xE9mica"), "Acad\xE9mica");
  EXPECT_EQ(id.daEquipa("Outra"), IdentidadeEquipa());
  // Identity alone is no regulation of the league's own.
  Campeonato campeonato;
  campeonato.setLiga(liga);
  // The league differs from the default only by its identity, which must not count as rules of its
  // own, yet getLiga still has to return that identity whole.
  EXPECT_FALSE(campeonato.ligaPropria());
  EXPECT_EQ(campeonato.getLiga(), liga);
}

TEST(LeLiga, IdentidadesRecusadasComALinha) {
  struct Caso {
    const char* texto;
    const char* erro;
  };
  // The colour cases are five digits, a letter outside hexadecimal, text after six good digits,
  // and a bare number (1193046 is 0x123456) in place of a string. For short names, a lone space
  // counts as blank, and "Vinte e um caracteres" is 21 characters long, one over the limit.
  const Caso casos[] = {
      {"[equipa.\"A\"]\ncor = \"azul\"\n",
       "liga.toml:2: equipa.\"A\".cor deve ser uma cor \"#rrggbb\""},
      {"[equipa.\"A\"]\ncor = \"#12345\"\n",
       "liga.toml:2: equipa.\"A\".cor deve ser uma cor \"#rrggbb\""},
      {"[equipa.\"A\"]\ncor = \"#12345g\"\n",
       "liga.toml:2: equipa.\"A\".cor deve ser uma cor \"#rrggbb\""},
      {"[equipa.\"A\"]\n\ncor = \"#123456; x: url(y)\"\n",
       "liga.toml:3: equipa.\"A\".cor deve ser uma cor \"#rrggbb\""},
      {"[equipa.\"A\"]\ncor = 1193046\n",
       "liga.toml:2: equipa.\"A\".cor deve ser uma cor \"#rrggbb\""},
      {"[equipa.\"A\"]\ncurto = \" \"\n",
       "liga.toml:2: equipa.\"A\".curto deve ter de 1 a 20 caracteres"},
      {"[equipa.\"A\"]\ncurto = \"Vinte e um caracteres\"\n",
       "liga.toml:2: equipa.\"A\".curto deve ter de 1 a 20 caracteres"},
      {"[equipa.\"A\"]\ncurto = 3\n",
       "liga.toml:2: equipa.\"A\".curto deve ser um texto entre aspas"},
      {"[equipa.\"A\"]\nsigla = \"A\"\n", "liga.toml:2: chave desconhecida: equipa.\"A\".sigla"},
      {"[equipa]\nA = 1\n", "liga.toml:2: equipa.\"A\" deve ser uma tabela [equipa.\"NOME\"]"},
      {"[equipa.\"\xE2\x82\xAC\"]\ncurto = \"E\"\n",
       "liga.toml:1: o nome da equipa tem caracteres fora do Latin-1"},
      {"[liga]\nemblema = \"/etc/passwd.png\"\n",
       "liga.toml:2: liga.emblema deve ser um caminho dentro da pasta da liga, nao absoluto"},
      {"[liga]\nemblema = \"emblemas/../../fora.png\"\n",
       "liga.toml:2: liga.emblema deve ser um caminho dentro da pasta da liga (sem \"..\", \".\" "
       "nem \"//\")"},
      {"[liga]\nemblema = \"emblemas//a.png\"\n",
       "liga.toml:2: liga.emblema deve ser um caminho dentro da pasta da liga (sem \"..\", \".\" "
       "nem \"//\")"},
      {"[liga]\nemblema = \"emblemas\\\\a.png\"\n",
       "liga.toml:2: liga.emblema deve separar as pastas com /"},
      {"[liga]\nemblema = \"\"\n",
       "liga.toml:2: liga.emblema deve nomear um ficheiro da pasta da liga"},
      {"[equipa.\"A\"]\nemblema = \"a.gif\"\n",
       "liga.toml:2: equipa.\"A\".emblema deve ser um ficheiro .png, .jpg ou .svg"},
  };
  for (const Caso& k : casos) {
    Liga liga;
    std::string erro;
    EXPECT_FALSE(leLigaDeTexto(k.texto, liga, erro)) << k.texto;
    EXPECT_EQ(erro, k.erro) << k.texto;
    // Comparing the whole league shows that no part of a refused identity, such as a team entry
    // already begun, is left behind.
    EXPECT_EQ(liga, Liga()) << k.texto;
  }
}

TEST(LeLiga, PastaSemFicheiroEFicheiroIlegivel) {
  PastaTrabalho pasta;
  Liga liga;
  liga.nome = "antes";
  std::string erro;
  // A folder without the file is a success, not an error, and it resets the league: the name
  // "antes" set above must give way to the defaults.
  ASSERT_TRUE(leLiga(pasta.caminho(), liga, erro));
  EXPECT_EQ(liga, Liga());
  ASSERT_EQ(mkdir(pasta.em("liga.toml").c_str(), 0755), 0);  // not a file
  EXPECT_FALSE(leLiga(pasta.caminho(), liga, erro));
  EXPECT_EQ(erro, "liga.toml:0: nao foi possivel ler o ficheiro");
}

// The console refuses a bad file before its banner, with status 1, reading
// nothing else.
TEST(LeLiga, AConsolaRecusaAntesDoBanner) {
  PastaTemporaria pasta;
  // A banner is provided so that the empty output expected below comes from the refusal and not
  // from having nothing to show.
  pasta.escreve("textos.txt", "BOLA\nbanner\n");
  pasta.escreve("liga.toml", "[liga]\nnome = \"A\"\ncor = 1\n");
  std::ostringstream erros;
  std::streambuf* antes = std::cerr.rdbuf(erros.rdbuf());
  int estado = 0;
  const Sessao s = corre("", [&] { estado = correVolei(); });
  // Put back before the checks, because erros is destroyed at the end of the test and std::cerr
  // would otherwise keep pointing at its buffer.
  std::cerr.rdbuf(antes);
  EXPECT_EQ(estado, 1);
  EXPECT_EQ(s.saida, "");
  EXPECT_EQ(erros.str(), "liga.toml:3: chave desconhecida: liga.cor\n");
}

}  // namespace

namespace {

// The file volei-conta writes reads back as the league it was written from.
TEST(TextoLiga, OsDoisRegulamentosLidosDeVolta) {
  // The second name holds quotes, a backslash and a Latin-1 letter, which the writer must escape
  // and convert for the reader to restore them. Its literal is split after \xE7 because the
  // following "a" is a hexadecimal digit and would be taken into the escape.
  const Liga ligas[] = {
      {"", kEpoca, regulamentoPadrao(), kFusoPadrao, {}},
      {"Ta\xE7"
       "a \"Norte\" \\ 1",
       "2025/2026",
       regulamentoFivb(),
       "Atlantic/Madeira",
       {}},
  };
  for (const Liga& liga : ligas) {
    Liga lida;
    std::string erro;
    ASSERT_TRUE(leLigaDeTexto(textoLiga(liga), lida, erro)) << erro << "\n" << textoLiga(liga);
    EXPECT_EQ(lida, liga) << textoLiga(liga);
  }
  // Keeps the named default rules equal to those of a plain Regulamento, which is what keys left
  // out of the file fall back to.
  EXPECT_EQ(regulamentoPadrao(), Regulamento());
}

}  // namespace
