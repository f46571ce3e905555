// The whole site of played seasons, checked in its files: the pages there, the
// season's folder untouched, unplayed games never shown as 0-0, the highlighted
// team, and a site rendered under a prefix with its links intact.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/execucao_teste.h"
#include "apoio/liga_teste.h"
#include "apoio/programa_teste.h"
#include "model/aritmetica.h"
#include "model/volei.h"
#include "persistence/epoca.h"
#include "publica/epoca_publicada.h"
#include "publica/leitura.h"
#include "publica/site/nomes.h"
#include "publica/site/site.h"
#include "publica/texto.h"

namespace fs = std::filesystem;

namespace {

// Every entry of the folder: name -> content and modification time.
std::map<std::string, std::string> estado(const std::string& pasta) {
  std::map<std::string, std::string> e;
  for (const auto& f : fs::directory_iterator(pasta)) {
    struct stat info;
    stat(f.path().c_str(), &info);
    const std::string quando =
        std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
    e[f.path().filename().string()] =
        (f.is_directory() ? std::string("<pasta>") : leFicheiro(f.path().string())) + "@" + quando;
  }
  return e;
}

// The stages of a season, with the one at which the program's start-up would
// build the brackets (regular season over, no knockout file yet).
struct CasoEpoca {
  const char* nome;
  Etapa etapa;
  bool sem_eliminatorias;
};
const CasoEpoca kEpocas[] = {
    {"fase regular a meio", Etapa::kRegularAMeio, false},
    {"chaves por construir", Etapa::kEliminatorias, true},
    {"eliminatorias em curso", Etapa::kEliminatorias, false},
    {"terminada", Etapa::kTerminada, false},
};

void prepara(const PastaTrabalho& pasta, const CasoEpoca& c) {
  escreveEpocaJogada(pasta, c.etapa);
  if (c.sem_eliminatorias)
    for (const char* f : {"playoff.txt", "playout.txt", "playout2.txt"}) fs::remove(pasta.em(f));
}

TEST(Site, EpocaSoLidaEPaginasTodas) {
  for (const CasoEpoca& c : kEpocas) {
    PastaTrabalho pasta;
    prepara(pasta, c);
    const auto antes = estado(pasta.caminho());
    const ResultadoExecucao r = correPublica(pasta, {"site"});
    ASSERT_EQ(r.estado, 0) << c.nome << "\n" << r.resumo();
    auto depois = estado(pasta.caminho());
    ASSERT_EQ(depois.count("site"), 1u) << c.nome;
    depois.erase("site");
    EXPECT_EQ(depois, antes) << c.nome;  // same bytes, same times, nothing new

    for (const char* p : {"index.html", "jornadas.html", "resultados.html", "eliminatorias.html",
                          "marcadores.html", "estatisticas.html", "dados.html",
                          "embed/classificacao.html", "estilo.css", "equipas/clube-alfa.html",
                          "equipas/academica.html", "equipas/script-alert-1-script-filhos.html",
                          "fichas/jornada-01-jogo-1.html", "fichas/jornada-22-jogo-6.html"})
      EXPECT_TRUE(fs::is_regular_file(pasta.em(std::string("site/") + p))) << c.nome << " " << p;
    const bool com_chaves = c.etapa != Etapa::kRegularAMeio && !c.sem_eliminatorias;
    EXPECT_EQ(fs::exists(pasta.em("site/fichas/playoff-1-jogo-4.html")), com_chaves) << c.nome;
    EXPECT_EQ(fs::exists(pasta.em("site/fichas/playoff-3-jogo-1.html")),
              c.etapa == Etapa::kTerminada)
        << c.nome;
    const std::string inicio = pasta.le("site/index.html");
    EXPECT_EQ(inicio.find("Campeão:") != std::string::npos, c.etapa == Etapa::kTerminada) << c.nome;
  }
}

TEST(Site, JogoPorJogarNuncaZeroZero) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
  const std::string jornadas = pasta.le("site/jornadas.html");
  const std::size_t j12 = jornadas.find("<section id=\"jornada-12\">");
  ASSERT_NE(j12, std::string::npos);
  EXPECT_EQ(jornadas.find("0 - 0"), std::string::npos);
  EXPECT_EQ(jornadas.find("0-0"), std::string::npos);
  EXPECT_EQ(jornadas.find("por jogar"), j12 + jornadas.substr(j12).find("por jogar"));
  const std::string inicio = pasta.le("site/index.html");
  EXPECT_NE(inicio.find("Últimos resultados: <a href=\"jornadas.html#jornada-11\">"),
            std::string::npos);
  EXPECT_NE(inicio.find("Próximos jogos: <a href=\"jornadas.html#jornada-12\">"),
            std::string::npos);
  EXPECT_EQ(pasta.le("site/resultados.html").find("0-0"), std::string::npos);
  const std::string ficha = pasta.le("site/fichas/jornada-12-jogo-1.html");
  EXPECT_NE(ficha.find("class=\"caixa\""), std::string::npos);
}

TEST(Site, DestaqueNaTabelaENoGrafico) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  // The Latin-1 name in the file matches typed in UTF-8 (as the season's text
  // is read for output) or in Latin-1.
  for (const char* digitado : {"Acad\xC3\xA9mica", "Acad\xE9mica"}) {
    SCOPED_TRACE(digitado);
    ASSERT_EQ(correPublica(pasta, {"site", "--destaque", digitado}).estado, 0);
    const std::string inicio = pasta.le("site/index.html");
    EXPECT_EQ(std::regex_search(inicio, std::regex("<tr class=\"[^\"]*destaque\"><td class=\"n\">"
                                                   "\\d+</td><th scope=\"row\"><a href=\"equipas/"
                                                   "academica.html\">")),
              true);
    EXPECT_NE(inicio.find("class=\"equipa destaque\""), std::string::npos);
    const auto n = [&](const std::string& s) {
      std::size_t c = 0;
      for (std::size_t p = 0; (p = inicio.find(s, p)) != std::string::npos; ++p) ++c;
      return c;
    };
    EXPECT_EQ(n(" destaque\""), 2u);  // one row, one line
  }
}

// An archived season's site under arquivo/NOME/: every path prefixed, every
// link still resolving inside the map, and the top-level pages reached.
TEST(Site, SiteSobUmPrefixo) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  Campeonato campeonato;
  std::string erro;
  ASSERT_TRUE(leEpoca(pasta.caminho(), campeonato, erro)) << erro;
  epocaEmUtf8(campeonato);
  OpcoesSite opcoes;
  opcoes.prefixo = "arquivo/2008-2009/";
  opcoes.paginas_topo = {{"Histórico", "historia.html"}};
  opcoes.transferencias = {{"CSV", "dados/classificacao.csv"}};
  ConteudosSaida site;
  renderizaSite(campeonato, opcoes, site);
  site["historia.html"] = "";
  site["arquivo/2008-2009/dados/classificacao.csv"] = "";
  const std::regex ligacao("href=\"([^\"#]*)");
  int vistas = 0;
  for (const auto& [caminho, conteudo] : site) {
    if (caminho.rfind("arquivo/2008-2009/", 0) != 0) continue;
    const fs::path pasta_pagina = fs::path(caminho).parent_path();
    for (std::sregex_iterator i(conteudo.begin(), conteudo.end(), ligacao), f; i != f; ++i) {
      const std::string alvo = (pasta_pagina / (*i)[1].str()).lexically_normal().string();
      EXPECT_EQ(site.count(alvo), 1u) << caminho << " -> " << (*i)[1];
      ++vistas;
    }
  }
  EXPECT_GT(vistas, 1000);
  EXPECT_NE(
      site.at("arquivo/2008-2009/equipas/clube-alfa.html").find("href=\"../../../historia.html\""),
      std::string::npos);
  EXPECT_NE(site.at("arquivo/2008-2009/dados.html").find("href=\"dados/classificacao.csv\""),
            std::string::npos);
}

}  // namespace

namespace {

// The shipped season, as scripts/corre.sh seeds epoca/ with it: no result yet,
// so no chart and no bracket, but every page.
TEST(Site, EpocaEnviada) {
  PastaTrabalho pasta;
  ASSERT_TRUE(preparaDadosReais(pasta, VOLEI_RAIZ));
  const ResultadoExecucao r = correPublica(pasta, {"site"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  const std::string inicio = pasta.le("site/index.html");
  EXPECT_EQ(inicio.find("<svg"), std::string::npos);
  EXPECT_NE(inicio.find("a partir da primeira jornada com resultados"), std::string::npos);
  EXPECT_NE(inicio.find("Próximos jogos: <a href=\"jornadas.html#jornada-1\">"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(pasta.em("site/fichas/jornada-22-jogo-6.html")));
}

}  // namespace

namespace {

std::vector<std::string> capturas(const std::string& texto, const std::string& padrao) {
  std::vector<std::string> r;
  const std::regex re(padrao);
  for (std::sregex_iterator i(texto.begin(), texto.end(), re), f; i != f; ++i) r.push_back((*i)[1]);
  return r;
}

// The data files on a page of their own, linked from every page's menu, each
// kind under its heading, every link to a file the site holds; the front page
// points to it instead of listing them.
TEST(Site, DadosNumaPaginaPropria) {
  PastaTrabalho pasta;
  ASSERT_TRUE(preparaDadosReais(pasta, VOLEI_RAIZ));
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
  const std::string dados = pasta.le("site/dados.html");
  const std::size_t csv = dados.find("<h2>Folhas de cálculo (CSV)</h2>");
  const std::size_t json = dados.find("<h2>A época completa (JSON)</h2>");
  const std::size_t ical = dados.find("<h2>Calendários (iCal)</h2>");
  ASSERT_LT(csv, json) << dados;
  ASSERT_LT(json, ical) << dados;
  const auto ligacoes = [](const std::string& texto) {
    return capturas(texto, "<li><a href=\"([^\"]+)\">");
  };
  EXPECT_EQ(ligacoes(dados.substr(csv, json - csv)),
            (std::vector<std::string>{"dados/classificacao.csv", "dados/jogos.csv",
                                      "dados/jogadores.csv", "dados/tecnicos.csv"}));
  EXPECT_EQ(ligacoes(dados.substr(json, ical - json)),
            std::vector<std::string>{"dados/epoca.json"});
  const std::vector<std::string> calendarios = ligacoes(dados.substr(ical));
  ASSERT_EQ(calendarios.size(), 13u);  // every game's, then each team's
  EXPECT_EQ(calendarios[0], "dados/jogos.ics");
  EXPECT_NE(dados.find("<li><a href=\"dados/calendarios/vc-ribeira-alta.ics\">Calendário de VC "
                       "Ribeira Alta (iCal)</a></li>"),
            std::string::npos);
  for (const std::string& l : ligacoes(dados))
    EXPECT_TRUE(fs::is_regular_file(pasta.em("site/" + l))) << l;

  const std::string inicio = pasta.le("site/index.html");
  EXPECT_EQ(inicio.find(".ics\""), std::string::npos);
  EXPECT_NE(inicio.find("<a href=\"dados.html\">dados da época</a>"), std::string::npos);
  for (const char* p : {"index.html", "jornadas.html", "equipas/vc-ribeira-alta.html"})
    EXPECT_NE(pasta.le(std::string("site/") + p).find(">Dados</a></li>"), std::string::npos) << p;
}

// The figures and orders the site shows are the console's: the statistics
// and the top scorers as build/volei prints them for the same files (run in a
// copy of the folder), and the chart's legend ending at the table's places.
TEST(Site, NumerosDaConsola) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
  PastaTrabalho copia;
  copia.copiaTudoDe(pasta.caminho());
  OpcoesExecucao opcoes;
  opcoes.limite_segundos = kComSanitizadores ? 120 : 30;
  // Visitor > Ver Campeonato > Estatisticas > 2 (championship), then 1 (top
  // scorers), and out of every menu.
  const ResultadoExecucao consola = correPrograma(VOLEI_BINARIO, copia.caminho(),
                                                  "\n1\n3\n3\n2\n\n\n1\n\n\n0\n0\n0\n0\n", opcoes);
  ASSERT_TRUE(consola.terminouBem()) << consola.resumo();

  const std::string estatisticas = pasta.le("site/estatisticas.html");
  const std::vector<std::string> no_site = capturas(
      estatisticas, "<th scope=\"row\">(?:Média|Vitórias)[^<]*</th><td class=\"n\">([^<]*)<");
  const std::vector<std::string> na_consola =
      capturas(consola.saida, "(?:Media de [a-z]+/jogo|Vitorias em casa|Vitorias fora): ([0-9.]+)");
  EXPECT_EQ(no_site.size(), 5u);
  // The same numbers, the site's in the Portuguese form: a decimal comma.
  std::vector<std::string> com_virgula = na_consola;
  for (std::string& n : com_virgula) std::replace(n.begin(), n.end(), '.', ',');
  EXPECT_EQ(no_site, com_virgula);

  const std::string marcadores = pasta.le("site/marcadores.html");
  const std::vector<std::string> nomes_site =
      capturas(marcadores, "<td class=\"n\">\\d+</td><th scope=\"row\">([^<]*)</th>");
  const std::vector<std::string> nomes_consola =
      capturas(consola.saida, "\\| +\\d+\\. \\| (Atleta [^|]*?) *\\|");
  EXPECT_GT(nomes_site.size(), 40u);
  EXPECT_EQ(nomes_site, nomes_consola);

  // Legend: "Name (k.º)" with k the team's place in the regular season's table.
  const std::string inicio = pasta.le("site/index.html");
  const std::string regular = inicio.substr(inicio.find("<table class=\"classificacao\">"));
  const std::vector<std::string> tabela =
      capturas(regular.substr(0, regular.find("</table>")),
               "<th scope=\"row\"><a href=\"[^\"]*\">([^<]*)</a>");
  ASSERT_EQ(tabela.size(), 12u);
  for (std::size_t lugar = 0; lugar < tabela.size(); ++lugar)
    EXPECT_NE(
        inicio.find("</span>" + tabela[lugar] + " (" + std::to_string(lugar + 1) + ".º)</li>"),
        std::string::npos)
        << tabela[lugar];
}

}  // namespace

namespace {

std::size_t conta(const std::string& texto, const std::string& procurado) {
  std::size_t n = 0;
  for (std::size_t p = 0; (p = texto.find(procurado, p)) != std::string::npos; ++p) ++n;
  return n;
}

// The front page's latest results and next games at each stage: the last
// matchday, then the knockout rounds; a finished season ends on its finals
// with no next games.
TEST(Site, UltimosResultadosEProximosJogos) {
  const struct {
    const char* nome;
    Etapa etapa;
    std::vector<std::string> ultimos, proximos;  // the sections' anchors, in order
  } casos[] = {
      {"fase regular a meio", Etapa::kRegularAMeio, {"jornada-11"}, {"jornada-12"}},
      {"eliminatorias em curso", Etapa::kEliminatorias, {"playoff-1", "playout-1"}, {"playout-2"}},
      {"terminada", Etapa::kTerminada, {"playoff-3", "playout-2"}, {}},
  };
  for (const auto& c : casos) {
    PastaTrabalho pasta;
    escreveEpocaJogada(pasta, c.etapa);
    ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0) << c.nome;
    const std::string inicio = pasta.le("site/index.html");
    const auto seccoes = [&](const std::string& titulo) {
      std::vector<std::string> r;
      const std::regex h2("<h2>" + titulo + ": <a href=\"jornadas.html#([a-z]+-\\d+)\">");
      for (std::sregex_iterator i(inicio.begin(), inicio.end(), h2), f; i != f; ++i)
        r.push_back((*i)[1]);
      return r;
    };
    EXPECT_EQ(seccoes("Últimos resultados"), c.ultimos) << c.nome;
    EXPECT_EQ(seccoes("Próximos jogos"), c.proximos) << c.nome;
    // Every anchor names a section of the matchdays page.
    const std::string jornadas = pasta.le("site/jornadas.html");
    for (const std::string& a : seccoes("[^:]*"))
      EXPECT_NE(jornadas.find("<section id=\"" + a + "\">"), std::string::npos) << c.nome << a;
  }
}

// A finished season opens with the order its brackets decided, champion
// first and the relegated team last, then the regular season's table without
// what could still be reached; before the end the league table opens it.
TEST(Site, EpocaTerminadaAbreComAOrdemFinal) {
  for (const Etapa etapa : {Etapa::kEliminatorias, Etapa::kTerminada}) {
    const bool terminada = etapa == Etapa::kTerminada;
    PastaTrabalho pasta;
    escreveEpocaJogada(pasta, etapa);
    ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
    const std::string inicio = pasta.le("site/index.html");
    const std::size_t final = inicio.find(
        "<h2>Classificação final</h2>\n<div class=\"rolar\">"
        "<table class=\"ordem-final\">");
    const std::size_t regular = inicio.find("<table class=\"classificacao\">");
    ASSERT_NE(regular, std::string::npos);
    EXPECT_EQ(final != std::string::npos, terminada);
    EXPECT_EQ(conta(inicio, ">Lugares</abbr>"), terminada ? 0u : 1u);
    EXPECT_EQ(conta(inicio, ">Marcas</abbr>"), terminada ? 0u : 1u);
    if (!terminada) continue;
    EXPECT_LT(final, regular);
    EXPECT_NE(inicio.find("<h2>Fase regular</h2>"), std::string::npos);
    const std::vector<std::string> ordem =
        capturas(inicio.substr(final, inicio.find("</table>", final) - final),
                 "<th scope=\"row\"><a href=\"[^\"]*\">([^<]*)</a>");
    ASSERT_EQ(ordem.size(), 12u);
    Campeonato c;
    std::string erro;
    ASSERT_TRUE(leEpoca(pasta.caminho(), c, erro)) << erro;
    epocaEmUtf8(c);
    EXPECT_EQ(ordem.front(), escapaHtml(c.getCampeao().getNome()).texto());
    EXPECT_EQ(ordem.back(), escapaHtml(c.getDespromovido().getNome()).texto());
  }
}

// What a fan reads on the brackets and a game sheet: each game's seeds, the
// final without a game number, each set's winner marked.
TEST(Site, SementesEVencedoresDosSets) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
  const std::string chaves = pasta.le("site/eliminatorias.html");
  for (const char* jogo : {"Jogo 1 · 1.º v 8.º", "Jogo 2 · 2.º v 7.º", "Jogo 3 · 3.º v 6.º",
                           "Jogo 4 · 4.º v 5.º", "Jogo 1 · 9.º v 12.º", "Jogo 2 · 10.º v 11.º"})
    EXPECT_EQ(conta(chaves, std::string("<p class=\"numero-jogo\">") + jogo + "</p>"), 1u) << jogo;
  // The two finals: seeds only.
  EXPECT_EQ(conta(chaves, "<p class=\"numero-jogo\">Jogo "), 4u + 2u + 2u);
  const std::regex so_sementes("<p class=\"numero-jogo\">\\d+\\.º v \\d+\\.º</p>");
  EXPECT_EQ(std::distance(std::sregex_iterator(chaves.begin(), chaves.end(), so_sementes),
                          std::sregex_iterator()),
            2);

  // A game sheet: in each set played, the higher score marked, and only it.
  const std::string ficha = pasta.le("site/fichas/playoff-3-jogo-1.html");
  const std::size_t inicio = ficha.find("<table class=\"sets\">");
  const std::string sets = ficha.substr(inicio, ficha.find("</table>", inicio) - inicio);
  const std::vector<std::string> marcados =
      capturas(sets, "<td class=\"n vencedor\">(\\d+)<span class=\"so-leitor\">");
  const std::vector<std::string> todos = capturas(sets, "<td class=\"n[^\"]*\">(\\d+)");
  ASSERT_GE(todos.size(), 2u * 3 + 2);  // three sets at least, then the set counts
  const std::size_t jogados = (todos.size() - 2) / 2;
  EXPECT_EQ(marcados.size(), jogados);
  for (const std::string& m : marcados) EXPECT_GE(std::stoi(m), 15) << m;
}

// The league's name from liga.toml heads every page and the feed, in place
// of the program's; its accent (Latin-1 in the season) comes out as UTF-8.
TEST(Site, NomeDaLiga) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  pasta.escreve("liga.toml", "[liga]\nnome = \"Liga A\u00e7ores & Madeira\"\n");
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
  for (const char* p : {"index.html", "jornadas.html", "equipas/clube-alfa.html"}) {
    const std::string pagina = pasta.le(std::string("site/") + p);
    EXPECT_NE(pagina.find(" - Liga Açores &amp; Madeira 2009/2010</title>"), std::string::npos)
        << p;
    EXPECT_NE(pagina.find(">Liga Açores &amp; Madeira 2009/2010</a></p>"), std::string::npos) << p;
    EXPECT_EQ(pagina.find("Volei 2009"), std::string::npos) << p;
  }
  EXPECT_NE(
      pasta.le("site/feed.xml").find("<title>Resultados - Liga Açores &amp; Madeira 2009/2010"),
      std::string::npos);
}

// Going from one round to the next on the matchdays page, the current one
// linked from the first; a team page with its form and its next game.
TEST(Site, NavegacaoEProximoJogo) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
  const std::string jornadas = pasta.le("site/jornadas.html");
  const auto seccao = [&](const std::string& id) {
    const std::size_t i = jornadas.find("<section id=\"" + id + "\">");
    return jornadas.substr(i, jornadas.find("</section>", i) - i);
  };
  const std::string j = "<a href=\"jornadas.html#jornada-";
  EXPECT_NE(seccao("jornada-1")
                .find("<p class=\"navegacao\">" + j + "2\">Jornada 2 →</a>" + j +
                      "12\">Atual: Jornada 12</a></p>"),
            std::string::npos)
      << seccao("jornada-1");
  EXPECT_NE(seccao("jornada-12")
                .find("<p class=\"navegacao\">" + j + "11\">← Jornada 11</a>" + j +
                      "13\">Jornada 13 →</a></p>"),
            std::string::npos);
  EXPECT_NE(seccao("jornada-22").find("<p class=\"navegacao\">" + j + "21\">← Jornada 21</a></p>"),
            std::string::npos);

  const std::string equipa = pasta.le("site/equipas/clube-alfa.html");
  EXPECT_NE(equipa.find("<p>Forma: <span class=\"forma\" aria-hidden=\"true\">"),
            std::string::npos);
  EXPECT_NE(equipa.find("<p>Próximo jogo: Jornada 12 ("), std::string::npos);
}

// The shipped season with one result (the season's first week): every count
// in the singular where it is one, the chart's markers without lines, the
// attendance column only where a game has a crowd, and a date that is no day.
TEST(Site, UmResultadoSo) {
  PastaTrabalho pasta;
  ASSERT_TRUE(preparaDadosReais(pasta, VOLEI_RAIZ));
  std::string jornadas = pasta.le("jornadas.txt");
  const std::string jogo = "VC Ribeira Alta|Vale Garcas SC|0|0|0|0|0|0|0|0|0|0|0|0|";
  ASSERT_NE(jornadas.find(jogo), std::string::npos);
  jornadas.replace(jornadas.find(jogo), jogo.size(),
                   "VC Ribeira Alta|Vale Garcas SC|3|1|25|23|25|19|20|25|25|20|0|0|");
  jornadas.replace(jornadas.find("|Pavilhao da Ribeira Alta|0"), 27,
                   "|Pavilhao da Ribeira Alta|812");
  jornadas.replace(jornadas.find("[2|17/10/2009|"), 14, "[2|31/02/2010|");
  pasta.escreve("jornadas.txt", jornadas);
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);

  EXPECT_NE(pasta.le("site/equipas/vc-ribeira-alta.html").find("1.º lugar, 2 pontos em 1 jogo."),
            std::string::npos);
  EXPECT_NE(pasta.le("site/equipas/vale-garcas-sc.html").find("2.º lugar, 1 ponto em 1 jogo."),
            std::string::npos);
  EXPECT_NE(pasta.le("site/equipas/ad-serra-clara.html").find("0 pontos em 0 jogos."),
            std::string::npos);

  const std::string inicio = pasta.le("site/index.html");
  EXPECT_EQ(conta(inicio, "<circle "), 12u);
  EXPECT_EQ(conta(inicio, "<polyline"), 0u);
  EXPECT_EQ(conta(inicio, "<text class=\"nome\""), 12u);
  // After one game every place is still possible for every team: the places
  // column says nothing and is left out, with the legend that explains it.
  EXPECT_EQ(conta(inicio, ">Lugares</abbr>"), 0u);
  EXPECT_EQ(conta(inicio, "legenda-apuramento"), 0u);

  const std::string paginas = pasta.le("site/jornadas.html");
  const std::size_t j2 = paginas.find("<section id=\"jornada-2\">");
  const std::string j1 = paginas.substr(0, j2), resto = paginas.substr(j2);
  EXPECT_EQ(conta(j1, "class=\"c-publico n\""), 7u);            // the header and six games
  EXPECT_EQ(conta(j1, "<td class=\"c-publico n\"></td>"), 5u);  // no crowd before the game
  EXPECT_EQ(conta(resto, "c-publico"), 0u);
  EXPECT_EQ(conta(j1, "colspan=\"2\">por jogar</td>"), 5u);
  EXPECT_NE(resto.find("<small>(data inválida (31/02/2010))</small>"), std::string::npos);

  // Brackets not drawn yet: where each side will come from, as text, a place
  // naming the team that holds it today; the finals carry no game number.
  const std::string chaves = pasta.le("site/eliminatorias.html");
  for (const char* lado :
       {"<p class=\"numero-jogo\">Jogo 1</p><p>1.º hoje: <a href=\"equipas/vc-ribeira-alta.html\">"
        "VC Ribeira Alta</a></p><p>8.º hoje: ",
        "<p>vencedor do jogo 2</p><p>vencedor do jogo 3</p>", "<p>9.º hoje: ", "<p>12.º hoje: ",
        "<div class=\"jogo-chave a-definir\"><p>vencido do jogo 1</p><p>vencido do jogo 2</p>"})
    EXPECT_NE(chaves.find(lado), std::string::npos) << lado;
  EXPECT_EQ(conta(chaves, "class=\"jogo-chave a-definir\""), 4u + 2u + 1u + 2u + 1u);
  EXPECT_EQ(conta(chaves, "hoje: "), 4u * 2 + 2u * 2);
  EXPECT_EQ(conta(chaves, "<p class=\"numero-jogo\">"), 4u + 2u + 2u);
}

// A team's games seen from its side: home or away, only the opponent named,
// won or lost in a mark and in words, the team's sets and set scores first;
// an unplayed game's "por jogar" across the three result columns.
TEST(Site, JogosDaEquipaDoSeuLado) {
  PastaTrabalho pasta;
  ASSERT_TRUE(preparaDadosReais(pasta, VOLEI_RAIZ));
  std::string jornadas = pasta.le("jornadas.txt");
  const std::string jogo = "VC Ribeira Alta|Vale Garcas SC|0|0|0|0|0|0|0|0|0|0|0|0|";
  ASSERT_NE(jornadas.find(jogo), std::string::npos);
  jornadas.replace(jornadas.find(jogo), jogo.size(),
                   "VC Ribeira Alta|Vale Garcas SC|1|3|25|23|19|25|20|25|22|25|0|0|");
  pasta.escreve("jornadas.txt", jornadas);
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);

  struct Caso {
    const char* pagina;
    const char* nome;
    const char* linha;  // the first matchday's row
  };
  const Caso casos[] = {
      {"site/equipas/vc-ribeira-alta.html", "VC Ribeira Alta",
       "<tr><td class=\"c-ronda\">Jornada 1</td><td class=\"c-data\">10/10/2009</td>"
       "<td class=\"c-onde\">em casa</td><td class=\"c-adversario\">"
       "<a href=\"../equipas/vale-garcas-sc.html\">Vale Garcas SC</a></td><td class=\"c-vd\">"
       "<span class=\"forma\" aria-hidden=\"true\"><span class=\"f-d\">D</span></span>"
       "<span class=\"so-leitor\">derrota</span></td><td class=\"c-sets n\">1 - 3</td>"
       "<td class=\"c-parciais\"><span class=\"set\">25-23</span>, <span class=\"set\">19-25"
       "</span>, <span class=\"set\">20-25</span>, <span class=\"set\">22-25</span></td>"
       "<td class=\"c-ficha\"><a href=\"../fichas/jornada-01-jogo-1.html\">ficha</a></td></tr>"},
      {"site/equipas/vale-garcas-sc.html", "Vale Garcas SC",
       "<tr><td class=\"c-ronda\">Jornada 1</td><td class=\"c-data\">10/10/2009</td>"
       "<td class=\"c-onde\">fora</td><td class=\"c-adversario\">"
       "<a href=\"../equipas/vc-ribeira-alta.html\">VC Ribeira Alta</a></td><td class=\"c-vd\">"
       "<span class=\"forma\" aria-hidden=\"true\"><span class=\"f-v\">V</span></span>"
       "<span class=\"so-leitor\">vitória</span></td><td class=\"c-sets n\">3 - 1</td>"
       "<td class=\"c-parciais\"><span class=\"set\">23-25</span>, <span class=\"set\">25-19"
       "</span>, <span class=\"set\">25-20</span>, <span class=\"set\">25-22</span></td>"
       "<td class=\"c-ficha\"><a href=\"../fichas/jornada-01-jogo-1.html\">ficha</a></td></tr>"},
  };
  for (const Caso& c : casos) {
    const std::string pagina = pasta.le(c.pagina);
    const std::size_t inicio = pagina.find("<h2>Jogos</h2>");
    const std::size_t fim = pagina.find("<h2>Frente a cada adversário</h2>");
    ASSERT_LT(inicio, fim) << c.pagina;
    const std::string jogos = pagina.substr(inicio, fim - inicio);
    EXPECT_NE(jogos.find("<table class=\"jogos da-equipa\">"), std::string::npos) << c.pagina;
    EXPECT_NE(jogos.find(c.linha), std::string::npos) << c.pagina << jogos;
    // The team itself is never named in its own games; 21 matchdays to play.
    EXPECT_EQ(jogos.find(c.nome), std::string::npos) << c.pagina;
    EXPECT_EQ(conta(jogos, "<td class=\"c-sets por-jogar\" colspan=\"3\">por jogar</td>"), 21u)
        << c.pagina;
    EXPECT_EQ(conta(jogos, "<td class=\"c-onde\">em casa</td>"), 11u) << c.pagina;
    EXPECT_EQ(conta(jogos, "<td class=\"c-onde\">fora</td>"), 11u) << c.pagina;
  }
}

}  // namespace

namespace {

// The record against each opponent on a team page: opponent's page ->
// {J, V, D, SG, SP}.
std::map<std::string, std::vector<long long>> confrontos(const std::string& pagina) {
  std::map<std::string, std::vector<long long>> r;
  const std::size_t inicio = pagina.find("Frente a cada adversário");
  const std::regex linha(
      "<tr><th scope=\"row\"><a href=\"([^\"]+)\">[^<]*</a></th><td class=\"n\">(-?\\d+)</td>"
      "<td class=\"n\">(-?\\d+)</td><td class=\"n\">(-?\\d+)</td><td class=\"n\">(-?\\d+)</td>"
      "<td class=\"n\">(-?\\d+)</td></tr>");
  const std::string resto = inicio == std::string::npos ? "" : pagina.substr(inicio);
  for (std::sregex_iterator m(resto.begin(), resto.end(), linha), fim; m != fim; ++m)
    for (int k = 2; k <= 6; ++k) r[(*m)[1]].push_back(std::stoll((*m)[k]));
  return r;
}

}  // namespace

// A damaged matchday file: a set count at the top of int, a team named in two
// games of one matchday, a drawn game. Each team page's record against its
// opponents adds up (stopping at the top of int) to the team's row of the
// league table, which counts a team's first game of a matchday only, and a
// draw as neither a win nor a defeat.
TEST(Site, ConfrontosSomamComoAClassificacao) {
  PastaTemporaria pasta;
  const std::vector<Equipa> liga = ligaExemplo(6);
  Jogo enorme = jogoComSets(liga[0], liga[1], {{25, 10}, {25, 10}, {25, 10}});
  enorme.setSetsCasa(INT_MAX);
  Jogo empate = jogoComSets(liga[4], liga[5], {{25, 10}, {10, 25}, {25, 10}, {10, 25}});
  empate.setSetsCasa(2);
  empate.setSetsFora(2);
  const std::vector<std::pair<int, int>> tres_zero = {{25, 10}, {25, 10}, {25, 10}};
  Campeonato escrito("2009/2010", liga,
                     {Jornada(1, "d1", {enorme, jogoComSets(liga[0], liga[2], tres_zero), empate}),
                      Jornada(2, "d2",
                              {jogoComSets(liga[2], liga[0], tres_zero),
                               jogoComSets(liga[1], liga[3], tres_zero)})});
  ASSERT_TRUE(escrito.gravarEquipas("equipas.txt"));
  ASSERT_TRUE(escrito.gravarJornadas("jornadas.txt"));
  Campeonato campeonato;
  std::string erro;
  ASSERT_TRUE(leEpoca(".", campeonato, erro)) << erro;
  epocaEmUtf8(campeonato);
  ConteudosSaida site;
  renderizaSite(campeonato, OpcoesSite(), site);
  for (const Equipa& e : campeonato.getEquipas()) {
    SCOPED_TRACE(e.getNome());
    const std::string nome = "equipas/" + parteDeNome(e.getNome()) + ".html";
    ASSERT_EQ(site.count(nome), 1u);
    long long jogos = 0, vitorias = 0, derrotas = 0;
    int ganhos = 0, perdidos = 0;
    for (const auto& [adversario, c] : confrontos(site[nome])) {
      for (long long v : c) EXPECT_GE(v, 0) << adversario;
      jogos += c[0];
      vitorias += c[1];
      derrotas += c[2];
      ganhos = somaLimitada(ganhos, static_cast<int>(c[3]));
      perdidos = somaLimitada(perdidos, static_cast<int>(c[4]));
    }
    EXPECT_EQ(jogos, e.getJogos());
    EXPECT_EQ(vitorias, e.getVitorias());
    EXPECT_EQ(derrotas, e.getDerrotas());
    EXPECT_EQ(ganhos, e.getSGanh());
    EXPECT_EQ(perdidos, e.getSLost());
  }
  // Clube 01 played Clube 03 twice, but the first matchday counts its game
  // against Clube 02 only: one game against Clube 03, lost.
  const auto primeiro = confrontos(site["equipas/clube-01.html"]);
  ASSERT_EQ(primeiro.size(), 2u) << site["equipas/clube-01.html"];
  EXPECT_EQ(primeiro.at("../equipas/clube-03.html"), (std::vector<long long>{1, 0, 1, 0, 3}));
  EXPECT_EQ(primeiro.at("../equipas/clube-02.html"), (std::vector<long long>{1, 1, 0, INT_MAX, 0}));
}
