// The address the server listens on, as --escuta gives it: "ADDRESS:PORT"
// for IPv4, "[ADDRESS]:PORT" for IPv6, the port from 0 (any free one) to
// 65535.
#ifndef VOLEI_SERVIDOR_ESCUTA_H_
#define VOLEI_SERVIDOR_ESCUTA_H_

#include <cstdint>
#include <optional>
#include <string>

struct Escuta {
  std::string endereco;  // without brackets
  std::uint16_t porta = 0;
};

// nullopt when texto is not of that form or its address not a numeric one.
std::optional<Escuta> leEscuta(const std::string& texto);

#endif  // VOLEI_SERVIDOR_ESCUTA_H_
