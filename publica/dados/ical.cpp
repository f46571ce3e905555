#include "publica/dados/ical.h"

#include <cstddef>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "comum/datas.h"
#include "comum/fusos.h"
#include "publica/texto.h"

namespace {

// Counts bytes, not characters, and leaves out the closing CR LF.
constexpr std::size_t kOctetosPorLinha = 75;

// UTF-8 bytes after the first of a character have the form 10xxxxxx; linhaIcal uses this to avoid
// cutting inside a character.
bool continuacaoUtf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string resumo(const Jogo& jogo) {
  std::string r = jogo.nomeLado(0) + " - " + jogo.nomeLado(1);
  if (jogado(jogo)) r += fmt::format(" ({}-{})", jogo.getSetsCasa(), jogo.getSetsFora());
  return r;
}

// The league's name, when it has one, opens the description: a summary
// holds the game alone, as a phone's list shows it.
std::string descricao(const std::string& liga, const RondaEpoca& ronda, const Jogo& jogo) {
  std::string r =
      (liga.empty() ? "" : liga + "\n") + ronda.titulo + "\nÁrbitro: " + jogo.getArbitro();
  if (!jogado(jogo)) return r;
  r += fmt::format("\nResultado: {}-{}", jogo.getSetsCasa(), jogo.getSetsFora());
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  for (std::size_t s = 0; s < casa.size() && s < fora.size(); ++s)
    r += fmt::format("{}{}-{}", s == 0 ? " (" : ", ", casa[s], fora[s]);
  return casa.empty() || fora.empty() ? r : r + ")";
}

// "20091024T183000": a wall time as DTSTART writes it with a TZID.
std::string instanteIcal(const Instante& t) {
  return fmt::format("{}T{:02}{:02}00", dataCompacta(t.dia), t.hora.hora, t.hora.minuto);
}

// "+0100", "-0100", "+053045": a UTC offset as TZOFFSETFROM and TZOFFSETTO
// write it.
std::string desvioIcal(int segundos) {
  const char sinal = segundos < 0 ? '-' : '+';
  const int a = segundos < 0 ? -segundos : segundos;
  std::string r = fmt::format("{}{:02}{:02}", sinal, a / 3600, a / 60 % 60);
  return a % 60 == 0 ? r : r + fmt::format("{:02}", a % 60);
}

// A zone's name as a TZID: the zoneinfo's names are letters, digits and
// "/_+-", nothing a content line or a parameter escapes; anything else is left
// out.
Ical tzid(std::string_view fuso) {
  std::string r;
  for (char c : fuso)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
        c == '_' || c == '+' || c == '-')
      r += c;
  return Ical::confiavel(r);
}

// The zone's VTIMEZONE for the wall times from primeiro to ultimo: each
// stretch of its time then in force, with its real onset, so summer and
// winter offsets are those of the years played.
std::string vtimezone(const Ical& id, const std::string& fuso, Instante primeiro, Instante ultimo) {
  std::string r = linhaIcal("BEGIN:VTIMEZONE") + linhaIcal("TZID:" + id);
  for (const Observancia& o : observancias(fuso, primeiro, ultimo)) {
    const char* tipo = o.verao ? "DAYLIGHT" : "STANDARD";
    r += linhaIcal(Ical::confiavel(std::string("BEGIN:") + tipo)) +
         linhaIcal("DTSTART:" + Ical::confiavel(instanteIcal(o.inicio))) +
         linhaIcal("TZOFFSETFROM:" + Ical::confiavel(desvioIcal(o.de))) +
         linhaIcal("TZOFFSETTO:" + Ical::confiavel(desvioIcal(o.para))) +
         linhaIcal("TZNAME:" + textoIcal(o.nome)) +
         linhaIcal(Ical::confiavel(std::string("END:") + tipo));
  }
  return r + linhaIcal("END:VTIMEZONE");
}

// When an event is: all day on its day, or from its time for kDuracaoJogo in
// the league's zone.
struct Quando {
  Dia dia;
  std::optional<Hora> hora;
};

// carimbo as carimboIcal writes it: digits and "TZ", nothing a content line
// escapes; the days' digits likewise.
std::string evento(const Ical& uid, const std::string& carimbo, const Quando& quando,
                   const Ical& fuso, const std::string& liga, const RondaEpoca& ronda,
                   const Jogo& jogo) {
  std::string r = linhaIcal("BEGIN:VEVENT") + linhaIcal("UID:" + uid) +
                  linhaIcal("DTSTAMP:" + Ical::confiavel(carimbo));
  if (quando.hora) {
    r += linhaIcal("DTSTART;TZID=" + fuso + ":" +
                   Ical::confiavel(instanteIcal({quando.dia, *quando.hora}))) +
         linhaIcal(Ical::confiavel(std::string("DURATION:") + kDuracaoJogo));
  } else {
    r += linhaIcal("DTSTART;VALUE=DATE:" + Ical::confiavel(dataCompacta(quando.dia))) +
         linhaIcal("DTEND;VALUE=DATE:" + Ical::confiavel(dataCompacta(diaSeguinte(quando.dia))));
  }
  return r + linhaIcal("SUMMARY:" + textoIcal(resumo(jogo))) +
         linhaIcal("LOCATION:" + textoIcal(jogo.getInfo())) +
         linhaIcal("DESCRIPTION:" + textoIcal(descricao(liga, ronda, jogo))) +
         linhaIcal("TRANSP:TRANSPARENT") + linhaIcal("END:VEVENT");
}

bool antes(const Instante& a, const Instante& b) {
  const auto chave = [](const Instante& t) {
    return std::tuple(t.dia.ano, t.dia.mes, t.dia.dia, t.hora.hora, t.hora.minuto);
  };
  return chave(a) < chave(b);
}

}  // namespace

// Escapes text for a property value: "A, B" becomes "A\, B". Any line break turns into the two
// characters \n, and other control characters except tab are dropped. The result is marked as
// escaped, so passing it through again would double its backslashes.
Ical textoIcal(std::string_view texto) {
  std::string r;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\\' || c == ';' || c == ',') {
      r += '\\';
      r += c;
    } else if (c == '\r' || c == '\n') {
      // CR LF counts as one break; without the skip it would give two.
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      r += "\\n";
    } else if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t') {
      r += c;
    }
  }
  return Ical::confiavel(std::move(r));
}

// Folds a long line into pieces joined by CR LF and a blank, which readers remove. For 200 ASCII
// bytes the pieces hold 75, 74 and 51.
std::string linhaIcal(const Ical& marcada) {
  std::string_view linha = marcada.texto();
  std::string r;
  std::size_t limite = kOctetosPorLinha;
  while (linha.size() > limite) {
    // linha[corte] would open the next piece, so the cut moves back while that byte continues a
    // character: a two-byte "é" at bytes 74 and 75 moves it from 75 to 74.
    std::size_t corte = limite;
    while (corte > 0 && continuacaoUtf8(linha[corte])) --corte;
    r.append(linha.substr(0, corte));
    r += "\r\n ";
    linha.remove_prefix(corte);
    limite = kOctetosPorLinha - 1;  // the leading blank counts
  }
  r.append(linha);
  return r + "\r\n";
}

Ical uidJogo(std::string_view epoca, Fase fase, int ronda, std::string_view casa,
             std::string_view fora, int vez) {
  // Sound: the texts are percent-encoded, the phase's name is a lowercase word
  // and the rest are digits.
  return Ical::confiavel(fmt::format("{}-{}-{}-{}-{}{}@volei-publica", percentagem(epoca),
                                     nomeFase(fase), ronda, percentagem(casa), percentagem(fora),
                                     vez > 1 ? fmt::format("-{}", vez) : ""));
}

// The final Z declares UTC, hence gmtime_r and not local time. tm counts years from 1900 and
// months from 0.
std::string carimboIcal(std::time_t instante) {
  std::tm utc{};
  gmtime_r(&instante, &utc);
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                     utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

Calendario calendarioIcal(const Campeonato& campeonato, const std::string& equipa,
                          std::time_t carimbo) {
  const std::string epoca = campeonato.getEpoca();
  const std::string fuso = campeonato.getLiga().fuso;
  const Ical id = tzid(fuso);
  const std::string liga = campeonato.getLiga().nome;
  std::string nome = (liga.empty() ? "Voleibol" : liga) + " " + epoca;
  if (!equipa.empty()) nome += " - " + equipa;
  Calendario c;
  const std::string dtstamp = carimboIcal(carimbo);
  std::string eventos;
  std::optional<Instante> primeiro, ultimo;  // of the events at a time
  std::map<std::string, int> usados;         // a damaged file may repeat a game in a round
  for (const RondaEpoca& ronda : rondasDaEpoca(campeonato)) {
    for (const Jogo& jogo : ronda.ronda.jogosRef()) {
      if (!equipa.empty() && jogo.nomeLado(0) != equipa && jogo.nomeLado(1) != equipa) continue;
      const std::string data = dataDoJogo(ronda.ronda, jogo);
      const auto dia = leData(data);
      if (!dia) {
        c.sem_data.push_back(fmt::format("{}: {} - {} (data \"{}\")", ronda.titulo,
                                         jogo.nomeLado(0), jogo.nomeLado(1), data));
        continue;
      }
      const Quando quando{*dia, leHora(jogo.getHora())};
      if (quando.hora) {
        const Instante t{*dia, *quando.hora};
        if (!primeiro || antes(t, *primeiro)) primeiro = t;
        if (!ultimo || antes(*ultimo, t)) ultimo = t;
      }
      const Ical uid = uidJogo(epoca, ronda.fase, ronda.numero, jogo.nomeLado(0), jogo.nomeLado(1));
      const int vez = ++usados[uid.texto()];
      eventos += evento(vez > 1 ? uidJogo(epoca, ronda.fase, ronda.numero, jogo.nomeLado(0),
                                          jogo.nomeLado(1), vez)
                                : uid,
                        dtstamp, quando, id, liga, ronda, jogo);
    }
  }
  c.texto = linhaIcal("BEGIN:VCALENDAR") + linhaIcal("VERSION:2.0") +
            linhaIcal("PRODID:-//volei//volei-publica//PT") + linhaIcal("CALSCALE:GREGORIAN") +
            linhaIcal("METHOD:PUBLISH") + linhaIcal("X-WR-CALNAME:" + textoIcal(nome));
  if (primeiro)
    c.texto += linhaIcal("X-WR-TIMEZONE:" + id) + vtimezone(id, fuso, *primeiro, *ultimo);
  c.texto += eventos + linhaIcal("END:VCALENDAR");
  return c;
}
