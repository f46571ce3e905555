/*
 * Pins down, byte by byte, how text from the season's files becomes page text: conversion to
 * UTF-8, escaping for HTML and XML, dates and counted nouns. All but the last test walk a table of
 * named cases. Expectations don't stop the loop, so one run reports every row that fails.
 */
#include "publica/texto.h"

#include <gtest/gtest.h>

#include <string>

#include "publica/site/paginas.h"

namespace {

struct Caso {
  const char* nome;
  // A std::string, so that a case can hold a NUL byte when built with its length.
  std::string entrada;
  std::string esperado;
};

// Bytes that form no valid UTF-8 sequence are taken one at a time as Latin-1: E9 alone becomes C3
// A9, and the overlong C0 AF becomes C3 80 C2 AF.
TEST(ParaUtf8, MantemUtf8EConverteOResto) {
  const Caso casos[] = {
      {"ascii", "Clube Alfa 1", "Clube Alfa 1"},
      {"latin-1", "Acad\xE9mica Ac\xFA", "Acad\xC3\xA9mica Ac\xC3\xBA"},
      {"utf-8 de 2 bytes", "Acad\xC3\xA9mica", "Acad\xC3\xA9mica"},
      {"utf-8 de 3 e 4 bytes", "\xE2\x82\xAC \xF0\x9F\x8F\x90", "\xE2\x82\xAC \xF0\x9F\x8F\x90"},
      {"mistura no mesmo texto", "\xE9 \xC3\xA9", "\xC3\xA9 \xC3\xA9"},
      {"sequencia cortada no fim", "a\xC3", "a\xC3\x83"},
      {"continuacao solta", "\x80", "\xC2\x80"},
      {"forma longa de '/'", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"forma longa de 3 bytes", "\xE0\x80\xAF", "\xC3\xA0\xC2\x80\xC2\xAF"},
      {"meio de par substituto", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
      {"para la de U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
      {"byte FF", "\xFF", "\xC3\xBF"},
      {"vazio", "", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(paraUtf8(c.entrada), c.esperado) << c.nome;
}

TEST(EscapaHtml, TextoDosFicheirosNuncaEMarcacao) {
  // Literals are split after some hex escapes because a following "b" would be read as another hex
  // digit.
  const Caso casos[] = {
      {"nome com script", "<script>alert(1)</script> & Filhos",
       "&lt;script&gt;alert(1)&lt;/script&gt; &amp; Filhos"},
      {"aspas de atributo", "a\"b'c", "a&quot;b&#39;c"},
      {"referencia ja escrita", "&amp;", "&amp;amp;"},
      {"controlos C0", std::string("a\0b\x01\x7F", 5),
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"controlo C1",
       "a\xC2\x85"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"espacos permitidos", "a\tb\nc\r", "a\tb\nc\r"},
      {"acentos utf-8 intactos", "\xC3\xA9\xC2\xA0", "\xC3\xA9\xC2\xA0"},
      {"C2 no fim", "a\xC2", "a\xC2"},
      {"so marcacao", "<&>", "&lt;&amp;&gt;"},
  };
  // Escaping is not idempotent: "&amp;" gains a second "amp;", so text must pass through it once.
  for (const Caso& c : casos) EXPECT_EQ(escapaHtml(c.entrada).texto(), c.esperado) << c.nome;
}

TEST(EscapaXml, OQueOHtmlPermiteEOXmlNao) {
  // U+FFFC to U+FFFF differ only in their last byte, BC to BF; just the last two are replaced.
  const Caso casos[] = {
      {"escapado como em html", "<a & 'b'>", "&lt;a &amp; &#39;b&#39;&gt;"},
      {"U+FFFE e U+FFFF",
       "a\xEF\xBF\xBE"
       "b\xEF\xBF\xBF",
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD"},
      {"U+FFFD e U+FFFC intactos", "\xEF\xBF\xBD\xEF\xBF\xBC", "\xEF\xBF\xBD\xEF\xBF\xBC"},
  };
  for (const Caso& c : casos) EXPECT_EQ(escapaXml(c.entrada).texto(), c.esperado) << c.nome;
}

// A date from the files as a page shows it: the placeholders of a generated
// matchday and of a built knockout round are no date; text that is not a day
// of the calendar says so, and shows what the file holds, escaped.
TEST(DataHtml, MarcadoresSemDataEDatasInvalidas) {
  // The placeholder matches in either case.
  const Caso casos[] = {
      {"vazia", "", "sem data"},
      {"jornada gerada", "NoDate", "sem data"},
      {"eliminatoria construida", "nodate", "sem data"},
      {"data", "10/10/2009", "10/10/2009"},
      {"dia que nao existe", "31/02/2010", "data inválida (31/02/2010)"},
      {"29 de fevereiro bissexto", "29/02/2012", "29/02/2012"},
      {"texto escrito", "<a definir>", "data inválida (&lt;a definir&gt;)"},
  };
  for (const Caso& c : casos) EXPECT_EQ(dataHtml(c.entrada).texto(), c.esperado) << c.nome;
}

TEST(Contagem, SingularSoParaUm) {
  EXPECT_EQ(contagem(0, "jogo", "jogos"), "0 jogos");
  EXPECT_EQ(contagem(1, "ponto", "pontos"), "1 ponto");
  EXPECT_EQ(contagem(2, "vitória", "vitórias"), "2 vitórias");
  // The sign counts: only exactly 1 is singular.
  EXPECT_EQ(contagem(-1, "ponto", "pontos"), "-1 pontos");
}

}  // namespace
