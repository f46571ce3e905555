// The administrator signs in and out of volei-servidor in Debian's Chromium
// (tests/servidor/entrada_navegador.js): a wrong password refused, the right
// one reaching the administrator's page, the session's cookie out of a
// script's reach, the site's stylesheet applied on both, no page breaking
// the security policy, and the page closed again after signing out. Then a
// result's whole road (tests/servidor/resultado_navegador.js) on a phone's
// and a desktop's width: a delegate sends it, the administrator approves it,
// the published site shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "apoio/vigia_teste.h"
#include "model/senha.h"
#include "persistence/delegados.h"
#include "persistence/epoca.h"

namespace {

const std::string kModulos = std::string(VOLEI_RAIZ) + "/tests/web/node_modules";

TEST(ServidorNavegador, EntradaESaidaDoAdministrador) {
  ASSERT_TRUE(std::filesystem::exists(kModulos + "/puppeteer-core"))
      << "falta o puppeteer-core do Lighthouse (scripts/testa.sh instala-o)";
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);  // admin / segredo
  Vigia servidor(VOLEI_SERVIDOR, pasta, {"--pasta", pasta.caminho(), "--escuta", "127.0.0.1:0"});
  std::smatch m;
  const std::string primeira = servidor.proximaLinha(30);
  ASSERT_TRUE(std::regex_search(primeira, m, std::regex(R"(127\.0\.0\.1:(\d+)/)"))) << primeira;
  ASSERT_TRUE(servidor.linhaDeGeracao()) << servidor.saida();

  OpcoesExecucao opcoes;
  opcoes.argumentos = {std::string(VOLEI_RAIZ) + "/tests/servidor/entrada_navegador.js", kModulos,
                       m[1], "admin", "segredo"};
  opcoes.limite_segundos = 180;
  const ResultadoExecucao r = correPrograma("/usr/bin/node", pasta.caminho(), "", opcoes);
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  const nlohmann::json visto = nlohmann::json::parse(r.saida);
  const nlohmann::json& passos = visto["passos"];
  EXPECT_EQ(visto["consola"], nlohmann::json::array()) << visto.dump(1);
  EXPECT_EQ(passos["inicio"]["estado"], 200);
  EXPECT_EQ(passos["inicio"]["folhas"], 1);
  EXPECT_NE(passos["errada"].get<std::string>().find("Nome ou senha errados."), std::string::npos)
      << passos["errada"];
  EXPECT_TRUE(passos["admin"]["url"].get<std::string>().ends_with("/admin/")) << passos.dump(1);
  EXPECT_NE(passos["admin"]["texto"].get<std::string>().find("Nao ha nada pendente."),
            std::string::npos);
  EXPECT_EQ(passos["admin"]["cookie_visivel"], "");
  EXPECT_EQ(passos["admin"]["folhas"], 1);
  EXPECT_TRUE(passos["saida"].get<std::string>().ends_with(":" + std::string(m[1]) + "/"))
      << passos.dump(1);
  EXPECT_TRUE(passos["depois"].get<std::string>().ends_with("/entrar")) << passos.dump(1);
  EXPECT_TRUE(servidor.terminaBem().terminouBem());
}

// Every step of the road at 390 px (a phone) and 1200 px (a desktop): the
// pages laid out within the screen, with the site's stylesheet, no console
// error, no failed or refused request, and the approved sets on the
// published matchdays page within a second of the approval.
TEST(ServidorNavegador, ResultadoDoClubeAprovadoChegaAoSite) {
  ASSERT_TRUE(std::filesystem::exists(kModulos + "/puppeteer-core"))
      << "falta o puppeteer-core do Lighthouse (scripts/testa.sh instala-o)";
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);  // admin / segredo
  ASSERT_TRUE(gravaDelegados(pasta.caminho(),
                             {{"Delegada", hashPassword("clube1"), equipasPequenas()[0]}}));
  Vigia servidor(VOLEI_SERVIDOR, pasta, {"--pasta", pasta.caminho(), "--escuta", "127.0.0.1:0"});
  std::smatch m;
  const std::string primeira = servidor.proximaLinha(30);
  ASSERT_TRUE(std::regex_search(primeira, m, std::regex(R"(127\.0\.0\.1:(\d+)/)"))) << primeira;
  ASSERT_TRUE(servidor.linhaDeGeracao()) << servidor.saida();

  OpcoesExecucao opcoes;
  opcoes.argumentos = {std::string(VOLEI_RAIZ) + "/tests/servidor/resultado_navegador.js",
                       kModulos,
                       m[1],
                       "Delegada",
                       "clube1",
                       "admin",
                       "segredo",
                       "390",
                       "1200"};
  opcoes.limite_segundos = 240;
  const ResultadoExecucao r = correPrograma("/usr/bin/node", pasta.caminho(), "", opcoes);
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  const nlohmann::json visto = nlohmann::json::parse(r.saida);
  for (const char* largura : {"390", "1200"}) {
    SCOPED_TRACE(std::string(largura) + " px");
    const nlohmann::json& v = visto.at(largura);
    const nlohmann::json& passos = v.at("passos");
    EXPECT_EQ(v.at("consola"), nlohmann::json::array()) << v.dump(1);
    for (const char* passo : {"clube", "formulario", "recebido", "admin", "aprovado", "site"}) {
      SCOPED_TRACE(passo);
      EXPECT_EQ(passos.at(passo).at("largura"), std::stoi(largura));
      EXPECT_LE(passos.at(passo).at("excesso").get<int>(), 0) << passos.at(passo).dump(1);
      EXPECT_EQ(passos.at(passo).at("folhas"), 1);
    }
    EXPECT_TRUE(passos["clube"]["url"].get<std::string>().ends_with("/clube/")) << passos.dump(1);
    EXPECT_NE(passos["recebido"]["texto"].get<std::string>().find("recebido"), std::string::npos)
        << passos["recebido"].dump(1);
    EXPECT_TRUE(passos["admin"]["url"].get<std::string>().ends_with("/admin/"));
    EXPECT_NE(passos["aprovado"]["texto"].get<std::string>().find("Nao ha nada pendente."),
              std::string::npos)
        << passos["aprovado"].dump(1);
    const nlohmann::json& site = passos["site"];
    EXPECT_NE(site["texto"].get<std::string>().find(site["esperado"].get<std::string>()),
              std::string::npos)
        << site.dump(1);
    EXPECT_LE(site["ms"].get<int>(), 1000 * (kComSanitizadores ? 10 : 1)) << site.dump(1);
  }
  EXPECT_TRUE(servidor.terminaBem().terminouBem());
  // The approved season holds the points each width gave, by player and
  // matchday (a field j<matchday>_<side>_<number> of the delegate's game).
  Campeonato campeonato;
  std::string erro;
  ASSERT_TRUE(leEpoca(pasta.caminho(), campeonato, erro)) << erro;
  const std::string& clube = equipasPequenas()[0];
  const std::vector<Jornada> jornadas = campeonato.getJornadas();
  const std::vector<Equipa> equipas = campeonato.getEquipas();
  for (const char* largura : {"390", "1200"}) {
    const nlohmann::json& pontos = visto.at(largura).at("pontos");
    EXPECT_EQ(pontos.size(), 2u) << largura << " px: " << pontos.dump();
    for (const auto& [campo, valor] : pontos.items()) {
      SCOPED_TRACE(std::string(largura) + " px, " + campo);
      std::smatch partes;
      ASSERT_TRUE(std::regex_match(campo, partes, std::regex(R"(j(\d+)_(casa|fora)_(\d+))")));
      const int jornada = std::stoi(partes[1]), numero = std::stoi(partes[3]);
      std::string equipa;
      for (const Jornada& dia : jornadas)
        for (const Jogo& jogo : dia.jogosRef())
          if (dia.getNumero() == jornada &&
              (jogo.nomeLado(0) == clube || jogo.nomeLado(1) == clube))
            equipa = jogo.nomeLado(partes[2] == "casa" ? 0 : 1);
      const Equipa* e = equipaDeNome(equipas, equipa);
      ASSERT_NE(e, nullptr) << equipa;
      const std::vector<Jogador>& jogadores = e->jogadoresRef();
      const auto j = std::find_if(jogadores.begin(), jogadores.end(),
                                  [&](const Jogador& x) { return x.getNumero() == numero; });
      ASSERT_NE(j, jogadores.end());
      EXPECT_EQ(j->pontosNaJornada(jornada), std::stoi(valor.get<std::string>()));
    }
  }
}

}  // namespace
