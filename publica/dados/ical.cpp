#include "publica/dados/ical.h"

#include <cstddef>
#include <ctime>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "comum/datas.h"
#include "publica/texto.h"

namespace {

constexpr std::size_t kOctetosPorLinha = 75;

bool continuacaoUtf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string resumo(const Jogo& jogo) {
  std::string r = jogo.nomeLado(0) + " - " + jogo.nomeLado(1);
  if (jogado(jogo)) r += fmt::format(" ({}-{})", jogo.getSetsCasa(), jogo.getSetsFora());
  return r;
}

std::string descricao(const RondaEpoca& ronda, const Jogo& jogo) {
  std::string r = ronda.titulo + "\nÁrbitro: " + jogo.getArbitro();
  if (!jogado(jogo)) return r;
  r += fmt::format("\nResultado: {}-{}", jogo.getSetsCasa(), jogo.getSetsFora());
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  for (std::size_t s = 0; s < casa.size() && s < fora.size(); ++s)
    r += fmt::format("{}{}-{}", s == 0 ? " (" : ", ", casa[s], fora[s]);
  return casa.empty() || fora.empty() ? r : r + ")";
}

// carimbo as carimboIcal writes it: digits and "TZ", nothing a content line
// escapes; the days' digits likewise.
std::string evento(const Ical& uid, const std::string& carimbo, Dia dia, const RondaEpoca& ronda,
                   const Jogo& jogo) {
  return linhaIcal("BEGIN:VEVENT") + linhaIcal("UID:" + uid) +
         linhaIcal("DTSTAMP:" + Ical::confiavel(carimbo)) +
         linhaIcal("DTSTART;VALUE=DATE:" + Ical::confiavel(dataCompacta(dia))) +
         linhaIcal("DTEND;VALUE=DATE:" + Ical::confiavel(dataCompacta(diaSeguinte(dia)))) +
         linhaIcal("SUMMARY:" + textoIcal(resumo(jogo))) +
         linhaIcal("LOCATION:" + textoIcal(jogo.getInfo())) +
         linhaIcal("DESCRIPTION:" + textoIcal(descricao(ronda, jogo))) +
         linhaIcal("TRANSP:TRANSPARENT") + linhaIcal("END:VEVENT");
}

}  // namespace

Ical textoIcal(std::string_view texto) {
  std::string r;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\\' || c == ';' || c == ',') {
      r += '\\';
      r += c;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
      r += "\\n";
    } else if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t') {
      r += c;
    }
  }
  return Ical::confiavel(std::move(r));
}

std::string linhaIcal(const Ical& marcada) {
  std::string_view linha = marcada.texto();
  std::string r;
  std::size_t limite = kOctetosPorLinha;
  while (linha.size() > limite) {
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

std::string carimboIcal(std::time_t instante) {
  std::tm utc{};
  gmtime_r(&instante, &utc);
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                     utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

Calendario calendarioIcal(const Campeonato& campeonato, const std::string& equipa,
                          std::time_t carimbo) {
  const std::string epoca = campeonato.getEpoca();
  std::string nome = "Voleibol " + epoca;
  if (!equipa.empty()) nome += " - " + equipa;
  Calendario c;
  c.texto = linhaIcal("BEGIN:VCALENDAR") + linhaIcal("VERSION:2.0") +
            linhaIcal("PRODID:-//volei//volei-publica//PT") + linhaIcal("CALSCALE:GREGORIAN") +
            linhaIcal("METHOD:PUBLISH") + linhaIcal("X-WR-CALNAME:" + textoIcal(nome));
  const std::string dtstamp = carimboIcal(carimbo);
  std::map<std::string, int> usados;  // a damaged file may repeat a game in a round
  for (const RondaEpoca& ronda : rondasDaEpoca(campeonato)) {
    const std::string data = ronda.ronda.getData();
    const auto dia = leData(data);
    for (const Jogo& jogo : ronda.ronda.jogosRef()) {
      if (!equipa.empty() && jogo.nomeLado(0) != equipa && jogo.nomeLado(1) != equipa) continue;
      if (!dia) {
        c.sem_data.push_back(fmt::format("{}: {} - {} (data \"{}\")", ronda.titulo,
                                         jogo.nomeLado(0), jogo.nomeLado(1), data));
        continue;
      }
      const Ical uid = uidJogo(epoca, ronda.fase, ronda.numero, jogo.nomeLado(0), jogo.nomeLado(1));
      const int vez = ++usados[uid.texto()];
      c.texto += evento(vez > 1 ? uidJogo(epoca, ronda.fase, ronda.numero, jogo.nomeLado(0),
                                          jogo.nomeLado(1), vez)
                                : uid,
                        dtstamp, *dia, ronda, jogo);
    }
  }
  c.texto += linhaIcal("END:VCALENDAR");
  return c;
}
