/*
 * Checks the CSV exports as text, first the quoting of a single field and the joining of a line,
 * then whole tables rendered from one small season. That season comes from epocaPublicaLida,
 * already in UTF-8, and each table is split into records by registos before an exact comparison.
 * The team named with a comma and quotes and the accented one run through the tables, so quoting
 * and encoding are exercised in real rows too.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "publica/dados/csv.h"
#include "publica/epoca_lida.h"

namespace {

// The records of a CSV text, split at CR LF (the fixtures hold no quoted line
// ends).
std::vector<std::string> registos(const std::string& texto) {
  std::vector<std::string> r;
  std::size_t inicio = 0;
  // The step clause moves inicio past the CR LF just found, so after the last record it equals the
  // text's size. Text left without a line end is not returned as a record; the check below reports
  // it.
  for (std::size_t fim; (fim = texto.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
    r.push_back(texto.substr(inicio, fim - inicio));
  EXPECT_EQ(inicio, texto.size()) << "the text must end with CR LF";
  return r;
}

// A field is quoted for its own separator, a quote, CR or LF, and quotes inside are doubled: a
// lone quote becomes four. Outer spaces do not call for quoting.
TEST(CampoCsv, AspasSoQuandoPreciso) {
  const struct {
    const char* texto;
    char separador;
    const char* esperado;
  } casos[] = {
      {"Clube Alfa", ',', "Clube Alfa"},         {"", ',', ""},
      {"Sporting, B", ',', "\"Sporting, B\""},   {"Sporting, B", ';', "Sporting, B"},
      {"Nave; Sul", ';', "\"Nave; Sul\""},       {"Nave; Sul", ',', "Nave; Sul"},
      {"o \"B\"", ',', "\"o \"\"B\"\"\""},       {"\"", ';', "\"\"\"\""},
      {"duas\nlinhas", ',', "\"duas\nlinhas\""}, {"fim\r", ',', "\"fim\r\""},
      {" brancos ", ',', " brancos "},           {"-20", ';', "-20"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(campoCsv(c.texto, c.separador), c.esperado)
        << "'" << c.texto << "' com '" << c.separador << "'";
}

TEST(LinhaCsv, JuntaPeloSeparadorEFechaComCrLf) {
  EXPECT_EQ(linhaCsv({"a", "b,c", ""}, ','), "a,\"b,c\",\r\n");
  EXPECT_EQ(linhaCsv({"a", "b,c", ""}, ';'), "a;b,c;\r\n");
}

// Beta lost 1-3 and won 3-0, hence 4 sets for, 3 against and 2+1 points; games not yet played
// count for nothing.
TEST(CsvClassificacao, OrdemDaTabelaENomesEmUtf8) {
  const auto r = registos(csvClassificacao(epocaPublicaLida(), ','));
  const std::vector<std::string> esperado = {
      "Pos,Equipa,J,V,D,SG,SP,Dif,Pts",
      "1,Clube Beta,2,1,1,4,3,1,3",
      "2,Clube Alfa,1,1,0,3,1,2,2",
      "3,\"Sporting, \"\"B\"\"\",1,0,1,0,3,-3,1",
      "4,Caf\xc3\xa9 Uni\xc3\xa3o,0,0,0,0,0,0,0",
  };
  EXPECT_EQ(r, esperado);
}

// Twelve fields, from sets_casa to set5_fora, stay empty for an unplayed game, but its spectators
// are written as 0.
TEST(CsvJogos, ResultadosVaziosQuandoPorJogar) {
  const auto r = registos(csvJogos(epocaPublicaLida(), ';'));
  const std::vector<std::string> esperado = {
      "fase;ronda;data;casa;fora;sets_casa;sets_fora;set1_casa;set1_fora;set2_casa;set2_fora;"
      "set3_casa;set3_fora;set4_casa;set4_fora;set5_casa;set5_fora;arbitro;local;espectadores",
      // Four sets played: the fifth set's fields are empty.
      "jornada;1;10/10/2009;Clube Alfa;Clube Beta;3;1;25;20;18;25;25;23;25;10;;;Rui Sa;"
      "Pavilhao Alfa;450",
      "jornada;1;10/10/2009;\"Sporting, \"\"B\"\"\";Caf\xc3\xa9 Uni\xc3\xa3o;;;;;;;;;;;;;Rui Sa;"
      "\"Nave; Sul\";0",
      "jornada;2;NoDate;Clube Beta;\"Sporting, \"\"B\"\"\";3;0;25;20;25;18;25;23;;;;;Rui Sa;"
      "Pavilhao Beta;120",
      "jornada;2;NoDate;Caf\xc3\xa9 Uni\xc3\xa3o;Clube Alfa;;;;;;;;;;;;;Rui Sa;"
      "Pavilh\xc3\xa3o do Caf\xc3\xa9;0",
      "playoff;1;1/1/2010;Clube Beta;Clube Alfa;;;;;;;;;;;;;Rui Sa;Pavilhao Beta;0",
  };
  EXPECT_EQ(r, esperado);
}

TEST(CsvJogadores, VinteESeisJornadasETotal) {
  const auto r = registos(csvJogadores(epocaPublicaLida(), ','));
  ASSERT_EQ(r.size(), 1u + 4 * 2);
  std::string cabecalho = "equipa,numero,nome,posicao";
  for (int j = 1; j <= 26; ++j) cabecalho += ",j" + std::to_string(j);
  EXPECT_EQ(r[0], cabecalho + ",total");
  // Teams in table order, players in squad order.
  std::string zeros;
  for (int j = 3; j <= 26; ++j) zeros += ",0";
  EXPECT_EQ(r[1], "Clube Beta,1,Clube Beta Um,Oposto,7,3" + zeros + ",10");
  // Index 6 is the third team's second player: the header, two teams of two, then two more.
  EXPECT_EQ(r[6],
            "\"Sporting, \"\"B\"\"\",2,\"Sporting, \"\"B\"\" Dois\",Libero,0,0" + zeros + ",0");
}

TEST(CsvTecnicos, UmMembroPorLinhaComAFuncao) {
  const auto r = registos(csvTecnicos(epocaPublicaLida(), ';'));
  const std::vector<std::string> esperado = {
      "equipa;funcao;nome",
      "Clube Beta;Treinador;Treinador Clube Beta",
      "Clube Alfa;Treinador;Treinador Clube Alfa",
      "\"Sporting, \"\"B\"\"\";Treinador;\"Treinador Sporting, \"\"B\"\"\"",
      "Caf\xc3\xa9 Uni\xc3\xa3o;Treinador;Treinador Caf\xc3\xa9 Uni\xc3\xa3o",
  };
  EXPECT_EQ(r, esperado);
}

}  // namespace
