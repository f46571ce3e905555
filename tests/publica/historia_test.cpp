// The history of seasons on the site: with archived seasons in the season's
// arquivo/, `volei-publica site` adds historia.html (the roll of honour,
// newest first, and each past season with its matchday dates, outcome and
// final table), a full site of each archived season under the output's
// arquivo/NAME/, and a link to the history on every page. Without an archive
// the site has none of it.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "model/volei.h"
#include "persistence/epoca.h"
#include "persistence/ficheiros.h"
#include "publica/dados/ical.h"
#include "publica/epoca_publicada.h"
#include "publica/leitura.h"
#include "publica/site/historia.h"
#include "publica/texto.h"

namespace fs = std::filesystem;

namespace {

// Archives a played season under pasta/arquivo/nome as the program does: the
// season's own files only.
void arquiva(const PastaTrabalho& pasta, const std::string& nome, Etapa etapa, unsigned semente) {
  PastaTrabalho epoca;
  escreveEpocaJogada(epoca, etapa, semente);
  const fs::path destino = fs::path(pasta.caminho()) / ficheiros::kArquivo / nome;
  fs::create_directories(destino);
  for (const char* f : ficheiros::kEpoca)
    if (epoca.existe(f)) fs::copy_file(epoca.em(f), destino / f);
}

// A season as volei-publica reads it: its text UTF-8.
Campeonato le(const std::string& pasta) {
  Campeonato c(kEpoca, {}, {});
  std::string erro;
  EXPECT_TRUE(leEpoca(pasta, c, erro)) << erro;
  epocaEmUtf8(c);
  return c;
}

// The pages of a site (recursively), path relative to it.
std::vector<std::string> paginas(const fs::path& site) {
  std::vector<std::string> r;
  for (const auto& e : fs::recursive_directory_iterator(site))
    if (e.path().extension() == ".html") r.push_back(fs::relative(e.path(), site).string());
  return r;
}

const char* const kRecente = "2026-05-01_10-00-00";
const char* const kAntiga = "2025-05-01_10-00-00";

TEST(Historia, EpocasArquivadasNoSite) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  arquiva(pasta, kAntiga, Etapa::kEliminatorias, 7);
  arquiva(pasta, kRecente, Etapa::kTerminada, 8);
  // What is not an archived season is left out: a temporary, a file.
  fs::create_directories(pasta.em("arquivo/.2026-06-01_10-00-00.tmp.AbC123"));
  pasta.escreve("arquivo/leia-me.txt", "x");
  const ResultadoExecucao r = correPublica(pasta, {"site"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_EQ(r.erros, "");
  const fs::path site = fs::path(pasta.caminho()) / "site";

  // Roll of honour, newest first: the current season, then the archived ones.
  const std::string historia = pasta.le("site/historia.html");
  const Campeonato recente = le(pasta.em(std::string("arquivo/") + kRecente));
  ASSERT_NE(recente.getCampeao().getNome(), kEquipaNula);
  const std::string honra = historia.substr(0, historia.find("</table>"));
  const std::regex linha(
      R"x(<tr><th scope="row"><a href="([^"]*)">([^<]*)</a></th><td>(.*?)</td><td>(.*?)</td></tr>)x");
  std::vector<std::string> alvos, campeoes, despromovidos;
  for (std::sregex_iterator i(honra.begin(), honra.end(), linha), f; i != f; ++i) {
    alvos.push_back((*i)[1]);
    campeoes.push_back(std::regex_replace((*i)[3].str(), std::regex("<[^>]*>"), ""));
    despromovidos.push_back(std::regex_replace((*i)[4].str(), std::regex("<[^>]*>"), ""));
  }
  EXPECT_EQ(alvos, (std::vector<std::string>{"index.html",
                                             "arquivo/" + std::string(kRecente) + "/index.html",
                                             "arquivo/" + std::string(kAntiga) + "/index.html"}));
  EXPECT_EQ(campeoes,
            (std::vector<std::string>{
                "por decidir", escapaHtml(recente.getCampeao().getNome()).texto(), "por decidir"}));
  EXPECT_EQ(despromovidos[1], escapaHtml(recente.getDespromovido().getNome()).texto());

  // Each archived season, newest first, with its dates and its final table.
  const std::size_t r1 = historia.find("arquivada a 01/05/2026, 10:00:00</h2>");
  const std::size_t r2 = historia.find("arquivada a 01/05/2025, 10:00:00</h2>");
  ASSERT_NE(r1, std::string::npos);
  ASSERT_NE(r2, std::string::npos);
  EXPECT_LT(r1, r2);
  const std::vector<Jornada> jornadas = recente.getJornadas();
  EXPECT_NE(historia.find("Primeira jornada: " + escapaHtml(jornadas.front().getData()).texto() +
                          ". Última jornada: " + escapaHtml(jornadas.back().getData()).texto()),
            std::string::npos);
  EXPECT_NE(historia.find("Campeão: <a href=\"arquivo/" + std::string(kRecente) + "/equipas/"),
            std::string::npos);
  // A finished season's final table is the order its brackets decided, the
  // champion first; one still in its brackets shows its league table.
  const std::string seccao_recente = historia.substr(r1, r2 - r1);
  const std::size_t final = seccao_recente.find("<table class=\"ordem-final\">");
  ASSERT_NE(final, std::string::npos);
  EXPECT_EQ(seccao_recente.find("<table class=\"classificacao\">"), std::string::npos);
  const std::string primeira =
      seccao_recente.substr(final, seccao_recente.find("</tr>", final + 200) - final);
  EXPECT_NE(primeira.find(">" + escapaHtml(recente.getCampeao().getNome()).texto() + "</a>"),
            std::string::npos)
      << primeira;
  EXPECT_NE(historia.substr(r2).find("<table class=\"classificacao\">"), std::string::npos);

  // A full site of each archived season, with its data files; every page of
  // every site links to the history.
  for (const char* nome : {kRecente, kAntiga}) {
    const fs::path sub = site / ficheiros::kArquivo / nome;
    for (const char* p : {"index.html", "jornadas.html", "eliminatorias.html", "estilo.css",
                          "equipas/academica.html", "fichas/jornada-22-jogo-6.html"})
      EXPECT_TRUE(fs::is_regular_file(sub / p)) << nome << " " << p;
    EXPECT_TRUE(fs::is_directory(sub / "dados")) << nome;
  }
  EXPECT_TRUE(fs::is_regular_file(site / ficheiros::kArquivo / kRecente / "fichas" /
                                  "playoff-3-jogo-1.html"));
  EXPECT_FALSE(fs::exists(site / ficheiros::kArquivo / ".2026-06-01_10-00-00.tmp.AbC123"));
  for (const std::string& p : paginas(site)) {
    if (p.rfind("embed/", 0) == 0 || p.find("/embed/") != std::string::npos) continue;
    const std::string conteudo = leFicheiro((site / p).string());
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(conteudo, m, std::regex("href=\"((?:\\.\\./)*)historia\\.html\"")))
        << p;
    EXPECT_TRUE(fs::is_regular_file((site / p).parent_path() / (m[1].str() + "historia.html")))
        << p;
  }
  // An archived season's pages lead back to the current one.
  EXPECT_NE(leFicheiro((site / "arquivo" / kAntiga / "index.html").string())
                .find("<a href=\"../../index.html\">Época atual</a>"),
            std::string::npos);
}

// The teams' names as the team file holds them, in its order.
std::vector<std::string> ordemDoFicheiro(const std::string& equipas) {
  Campeonato c;
  c.carregarEquipas(equipas);
  std::vector<std::string> nomes;
  for (const Equipa& e : c.getEquipas()) nomes.push_back(e.getNome());
  return nomes;
}

// The team file's blocks (one per team, from its "[NAME" line to its "[]")
// in reverse order: the same season, another tie order.
void inverteEquipas(const std::string& equipas) {
  std::vector<std::string> blocos;
  std::istringstream in(leFicheiro(equipas));
  for (std::string linha; std::getline(in, linha);) {
    if ((linha.rfind("[", 0) == 0 && linha != "[]") || blocos.empty()) blocos.emplace_back();
    blocos.back() += linha + "\n";
  }
  std::ofstream(equipas, std::ios::binary | std::ios::trunc)
      << std::accumulate(blocos.rbegin(), blocos.rend(), std::string());
}

// The chart's lines on a site's front page, in their order (each team's name
// as the page shows it).
std::vector<std::string> linhasDoGrafico(const std::string& index) {
  std::vector<std::string> nomes;
  const std::regex grupo(
      R"x(<g class="equipa[^"]*" stroke="[^"]*" fill="[^"]*"><title>([^<]*)</title>)x");
  for (std::sregex_iterator i(index.begin(), index.end(), grupo), f; i != f; ++i)
    nomes.push_back((*i)[1]);
  return nomes;
}

void poeHoras(const std::string& pasta, std::time_t segundos) {
  const timeval horas[2] = {{segundos, 0}, {segundos, 0}};
  for (const char* f : ficheiros::kEpoca) {
    const std::string caminho = pasta + "/" + f;
    if (!fs::exists(caminho)) continue;
    EXPECT_EQ(utimes(caminho.c_str(), horas), 0) << f;
  }
}

// Each site takes its tie order (the chart's lines, in the team file's order)
// and its time stamp (the calendars' DTSTAMP: the latest change of its files)
// from its own season's reading: an archived season's are its own, not the
// current season's.
TEST(Historia, ArquivadaComOrdemECarimboProprios) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  arquiva(pasta, kAntiga, Etapa::kTerminada, 7);
  const std::string arquivada = pasta.em(std::string("arquivo/") + kAntiga);
  inverteEquipas(arquivada + "/equipas.txt");
  poeHoras(pasta.caminho(), 1500000000);
  poeHoras(arquivada, 1400000000);
  const ResultadoExecucao r = correPublica(pasta, {"site"});
  ASSERT_EQ(r.estado, 0) << r.resumo();

  const struct {
    std::string origem;  // the season's folder
    std::string site;    // its site in the output
    std::time_t carimbo;
  } casos[] = {
      {pasta.caminho(), "site/", 1500000000},
      {arquivada, std::string("site/arquivo/") + kAntiga + "/", 1400000000},
  };
  std::vector<std::vector<std::string>> ordens;
  for (const auto& caso : casos) {
    std::vector<std::string> esperado;
    for (const std::string& nome : ordemDoFicheiro(caso.origem + "/equipas.txt"))
      esperado.push_back(escapaHtml(paraUtf8(nome)).texto());
    EXPECT_EQ(linhasDoGrafico(pasta.le(caso.site + "index.html")), esperado) << caso.site;
    ordens.push_back(esperado);
    EXPECT_NE(pasta.le(caso.site + "dados/jogos.ics").find("DTSTAMP:" + carimboIcal(caso.carimbo)),
              std::string::npos)
        << caso.site;
  }
  EXPECT_NE(ordens[0], ordens[1]);
}

// An archive folder named by hand may hold the characters that end an
// attribute: every link to its pages takes the name escaped, on the history
// page and on the archived season's own pages.
TEST(Historia, PastaArquivadaComAspasNasLigacoes) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  const std::string nome = "copia \"b\" & <c>";
  arquiva(pasta, nome, Etapa::kTerminada, 3);
  const ResultadoExecucao r = correPublica(pasta, {"site"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  const std::string escapado = "copia &quot;b&quot; &amp; &lt;c&gt;";
  const std::string historia = pasta.le("site/historia.html");
  EXPECT_NE(historia.find("href=\"arquivo/" + escapado + "/index.html\""), std::string::npos);
  const std::string arquivada = pasta.le("site/arquivo/" + nome + "/index.html");
  EXPECT_NE(arquivada.find("href=\"../../historia.html\""), std::string::npos);
  for (const std::string& pagina : {historia, arquivada})
    EXPECT_EQ(pagina.find(nome), std::string::npos) << "o nome da pasta sem escape";
}

TEST(Historia, SemArquivoNadaMuda) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
  EXPECT_FALSE(pasta.existe("site/historia.html"));
  EXPECT_FALSE(pasta.existe("site/arquivo"));
  EXPECT_EQ(pasta.le("site/index.html").find("historia.html"), std::string::npos);
}

TEST(Historia, DataDoArquivo) {
  const struct {
    const char* nome;
    const char* mostrado;
  } casos[] = {
      {"2026-12-22_09-04-13", "22/12/2026, 09:04:13"},
      {"2026-12-22_09-04-13-2", "22/12/2026, 09:04:13 (2)"},
      {"2026-12-22_09-04-13-12", "22/12/2026, 09:04:13 (12)"},
      {"copia <antiga>", "copia &lt;antiga&gt;"},
      {"2026-12-22", "2026-12-22"},
  };
  for (const auto& c : casos) EXPECT_EQ(dataDeArquivo(c.nome).texto(), c.mostrado) << c.nome;
}

}  // namespace

namespace {

// An archived season is named and ranked under the liga.toml archived with
// it; the current season, with none, is the program's own.
TEST(Historia, CadaEpocaArquivadaSobOSeuRegulamento) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  arquiva(pasta, kAntiga, Etapa::kTerminada, 8);
  const std::string arquivada = std::string("arquivo/") + kAntiga;
  pasta.escreve(arquivada + "/liga.toml",
                "[liga]\nepoca = \"2024/2025\"\n[pontos]\n\"3-0\" = [3, 0]\n\"3-1\" = [3, 0]\n"
                "[classificacao]\ncriterios = [\"pontos\", \"quociente_sets\"]\n");
  const ResultadoExecucao r = correPublica(pasta, {"site"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(pasta.le("site/historia.html").find("Época 2024/2025, arquivada a 01/05/2025"),
            std::string::npos);
  const std::string antiga = pasta.le("site/" + arquivada + "/index.html");
  EXPECT_NE(antiga.find("Pontos por resultado: 3-0: 3 pontos ao vencedor, 0 ao vencido"),
            std::string::npos);
  EXPECT_NE(antiga.find("<abbr title=\"Quociente de sets\">QS</abbr>"), std::string::npos);
  const std::string atual = pasta.le("site/index.html");
  EXPECT_EQ(atual.find("Pontos por resultado"), std::string::npos);
  EXPECT_EQ(atual.find(">QS</abbr>"), std::string::npos);
}

}  // namespace
