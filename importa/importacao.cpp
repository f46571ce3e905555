/*
 * Checks single values for the imports: numbers are read digit by digit, texts are scanned for
 * characters the season's files cannot take, and keys are remembered with their first line.
 */
#include "importa/importacao.h"

#include <climits>

bool leInteiro(const std::string& texto, int minimo, int maximo, int& valor) {
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return false;
  const std::size_t fim = texto.find_last_not_of(' ') + 1;
  long long v = 0;
  for (std::size_t i = inicio; i < fim; ++i) {
    const char c = texto[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    // Tested at each digit, so v never passes INT_MAX * 10 + 9 and a long text cannot overflow it.
    if (v > INT_MAX) return false;
  }
  if (v < minimo || v > maximo) return false;
  valor = static_cast<int>(v);
  return true;
}

std::string motivoTextoInvalido(const std::string& texto, const std::string& proibidos) {
  for (char c : texto) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return "caracter de controlo (uma quebra de linha?) no texto";
    if (proibidos.find(c) != std::string::npos)
      return std::string("o caracter '") + c + "' nao pode ser usado";
  }
  return "";
}

int Repetidos::anterior(const std::string& chave, int linha) {
  // emplace leaves an existing entry alone.
  const auto [i, novo] = linhas_.emplace(chave, linha);
  return novo ? 0 : i->second;
}
