#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apoio/liga_teste.h"
#include "publica/dados/escritor_json.h"
#include "publica/dados/json.h"
#include "publica/epoca_lida.h"

namespace {

using nlohmann::json;

// The document of c with what each team can still reach, as the outputs give it.
json documento(const Campeonato& c) { return json::parse(textoJson(c, calculaApuramento(c))); }

TEST(EpocaJson, DocumentoDaEpoca) {
  const json d = documento(epocaPublicaLida());
  EXPECT_EQ(d["formato"], 1);
  EXPECT_EQ(d["epoca"], "2009/2010");
  // The sizes are asserted before any element is read, because an index past the end of a const
  // json is undefined behaviour.
  ASSERT_EQ(d["equipas"].size(), 4u);
  ASSERT_EQ(d["jornadas"].size(), 2u);
  ASSERT_EQ(d["playoff"].size(), 1u);
  // A phase with no rounds is an empty list, while a champion or relegated team not yet decided is
  // null.
  EXPECT_EQ(d["playout"], json::array());
  EXPECT_EQ(d["campeao"], nullptr);
  EXPECT_EQ(d["despromovido"], nullptr);

  // Latin-1 text comes out as UTF-8.
  const json& cafe = d["equipas"][3];
  EXPECT_EQ(cafe["nome"], "Caf\xc3\xa9 Uni\xc3\xa3o");
  EXPECT_EQ(cafe["estadio"], "Pavilh\xc3\xa3o do Caf\xc3\xa9");
  EXPECT_EQ(cafe["staff"], json::parse(R"([{"nome": "Treinador Caf\u00e9 Uni\u00e3o",
                                            "funcao": "Treinador"}])"));
  const json& um = cafe["jogadores"][0];
  EXPECT_EQ(um["numero"], 1);
  EXPECT_EQ(um["posicao"], "Oposto");
  // The list has 26 entries although this season holds only two matchdays.
  EXPECT_EQ(um["pontos_jornada"].size(), 26u);
  EXPECT_EQ(um["pontos_jornada"][0], 7);
  EXPECT_EQ(um["total"], 10);
  EXPECT_EQ(d["equipas"][0]["contadores"],
            json::parse(R"({"jogos": 2, "vitorias": 1, "derrotas": 1, "sets_ganhos": 4,
                            "sets_perdidos": 3, "dif": 1, "pontos": 3})"));

  const json& j1 = d["jornadas"][0];
  EXPECT_EQ(j1["numero"], 1);
  EXPECT_EQ(j1["data"], "10/10/2009");
  // "data" repeats the date as the season has it, and "dia" is its ISO form, or null when it can't
  // be read as a date, as in matchday 2.
  EXPECT_EQ(j1["dia"], "2009-10-10");
  // The whole object is compared, so a key added to or removed from a game fails here too.
  EXPECT_EQ(j1["jogos"][0], json::parse(R"({
      "casa": "Clube Alfa", "fora": "Clube Beta", "arbitro": "Rui Sa",
      "local": "Pavilhao Alfa", "espectadores": 450,
      "resultado": {"sets_casa": 3, "sets_fora": 1,
                    "sets": [{"casa": 25, "fora": 20}, {"casa": 18, "fora": 25},
                             {"casa": 25, "fora": 23}, {"casa": 25, "fora": 10}],
                    "vencedor": "Clube Alfa"}})"));
  EXPECT_EQ(j1["jogos"][1]["resultado"], nullptr);
  EXPECT_EQ(d["jornadas"][1]["dia"], nullptr);

  const json& quartos = d["playoff"][0];
  EXPECT_EQ(quartos["numero"], 1);
  EXPECT_EQ(quartos["nome"], "Quartos-de-final");
  EXPECT_EQ(quartos["dia"], "2010-01-01");
  EXPECT_EQ(quartos["jogos"].size(), 1u);
  // Only knockout rounds have a name; on a matchday the key is absent, not null.
  EXPECT_FALSE(j1.contains("nome"));

  std::vector<std::string> ordem;
  for (const json& linha : d["classificacao"]) ordem.push_back(linha["equipa"]);
  EXPECT_EQ(ordem, (std::vector<std::string>{"Clube Beta", "Clube Alfa", "Sporting, \"B\"",
                                             "Caf\xc3\xa9 Uni\xc3\xa3o"}));
}

// Once a game has a time every game carries its day (its own or its round's)
// and time; without one, no game has either member.
TEST(EpocaJson, DiaEHoraDosJogosQuandoHaHoras) {
  Campeonato c = epocaPublicaLida();
  const json antes = documento(c);
  EXPECT_FALSE(antes["jornadas"][0]["jogos"][0].contains("hora"));
  std::vector<Jornada> jornadas = c.getJornadas();
  std::vector<Jogo> j1 = jornadas[0].getJogos();
  j1[0].setHora("21:00");
  j1[1].setData("11/10/2009");
  jornadas[0].setJogos(j1);
  c.setJornadas(jornadas);
  const json d = documento(c);
  const json& jogos = d["jornadas"][0]["jogos"];
  EXPECT_EQ(jogos[0]["dia"], "2009-10-10");
  EXPECT_EQ(jogos[0]["hora"], "21:00");
  EXPECT_EQ(jogos[1]["dia"], "2009-10-11");
  EXPECT_TRUE(jogos[1]["hora"].is_null());
  EXPECT_TRUE(d["jornadas"][1]["jogos"][0]["dia"].is_null());  // a round of "NoDate"
  EXPECT_EQ(d["formato"], antes["formato"]);
}

TEST(EpocaJson, CampeaoEDespromovidoQuandoDecididos) {
  Campeonato c = epocaPublicaLida();
  const std::vector<Equipa> equipas = c.getEquipas();
  c.setCampeao(equipas[0]);
  c.setDespromovido(equipas[3]);
  // Taken from epocaJson directly, without going through text.
  const json d = epocaJson(c, calculaApuramento(c));
  EXPECT_EQ(d["campeao"], "Clube Beta");
  EXPECT_EQ(d["despromovido"], "Caf\xc3\xa9 Uni\xc3\xa3o");
}

TEST(LinhaTabelaJson, PosicaoContadoresZonaEApuramento) {
  const Equipa e("Clube Alfa", {}, {}, "P", 3, 2, 10, 7);
  ApuramentoEquipa a;
  a.melhor_posicao = 3;
  a.pior_posicao = 9;
  a.vitorias_para_playoff = 2;
  // The derived numbers are jogos 3 + 2 = 5, dif 10 - 7 = 3 and pontos 8, which fits two for a win
  // and one for a defeat.
  EXPECT_EQ(linhaTabelaJson(e, 8, &a).dump(),
            R"({"posicao":8,"equipa":"Clube Alfa","jogos":5,"vitorias":3,"derrotas":2,)"
            R"("sets_ganhos":10,"sets_perdidos":7,"dif":3,"pontos":8,"zona":"playoff",)"
            R"("melhor_posicao":3,"pior_posicao":9,"vitorias_para_playoff":2})");
  // The zone follows the position passed in, not the team's counters: 8 is the last playoff place
  // and 9 the first playout one.
  EXPECT_EQ(linhaTabelaJson(e, 9, &a)["zona"], "playout");
  a.vitorias_para_playoff.reset();  // not even winning every game left
  EXPECT_TRUE(linhaTabelaJson(e, 8, &a)["vitorias_para_playoff"].is_null());
  // Not computed (a season of more than kMaxEquipasApuramento teams): all null.
  const json sem = linhaTabelaJson(e, 8);
  for (const char* campo : {"melhor_posicao", "pior_posicao", "vitorias_para_playoff"})
    EXPECT_TRUE(sem[campo].is_null()) << campo;
}

TEST(EpocaJson, ClassificacaoComOApuramentoDeCadaEquipa) {
  const Campeonato c = epocaPublicaLida();
  const json d = documento(c);
  const std::vector<ApuramentoEquipa> apuramento = calculaApuramento(c);
  // Row i of the table and entry i of apuramento must be the same team, so the sizes have to agree
  // before the loop indexes both.
  ASSERT_EQ(d["classificacao"].size(), apuramento.size());
  for (std::size_t i = 0; i < apuramento.size(); ++i) {
    const json& linha = d["classificacao"][i];
    EXPECT_EQ(linha["melhor_posicao"], apuramento[i].melhor_posicao) << i;
    EXPECT_EQ(linha["pior_posicao"], apuramento[i].pior_posicao) << i;
    // The dereference relies on each team of this season having a number of wins that is enough;
    // an empty optional can't be read this way.
    EXPECT_EQ(linha["vitorias_para_playoff"], *apuramento[i].vitorias_para_playoff) << i;
  }
}

TEST(EpocaJson, TextoInvalidoEmUtf8ChegaConvertido) {
  // A lone 0xFF byte (not UTF-8) is read as Latin-1 by the read for output:
  // the dump never throws. An adjustment's team and reason too (they once
  // reached the document as Latin-1 and stopped the program).
  Campeonato c("2009/2010", {equipaExemplo("Clube \xff")}, {});
  c.setAjustes({{"Clube \xff", -2, "Inscri\xe7\xe3o irregular"}});
  epocaEmUtf8(c);
  const json d = documento(c);
  EXPECT_EQ(d["equipas"][0]["nome"], "Clube \xc3\xbf");
  EXPECT_EQ(d["ajustes"][0]["equipa"], "Clube \xc3\xbf");
  EXPECT_EQ(d["ajustes"][0]["motivo"], "Inscri\xc3\xa7\xc3\xa3o irregular");
  // Text that never went through that read is read as Latin-1 by the writer.
  c.setAjustes({{"Clube \xc3\xbf", -2, "Inscri\xe7\xe3o"}});
  EXPECT_EQ(documento(c)["ajustes"][0]["motivo"], "Inscri\xc3\xa7\xc3\xa3o");
}

// The writer gives nlohmann-json's own dump(2) of the same value, byte for
// byte: nesting, empty objects and lists, every escape, UTF-8 as it is.
TEST(EscritorJson, OsMesmosBytesQueODump) {
  std::string texto;
  EscritorJson j(texto);
  j.abreObjecto();
  j.chave("vazio").abreObjecto();
  j.fechaObjecto();
  j.chave("lista vazia").abreLista();
  j.fechaLista();
  j.chave("numeros").abreLista();
  for (long long n : {0LL, -7LL, 2147483647LL, -9223372036854775807LL - 1}) j.numero(n);
  j.fechaLista();
  j.chave("escapes").texto("\"\\/\b\f\n\r\t\x01\x1f\x7f fim");
  j.chave("utf8").texto("S\xc3\xa3o Jo\xc3\xa3o \xe2\x82\xac \xf0\x9f\x8f\x90");
  j.chave("nulo").nulo();
  j.chave("listas").abreLista();
  j.abreLista();
  j.abreObjecto();
  j.chave("a").numero(1);
  j.fechaObjecto();
  j.fechaLista();
  j.abreObjecto();
  j.fechaObjecto();
  j.fechaLista();
  j.fechaObjecto();
  const nlohmann::ordered_json valor = nlohmann::ordered_json::parse(texto);
  EXPECT_EQ(texto, valor.dump(2));
  EXPECT_EQ(valor["escapes"], "\"\\/\b\f\n\r\t\x01\x1f\x7f fim");
}

}  // namespace
