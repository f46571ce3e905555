// The exports read back by the tools their users have: Python's csv module
// (both separators), Python's json module and the icalendar library
// (python3-icalendar, run with the system's /usr/bin/python3), on the shipped
// season and on a finished one. What they read is compared with the season as
// the console reads it. The site's Atom feed is read by a feed reader
// (python3-feedparser) and its sitemap by Python's XML parser and by xmllint
// against the sitemap's schema, with the pages' heads that go with --url.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "comum/datas.h"
#include "persistence/epoca.h"
#include "publica/epoca_publicada.h"
#include "publica/rondas.h"
#include "publica/texto.h"

using nlohmann::json;

namespace {

// What consumidores.py read, as a JSON value.
json le(const PastaTrabalho& pasta, std::vector<std::string> argumentos) {
  OpcoesExecucao opcoes;
  opcoes.argumentos = {std::string(VOLEI_RAIZ) + "/tests/publica/consumidores.py"};
  opcoes.argumentos.insert(opcoes.argumentos.end(), argumentos.begin(), argumentos.end());
  opcoes.limite_segundos = 60;
  const ResultadoExecucao r = correPrograma("/usr/bin/python3", pasta.caminho(), "", opcoes);
  EXPECT_TRUE(r.terminouBem()) << r.resumo();
  return r.terminouBem() ? json::parse(r.saida) : json();
}

struct Epoca {
  const char* nome;
  Campeonato campeonato;
  std::vector<RondaEpoca> rondas;
  std::size_t jogos = 0, com_data = 0, jogadores = 0;
};

Epoca leEpocaDe(const char* nome, const PastaTrabalho& pasta) {
  Epoca e{nome, Campeonato(), {}};
  std::string erro;
  EXPECT_TRUE(leEpoca(pasta.caminho(), e.campeonato, erro)) << erro;
  e.rondas = rondasDaEpoca(e.campeonato);
  for (const RondaEpoca& r : e.rondas) {
    e.jogos += r.ronda.jogosRef().size();
    if (leData(r.ronda.getData())) e.com_data += r.ronda.jogosRef().size();
  }
  for (const Equipa& eq : e.campeonato.getEquipas()) e.jogadores += eq.jogadoresRef().size();
  return e;
}

void verificaCsv(const Epoca& e, const PastaTrabalho& pasta) {
  for (const std::string separador : {",", ";"}) {
    SCOPED_TRACE(std::string(e.nome) + " separador " + separador);
    ASSERT_EQ(correPublica(pasta, {"csv", "--separador", separador}).estado, 0);
    const json lido = le(pasta, {"csv", "csv", separador});
    const json& tabela = lido["classificacao.csv"];
    const std::vector<Equipa> equipas = e.campeonato.getEquipas();
    ASSERT_EQ(tabela.size(), equipas.size() + 1);
    for (std::size_t i = 0; i < equipas.size(); ++i) {
      const json& linha = tabela[i + 1];
      ASSERT_EQ(linha.size(), 9u);
      EXPECT_EQ(linha[0], std::to_string(i + 1));
      EXPECT_EQ(linha[1], paraUtf8(equipas[i].getNome()));
      EXPECT_EQ(linha[8], std::to_string(equipas[i].getPontos()));
    }
    const json& jogos = lido["jogos.csv"];
    ASSERT_EQ(jogos.size(), e.jogos + 1);
    std::size_t k = 1;
    for (const RondaEpoca& r : e.rondas)
      for (const Jogo& jogo : r.ronda.jogosRef()) {
        const json& linha = jogos[k++];
        ASSERT_EQ(linha.size(), 20u);
        EXPECT_EQ(linha[0], nomeFase(r.fase));
        EXPECT_EQ(linha[3], paraUtf8(jogo.nomeLado(0)));
        EXPECT_EQ(linha[4], paraUtf8(jogo.nomeLado(1)));
        EXPECT_EQ(linha[5], jogado(jogo) ? std::to_string(jogo.getSetsCasa()) : "");
        EXPECT_EQ(linha[7], jogado(jogo) ? std::to_string(jogo.getPtsCasa()[0]) : "");
      }
    const json& jogadores = lido["jogadores.csv"];
    ASSERT_EQ(jogadores.size(), e.jogadores + 1);
    for (std::size_t i = 1; i < jogadores.size(); ++i) {
      ASSERT_EQ(jogadores[i].size(), 31u);
      long long soma = 0;
      for (std::size_t j = 4; j < 30; ++j) soma += std::stoll(jogadores[i][j].get<std::string>());
      EXPECT_EQ(jogadores[i][30], std::to_string(soma));
    }
  }
}

void verificaJson(const Epoca& e, const PastaTrabalho& pasta, const json& campeao,
                  const json& despromovido) {
  SCOPED_TRACE(e.nome);
  ASSERT_EQ(correPublica(pasta, {"json"}).estado, 0);
  const json d = le(pasta, {"json", "epoca.json"});
  EXPECT_EQ(d["formato"], 1);
  EXPECT_EQ(d["epoca"], "2009/2010");
  EXPECT_EQ(d["equipas"].size(), e.campeonato.getEquipas().size());
  std::size_t jogos = 0, jogados = 0;
  for (const char* fase : {"jornadas", "playoff", "playout"})
    for (const json& ronda : d[fase])
      for (const json& jogo : ronda["jogos"]) {
        ++jogos;
        if (!jogo["resultado"].is_null()) ++jogados;
      }
  EXPECT_EQ(jogos, e.jogos);
  std::size_t esperados = 0;
  for (const RondaEpoca& r : e.rondas)
    for (const Jogo& jogo : r.ronda.jogosRef()) esperados += jogado(jogo);
  EXPECT_EQ(jogados, esperados);
  EXPECT_EQ(d["classificacao"][0]["equipa"], paraUtf8(e.campeonato.getEquipas()[0].getNome()));
  EXPECT_EQ(d["campeao"], campeao);
  EXPECT_EQ(d["despromovido"], despromovido);
}

void verificaIcal(const Epoca& e, const PastaTrabalho& pasta) {
  SCOPED_TRACE(e.nome);
  ASSERT_EQ(correPublica(pasta, {"ical"}).estado, 0);
  const json lido = le(pasta, {"ical", "jogos.ics"});
  EXPECT_EQ(lido["nome"], "Voleibol 2009/2010");
  const json& eventos = lido["eventos"];
  ASSERT_EQ(eventos.size(), e.com_data);
  std::size_t k = 0;
  std::vector<std::string> uids;
  for (const RondaEpoca& r : e.rondas) {
    const auto dia = leData(r.ronda.getData());
    if (!dia) continue;
    for (const Jogo& jogo : r.ronda.jogosRef()) {
      const json& ev = eventos[k++];
      EXPECT_TRUE(ev["so_dia"].get<bool>());
      EXPECT_EQ(ev["inicio"], dataIso(*dia));
      EXPECT_EQ(ev["fim"], dataIso(diaSeguinte(*dia)));
      std::string resumo = paraUtf8(jogo.nomeLado(0)) + " - " + paraUtf8(jogo.nomeLado(1));
      if (jogado(jogo))
        resumo += " (" + std::to_string(jogo.getSetsCasa()) + "-" +
                  std::to_string(jogo.getSetsFora()) + ")";
      EXPECT_EQ(ev["resumo"], resumo);
      EXPECT_EQ(ev["local"], paraUtf8(jogo.getInfo()));
      EXPECT_EQ(ev["descricao"].get<std::string>().rfind(r.titulo + "\n\xc3\x81rbitro: ", 0), 0u);
      uids.push_back(ev["uid"]);
    }
  }
  std::sort(uids.begin(), uids.end());
  EXPECT_EQ(std::unique(uids.begin(), uids.end()), uids.end()) << "UIDs repeated";
}

TEST(Consumidores, EpocaDistribuida) {
  PastaTrabalho pasta;
  ASSERT_TRUE(preparaDadosReais(pasta, VOLEI_RAIZ));
  const Epoca e = leEpocaDe("distribuida", pasta);
  ASSERT_EQ(e.jogos, 132u);
  verificaCsv(e, pasta);
  verificaJson(e, pasta, nullptr, nullptr);
  verificaIcal(e, pasta);
}

TEST(Consumidores, EpocaTerminada) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  // A separator of each kind and a quote in a team's name, beside the season's
  // Latin-1 and markup names.
  renomeiaEquipa(pasta, "Clube Beta", "Clube \"Beta\", Norte; B");
  const Epoca e = leEpocaDe("terminada", pasta);
  ASSERT_EQ(e.jogos, 132u + 4 + 2 + 1 + 2 + 1);
  ASSERT_EQ(e.com_data, 132u + 4 + 2);  // the later knockout rounds keep "nodate"
  const Campeonato& c = e.campeonato;
  ASSERT_TRUE(decidido(c.getCampeao()));
  verificaCsv(e, pasta);
  verificaJson(e, pasta, paraUtf8(c.getCampeao().getNome()),
               paraUtf8(c.getDespromovido().getNome()));
  verificaIcal(e, pasta);
}

// The season's files dated 2010-06-01 12:00:00 UTC, the feed's time stamp.
void dataFicheiros(const PastaTrabalho& pasta) {
  const timespec quando[2] = {{1275393600, 0}, {1275393600, 0}};
  for (const auto& f : std::filesystem::directory_iterator(pasta.caminho()))
    if (f.is_regular_file()) utimensat(AT_FDCWD, f.path().c_str(), quando, 0);
}

// Every HTML page of a published site, paths from its top.
std::vector<std::string> paginasHtml(const std::string& site) {
  std::vector<std::string> paginas;
  for (const auto& f : std::filesystem::recursive_directory_iterator(site))
    if (f.path().extension() == ".html")
      paginas.push_back(std::filesystem::relative(f.path(), site).string());
  std::sort(paginas.begin(), paginas.end());
  return paginas;
}

// The feed of a finished season, published without an address: one entry per
// round with a result, newest first (the finals first, the first matchday
// last), each linking to its section of the matchdays page, with unique ids,
// its results and its day; a rebuild writes the same bytes. A name holding
// the two characters XML does not allow (HTML does) still gives a feed the
// reader takes.
TEST(Consumidores, FeedDaEpocaTerminada) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  renomeiaEquipa(pasta, "Clube Beta", "Clube Beta \xEF\xBF\xBE\xEF\xBF\xBF");
  dataFicheiros(pasta);
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
  const std::string feed = pasta.le("site/feed.xml");
  const json lido = le(pasta, {"feed", "site/feed.xml"});
  EXPECT_EQ(lido["versao"], "atom10");
  EXPECT_EQ(lido["titulo"], "Resultados - Volei 2009/2010");
  EXPECT_EQ(lido["actualizado"], "2010-06-01T12:00:00Z");
  const json& entradas = lido["entradas"];
  ASSERT_EQ(entradas.size(), 22u + 3 + 2);
  const char* primeiras[] = {"Playoff - Final",
                             "Playout - Final",
                             "Playoff - Meias-finais",
                             "Playout - Meias-finais",
                             "Playoff - Quartos-de-final",
                             "Jornada 22"};
  for (std::size_t i = 0; i < std::size(primeiras); ++i)
    EXPECT_EQ(entradas[i]["titulo"], primeiras[i]) << i;
  EXPECT_EQ(entradas.back()["titulo"], "Jornada 1");
  std::set<std::string> ids;
  const std::string jornadas = pasta.le("site/jornadas.html");
  for (const json& e : entradas) {
    ids.insert(e["id"].get<std::string>());
    const std::string ligacao = e["ligacao"];
    const std::size_t cardinal = ligacao.find("jornadas.html#");
    ASSERT_NE(cardinal, std::string::npos) << ligacao;
    EXPECT_NE(jornadas.find("id=\"" + ligacao.substr(cardinal + 14) + "\""), std::string::npos)
        << ligacao;
  }
  EXPECT_EQ(ids.size(), entradas.size());
  // The first knockout round has a day in its file; the later ones do not.
  EXPECT_EQ(entradas[4]["actualizado"], "2010-05-10T00:00:00Z");
  EXPECT_EQ(entradas[0]["actualizado"], "2010-06-01T12:00:00Z");
  const std::string final = entradas[0]["conteudo"];
  EXPECT_NE(final.find("<li>"), std::string::npos) << final;
  EXPECT_EQ(final.find("<li>"), final.rfind("<li>")) << "one game in the final: " << final;
  const std::string jornada1 = entradas.back()["conteudo"];
  std::size_t jogos = 0;
  for (std::size_t p = 0; (p = jornada1.find("<li>", p)) != std::string::npos; ++p) ++jogos;
  EXPECT_EQ(jogos, 6u) << jornada1;
  EXPECT_NE(jornada1.find("Clube Beta \xEF\xBF\xBD\xEF\xBF\xBD"), std::string::npos) << jornada1;
  // The markup in a team's name reaches the reader as text.
  EXPECT_EQ(feed.find("<script"), std::string::npos);

  ASSERT_EQ(correPublica(pasta, {"site", "--saida", pasta.em("outro")}).estado, 0);
  EXPECT_EQ(pasta.le("outro/feed.xml"), feed);
}

// A season under way, published with no address: no canonical link, no link
// preview, no sitemap, no absolute link; with one (holding characters an
// attribute must escape), every page carries all three, the feed's links are
// absolute, and the sitemap names every page, read by Python's XML parser and
// valid for xmllint against the sitemap schema.
TEST(Consumidores, SiteComESemEndereco) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
  const std::vector<std::string> paginas = paginasHtml(pasta.em("site"));
  ASSERT_GT(paginas.size(), 100u);
  EXPECT_FALSE(pasta.existe("site/sitemap.xml"));
  for (const std::string& p : paginas) {
    const std::string html = pasta.le("site/" + p);
    for (const char* ausente : {"rel=\"canonical\"", "property=\"og:", "http:", "https:"})
      EXPECT_EQ(html.find(ausente), std::string::npos) << p << " " << ausente;
    for (const char* presente :
         {"<meta name=\"description\" content=\"", "rel=\"icon\" type=\"image/svg+xml\"",
          "rel=\"alternate\" type=\"application/atom+xml\""})
      EXPECT_NE(html.find(presente), std::string::npos) << p << " " << presente;
  }
  const json sem = le(pasta, {"feed", "site/feed.xml"});
  EXPECT_EQ(sem["entradas"].size(), 11u);
  EXPECT_EQ(sem["entradas"][0]["titulo"], "Jornada 11");
  EXPECT_EQ(pasta.le("site/feed.xml").find("href=\"http"), std::string::npos);

  const std::string url = "https://volei.exemplo.pt/a'b&c";
  ASSERT_EQ(correPublica(pasta, {"site", "--url", url}).estado, 0);
  const std::string html_url = "https://volei.exemplo.pt/a&#39;b&amp;c/";
  for (const std::string& p : paginas) {
    const std::string html = pasta.le("site/" + p);
    const std::string endereco = html_url + p;
    for (const std::string& presente :
         {"<link rel=\"canonical\" href=\"" + endereco + "\">",
          "<meta property=\"og:url\" content=\"" + endereco + "\">",
          std::string("<meta property=\"og:title\" content=\""),
          std::string("<meta property=\"og:description\" content=\"")})
      EXPECT_NE(html.find(presente), std::string::npos) << p << " " << presente;
  }
  const json com = le(pasta, {"feed", "site/feed.xml"});
  EXPECT_EQ(com["entradas"][0]["ligacao"], url + "/jornadas.html#jornada-11");
  EXPECT_EQ(com["entradas"][0]["id"], sem["entradas"][0]["id"]);
  EXPECT_NE(std::find(com["ligacoes"].begin(), com["ligacoes"].end(),
                      json{{"rel", "self"}, {"href", url + "/feed.xml"}}),
            com["ligacoes"].end())
      << com["ligacoes"].dump();

  const json mapa = le(pasta, {"sitemap", "site/sitemap.xml"});
  std::vector<std::string> esperado;
  for (const std::string& p : paginas) esperado.push_back(url + "/" + p);
  EXPECT_EQ(mapa, json(esperado));
  OpcoesExecucao xmllint;
  xmllint.argumentos = {"--noout", "--schema",
                        std::string(VOLEI_RAIZ) + "/tests/publica/sitemap.xsd",
                        pasta.em("site/sitemap.xml")};
  const ResultadoExecucao valido = correPrograma("/usr/bin/xmllint", pasta.caminho(), "", xmllint);
  EXPECT_EQ(valido.estado, 0) << valido.resumo();
}

}  // namespace
