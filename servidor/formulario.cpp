/*
 * Cuts a body at each "&" and each piece at its first "=", and decodes name and value only
 * afterwards, so an escaped %26 or %3D stays part of the text.
 */
#include "servidor/formulario.h"

#include <utility>

namespace {

int valorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> descodificaPercentagem(std::string_view texto, bool mais_e_espaco) {
  std::string feito;
  feito.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '+' && mais_e_espaco) {
      feito += ' ';
    } else if (c != '%') {
      feito += c;
    } else {
      // Both digits must be there: "%4" is refused, while "%41" gives 4 * 16 + 1 = 65, the letter
      // A.
      if (i + 2 >= texto.size()) return std::nullopt;
      const int alto = valorHex(texto[i + 1]), baixo = valorHex(texto[i + 2]);
      if (alto < 0 || baixo < 0) return std::nullopt;
      feito += static_cast<char>(alto * 16 + baixo);
      i += 2;
    }
  }
  return feito;
}

std::optional<Campos> leFormulario(std::string_view corpo) {
  Campos campos;
  while (!corpo.empty()) {
    const std::size_t fim = corpo.find('&');
    const std::string_view par = corpo.substr(0, fim);
    corpo = fim == std::string_view::npos ? std::string_view() : corpo.substr(fim + 1);
    if (par.empty()) continue;
    // Without "=" the whole piece is the name and the value is empty: "a" reads as "a=".
    const std::size_t igual = par.find('=');
    std::optional<std::string> nome = descodificaPercentagem(par.substr(0, igual), true);
    std::optional<std::string> valor = descodificaPercentagem(
        igual == std::string_view::npos ? std::string_view() : par.substr(igual + 1), true);
    if (!nome || !valor || nome->empty()) return std::nullopt;
    if (nome->find('\0') != std::string::npos || valor->find('\0') != std::string::npos)
      return std::nullopt;
    // Checked before the insertion, so the 200th field still enters and the next one is refused.
    if (campos.size() == kMaxCampos) return std::nullopt;
    if (!campos.emplace(std::move(*nome), std::move(*valor)).second) return std::nullopt;
  }
  return campos;
}
