/*
 * Checks how a season becomes iCalendar text, from escaping and folding single lines to event
 * identifiers and the whole calendar. The helpers undo the format in stages: physical lines, then
 * content lines joined back, then the values of one property. The calendar tests pass the season
 * of epocaPublicaLida, sometimes altered first, through calendarioIcal and read the result with
 * those helpers. Nothing is unescaped on the way, so expected values carry their backslashes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "publica/dados/ical.h"
#include "publica/epoca_lida.h"

namespace {

// Cuts at each CR LF and drops it. Text after the last one is not returned but fails the check:
// "a\r\nb" gives {"a"} and leaves inicio at 3 against a size of 4.
std::vector<std::string> linhasFisicas(const std::string& texto) {
  std::vector<std::string> r;
  std::size_t inicio = 0;
  for (std::size_t fim; (fim = texto.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
    r.push_back(texto.substr(inicio, fim - inicio));
  EXPECT_EQ(inicio, texto.size()) << "every line must end with CR LF";
  return r;
}

// The content lines, continuations joined back.
std::vector<std::string> desdobra(const std::string& texto) {
  std::vector<std::string> r;
  for (const std::string& l : linhasFisicas(texto)) {
    // Only the first space is the fold's mark, so a second one is content and stays. With nothing
    // before it to extend, a line starting with a space is kept as it is.
    if (!l.empty() && l[0] == ' ' && !r.empty())
      r.back() += l.substr(1);
    else
      r.push_back(l);
  }
  return r;
}

// The name has to match from the start of the line up to the colon, parameters included: "DTSTART"
// alone would not find "DTSTART;VALUE=DATE:20091010". Values come in document order.
std::vector<std::string> valores(const std::string& texto, const std::string& nome) {
  std::vector<std::string> r;
  for (const std::string& l : desdobra(texto))
    if (l.rfind(nome + ":", 0) == 0) r.push_back(l.substr(nome.size() + 1));
  return r;
}

// UTF-8 continuation bytes have 10 as their top bits: 0xA9 masks to 0x80 and is refused, 0xC3
// masks to 0xC0 and starts a character.
bool inicioDeCaracter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

TEST(TextoIcal, EscapaSeparadoresEFinsDeLinha) {
  // CR LF counts as one line end, not two. Control characters other than the tab disappear, and a
  // backslash already in the text is doubled along with the escapes added.
  const struct {
    const char* texto;
    const char* esperado;
  } casos[] = {
      {"Pavilhao Alfa", "Pavilhao Alfa"},
      {"a,b", "a\\,b"},
      {"a;b", "a\\;b"},
      {"c:\\x", "c:\\\\x"},
      {"um\ndois", "um\\ndois"},
      {"um\r\ndois", "um\\ndois"},
      {"um\rdois", "um\\ndois"},
      {"\\,;", "\\\\\\,\\;"},
      {"tab\tok\x01\x7f", "tab\tok"},
      {"Caf\xc3\xa9", "Caf\xc3\xa9"},
  };
  for (const auto& c : casos) EXPECT_EQ(textoIcal(c.texto).texto(), c.esperado) << c.texto;
}

TEST(LinhaIcal, DobraAos75OctetosSemPartirCaracteres) {
  // Lines of every length from 0 to 300 made of one-, two- and three-byte
  // characters, and a four-byte one, with the boundary falling everywhere.
  for (const std::string unidade : {"a", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x8f\x90"}) {
    // The prefixes shift where characters meet the limit: 25 three-byte characters fill 75 octets
    // exactly, but after "x" only 24 fit, making 73.
    for (const std::string prefixo : {"", "x", "xy", "xyz"}) {
      std::string linha = prefixo;
      while (linha.size() < 300) {
        const std::string dobrada = linhaIcal(textoIcal(linha));
        const auto fisicas = linhasFisicas(dobrada);
        std::string junta;
        for (std::size_t i = 0; i < fisicas.size(); ++i) {
          const std::string& f = fisicas[i];
          EXPECT_LE(f.size(), 75u) << linha.size();
          if (i > 0) {
            // These two checks abort the test before f[0] and f[1] are read; the second also rules
            // out a continuation holding nothing but its space.
            ASSERT_FALSE(f.empty());
            EXPECT_EQ(f[0], ' ');
            ASSERT_GT(f.size(), 1u);
            EXPECT_TRUE(inicioDeCaracter(f[1])) << "cut inside a character";
          }
          junta += i > 0 ? f.substr(1) : f;
        }
        EXPECT_EQ(junta, linha);
        // Folded only when needed, and each piece as long as it can be.
        EXPECT_EQ(fisicas.size() == 1, linha.size() <= 75) << linha.size();
        // The last piece may be short, so it is left out. For a two-byte character a piece of 74
        // octets passes (76 > 75) and one of 73 fails.
        for (std::size_t i = 0; i + 1 < fisicas.size(); ++i)
          EXPECT_GT(fisicas[i].size() + unidade.size(), 75u);
        linha += unidade;
      }
    }
  }
}

TEST(LinhaIcal, CasosExactos) {
  EXPECT_EQ(linhaIcal(""), "\r\n");
  EXPECT_EQ(linhaIcal(textoIcal(std::string(75, 'a'))), std::string(75, 'a') + "\r\n");
  EXPECT_EQ(linhaIcal(textoIcal(std::string(76, 'a'))), std::string(75, 'a') + "\r\n a\r\n");
  // The leading space counts towards the 75 octets, so a continuation carries 74 of the text: 75 +
  // 74 + 1 needs three lines.
  EXPECT_EQ(linhaIcal(textoIcal(std::string(75 + 74 + 1, 'a'))),
            std::string(75, 'a') + "\r\n " + std::string(74, 'a') + "\r\n a\r\n");
  // "é" across octets 75 and 76 moves whole to the next line.
  EXPECT_EQ(linhaIcal(textoIcal(std::string(74, 'a') + "\xc3\xa9")),
            std::string(74, 'a') + "\r\n \xc3\xa9\r\n");
}

TEST(UidJogo, EstavelEDistinto) {
  const std::string base =
      uidJogo("2009/2010", Fase::kRegular, 3, "Clube Alfa", "Clube Beta").texto();
  EXPECT_EQ(base, "2009%2F2010-jornada-3-Clube%20Alfa-Clube%20Beta@volei-publica");
  // The first four change one thing each: home and away swapped, round, phase, season.
  const std::vector<std::string> outros = {
      uidJogo("2009/2010", Fase::kRegular, 3, "Clube Beta", "Clube Alfa").texto(),
      uidJogo("2009/2010", Fase::kRegular, 4, "Clube Alfa", "Clube Beta").texto(),
      uidJogo("2009/2010", Fase::kPlayoff, 3, "Clube Alfa", "Clube Beta").texto(),
      uidJogo("2010/2011", Fase::kRegular, 3, "Clube Alfa", "Clube Beta").texto(),
      // Names that would run together with a plain separator.
      uidJogo("2009/2010", Fase::kRegular, 3, "Clube Alfa-Clube", "Beta").texto(),
      uidJogo("2009/2010", Fase::kRegular, 3, "Clube", "Alfa-Clube Beta").texto(),
  };
  std::set<std::string> todos(outros.begin(), outros.end());
  todos.insert(base);
  // The set drops duplicates, so it reaches seven only if no two identifiers are equal.
  EXPECT_EQ(todos.size(), outros.size() + 1);
  // Printable ASCII without the space; raw UTF-8 bytes fail too, whether char is signed or not.
  for (const std::string& uid : todos)
    EXPECT_TRUE(std::all_of(uid.begin(), uid.end(), [](char c) { return c > 0x20 && c < 0x7f; }))
        << uid;
}

TEST(CalendarioIcal, UmEventoPorJogoComData) {
  const auto c = calendarioIcal(epocaPublicaLida(), "", 1262304000);  // 2010-01-01 00:00 UTC
  const auto linhas = desdobra(c.texto);
  // front() and back() need a line to exist.
  ASSERT_GE(linhas.size(), 2u);
  EXPECT_EQ(linhas.front(), "BEGIN:VCALENDAR");
  EXPECT_EQ(linhas.back(), "END:VCALENDAR");
  // Matchday 1 (two games) and the playoff's "1/1/2010" have valid dates;
  // matchday 2 does not.
  EXPECT_EQ(valores(c.texto, "DTSTART;VALUE=DATE"),
            (std::vector<std::string>{"20091010", "20091010", "20100101"}));
  // DTEND is exclusive in iCalendar, so an all-day event ends on the following date.
  EXPECT_EQ(valores(c.texto, "DTEND;VALUE=DATE"),
            (std::vector<std::string>{"20091011", "20091011", "20100102"}));
  // Only the game with a result shows a score. Commas are escaped, quotes are not.
  EXPECT_EQ(valores(c.texto, "SUMMARY"),
            (std::vector<std::string>{"Clube Alfa - Clube Beta (3-1)",
                                      "Sporting\\, \"B\" - Caf\xc3\xa9 Uni\xc3\xa3o",
                                      "Clube Beta - Clube Alfa"}));
  EXPECT_EQ(valores(c.texto, "LOCATION"),
            (std::vector<std::string>{"Pavilhao Alfa", "Nave\\; Sul", "Pavilhao Beta"}));
  EXPECT_EQ(
      valores(c.texto, "DESCRIPTION")[0],
      "Jornada 1\\n\xc3\x81rbitro: Rui Sa\\nResultado: 3-1 (25-20\\, 18-25\\, 25-23\\, 25-10)");
  EXPECT_EQ(valores(c.texto, "DESCRIPTION")[2],
            "Playoff - Quartos-de-final\\n\xc3\x81rbitro: Rui Sa");
  // The stamp is the time passed in, not the clock's, which lets the output be repeated.
  EXPECT_EQ(valores(c.texto, "DTSTAMP"), std::vector<std::string>(3, "20100101T000000Z"));
  // Games left out for lack of a date are reported as plain text, so the comma here has no
  // backslash.
  EXPECT_EQ(c.sem_data, (std::vector<std::string>{
                            "Jornada 2: Clube Beta - Sporting, \"B\" (data \"NoDate\")",
                            "Jornada 2: Caf\xc3\xa9 Uni\xc3\xa3o - Clube Alfa (data \"NoDate\")"}));
  // Same season, same stamp: the same bytes.
  EXPECT_EQ(calendarioIcal(epocaPublicaLida(), "", 1262304000).texto, c.texto);
}

TEST(CalendarioIcal, SoOsJogosDaEquipa) {
  const auto c = calendarioIcal(epocaPublicaLida(), "Caf\xc3\xa9 Uni\xc3\xa3o", 0);
  EXPECT_EQ(valores(c.texto, "SUMMARY"),
            (std::vector<std::string>{"Sporting\\, \"B\" - Caf\xc3\xa9 Uni\xc3\xa3o"}));
  // The team filter covers the undated games as well: of the two in matchday 2, only the one this
  // team plays remains.
  EXPECT_EQ(c.sem_data.size(), 1u);
  EXPECT_EQ(valores(c.texto, "X-WR-CALNAME"),
            (std::vector<std::string>{"Voleibol 2009/2010 - Caf\xc3\xa9 Uni\xc3\xa3o"}));
}

// A named league names its calendars and opens each event's description; the
// summaries keep the game alone.
TEST(CalendarioIcal, ONomeDaLiga) {
  Campeonato c = epocaPublicaLida();
  // Taken before the league gets its name, as the reference for the last check.
  const std::vector<std::string> resumos = valores(calendarioIcal(c, "", 0).texto, "SUMMARY");
  Liga liga = c.getLiga();
  // The literal is split because a hex escape takes every hex digit after it, and the "a" would be
  // read as part of \xa7.
  liga.nome =
      "Ta\xc3\xa7"
      "a Regional, Norte";
  liga.epoca = "2025/2026";
  c.setLiga(liga);
  for (const std::string equipa : {"", "Clube Alfa"}) {
    SCOPED_TRACE(equipa);
    const std::string texto = calendarioIcal(c, equipa, 0).texto;
    EXPECT_EQ(valores(texto, "X-WR-CALNAME"),
              (std::vector<std::string>{"Ta\xc3\xa7"
                                        "a Regional\\, Norte 2025/2026" +
                                        (equipa.empty() ? "" : " - " + equipa)}));
    for (const std::string& d : valores(texto, "DESCRIPTION"))
      EXPECT_EQ(d.rfind("Ta\xc3\xa7"
                        "a Regional\\, Norte\\n",
                        0),
                0u)
          << d;
  }
  EXPECT_EQ(valores(calendarioIcal(c, "", 0).texto, "SUMMARY"), resumos);
}

TEST(CalendarioIcal, UidNaoDependeDaOrdem) {
  Campeonato c = epocaPublicaLida();
  const auto antes = valores(calendarioIcal(c, "", 0).texto, "UID");
  // The same games with the matchdays and each matchday's games in reverse.
  std::vector<Jornada> jornadas = c.getJornadas();
  std::reverse(jornadas.begin(), jornadas.end());
  for (Jornada& j : jornadas) {
    // This is a copy, so the reversed games only count once set back into the matchday, and the
    // matchdays into the season.
    std::vector<Jogo> jogos = j.getJogos();
    std::reverse(jogos.begin(), jogos.end());
    j.setJogos(jogos);
  }
  c.setJornadas(jornadas);
  const auto depois = valores(calendarioIcal(c, "", 0).texto, "UID");
  // Compared as sets, since the order of the events may change with the season's.
  EXPECT_EQ(std::set<std::string>(antes.begin(), antes.end()),
            std::set<std::string>(depois.begin(), depois.end()));
  // Sets would hide a repeated identifier; equal sizes show there was none.
  EXPECT_EQ(std::set<std::string>(antes.begin(), antes.end()).size(), antes.size());
}

TEST(CalendarioIcal, JogoRepetidoNaRondaTemUidProprio) {
  Campeonato c = epocaPublicaLida();
  std::vector<Jornada> jornadas = c.getJornadas();
  std::vector<Jogo> jogos = jornadas[0].getJogos();
  // The copy goes after matchday 1's two games, so its event is the third, ahead of the playoff's.
  jogos.push_back(jogos[0]);
  jornadas[0].setJogos(jogos);
  c.setJornadas(jornadas);
  const auto uids = valores(calendarioIcal(c, "", 0).texto, "UID");
  ASSERT_EQ(uids.size(), 4u);
  EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), 4u);
  // The repeat gets "-2" before the "@", while the other identifiers stay distinct from it.
  EXPECT_EQ(uids[2], "2009%2F2010-jornada-1-Clube%20Alfa-Clube%20Beta-2@volei-publica");
}

}  // namespace
