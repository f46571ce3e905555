// The teams' and the league's identity on the site and the posters: badges
// carried and shown, colours with readable text, short names in the results
// grid; a bad badge stops the build and leaves the output as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "apoio/execucao_teste.h"
#include "apoio/pasta_teste.h"
#include "apoio/programa_teste.h"
#include "publica/epoca_publicada.h"

namespace {

const std::string kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
    "<circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#0b5394\"/></svg>\n";

// The head of a PNG (signature, IHDR of 64 x 64): what the check reads.
const std::string kPng =
    std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x40\0\0\0\x40\x08\x06\0\0\0", 29) +
    std::string(8, '\0');

void escreveIdentidade(const PastaTrabalho& pasta) {
  mkdir(pasta.em("emblemas").c_str(), 0755);
  pasta.escreve("emblemas/liga.svg", kSvg);
  pasta.escreve("emblemas/alfa.png", kPng);
  pasta.escreve("liga.toml",
                "[liga]\nemblema = \"emblemas/liga.svg\"\n"
                "[equipa.\"Clube Alfa\"]\ncurto = \"Alfa\"\nemblema = \"emblemas/alfa.png\"\n"
                "cor = \"#FFC23D\"\n"
                "[equipa.\"Acad\u00e9mica\"]\ncor = \"#0b5394\"\n"
                "[equipa.\"Nenhuma\"]\ncurto = \"N\"\n");
}

bool contem(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

TEST(IdentidadeSite, EmblemasCoresENomesCurtos) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  escreveIdentidade(pasta);
  const ResultadoExecucao r = correPublica(pasta, {"site"});
  ASSERT_EQ(r.estado, 0) << r.erros;
  // The badges' checked bytes, under names of the site's own.
  EXPECT_EQ(pasta.le("site/emblemas/liga.svg"), kSvg);
  EXPECT_EQ(pasta.le("site/emblemas/equipas/clube-alfa.png"), kPng);
  const std::string inicio = pasta.le("site/index.html");
  EXPECT_TRUE(contem(inicio,
                     "<a href=\"index.html\"><img class=\"emblema\" src=\"emblemas/liga.svg\" "
                     "alt=\"Emblema da liga\" width=\"40\" height=\"40\">Volei 2009/2010</a>"))
      << inicio;
  // Beside its name in the table, with no text of its own: the name is there.
  EXPECT_TRUE(contem(inicio,
                     "<img class=\"emblema\" src=\"emblemas/equipas/clube-alfa.png\" alt=\"\" "
                     "width=\"32\" height=\"32\" loading=\"lazy\"><a "
                     "href=\"equipas/clube-alfa.html\">Clube Alfa</a>"));
  const std::string alfa = pasta.le("site/equipas/clube-alfa.html");
  EXPECT_TRUE(contem(alfa, "src=\"../emblemas/liga.svg\""));
  EXPECT_TRUE(contem(alfa,
                     "<p class=\"identidade cor-clube-alfa\"><img class=\"emblema\" "
                     "src=\"../emblemas/equipas/clube-alfa.png\" alt=\"Emblema de Clube Alfa\" "
                     "width=\"32\" height=\"32\" loading=\"lazy\">Alfa</p>"))
      << alfa;
  EXPECT_TRUE(contem(pasta.le("site/equipas/academica.html"),
                     "<p class=\"identidade cor-academica\">Académica</p>"));
  // Black on the gold, white on the blue.
  const std::string estilo = pasta.le("site/estilo.css");
  EXPECT_TRUE(contem(estilo, ".cor-clube-alfa { background: #ffc23d; color: #000000; }"));
  EXPECT_TRUE(contem(estilo, ".cor-academica { background: #0b5394; color: #ffffff; }"));
  // In a table of games, the full name on a wide screen, the short one on a phone.
  EXPECT_TRUE(contem(pasta.le("site/jornadas.html"),
                     "<span class=\"nome-longo\"><a href=\"equipas/clube-alfa.html\">Clube "
                     "Alfa</a></span><span class=\"nome-curto\"><a "
                     "href=\"equipas/clube-alfa.html\">Alfa</a></span>"));
  EXPECT_TRUE(contem(estilo,
                     "@media (max-width: 40rem) { .nome-longo { display: none; } "
                     ".nome-curto { display: inline; } }"));
  // The grid's column of a team with a short name shows it; the others their place.
  const std::string grelha = pasta.le("site/resultados.html");
  EXPECT_TRUE(contem(grelha, "<abbr title=\"Clube Alfa\">Alfa</abbr>"));
  EXPECT_TRUE(contem(grelha, "<abbr title=\"Académica\">"));
  EXPECT_FALSE(contem(grelha, ">N</abbr>"));
}

// The league's badge at the top of every poster, its bytes inside the SVG
// (base64 of kSvg); a bad one stops the posters as it stops the site.
TEST(IdentidadeSite, EmblemaDaLigaNosCartazes) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  escreveIdentidade(pasta);
  const ResultadoExecucao r =
      correPublica(pasta, {"cartazes", "--jornada", "1", "--formato", "quadrado"});
  ASSERT_EQ(r.estado, 0) << r.erros;
  for (const char* cartaz :
       {"jornada-01-resultados-quadrado", "jornada-01-classificacao-quadrado"}) {
    const std::string svg = pasta.le(std::string("cartazes/") + cartaz + ".svg");
    EXPECT_TRUE(
        contem(svg,
               "<image x=\"936\" y=\"24\" width=\"96\" height=\"96\" "
               "preserveAspectRatio=\"xMidYMid meet\" href=\"data:image/svg+xml;base64,"
               "PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHZpZXdCb3g9IjAgMCAxMCAx"
               "MCI+PGNpcmNsZSBjeD0iNSIgY3k9IjUiIHI9IjQiIGZpbGw9IiMwYjUzOTQiLz48L3N2Zz4K\"/>"))
        << cartaz;
    EXPECT_FALSE(pasta.le(std::string("cartazes/") + cartaz + ".png").empty()) << cartaz;
  }
  pasta.escreve("emblemas/liga.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" onload=\"x()\"/>");
  const ResultadoExecucao recusa = correPublica(pasta, {"cartazes", "--jornada", "1"});
  EXPECT_EQ(recusa.estado, 1);
  EXPECT_EQ(recusa.erros, "volei-publica: emblemas/liga.svg: tem um atributo de evento (onload)\n");
}

// Without any identity the pages carry none of it.
TEST(IdentidadeSite, SemIdentidadeNadaMuda) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
  EXPECT_FALSE(pasta.existe("site/emblemas"));
  for (const char* p : {"index.html", "estilo.css", "equipas/clube-alfa.html", "resultados.html"})
    EXPECT_FALSE(contem(pasta.le(std::string("site/") + p), "emblema")) << p;
}

// A badge refused stops the build with its path and reason, before anything
// is written: the site built before stays byte for byte.
TEST(IdentidadeSite, EmblemaRecusadoDeixaOSiteComoEstava) {
  struct Caso {
    const char* nome;
    void (*estraga)(const PastaTrabalho&);
    const char* erro;
  };
  const Caso casos[] = {
      {"svg com nome de png",
       [](const PastaTrabalho& p) {
         p.escreve("emblemas/alfa.png",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\"><script>x()</script></svg>");
       },
       "emblemas/alfa.png: o conteudo e SVG, mas o nome acaba em .png"},
      {"svg com script",
       [](const PastaTrabalho& p) {
         p.escreve("emblemas/liga.svg",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\"><script>x()</script></svg>");
       },
       "emblemas/liga.svg: tem um elemento <script>"},
      {"ligacao para fora",
       [](const PastaTrabalho& p) {
         unlink(p.em("emblemas/alfa.png").c_str());
         symlink("/etc/passwd", p.em("emblemas/alfa.png").c_str());
       },
       "emblemas/alfa.png: passa por uma ligacao simbolica (alfa.png)"},
      {"apagado", [](const PastaTrabalho& p) { unlink(p.em("emblemas/liga.svg").c_str()); },
       "emblemas/liga.svg: nao existe"},
      {"grande demais",
       [](const PastaTrabalho& p) {
         p.escreve("emblemas/alfa.png", kPng + std::string(300000, 'x'));
       },
       "emblemas/alfa.png: tem mais de 256 KiB"},
  };
  for (const Caso& k : casos) {
    PastaTrabalho pasta;
    escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
    escreveIdentidade(pasta);
    ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0) << k.nome;
    const Fotografia antes = fotografa(pasta.em("site"));
    k.estraga(pasta);
    const ResultadoExecucao r = correPublica(pasta, {"site"});
    EXPECT_EQ(r.estado, 1) << k.nome;
    EXPECT_EQ(r.erros, std::string("volei-publica: ") + k.erro + "\n") << k.nome;
    EXPECT_EQ(diferencas(antes, fotografa(pasta.em("site"))), "") << k.nome;
  }
}

}  // namespace
