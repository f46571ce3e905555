// The three outputs of what each team can still reach say the same: the
// terminal table of `volei-publica apuramento`, the site's front-page column and
// team-page sentences of `volei-publica site` (the front page also as headless
// Chromium reads it), and the table rows of `volei-publica json` (and of the
// copy the site carries), all against calculaApuramento of the season as
// leEpoca reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/navegador_teste.h"
#include "apoio/pasta_teste.h"
#include "apoio/programa_teste.h"
#include "persistence/epoca.h"
#include "publica/apuramento.h"
#include "publica/epoca_publicada.h"
#include "publica/leitura.h"
#include "publica/site/nomes.h"
#include "publica/texto.h"

namespace {

// The season as the subcommands read it: its text UTF-8.
Campeonato le(const std::string& pasta) {
  EpocaLida lida;
  std::string erro;
  EXPECT_TRUE(leEpoca(pasta, lida, erro)) << erro;
  epocaEmUtf8(lida);
  return lida.campeonato;
}

// A finished season with its last two matchdays taken back to "not played",
// written with the program's own writers: late in the season, so that some
// teams are already safe and some condemned.
void escreveFimDeEpoca(const PastaTrabalho& pasta) {
  PastaTrabalho jogada;
  escreveEpocaJogada(jogada, Etapa::kTerminada);
  // Read in its bytes, as the program would write it back.
  Campeonato c;
  std::string erro;
  ASSERT_TRUE(leEpoca(jogada.caminho(), c, erro)) << erro;
  std::vector<Jornada> jornadas = c.getJornadas();
  for (std::size_t k = jornadas.size() - 2; k < jornadas.size(); ++k) {
    std::vector<Jogo> jogos = jornadas[k].getJogos();
    for (Jogo& j : jogos) {
      j.setSetsCasa(0);
      j.setSetsFora(0);
      j.setPtsCasa({});
      j.setPtsFora({});
    }
    jornadas[k].setJogos(jogos);
  }
  c.setJornadas(jornadas);
  c.actualizaEquipas();
  ASSERT_TRUE(c.gravarEquipas(pasta.em("equipas.txt")));
  ASSERT_TRUE(c.gravarJornadas(pasta.em("jornadas.txt")));
}

std::string semEtiquetas(const std::string& html) {
  return std::regex_replace(html, std::regex("<[^>]*>"), "");
}

// Per team (escaped name as shown): the front page's places and marks cells,
// found by their headers; a column the table leaves out (no team has a mark)
// reads as empty.
std::map<std::string, std::pair<std::string, std::string>> colunaDoSite(const std::string& html) {
  std::map<std::string, std::pair<std::string, std::string>> r;
  const std::size_t tabela = html.find("<table class=\"classificacao\">");
  const std::string corpo = html.substr(tabela, html.find("</table>", tabela) - tabela);
  std::vector<std::string> titulos;
  const std::regex titulo("<th scope=\"col\"[^>]*>(.*?)</th>");
  for (auto t = std::sregex_iterator(corpo.begin(), corpo.end(), titulo);
       t != std::sregex_iterator(); ++t)
    titulos.push_back(semEtiquetas((*t)[1]));
  const auto indice = [&](const char* nome) {
    return std::find(titulos.begin(), titulos.end(), nome) - titulos.begin();
  };
  const std::ptrdiff_t equipa = indice("Equipa"), lugares = indice("Lugares"),
                       marcas = indice("Marcas");
  const std::regex linha("<tr class=\"[^\"]*\">(.*?)</tr>");
  const std::regex celula("<t[hd][^>]*>(.*?)</t[hd]>");
  for (auto l = std::sregex_iterator(corpo.begin(), corpo.end(), linha);
       l != std::sregex_iterator(); ++l) {
    const std::string conteudo = (*l)[1];
    std::vector<std::string> celulas;
    for (auto c = std::sregex_iterator(conteudo.begin(), conteudo.end(), celula);
         c != std::sregex_iterator(); ++c)
      celulas.push_back(semEtiquetas((*c)[1]));
    const auto de = [&](std::ptrdiff_t k) {
      return k < static_cast<std::ptrdiff_t>(celulas.size()) ? celulas[k] : std::string();
    };
    if (!celulas.empty()) r[de(equipa)] = {de(lugares), de(marcas)};
  }
  return r;
}

std::string fraseDaPagina(const std::string& html) {
  std::smatch m;
  if (!std::regex_search(html, m, std::regex("<p class=\"apuramento\">(.*?)</p>"))) return "";
  return m[1];
}

TEST(ApuramentoSaidas, TerminalSiteEJsonDizemOMesmo) {
  struct Caso {
    const char* nome;
    void (*prepara)(const PastaTrabalho&);
  };
  const Caso casos[] = {
      {"duas jornadas por jogar", escreveFimDeEpoca},
      {"a meio da fase regular",
       [](const PastaTrabalho& p) { escreveEpocaJogada(p, Etapa::kRegularAMeio); }},
      {"eliminatorias em curso",
       [](const PastaTrabalho& p) { escreveEpocaJogada(p, Etapa::kEliminatorias); }},
      {"epoca terminada", [](const PastaTrabalho& p) { escreveEpocaJogada(p, Etapa::kTerminada); }},
  };
  int garantidos = 0, condenados = 0, a_decidir = 0, nas_chaves = 0;
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    PastaTrabalho pasta, site;
    caso.prepara(pasta);
    const Campeonato c = le(pasta.caminho());
    const std::vector<ApuramentoEquipa> esperado = calculaApuramento(c);
    ASSERT_EQ(esperado.size(), 12u);

    const ResultadoExecucao terminal = correPublica(pasta.caminho(), {"apuramento"});
    EXPECT_EQ(terminal.estado, 0) << terminal.resumo();
    EXPECT_EQ(terminal.saida, tabelaApuramento(c.getEpoca(), esperado));

    const ResultadoExecucao r = correPublica(pasta.caminho(), {"site", "--saida", site.em("site")});
    ASSERT_EQ(r.estado, 0) << r.resumo();
    const auto coluna = colunaDoSite(leFicheiro(site.em("site/index.html")));
    if (std::string(caso.nome) == "duas jornadas por jogar") {
      // As the browser reads it: the same cells in Chromium's DOM of the page.
      PastaTrabalho perfil;
      const ResultadoExecucao dom =
          correChromium(perfil, site.em("site/index.html"), {"--dump-dom"});
      ASSERT_EQ(dom.estado, 0) << dom.resumo();
      EXPECT_EQ(colunaDoSite(dom.saida), coluna);
    }
    const std::map<std::string, std::string> paginas = paginasEquipas(c.getEquipas());
    const ResultadoExecucao documento =
        correPublica(pasta.caminho(), {"json", "--pasta", pasta.caminho(), "--saida", "-"});
    ASSERT_EQ(documento.estado, 0) << documento.resumo();
    // The site carries the same document.
    EXPECT_EQ(leFicheiro(site.em("site/dados/epoca.json")), documento.saida);
    const nlohmann::json json = nlohmann::json::parse(documento.saida);
    ASSERT_EQ(json["classificacao"].size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i) {
      const ApuramentoEquipa& a = esperado[i];
      SCOPED_TRACE(a.equipa);
      const auto celulas = coluna.find(escapaHtml(a.equipa).texto());
      ASSERT_NE(celulas, coluna.end());
      // Once the brackets are over the site shows the final order, and the
      // places and marks are gone; a cell of every place still possible says
      // nothing and is left empty.
      const bool terminada = std::string(caso.nome) == "epoca terminada";
      const bool todos = a.melhor_posicao == 1 && a.pior_posicao == 12;
      EXPECT_EQ(celulas->second.first, terminada || todos ? "" : textoLugares(a));
      EXPECT_EQ(celulas->second.second, terminada ? "" : textoMarcas(a));
      EXPECT_EQ(fraseDaPagina(leFicheiro(site.em("site/" + paginas.at(a.equipa)))),
                fraseApuramento(a));
      const nlohmann::json& linha = json["classificacao"][i];
      EXPECT_EQ(linha["equipa"], a.equipa);
      EXPECT_EQ(linha["melhor_posicao"], a.melhor_posicao);
      EXPECT_EQ(linha["pior_posicao"], a.pior_posicao);
      if (a.vitorias_para_playoff)
        EXPECT_EQ(linha["vitorias_para_playoff"], *a.vitorias_para_playoff);
      else
        EXPECT_TRUE(linha["vitorias_para_playoff"].is_null());

      garantidos += a.jogos_em_falta > 0 && a.playoffGarantido();
      condenados += a.jogos_em_falta > 0 && a.playoutCerto();
      a_decidir += a.jogos_em_falta > 0 && a.vitorias_para_playoff.value_or(0) > 0;
      nas_chaves += a.estado != EstadoChaves::kEpocaRegular;
    }
  }
  // The seasons show every kind of row.
  EXPECT_GT(garantidos, 0);
  EXPECT_GT(condenados, 0);
  EXPECT_GT(a_decidir, 0);
  EXPECT_EQ(nas_chaves, 24);
}

}  // namespace
