/*
 * Fills a buffer from the kernel's generator and spells it as hexadecimal text, and compares two
 * strings without stopping at the first difference.
 */
#include "servidor/aleatorio.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

std::string segredoAleatorio(std::size_t bytes) {
  std::vector<unsigned char> dados(bytes);
  std::size_t lidos = 0;
  while (lidos < bytes) {
    const ssize_t n = getrandom(dados.data() + lidos, bytes - lidos, 0);
    // A signal can interrupt the call before it delivers anything; lidos is unchanged, so the same
    // remainder is asked for again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::fputs("volei-servidor: o gerador aleatorio do sistema falhou\n", stderr);
      std::abort();
    }
    lidos += static_cast<std::size_t>(n);
  }
  static constexpr char kDigitos[] = "0123456789abcdef";
  std::string texto;
  texto.reserve(2 * bytes);
  for (unsigned char b : dados) {
    // High half first: byte 0x3f becomes "3f".
    texto += kDigitos[b >> 4];
    texto += kDigitos[b & 0xf];
  }
  return texto;
}

bool iguaisEmTempoConstante(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diferenca = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diferenca |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diferenca == 0;
}
