// The hand-ranked league under 3-2-1-0 with the international tie-breaks
// (apoio/regulamento_teste.h), a forfeit and a penalty, through the data files,
// the site and the table poster: its order, the columns its criteria use, the quotients as
// fractions (on the site, decimals with a comma), the regulation and the
// adjustments.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apoio/regulamento_teste.h"
#include "publica/cartazes/cartazes.h"
#include "publica/dados/csv.h"
#include "publica/dados/json.h"
#include "publica/site/grafico.h"
#include "publica/site/site.h"

namespace {

// The hand-ranked league with F penalised one point (F, level with E before,
// stays last), and E's 0-3 against Z (matchday 16) a forfeit of E's, which
// changes no counter under the default forfeit points (a 0-3 defeat's).
Campeonato ligaComAjuste() {
  Campeonato c = ligaInternacional();
  c.setAjustes({{"F", -1, "Inscricao irregular"}});
  std::vector<Jornada> jornadas = c.getJornadas();
  std::vector<Jogo> jogos = jornadas[15].getJogos();
  jogos[0].setAusencia(Ausencia::kCasa);
  jornadas[15].setJogos(jogos);
  c.setJornadas(jornadas);
  c.actualizaEquipas();
  c.ordenaEquipas();
  return c;
}

TEST(RegulamentoSaidas, JsonComORegulamentoEOsQuocientes) {
  const nlohmann::json j = nlohmann::json::parse(textoJson(ligaComAjuste(), {}));
  EXPECT_EQ(j["formato"], 2);
  EXPECT_EQ(j["liga"], "Liga Internacional");
  EXPECT_EQ(j["epoca"], "2025/2026");
  EXPECT_EQ(j["regulamento"]["pontos"]["3-2"], nlohmann::json({2, 1}));
  EXPECT_EQ(j["regulamento"]["criterios"],
            nlohmann::json(
                {"pontos", "vitorias", "quociente_sets", "quociente_pontos", "confronto_direto"}));
  EXPECT_EQ(
      j["ajustes"],
      nlohmann::json::parse(R"([{"equipa": "F", "pontos": -1, "motivo": "Inscricao irregular"}])"));
  std::vector<std::string> ordem;
  for (const auto& linha : j["classificacao"]) ordem.push_back(linha["equipa"]);
  EXPECT_EQ(ordem, ordemInternacional());
  const auto& h = j["classificacao"][6];
  EXPECT_EQ(h["equipa"], "H");
  EXPECT_EQ(h["quociente_sets"], "3/1");
  EXPECT_EQ(h["quociente_pontos"], "85/55");
  EXPECT_EQ(j["classificacao"][10]["pontos"], 1);  // F: 2 points, less the penalty
  EXPECT_FALSE(h.contains("diferenca_pontos"));    // not one of the criteria
  EXPECT_TRUE(j["jornadas"][0]["jogos"][0]["falta_de_comparencia"].is_null());
  EXPECT_EQ(j["jornadas"][15]["jogos"][0]["falta_de_comparencia"], "casa");
}

TEST(RegulamentoSaidas, CsvComAsColunasDosCriterios) {
  const std::string csv = csvClassificacao(ligaComAjuste(), ',');
  EXPECT_EQ(csv.substr(0, csv.find('\n') + 1), "Pos,Equipa,J,V,D,SG,SP,Dif,Pts,QS,QP\r\n");
  EXPECT_NE(csv.find("\r\n6,G,1,1,0,3,0,3,3,3/0,75/69\r\n"), std::string::npos) << csv;
}

TEST(RegulamentoSaidas, SiteComAsColunasEORegulamentoPorExtenso) {
  ConteudosSaida site;
  renderizaSite(ligaComAjuste(), OpcoesSite(), site);
  const std::string& inicio = site["index.html"];
  EXPECT_NE(inicio.find("<abbr title=\"Quociente de sets\">QS</abbr>"), std::string::npos);
  EXPECT_NE(inicio.find("<abbr title=\"Quociente de pontos\">QP</abbr>"), std::string::npos);
  // The quotients with a decimal comma, the exact fraction as the title; none
  // lost ranks above every other.
  EXPECT_NE(inicio.find("<td class=\"n\"><span title=\"85/55\">1,545</span></td>"),
            std::string::npos)
      << inicio;
  EXPECT_NE(inicio.find("<td class=\"n\"><abbr title=\"3/0: nenhum perdido\">máx.</abbr></td>"
                        "<td class=\"n\"><span title=\"75/69\">1,087</span></td>"),
            std::string::npos);
  EXPECT_NE(inicio.find("Pontos por resultado: 3-0: 3 pontos ao vencedor, 0 ao vencido; 3-1: 3 "
                        "pontos ao vencedor, 0 ao vencido; 3-2: 2 pontos ao vencedor, 1 ao "
                        "vencido."),
            std::string::npos)
      << inicio;
  EXPECT_NE(inicio.find("Desempate, por esta ordem: pontos, vitórias, quociente de sets, "
                        "quociente de pontos, confronto direto"),
            std::string::npos);
  EXPECT_NE(inicio.find("<li>F: -1 (Inscricao irregular)</li>"), std::string::npos);
  // The forfeit, in the results table and on the game's sheet.
  const std::string marca =
      "0 - 3 <abbr class=\"falta\" title=\"Falta de comparência de E\">f.c.</abbr>";
  EXPECT_NE(site["jornadas.html"].find(marca), std::string::npos);
  std::size_t fichas = 0;
  for (const auto& [caminho, pagina] : site)
    fichas +=
        caminho.find("fichas/") != std::string::npos && pagina.find(marca) != std::string::npos;
  EXPECT_EQ(fichas, 1u);
}

// The table poster after the last matchday: the hand-ranked order, the points
// under 3-2-1-0 with the penalty, and the set and points quotients after the
// points with a decimal comma ("máx." when no set was lost).
TEST(RegulamentoSaidas, CartazDaClassificacaoComOsCriterios) {
  const Campeonato liga = ligaComAjuste();
  PedidoCartazes pedido;
  pedido.formatos = {kQuadrado};
  pedido.jornada = static_cast<int>(liga.getJornadas().size());
  std::string svg;
  for (const Cartaz& c : desenhaCartazes(liga, pedido))
    if (c.assunto == "Classifica\u00e7\u00e3o") svg = c.svg;
  std::vector<std::string> textos;
  for (std::size_t i = svg.find("<text "); i != std::string::npos; i = svg.find("<text ", i + 1)) {
    const std::size_t a = svg.find('>', i) + 1;
    textos.push_back(svg.substr(a, svg.find('<', a) - a));
  }
  // The headings, then eleven rows of place, team and the same columns.
  const std::vector<std::string> titulos = {"#", "Equipa", "J", "V", "D", "Pts", "QS", "QP"};
  const auto inicio = std::search(textos.begin(), textos.end(), titulos.begin(), titulos.end());
  ASSERT_NE(inicio, textos.end()) << svg;
  const std::size_t primeira = static_cast<std::size_t>(inicio - textos.begin()) + titulos.size();
  ASSERT_GE(textos.size(), primeira + 11 * titulos.size());
  std::map<std::string, std::vector<std::string>> linhas;
  std::vector<std::string> ordem;
  for (std::size_t l = 0; l < 11; ++l) {
    const auto linha = textos.begin() + static_cast<std::ptrdiff_t>(primeira + l * titulos.size());
    EXPECT_EQ(linha[0], std::to_string(l + 1));
    ordem.push_back(linha[1]);
    linhas[linha[1]] = std::vector<std::string>(linha + 2, linha + 8);
  }
  EXPECT_EQ(ordem, ordemInternacional());
  // Z: 9 games, 4 wins, 5 defeats, 11 points, sets 17/20.
  EXPECT_EQ(std::vector<std::string>(linhas["Z"].begin(), linhas["Z"].begin() + 5),
            (std::vector<std::string>{"9", "4", "5", "11", "0,850"}));
  EXPECT_EQ(linhas["G"][4], "m\u00e1x.");
  EXPECT_EQ(linhas["H"][4], "3,000");
  EXPECT_EQ(linhas["H"][5], "1,545");  // 85/55
  EXPECT_EQ(linhas["F"][3], "1");      // 2 points, less the penalty
}

// The site's chart ranks each matchday under the regulation too: after the
// last one its places are the hand-ranked order.
TEST(RegulamentoSaidas, GraficoNaOrdemDoRegulamento) {
  const Campeonato liga = ligaComAjuste();
  const std::vector<Equipa> equipas = liga.getEquipas();
  const std::vector<std::vector<int>> posicoes =
      posicoesPorJornada(equipas, liga.getJornadas(), regrasDe(liga));
  std::vector<std::string> ordem(equipas.size());
  for (std::size_t e = 0; e < equipas.size(); ++e)
    ordem[static_cast<std::size_t>(posicoes[e].back()) - 1] = equipas[e].getNome();
  EXPECT_EQ(ordem, ordemInternacional());
}

}  // namespace
