/*
 * Looks zones up by name through the date library and lists the stretches of constant offset that
 * cover a span of wall times. Wall times become counts of seconds as if they were UTC, the span is
 * widened by a day at each end, and the zone's periods are walked forwards, each starting where
 * the last ended. An unknown name gives false or an empty list.
 */
#include "comum/fusos.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include <date/date.h>
#include <date/tz.h>

namespace {

using Segundos = date::sys_seconds;

// Wall time t as a count of seconds, as if it were UTC.
Segundos comoUtc(Instante t) {
  const date::sys_days dia = date::year{t.dia.ano} / t.dia.mes / t.dia.dia;
  return dia + std::chrono::hours{t.hora.hora} + std::chrono::minutes{t.hora.minuto};
}

Instante instanteDe(Segundos s) {
  // Rounding down, not towards zero, keeps the rest of the day non-negative before 1970: one
  // second before the epoch is 31 December 1969, 23:59.
  const date::sys_days dias = date::floor<date::days>(s);
  const date::year_month_day ymd{dias};
  const auto resto = std::chrono::duration_cast<std::chrono::minutes>(s - dias).count();
  return {{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
           static_cast<int>(static_cast<unsigned>(ymd.day()))},
          {static_cast<int>(resto / 60), static_cast<int>(resto % 60)}};
}

// The zone of that name, nullptr when there is none.
const date::time_zone* zona(std::string_view nome) {
  if (nome.empty()) return nullptr;
  try {
    return date::locate_zone(nome);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace

bool fusoConhecido(std::string_view nome) { return zona(nome) != nullptr; }

std::vector<Observancia> observancias(const std::string& fuso, Instante primeiro, Instante ultimo) {
  std::vector<Observancia> r;
  const date::time_zone* z = zona(fuso);
  if (z == nullptr) return r;
  // Wall times are within a day of UTC in every zone.
  const Segundos desde = comoUtc(primeiro) - date::days{1};
  const Segundos ate = comoUtc(ultimo) + date::days{1};
  const Segundos epoca{};  // 1 January 1970
  for (date::sys_info i = z->get_info(desde);; i = z->get_info(i.end)) {
    Observancia o;
    o.para = static_cast<int>(i.offset.count());
    o.nome = i.abbrev;
    o.verao = i.save != std::chrono::minutes{0};
    if (i.begin <= epoca && desde >= epoca) {
      o.de = o.para;
      o.inicio = instanteDe(epoca);
    } else {
      // The offset one second before the onset is the old one, and the onset is told in it. Where
      // clocks go from UTC to UTC+1 at 01:00 UTC, de is 0, para is 3600 and inicio shows 01:00.
      o.de = static_cast<int>(z->get_info(i.begin - std::chrono::seconds{1}).offset.count());
      o.inicio = instanteDe(i.begin + std::chrono::seconds{o.de});
    }
    r.push_back(o);
    // The second test stops the walk if a period does not move forwards, which would otherwise
    // loop for ever.
    if (i.end > ate || i.end <= i.begin) break;
  }
  return r;
}
