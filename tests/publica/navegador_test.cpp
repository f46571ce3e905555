// The site as a browser shows it: headless Chromium reads the pages from disk
// (no network). The front page's table is in the order the console prints for
// the same files, every internal link resolves, nothing points outside, the
// team named with markup adds no element, both screenshots are taken, and a
// game sheet prints on one A4 page holding both teams' names; the history of
// archived seasons reads newest first.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/navegador_teste.h"
#include "publica/epoca_publicada.h"
#include "publica/texto.h"

namespace fs = std::filesystem;

namespace {

OpcoesExecucao opcoesCom(std::vector<std::string> argumentos) {
  OpcoesExecucao opcoes;
  opcoes.argumentos = std::move(argumentos);
  opcoes.limite_segundos = kComSanitizadores ? 180 : 90;
  return opcoes;
}

// Text of serialized HTML with its character references undone.
std::string texto(std::string html) {
  html = std::regex_replace(html, std::regex("<[^>]*>"), "");
  const std::pair<const char*, const char*> refs[] = {{"&lt;", "<"},    {"&gt;", ">"},
                                                      {"&quot;", "\""}, {"&#39;", "'"},
                                                      {"&nbsp;", " "},  {"&amp;", "&"}};
  for (const auto& [de, para] : refs)
    for (std::size_t p; (p = html.find(de)) != std::string::npos;)
      html.replace(p, strlen(de), para);
  return html;
}

// The names in the league table's rows of a page's DOM, top to bottom.
std::vector<std::string> nomesNaTabela(const std::string& dom) {
  std::vector<std::string> nomes;
  const std::size_t inicio = dom.find("<table class=\"classificacao\">");
  const std::size_t fim = dom.find("</table>", inicio);
  const std::string tabela = dom.substr(inicio, fim - inicio);
  const std::regex linha("<th scope=\"row\">(.*?)</th>");
  for (std::sregex_iterator i(tabela.begin(), tabela.end(), linha), e; i != e; ++i)
    nomes.push_back(texto((*i)[1]));
  return nomes;
}

// The names of the console's league table (visitor, "Ver Campeonato", "Ver
// Classificacao Geral"), run in a copy of the season so that the program's own
// start-up writes nothing in it.
std::vector<std::string> nomesNaConsola(const PastaTrabalho& epoca) {
  PastaTrabalho copia;
  copia.copiaTudoDe(epoca.caminho());
  const ResultadoExecucao r =
      correPrograma(VOLEI_BINARIO, copia.caminho(), "\n1\n3\n2\n\n\n0\n0\n0\n", opcoesCom({}));
  EXPECT_TRUE(r.terminouBem()) << r.resumo();
  std::vector<std::string> nomes;
  std::istringstream in(r.saida.substr(r.saida.find("==CLASSIFICACAO==")));
  const std::regex linha(R"(^\|\s*\d+\.\| (.*?) *\|\s*\d+ \|)");
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (std::regex_search(l, m, linha)) nomes.push_back(paraUtf8(m[1].str()));
    if (l.find("Prima 'enter'") != std::string::npos) break;
  }
  return nomes;
}

// Every href and src of every page of the site that is not a fragment: each
// must be relative and name a file of the site.
void ligacoesResolvem(const fs::path& site) {
  const std::regex ligacao(R"((?:href|src)="([^"]*)\")");
  int vistas = 0;
  for (const auto& e : fs::recursive_directory_iterator(site)) {
    if (!e.is_regular_file()) continue;
    const std::string conteudo = leFicheiro(e.path());
    for (const char* fora : {"http:", "https:", "file:", "//"}) {
      if (e.path().extension() == ".html" || e.path().extension() == ".css") {
        const std::string procura = std::string(fora) == "//" ? "=\"//" : fora;
        EXPECT_EQ(conteudo.find(procura), std::string::npos) << e.path() << " " << fora;
      }
    }
    if (e.path().extension() != ".html") continue;
    for (std::sregex_iterator i(conteudo.begin(), conteudo.end(), ligacao), f; i != f; ++i) {
      std::string alvo = (*i)[1];
      alvo = alvo.substr(0, alvo.find('#'));
      if (alvo.empty()) continue;
      ++vistas;
      EXPECT_TRUE(fs::is_regular_file(e.path().parent_path() / alvo)) << e.path() << " -> " << alvo;
    }
  }
  EXPECT_GT(vistas, 1000);
}

class Navegador : public ::testing::TestWithParam<Etapa> {};

TEST_P(Navegador, SiteVistoNoChromium) {
  ASSERT_TRUE(fs::exists(kChromium)) << "falta o chromium (scripts/testa.sh instala-o)";
  PastaTrabalho epoca;
  escreveEpocaJogada(epoca, GetParam());
  const ResultadoExecucao r =
      correPrograma(VOLEI_PUBLICA, epoca.caminho(), "", opcoesCom({"site"}));
  ASSERT_EQ(r.estado, 0) << r.resumo();
  const fs::path site = fs::path(epoca.caminho()) / "site";

  PastaTrabalho perfil;
  const ResultadoExecucao dom =
      correChromium(perfil, (site / "index.html").string(), {"--dump-dom"});
  ASSERT_EQ(dom.estado, 0) << dom.resumo();
  const std::vector<std::string> no_site = nomesNaTabela(dom.saida);
  ASSERT_EQ(no_site.size(), 12u) << dom.saida;
  EXPECT_EQ(no_site, nomesNaConsola(epoca));
  EXPECT_NE(std::find(no_site.begin(), no_site.end(), paraUtf8(kEquipaLatin1)), no_site.end());

  // The markup in a team's name is text: the DOM holds no script element and
  // the name's characters, escaped, where the table shows it.
  EXPECT_EQ(dom.saida.find("<script"), std::string::npos);
  EXPECT_NE(dom.saida.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; Filhos</a>"),
            std::string::npos);

  ligacoesResolvem(site);

  for (const char* largura : {"1200", "390"}) {
    const std::string png = perfil.em(std::string("inicio-") + largura + ".png");
    const ResultadoExecucao foto =
        correChromium(perfil, (site / "index.html").string(),
                      {"--hide-scrollbars", std::string("--window-size=") + largura + ",2400",
                       "--screenshot=" + png});
    EXPECT_EQ(foto.estado, 0) << foto.resumo();
    EXPECT_GT(fs::file_size(png), 10000u) << largura;
    // To look at them: VOLEI_MANTER_PASTAS=1 keeps the profile folder.
  }

  // A played game's sheet and one not yet played print as one A4 page with
  // both teams' names.
  for (const std::string ficha :
       {"fichas/jornada-01-jogo-1.html", "fichas/playoff-1-jogo-4.html"}) {
    const std::string pdf = perfil.em("ficha.pdf");
    const ResultadoExecucao impresso = correChromium(
        perfil, (site / ficha).string(), {"--no-pdf-header-footer", "--print-to-pdf=" + pdf});
    ASSERT_EQ(impresso.estado, 0) << impresso.resumo();
    const ResultadoExecucao info =
        correPrograma("/usr/bin/pdfinfo", perfil.caminho(), "", opcoesCom({pdf}));
    EXPECT_NE(info.saida.find("Pages:           1\n"), std::string::npos) << ficha << info.saida;
    EXPECT_NE(info.saida.find("(A4)"), std::string::npos) << ficha << info.saida;
    const ResultadoExecucao txt =
        correPrograma("/usr/bin/pdftotext", perfil.caminho(), "", opcoesCom({pdf, "-"}));
    const std::string pagina = leFicheiro(site / ficha);
    const std::regex titulo("<h1>Ficha de jogo: (.*?) - (.*?)</h1>");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(pagina, m, titulo)) << ficha;
    EXPECT_NE(txt.saida.find(texto(m[1])), std::string::npos) << ficha << txt.saida;
    EXPECT_NE(txt.saida.find(texto(m[2])), std::string::npos) << ficha << txt.saida;
    fs::remove(pdf);
  }
}

// The history of seasons: two archived seasons beside the current one. The
// roll of honour reads newest first in the browser, and every link of the
// three sites and of the history page resolves.
TEST(NavegadorHistoria, EpocasAnterioresVistasNoChromium) {
  ASSERT_TRUE(fs::exists(kChromium)) << "falta o chromium (scripts/testa.sh instala-o)";
  PastaTrabalho epoca;
  escreveEpocaJogada(epoca, Etapa::kRegularAMeio);
  arquivaEpocaJogada(epoca, "2025-05-01_10-00-00", Etapa::kEliminatorias, 31);
  arquivaEpocaJogada(epoca, "2026-05-01_10-00-00", Etapa::kTerminada, 31);
  const ResultadoExecucao r =
      correPrograma(VOLEI_PUBLICA, epoca.caminho(), "", opcoesCom({"site"}));
  ASSERT_EQ(r.estado, 0) << r.resumo();
  const fs::path site = fs::path(epoca.caminho()) / "site";

  PastaTrabalho perfil;
  const ResultadoExecucao dom =
      correChromium(perfil, (site / "historia.html").string(), {"--dump-dom"});
  ASSERT_EQ(dom.estado, 0) << dom.resumo();
  const std::size_t inicio = dom.saida.find("<table class=\"honra\">");
  ASSERT_NE(inicio, std::string::npos) << dom.saida;
  const std::string honra = dom.saida.substr(inicio, dom.saida.find("</table>", inicio) - inicio);
  std::vector<std::string> epocas, campeoes;
  const std::regex linha("<tr><th scope=\"row\">(.*?)</th><td>(.*?)</td>");
  for (std::sregex_iterator i(honra.begin(), honra.end(), linha), e; i != e; ++i) {
    epocas.push_back(texto((*i)[1]));
    campeoes.push_back(texto((*i)[2]));
  }
  EXPECT_EQ(epocas,
            (std::vector<std::string>{"Época 2009/2010 (atual)",
                                      "Época 2009/2010, arquivada a 01/05/2026, 10:00:00",
                                      "Época 2009/2010, arquivada a 01/05/2025, 10:00:00"}));
  ASSERT_EQ(campeoes.size(), 3u);
  EXPECT_EQ(campeoes[0], "por decidir");
  EXPECT_NE(campeoes[1], "por decidir");
  EXPECT_EQ(campeoes[2], "por decidir");
  // Both archived seasons' final tables, twelve teams each.
  EXPECT_EQ(nomesNaTabela(dom.saida.substr(dom.saida.find("arquivada a 01/05/2026"))).size(), 12u);

  ligacoesResolvem(site);
  const std::string png = perfil.em("historia.png");
  const ResultadoExecucao foto =
      correChromium(perfil, (site / "historia.html").string(),
                    {"--hide-scrollbars", "--window-size=390,2400", "--screenshot=" + png});
  EXPECT_EQ(foto.estado, 0) << foto.resumo();
  EXPECT_GT(fs::file_size(png), 10000u);
}

INSTANTIATE_TEST_SUITE_P(Etapas, Navegador,
                         ::testing::Values(Etapa::kEliminatorias, Etapa::kTerminada),
                         [](const auto& info) {
                           return info.param == Etapa::kTerminada ? std::string("terminada")
                                                                  : std::string("eliminatorias");
                         });

}  // namespace
