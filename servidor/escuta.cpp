/*
 * Splits a listening address into host and port, letting through only an address inet_pton accepts
 * and a port that is decimal to its last character.
 */
#include "servidor/escuta.h"

#include <arpa/inet.h>

#include <charconv>

std::optional<Escuta> leEscuta(const std::string& texto) {
  const std::size_t dois_pontos = texto.rfind(':');
  if (dois_pontos == std::string::npos) return std::nullopt;
  Escuta escuta;
  escuta.endereco = texto.substr(0, dois_pontos);
  const std::string porta = texto.substr(dois_pontos + 1);
  // Brackets choose the family: an IPv6 address without them is tried as IPv4 and refused.
  const bool v6 = escuta.endereco.size() >= 2 && escuta.endereco.front() == '[' &&
                  escuta.endereco.back() == ']';
  if (v6) escuta.endereco = escuta.endereco.substr(1, escuta.endereco.size() - 2);
  unsigned char binario[16];
  if (inet_pton(v6 ? AF_INET6 : AF_INET, escuta.endereco.c_str(), binario) != 1)
    return std::nullopt;
  unsigned valor = 0;
  const auto [fim, erro] = std::from_chars(porta.data(), porta.data() + porta.size(), valor);
  // A fim short of the end means trailing text, as in "80x"; 65536 is refused here, before the
  // cast would wrap it to 0.
  if (porta.empty() || erro != std::errc() || fim != porta.data() + porta.size() || valor > 65535)
    return std::nullopt;
  escuta.porta = static_cast<std::uint16_t>(valor);
  return escuta;
}
