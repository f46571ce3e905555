/*
 * Parses a date text with one cursor, pos, that digitos and barra move forward, and formats days
 * back to text. leData checks the ranges last, so a Dia it returns is a real day; diaSeguinte and
 * the two formatters check nothing and rely on that.
 */
#include "publica/datas.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace {

// 2000 is a leap year and 1900 is not.
bool bissexto(int ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

// mes must be 1 to 12, as it indexes the table unchecked.
int diasDoMes(int ano, int mes) {
  static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mes == 2 && bissexto(ano) ? 29 : dias[mes - 1];
}

// Reads digits from texto at pos: at least minimo and at most maximo of them.
std::optional<int> digitos(std::string_view texto, std::size_t& pos, std::size_t minimo,
                           std::size_t maximo) {
  int valor = 0;
  std::size_t lidos = 0;
  // Stops after maximo digits and leaves the rest: in "123/1/2010" the day reads 12 and barra then
  // fails on the "3".
  while (pos < texto.size() && lidos < maximo && texto[pos] >= '0' && texto[pos] <= '9') {
    valor = valor * 10 + (texto[pos] - '0');
    ++pos;
    ++lidos;
  }
  if (lidos < minimo) return std::nullopt;
  return valor;
}

bool barra(std::string_view texto, std::size_t& pos) {
  if (pos >= texto.size() || texto[pos] != '/') return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<Dia> leData(std::string_view texto) {
  std::size_t pos = 0;
  const auto dia = digitos(texto, pos, 1, 2);
  if (!dia || !barra(texto, pos)) return std::nullopt;
  const auto mes = digitos(texto, pos, 1, 2);
  if (!mes || !barra(texto, pos)) return std::nullopt;
  const auto ano = digitos(texto, pos, 4, 4);
  if (!ano || pos != texto.size()) return std::nullopt;
  // The month is tested before diasDoMes is called with it; the order of these conditions keeps
  // the table index in range.
  if (*ano < 1 || *mes < 1 || *mes > 12 || *dia < 1 || *dia > diasDoMes(*ano, *mes))
    return std::nullopt;
  return Dia{*ano, *mes, *dia};
}

Dia diaSeguinte(Dia d) {
  if (d.dia < diasDoMes(d.ano, d.mes)) return {d.ano, d.mes, d.dia + 1};
  if (d.mes < 12) return {d.ano, d.mes + 1, 1};
  return {d.ano + 1, 1, 1};
}

std::string dataIso(Dia d) { return fmt::format("{:04}-{:02}-{:02}", d.ano, d.mes, d.dia); }

std::string dataCompacta(Dia d) { return fmt::format("{:04}{:02}{:02}", d.ano, d.mes, d.dia); }
