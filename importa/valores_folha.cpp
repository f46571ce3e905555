/*
 * Turns the raw values of a spreadsheet's cells into the text a CSV would hold: plain numbers,
 * serial days and ISO dates. Serials and ISO dates are both reduced to a day and its seconds,
 * which one helper writes. Nothing is refused here: a value that does not fit its form comes back
 * as a number's text or unchanged, left to later checks.
 */
#include "importa/valores_folha.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "comum/datas.h"

namespace {

std::optional<double> numero(std::string_view valor) {
  double v = 0;
  const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), v);
  // The number must fill the whole value, so "12a" is none; from_chars also reads "inf" and "nan",
  // which isfinite turns away.
  if (erro != std::errc() || fim != valor.data() + valor.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// A day and the seconds into it, as text: the day when there is one, the time
// when there are seconds (or only the time, for kHora).
std::string textoDeDiaEHora(Dia dia, long long segundos, Temporal tipo) {
  // 66600 seconds give "18:30" and 66605 give "18:30:05".
  const std::string hora =
      segundos % 60 == 0
          ? fmt::format("{:02}:{:02}", segundos / 3600, segundos / 60 % 60)
          : fmt::format("{:02}:{:02}:{:02}", segundos / 3600, segundos / 60 % 60, segundos % 60);
  // A time alone is written even at midnight, as "00:00"; with a day, zero seconds leave the day
  // alone.
  if (tipo == Temporal::kHora) return hora;
  return segundos == 0 ? dataGuardada(dia) : dataGuardada(dia) + " " + hora;
}

}  // namespace

std::string textoDeNumero(std::string_view valor) {
  const std::optional<double> v = numero(valor);
  if (!v) return std::string(valor);
  // "3.0" becomes "3", while 2.5 goes on to become "2,5". The bound keeps llround within its
  // range.
  if (*v == std::floor(*v) && std::fabs(*v) < 1e15) return fmt::format("{}", std::llround(*v));
  std::string texto = fmt::format("{}", *v);
  for (char& c : texto)
    if (c == '.') c = ',';
  return texto;
}

std::string textoDeSerie(std::string_view valor, Temporal tipo, bool data1904) {
  const std::optional<double> v = numero(valor);
  // The upper bound also keeps the product in seconds far inside a long long.
  if (!v || *v < 0 || *v > 3e6) return textoDeNumero(valor);
  // To the nearest second, as spreadsheets show a time.
  long long segundos = std::llround(*v * 86400);
  // Split only after rounding, so a value just short of midnight carries into the next day:
  // 0.999999 rounds to 86400 seconds, day 1 at 0, not "24:00". For a time the days are dropped:
  // 1.25 gives "06:00".
  long long serie = segundos / 86400;
  segundos %= 86400;
  if (tipo == Temporal::kHora) return textoDeDiaEHora({}, segundos, tipo);
  // The 1904 calendar counts from 1462 days later than the 1900 one that diaDeSerie is given.
  const std::optional<Dia> dia = diaDeSerie(data1904 ? serie + 1462 : serie);
  if (!dia) return textoDeNumero(valor);
  return textoDeDiaEHora(*dia, segundos, tipo);
}

std::string textoDeDataIso(std::string_view valor) {
  const std::size_t t = valor.find('T');
  const std::optional<Dia> dia = leDataDeFolha(valor.substr(0, t));
  // The length is tested before valor[4] is read, and the dash there requires the year first.
  if (!dia || valor.substr(0, t).size() < 8 || valor[4] != '-') return std::string(valor);
  if (t == std::string_view::npos) return dataGuardada(*dia);
  int h = 0, m = 0, s = 0;
  const std::string_view hora = valor.substr(t + 1);
  // Eight characters make the fixed cuts below valid; what follows them, such as a fraction of a
  // second, is ignored.
  if (hora.size() < 8 || hora[2] != ':' || hora[5] != ':') return std::string(valor);
  for (const auto& [parte, destino] :
       {std::pair{hora.substr(0, 2), &h}, {hora.substr(3, 2), &m}, {hora.substr(6, 2), &s}}) {
    const auto [fim, erro] = std::from_chars(parte.data(), parte.data() + 2, *destino);
    // Both characters must be digits read to the end: "1:" stops early and returns the value as it
    // came.
    if (erro != std::errc() || fim != parte.data() + 2) return std::string(valor);
  }
  if (h > 23 || m > 59 || s > 59) return std::string(valor);
  return textoDeDiaEHora(*dia, h * 3600LL + m * 60 + s, Temporal::kData);
}
