/*
 * Pads table fields with a run of one character, its length the column width minus the text's
 * size.
 */
#include "ui/formato.h"

std::string repete(char c, int n) { return n > 0 ? std::string(n, c) : std::string(); }

std::string brancos(int n) { return repete(' ', n < 1 ? 1 : n); }

std::string preenche(const std::string& texto, int largura) {
  // Five characters in largura 3 give -2, which brancos raises to 1.
  return texto + brancos(largura - static_cast<int>(texto.size()));
}

std::string direita(const std::string& texto, int largura) {
  return repete(' ', largura - static_cast<int>(texto.size())) + texto;
}

std::string direita(long long valor, int largura) {
  return direita(std::to_string(valor), largura);
}
