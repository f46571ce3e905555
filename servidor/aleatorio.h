// Secrets for the web: random bytes from the system's generator (getrandom),
// written as lowercase hexadecimal. Session ids and CSRF tokens are made here
// and nowhere else.
#ifndef VOLEI_SERVIDOR_ALEATORIO_H_
#define VOLEI_SERVIDOR_ALEATORIO_H_

#include <cstddef>
#include <string>

// The bytes of a session id or a token: 128 bits.
inline constexpr std::size_t kBytesSegredo = 16;

// bytes random bytes as 2 * bytes hexadecimal digits. Aborts the program when
// the system's generator fails: a guessable secret is never handed out.
std::string segredoAleatorio(std::size_t bytes = kBytesSegredo);

// Whether a and b are equal, in a time that does not depend on where they
// first differ (only on their lengths).
bool iguaisEmTempoConstante(const std::string& a, const std::string& b);

#endif  // VOLEI_SERVIDOR_ALEATORIO_H_
