// The site as a browser shows it: headless Chromium reads the pages from disk
// (no network). The front page's table is in the order the console prints for
// the same files, every internal link resolves, nothing points outside, the
// team named with markup adds no element, both screenshots are taken (at a
// true 390 px in a frame), and a game sheet prints on one A4 page holding both
// teams' names, in black on white without the browser's header and footer;
// the pages' layout is measured at 390 and 1200 px; the history of archived
// seasons reads newest first.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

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

// The pixels of the PDF's first page (rendered at 50 dpi) that are not a grey:
// black on white gives none.
std::size_t pixeisComCor(const PastaTrabalho& perfil, const std::string& pdf) {
  const ResultadoExecucao r = correPrograma(
      "/usr/bin/pdftoppm", perfil.caminho(), "",
      opcoesCom({"-r", "50", "-f", "1", "-l", "1", "-singlefile", pdf, perfil.em("pagina")}));
  EXPECT_EQ(r.estado, 0) << r.resumo();
  const std::string ppm = leFicheiro(perfil.em("pagina.ppm"));
  // "P6\n<width> <height>\n255\n" and then RGB bytes.
  std::istringstream cabecalho(ppm);
  std::string magia;
  int largura = 0, altura = 0, maximo = 0;
  cabecalho >> magia >> largura >> altura >> maximo;
  EXPECT_EQ(magia, "P6");
  const std::size_t inicio = static_cast<std::size_t>(cabecalho.tellg()) + 1;
  const std::size_t bytes = static_cast<std::size_t>(largura) * altura * 3;
  EXPECT_EQ(ppm.size(), inicio + bytes);
  std::size_t com_cor = 0;
  for (std::size_t i = inicio; i + 2 < ppm.size(); i += 3) {
    const auto [menor, maior] =
        std::minmax({static_cast<unsigned char>(ppm[i]), static_cast<unsigned char>(ppm[i + 1]),
                     static_cast<unsigned char>(ppm[i + 2])});
    if (maior - menor > 24) ++com_cor;
  }
  return com_cor;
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

  for (const int largura : {1200, 390}) {
    const std::string png = perfil.em("inicio-" + std::to_string(largura) + ".png");
    const ResultadoExecucao foto =
        fotografaNoChromium(perfil, (site / "index.html").string(), largura, 2400, png);
    EXPECT_EQ(foto.estado, 0) << foto.resumo();
    EXPECT_GT(fs::file_size(png), 10000u) << largura;
    // To look at them: VOLEI_MANTER_PASTAS=1 keeps the profile folder.
  }

  // A played game's sheet and one not yet played print as one A4 page with
  // both teams' names, without the browser's header and footer (the page's
  // title, the file's address), and in black on white: the page rendered
  // from the PDF holds no coloured pixel.
  for (const std::string ficha :
       {"fichas/jornada-01-jogo-1.html", "fichas/playoff-1-jogo-4.html"}) {
    const std::string pdf = perfil.em("ficha.pdf");
    const ResultadoExecucao impresso =
        correChromium(perfil, (site / ficha).string(), {"--print-to-pdf=" + pdf});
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
    EXPECT_EQ(txt.saida.find("file:"), std::string::npos) << ficha << txt.saida;
    EXPECT_EQ(txt.saida.find(" - Volei "), std::string::npos) << ficha << txt.saida;
    EXPECT_EQ(pixeisComCor(perfil, pdf), 0u) << ficha;
    fs::remove(pdf);
  }
  // The front page and a team page print without the site's menu and footer.
  for (const std::string impressa : {"index.html", "equipas/clube-alfa.html"}) {
    const std::string pdf = perfil.em("pagina.pdf");
    ASSERT_EQ(correChromium(perfil, (site / impressa).string(), {"--print-to-pdf=" + pdf}).estado,
              0);
    const ResultadoExecucao txt =
        correPrograma("/usr/bin/pdftotext", perfil.caminho(), "", opcoesCom({pdf, "-"}));
    EXPECT_NE(txt.saida.find("Clube Alfa"), std::string::npos) << impressa;
    for (const char* fora : {"Marcadores", "Gerado pelo volei-publica", "file:"})
      EXPECT_EQ(txt.saida.find(fora), std::string::npos) << impressa << " " << fora;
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
      fotografaNoChromium(perfil, (site / "historia.html").string(), 390, 2400, png);
  EXPECT_EQ(foto.estado, 0) << foto.resumo();
  EXPECT_GT(fs::file_size(png), 10000u);
}

// The pages' layout as Chromium computes it, on a phone (390 px) and a desktop
// (1200 px), measured by a script of the test's own around the page: the
// tables of games of one shape, short cells on one line, the front page's
// table within a phone's width, the chart's markers, the squad's number and
// name in view, and brackets not drawn written as text.
class Forma : public ::testing::TestWithParam<Etapa> {};

nlohmann::json mede(const PastaTrabalho& perfil, const fs::path& pagina, int largura,
                    const std::string& medida) {
  const std::string json = medeNoChromium(perfil, pagina.string(), largura, medida);
  EXPECT_FALSE(json.empty()) << pagina;
  return json.empty() ? nlohmann::json() : nlohmann::json::parse(json);
}

TEST_P(Forma, PaginasMedidasNoChromium) {
  ASSERT_TRUE(fs::exists(kChromium)) << "falta o chromium (scripts/testa.sh instala-o)";
  PastaTrabalho epoca;
  escreveEpocaJogada(epoca, GetParam());
  ASSERT_EQ(correPrograma(VOLEI_PUBLICA, epoca.caminho(), "", opcoesCom({"site"})).estado, 0);
  const fs::path site = fs::path(epoca.caminho()) / "site";
  const int jornadas_jogadas = GetParam() == Etapa::kRegularAMeio ? 11 : 22;
  PastaTrabalho perfil;

  // Every table of games: each column as wide as in every other table, no
  // table wider than the page at 1200 px, short cells whole on one line.
  const nlohmann::json jogos = mede(perfil, site / "jornadas.html", 1200, R"((() => {
    const larguras = {}, curtas = [];
    let tabelas = 0, rolam = 0;
    for (const t of d.querySelectorAll('table.jogos')) {
      ++tabelas;
      if (t.parentNode.scrollWidth > t.parentNode.clientWidth) ++rolam;
      for (const th of t.tHead.rows[0].cells)
        (larguras[th.classList[0]] = larguras[th.classList[0]] || []).push(th.getBoundingClientRect().width);
      for (const c of t.querySelectorAll('td.c-sets, td.c-data, td.c-publico, td.c-ficha'))
        if (d.defaultView.getComputedStyle(c).whiteSpace !== 'nowrap' || c.scrollWidth > c.clientWidth)
          curtas.push(c.textContent);
    }
    return {tabelas, rolam, larguras, curtas};
  })())");
  EXPECT_EQ(jogos["tabelas"], 22 + (GetParam() == Etapa::kRegularAMeio    ? 0
                                    : GetParam() == Etapa::kEliminatorias ? 3
                                                                          : 5));
  EXPECT_EQ(jogos["rolam"], 0);
  EXPECT_EQ(jogos["curtas"], nlohmann::json::array());
  for (const auto& [classe, larguras] : jogos["larguras"].items()) {
    const auto [menor, maior] = std::minmax_element(larguras.begin(), larguras.end());
    EXPECT_LT(maior->get<double>() - menor->get<double>(), 0.5) << classe << larguras;
  }
  // Unplayed games (a season under way) leave attendance out of their tables.
  EXPECT_EQ(jogos["larguras"].contains("c-publico"), true);
  EXPECT_EQ(jogos["larguras"]["c-publico"].size() < jogos["larguras"]["c-casa"].size(),
            GetParam() != Etapa::kTerminada);

  // The front page on a phone: no sideways scroll of the page, the league
  // table whole in its width; a marker for every team after every matchday.
  const nlohmann::json inicio = mede(perfil, site / "index.html", 390, R"(({
    pagina: d.documentElement.scrollWidth,
    tabela: d.querySelector('table.classificacao').parentNode.scrollWidth,
    caixa: d.querySelector('table.classificacao').parentNode.clientWidth,
    marcas: d.querySelectorAll('.grafico circle').length,
    linhas: d.querySelectorAll('.grafico polyline').length,
    nomes: d.querySelectorAll('.grafico text.nome').length,
  }))");
  EXPECT_LE(inicio["pagina"].get<int>(), 390) << inicio;
  EXPECT_LE(inicio["tabela"].get<int>(), inicio["caixa"].get<int>()) << inicio;
  EXPECT_EQ(inicio["marcas"], 12 * jornadas_jogadas);
  EXPECT_EQ(inicio["linhas"], 12);
  EXPECT_EQ(inicio["nomes"], 12);

  // A team's squad at 1200 px: a column per matchday played, and scrolled to
  // its far right, the player's number and name still in view.
  const nlohmann::json plantel = mede(perfil, site / "equipas/clube-alfa.html", 1200, R"((() => {
    const caixa = d.querySelector('table.plantel').parentNode;
    caixa.scrollLeft = caixa.scrollWidth;
    const dentro = caixa.getBoundingClientRect();
    const fixas = [...d.querySelectorAll('table.plantel tbody tr:first-child .fixa')];
    return {
      jornadas: d.querySelectorAll('table.plantel thead abbr').length,
      cabe: caixa.scrollWidth <= caixa.clientWidth,
      a_vista: fixas.filter(c => { const r = c.getBoundingClientRect();
                                   return r.left >= dentro.left - 1 && r.right <= dentro.right + 1; }).length,
    };
  })())");
  EXPECT_EQ(plantel["jornadas"], jornadas_jogadas);
  EXPECT_EQ(plantel["a_vista"], 2) << plantel;

  // Brackets: a round not drawn is text (no box), its two sides named.
  const nlohmann::json chaves = mede(perfil, site / "eliminatorias.html", 1200, R"(
    [...d.querySelectorAll('.jogo-chave.a-definir')].map(e => {
      const s = d.defaultView.getComputedStyle(e);
      return [s.borderTopStyle, s.borderRightStyle, s.backgroundColor,
              e.querySelectorAll('p:not(.numero-jogo)').length];
    }))");
  const std::size_t por_sortear = GetParam() == Etapa::kRegularAMeio    ? 10
                                  : GetParam() == Etapa::kEliminatorias ? 3
                                                                        : 0;
  ASSERT_EQ(chaves.size(), por_sortear) << chaves;
  for (const auto& c : chaves)
    EXPECT_EQ(c, nlohmann::json({"none", "none", "rgba(0, 0, 0, 0)", 2})) << c;
}

INSTANTIATE_TEST_SUITE_P(Etapas, Forma,
                         ::testing::Values(Etapa::kRegularAMeio, Etapa::kEliminatorias,
                                           Etapa::kTerminada),
                         [](const auto& info) {
                           return info.param == Etapa::kTerminada ? std::string("terminada")
                                  : info.param == Etapa::kEliminatorias
                                      ? std::string("eliminatorias")
                                      : std::string("a_meio");
                         });

INSTANTIATE_TEST_SUITE_P(Etapas, Navegador,
                         ::testing::Values(Etapa::kEliminatorias, Etapa::kTerminada),
                         [](const auto& info) {
                           return info.param == Etapa::kTerminada ? std::string("terminada")
                                                                  : std::string("eliminatorias");
                         });

}  // namespace
