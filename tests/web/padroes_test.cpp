// The site by the web's own checkers (tests/web/auditoria.py, the tools from
// tests/web/package.json): on a season under way and on a finished one, each
// with a finished season archived (the history page), the Nu HTML checker
// finds nothing in any HTML, CSS or SVG file, and Lighthouse scores every kind
// of page 100 in accessibility, best practices and SEO and at least 95 in
// performance. The finished season is published with --url, so that its pages
// carry the canonical link and the link preview too. The scores are printed
// for the record.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "publica/epoca_publicada.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::string kFerramentas = std::string(VOLEI_RAIZ) + "/tests/web";
constexpr int kDesempenhoMinimo = 95;
// Lighthouse's benchmark index of the host below which it warns that the host
// is slower than it expects.
constexpr int kIndiceCpuMinimo = 1000;

json audita(const std::string& pasta, std::vector<std::string> argumentos, double segundos) {
  OpcoesExecucao opcoes;
  opcoes.argumentos = {kFerramentas + "/auditoria.py"};
  opcoes.argumentos.insert(opcoes.argumentos.end(), argumentos.begin(), argumentos.end());
  opcoes.limite_segundos = segundos;
  const ResultadoExecucao r = correPrograma("/usr/bin/python3", pasta, "", opcoes);
  EXPECT_TRUE(r.terminouBem()) << r.resumo();
  return r.terminouBem() ? json::parse(r.saida) : json::object();
}

struct Caso {
  const char* nome;
  Etapa etapa;
  std::vector<std::string> opcoes;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class PadroesWeb : public ::testing::TestWithParam<Caso> {};

TEST_P(PadroesWeb, NuELighthouse) {
  ASSERT_TRUE(fs::exists(kFerramentas + "/node_modules/lighthouse"))
      << "falta o Lighthouse (scripts/testa.sh instala-o)";
  // The Nu checker runs on Debian's Java.
  ASSERT_TRUE(instalado("/usr/bin/java", "default-jre-headless"));
  PastaTrabalho epoca;
  escreveEpocaJogada(epoca, GetParam().etapa);
  arquivaEpocaJogada(epoca, "2026-05-01_10-00-00", Etapa::kTerminada, 31);
  std::vector<std::string> argumentos = {"site"};
  argumentos.insert(argumentos.end(), GetParam().opcoes.begin(), GetParam().opcoes.end());
  const ResultadoExecucao r = correPublica(epoca, argumentos);
  ASSERT_EQ(r.estado, 0) << r.resumo();
  const std::string site = epoca.em("site");

  const json nu = audita(epoca.caminho(), {"nu", site}, 600);
  EXPECT_EQ(nu.value("mensagens", json::array()), json::array()) << nu.dump(1);

  std::string equipa;
  for (const auto& e : fs::directory_iterator(fs::path(site) / "equipas"))
    if (equipa.empty() || e.path().filename().string() < equipa)
      equipa = e.path().filename().string();
  const std::vector<std::string> paginas = {"index.html",
                                            "jornadas.html",
                                            "resultados.html",
                                            "eliminatorias.html",
                                            "equipas/" + equipa,
                                            "marcadores.html",
                                            "estatisticas.html",
                                            "dados.html",
                                            "historia.html",
                                            "fichas/jornada-22-jogo-1.html",
                                            "embed/classificacao.html"};
  std::vector<std::string> lh = {"lighthouse", site, std::to_string(kDesempenhoMinimo)};
  lh.insert(lh.end(), paginas.begin(), paginas.end());
  const json lido = audita(epoca.caminho(), lh, 1200);
  for (const std::string& p : paginas) {
    SCOPED_TRACE(p);
    ASSERT_TRUE(lido.contains(p));
    const json& pontuacoes = lido[p]["pontuacoes"];
    std::cout << GetParam().nome << " " << p << ": " << pontuacoes.dump() << " repeticoes "
              << lido[p].value("repeticoes", 0) << " indice de CPU "
              << lido[p].value("indice_cpu", 0) << std::endl;
    for (const char* categoria : {"accessibility", "best-practices", "seo"})
      EXPECT_EQ(pontuacoes.value(categoria, 0), 100)
          << categoria << " " << lido[p]["reprovadas"][categoria].dump(1);
    // A timing only counts on a host as fast as Lighthouse's throttling
    // expects: below that, Lighthouse itself warns its figure is unreliable.
    const int indice = lido[p].value("indice_cpu", 0);
    if (indice < kIndiceCpuMinimo && pontuacoes.value("performance", 0) < kDesempenhoMinimo)
      std::cout << "  desempenho nao julgado: maquina ocupada (indice de CPU " << indice << ")"
                << std::endl;
    else
      EXPECT_GE(pontuacoes.value("performance", 0), kDesempenhoMinimo)
          << lido[p]["reprovadas"]["performance"].dump(1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Epocas, PadroesWeb,
    ::testing::Values(Caso{"a_decorrer", Etapa::kRegularAMeio, {}},
                      Caso{"terminada", Etapa::kTerminada, {"--url", "https://volei.exemplo.pt/"}}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
