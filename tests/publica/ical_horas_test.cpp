// A game's time in the calendars: an event at its time in the league's zone,
// with the zone's VTIMEZONE, read back by python3-icalendar through that
// VTIMEZONE and compared with the system's zoneinfo for games in summer and
// in winter; games without a time stay all-day events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apoio/execucao_teste.h"
#include "apoio/pasta_teste.h"
#include "publica/dados/ical.h"
#include "publica/epoca_lida.h"

using nlohmann::json;

namespace {

template <typename Ronda>
void marca(std::vector<Ronda>& rondas, std::size_t ronda, std::size_t indice,
           const std::string& data, const std::string& hora) {
  std::vector<Jogo> jogos = rondas.at(ronda).getJogos();
  jogos.at(indice).setData(data);
  jogos.at(indice).setHora(hora);
  rondas.at(ronda).setJogos(jogos);
}

// The small season with times: matchday 1 (10/10/2009) Alfa - Beta at 21:00
// and Sporting - Cafe on 12/12/2009 at 21:00; matchday 2 (no date) Beta -
// Sporting on 28/03/2010 (the day summer time starts) at 15:00 and Cafe -
// Alfa on 24/05/2010 with no time; the playoff's game (1/1/2010) at 18:30.
Campeonato epocaComHoras(const std::string& fuso) {
  Campeonato c = epocaPublicaLida();
  std::vector<Jornada> jornadas = c.getJornadas();
  marca(jornadas, 0, 0, "", "21:00");
  marca(jornadas, 0, 1, "12/12/2009", "21:00");
  marca(jornadas, 1, 0, "28/03/2010", "15:00");
  marca(jornadas, 1, 1, "24/05/2010", "");
  c.setJornadas(jornadas);
  std::vector<Playoff> playoff = c.getPlayoff();
  marca(playoff, 0, 0, "", "18:30");
  c.setPlayoff(playoff);
  if (!fuso.empty()) {
    Liga liga = c.getLiga();
    liga.fuso = fuso;
    c.setLiga(liga);
  }
  return c;
}

// What tests/publica/fusos_ical.py read of calendar texto: each event's
// start by its UID's first part (home team), in UTC through the calendar's
// VTIMEZONE and through the system's zoneinfo.
json leComIcalendar(const std::string& texto) {
  PastaTrabalho pasta;
  pasta.escreve("jogos.ics", texto);
  OpcoesExecucao opcoes;
  opcoes.argumentos = {std::string(VOLEI_RAIZ) + "/tests/publica/fusos_ical.py", "jogos.ics"};
  opcoes.limite_segundos = 60;
  const ResultadoExecucao r = correPrograma("/usr/bin/python3", pasta.caminho(), "", opcoes);
  EXPECT_TRUE(r.terminouBem()) << r.resumo();
  return r.terminouBem() ? json::parse(r.saida) : json();
}

// The UID of the one event whose UID holds parte.
std::string uidCom(const json& lido, const std::string& parte) {
  std::string achado;
  for (const auto& [uid, valor] : lido.items())
    if (uid.find(parte) != std::string::npos) achado = uid;
  return achado;
}

TEST(IcalHoras, VtimezoneDeLisboaComAsMudancasDaHora) {
  const std::string texto = calendarioIcal(epocaComHoras(""), "", 0).texto;
  EXPECT_NE(texto.find("DTSTART;TZID=Europe/Lisbon:20091010T210000\r\nDURATION:PT2H\r\n"),
            std::string::npos)
      << texto;
  // The stretches in force from October 2009 to March 2010, each with its
  // real onset: summer time from the last Sunday of March at 01:00 UTC to
  // the last Sunday of October.
  EXPECT_NE(texto.find("X-WR-TIMEZONE:Europe/Lisbon\r\n"
                       "BEGIN:VTIMEZONE\r\nTZID:Europe/Lisbon\r\n"
                       "BEGIN:DAYLIGHT\r\nDTSTART:20090329T010000\r\nTZOFFSETFROM:+0000\r\n"
                       "TZOFFSETTO:+0100\r\nTZNAME:WEST\r\nEND:DAYLIGHT\r\n"
                       "BEGIN:STANDARD\r\nDTSTART:20091025T020000\r\nTZOFFSETFROM:+0100\r\n"
                       "TZOFFSETTO:+0000\r\nTZNAME:WET\r\nEND:STANDARD\r\n"
                       "BEGIN:DAYLIGHT\r\nDTSTART:20100328T010000\r\nTZOFFSETFROM:+0000\r\n"
                       "TZOFFSETTO:+0100\r\nTZNAME:WEST\r\nEND:DAYLIGHT\r\n"
                       "END:VTIMEZONE\r\nBEGIN:VEVENT\r\n"),
            std::string::npos)
      << texto;
  // The game with a day but no time: all day on its own day.
  EXPECT_NE(texto.find("DTSTART;VALUE=DATE:20100524\r\nDTEND;VALUE=DATE:20100525\r\n"),
            std::string::npos);
}

TEST(IcalHoras, VeraoEInvernoLidosPeloIcalendarComoOsDaZoneinfo) {
  const struct {
    const char* fuso;
    const char* tzid;
    const char* verao;    // Alfa - Beta, 10/10/2009 21:00
    const char* inverno;  // Sporting - Cafe, 12/12/2009 21:00
    const char* mudanca;  // Beta - Sporting, 28/03/2010 15:00
    const char* playoff;  // Beta - Alfa, 01/01/2010 18:30
  } casos[] = {
      {"", "Europe/Lisbon", "2009-10-10T20:00Z", "2009-12-12T21:00Z", "2010-03-28T14:00Z",
       "2010-01-01T18:30Z"},
      {"Atlantic/Azores", "Atlantic/Azores", "2009-10-10T21:00Z", "2009-12-12T22:00Z",
       "2010-03-28T15:00Z", "2010-01-01T19:30Z"},
      {"America/Sao_Paulo", "America/Sao_Paulo", "2009-10-11T00:00Z", "2009-12-12T23:00Z",
       "2010-03-28T18:00Z", "2010-01-01T20:30Z"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tzid);
    const json lido = leComIcalendar(calendarioIcal(epocaComHoras(c.fuso), "", 0).texto);
    ASSERT_EQ(lido.size(), 5u) << lido.dump();
    const struct {
      const char* parte;
      const char* utc;
    } jogos[] = {{"jornada-1-Clube%20Alfa", c.verao},
                 {"jornada-1-Sporting", c.inverno},
                 {"jornada-2-Clube%20Beta", c.mudanca},
                 {"playoff-1-Clube%20Beta", c.playoff}};
    for (const auto& j : jogos) {
      SCOPED_TRACE(j.parte);
      const std::string uid = uidCom(lido, j.parte);
      ASSERT_FALSE(uid.empty()) << lido.dump();
      const json& e = lido[uid];
      EXPECT_EQ(e["tzid"], c.tzid);
      EXPECT_EQ(e["calendario"], j.utc);
      EXPECT_EQ(e["sistema"], j.utc);
      EXPECT_EQ(e["duracao"], 7200);
    }
    EXPECT_EQ(lido[uidCom(lido, "jornada-2-Caf")]["dia"], "2010-05-24");
  }
}

// Only the games' times bring the zone in: without one, the calendar is the
// all-day calendar it always was, whatever the league's zone.
TEST(IcalHoras, SemHorasNaoHaFuso) {
  Campeonato c = epocaPublicaLida();
  const std::string antes = calendarioIcal(c, "", 0).texto;
  Liga liga = c.getLiga();
  liga.fuso = "Atlantic/Azores";
  c.setLiga(liga);
  EXPECT_EQ(calendarioIcal(c, "", 0).texto, antes);
  EXPECT_EQ(antes.find("TZID"), std::string::npos);
  EXPECT_FALSE(c.ligaPropria());
}

}  // namespace
