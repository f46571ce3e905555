#include "model/senha.h"

#include <crypt.h>
#include <string.h>

#include <memory>

namespace {

constexpr const char* kPrefixoHash = "$y$";
// yescrypt's cost for new hashes: 4 works in 8 MiB of memory (the library's
// default, 5, takes 16 MiB), enough to make a stolen users.txt costly to attack
// while the whole program stays within 16 MB. Hashes made at other costs carry
// theirs and still verify.
constexpr unsigned long kCustoYescrypt = 4;

// libcrypt's work area, wiped before it is freed: it held the password.
struct AreaCrypt {
  crypt_data dados{};
  ~AreaCrypt() { explicit_bzero(&dados, sizeof dados); }
};

// crypt of password with setting (a salt, or a whole stored hash); "" on failure.
std::string cifra(const std::string& password, const std::string& setting) {
  auto area = std::make_unique<AreaCrypt>();
  const char* resultado =
      crypt_rn(password.c_str(), setting.c_str(), &area->dados, sizeof area->dados);
  if (resultado == nullptr || resultado[0] == '*') return "";
  return resultado;
}

bool iguaisTempoConstante(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  volatile unsigned char diferenca = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    diferenca = diferenca | static_cast<unsigned char>(a[i] ^ b[i]);
  return diferenca == 0;
}

}  // namespace

std::string hashPassword(const std::string& password) {
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  if (crypt_gensalt_rn(kPrefixoHash, kCustoYescrypt, nullptr, 0, salt, sizeof salt) == nullptr)
    return "";
  const std::string hash = cifra(password, salt);
  return formaDeHash(hash) ? hash : "";
}

bool formaDeHash(const std::string& campo) { return campo.rfind(kPrefixoHash, 0) == 0; }

bool confirmaPassword(const std::string& password, const std::string& guardada) {
  if (!formaDeHash(guardada)) return false;
  const std::string calculado = cifra(password, guardada);
  return !calculado.empty() && iguaisTempoConstante(calculado, guardada);
}
