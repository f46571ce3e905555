// Every kind of page on a phone: laid out by headless Chromium in a frame of
// exactly 390 px, on seasons where half the teams have names of 60
// characters. Nothing may stick out of the screen sideways (only the results
// grid, the squad's matchday columns and the chart scroll inside their own
// boxes), and every game's sets, set scores and sheet link stay on screen.
// One season also gives games their own day and time, so the rounds' tables
// gain a "Dia e hora" column and the team's games a time under the day.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/navegador_teste.h"
#include "publica/epoca_publicada.h"

namespace fs = std::filesystem;

namespace {

// Long names as clubs register them (Latin-1, as the season's files hold
// them), each of 60 characters, with words as long as a club's name carries.
const std::pair<const char*, const char*> kNomesLongos[] = {
    {"Clube Alfa", "Associa\xE7\xE3o Desportiva e Recreativa dos Amigos do Voleibol 01"},
    {"Clube Beta", "Clube Desportivo e Recreativo dos Voleibolistas de Vila Real"},
    {"Clube Gama", "Sociedade Filarm\xF3nica e Desportiva Uni\xE3o dos Trabalhadores 3"},
    {"Clube Delta", "Grupo Desportivo, Cultural e Recreativo da Juventude de Fafe"},
    {"Clube Zeta",
     "Associa\xE7\xE3o Acad\xE9mica de Voleibol do Instituto Polit\xE9"
     "cnico 05"},
    {"Clube Eta", "Centro Social Cultural e Desportivo de S\xE3o Jo\xE3o da Madeira 6"},
};

// What sticks out of the frame: every element laid out (and not inside a box
// that is allowed to scroll) must lie within the frame's width; every game of
// a table of games or of a bracket keeps its result, set scores and sheet
// link inside it too. Each offender is named by its tag, class and text.
const char* const kMedida = R"((() => {
  const largura = d.documentElement.clientWidth;
  const dentro = r => r.width > 0 && r.left >= -0.5 && r.right <= largura + 0.5;
  const nome = e => e.tagName + '.' + e.className + ' "' + e.textContent.trim().slice(0, 40) + '"';
  const rola = e => { const caixa = e.closest('.rolar');
                      return caixa && caixa.querySelector('table.grelha, table.plantel, svg'); };
  const fora = [];
  for (const e of d.body.querySelectorAll('*')) {
    const r = e.getBoundingClientRect();
    if (r.width === 0 || rola(e)) continue;  // nothing laid out, or free to scroll
    if (!dentro(r)) fora.push(nome(e) + ' ' + Math.round(r.left) + '..' + Math.round(r.right));
  }
  const escondidos = [];
  let jogos = 0;
  for (const jogo of d.querySelectorAll('table.jogos tbody tr, .jogo-chave:not(.a-definir)')) {
    ++jogos;
    const partes = jogo.matches('tr') ? jogo.querySelectorAll('td.c-sets, td.c-parciais, td.c-ficha a')
                                      : jogo.querySelectorAll('p > span:last-child, .data span, .data a');
    for (const p of partes)
      if (p.textContent.trim() !== '' && !dentro(p.getBoundingClientRect())) escondidos.push(nome(p));
  }
  return {pagina: d.documentElement.scrollWidth, largura, fora: fora.slice(0, 8), jogos,
          escondidos: escondidos.slice(0, 8)};
})())";

struct EpocaTelemovel {
  Etapa etapa;
  bool horas;  // matchdays 1 and 22 and the playoff's first game with a day or time
};

// The times file of that season: matchday 1 on its day at a time, matchday 22
// with a day of its own, the playoff's first game both.
std::string horarios() {
  std::string texto;
  for (int g = 1; g <= 6; ++g) texto += "jornada|1|" + std::to_string(g) + "||18:30\n";
  for (int g = 1; g <= 6; ++g) texto += "jornada|22|" + std::to_string(g) + "|02/05/2010|\n";
  return texto + "playoff|1|1|09/05/2010|21:00\n";
}

class Telemovel : public ::testing::TestWithParam<EpocaTelemovel> {};

TEST_P(Telemovel, NadaSaiDoEcraA390px) {
  ASSERT_TRUE(fs::exists(kChromium)) << "falta o chromium (scripts/testa.sh instala-o)";
  PastaTrabalho epoca;
  escreveEpocaJogada(epoca, GetParam().etapa);
  if (GetParam().horas) epoca.escreve("horarios.txt", horarios());
  arquivaEpocaJogada(epoca, "2026-05-01_10-00-00", Etapa::kTerminada, 31);
  for (const auto& [de, para] : kNomesLongos) {
    ASSERT_EQ(std::string(para).size(), 60u) << para;
    renomeiaEquipa(epoca, de, para);
  }
  OpcoesExecucao opcoes;
  opcoes.argumentos = {"site"};
  opcoes.limite_segundos = kComSanitizadores ? 180 : 90;
  const ResultadoExecucao r = correPrograma(VOLEI_PUBLICA, epoca.caminho(), "", opcoes);
  ASSERT_EQ(r.estado, 0) << r.resumo();
  const fs::path site = fs::path(epoca.caminho()) / "site";

  // One page of each kind; the team and the game sheet of a long name.
  struct Caso {
    std::string pagina;
    bool com_jogos;
  };
  const Caso casos[] = {
      {"index.html", true},
      {"jornadas.html", true},
      {"resultados.html", false},
      {"eliminatorias.html", true},
      {"marcadores.html", false},
      {"estatisticas.html", false},
      {"dados.html", false},
      {"historia.html", false},
      {"embed/classificacao.html", false},
      {"equipas/associacao-desportiva-e-recreativa-dos-amigos-do-voleibol-01.html", true},
      {"fichas/playoff-1-jogo-1.html", false},
  };
  PastaTrabalho perfil;
  for (const Caso& c : casos) {
    ASSERT_TRUE(fs::is_regular_file(site / c.pagina)) << c.pagina;
    const std::string json = medeNoChromium(perfil, (site / c.pagina).string(), 390, kMedida);
    ASSERT_FALSE(json.empty()) << c.pagina;
    const nlohmann::json m = nlohmann::json::parse(json);
    EXPECT_EQ(m["largura"], 390) << c.pagina << m;
    EXPECT_LE(m["pagina"].get<int>(), 390) << c.pagina << m;
    EXPECT_EQ(m["fora"], nlohmann::json::array()) << c.pagina;
    EXPECT_EQ(m["escondidos"], nlohmann::json::array()) << c.pagina;
    if (c.com_jogos) {
      EXPECT_GT(m["jogos"].get<int>(), 0) << c.pagina << m;
    }
  }
  if (GetParam().horas) {
    const std::string jornadas = leFicheiro((site / "jornadas.html").string());
    EXPECT_NE(jornadas.find("<td class=\"c-hora\">02/05/2010</td>"), std::string::npos);
    const std::string ficha = leFicheiro((site / "fichas/playoff-1-jogo-1.html").string());
    EXPECT_NE(ficha.find("09/05/2010, 21:00"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Etapas, Telemovel,
                         ::testing::Values(EpocaTelemovel{Etapa::kEliminatorias, false},
                                           EpocaTelemovel{Etapa::kTerminada, false},
                                           EpocaTelemovel{Etapa::kTerminada, true}),
                         [](const auto& info) {
                           return std::string(info.param.etapa == Etapa::kTerminada
                                                  ? "terminada"
                                                  : "eliminatorias") +
                                  (info.param.horas ? "_com_horas" : "");
                         });

}  // namespace
