/*
 * Formats one line per event and appends it to a descriptor that the constructor opens, or borrows
 * when it is standard error. The destructor closes it only in the first case. After a failed open
 * fd_ stays negative: erro() has the reason, and regista returns without writing.
 */
#include "servidor/auditoria.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// texto with the bytes that could break or forge a line as \xHH.
std::string seguro(const std::string& texto) {
  std::string feito;
  for (unsigned char c : texto) {
    if (c < 0x20 || c == 0x7f || c == '\\' || c == '"') {
      // Backslash, x, two digits and the closing zero fill the five bytes; a newline becomes
      // "\x0a".
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      feito += hex;
    } else {
      feito += static_cast<char>(c);
    }
  }
  return feito;
}

}  // namespace

Auditoria::Auditoria(const std::string& ficheiro) {
  if (ficheiro == "-") {
    fd_ = STDERR_FILENO;
    return;
  }
  // O_NOFOLLOW refuses a symbolic link as the path's last name, and O_CLOEXEC keeps the descriptor
  // from programs started later.
  fd_ = open(ficheiro.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0)
    erro_ =
        "nao foi possivel abrir o registo de auditoria " + ficheiro + ": " + std::strerror(errno);
  else
    proprio_ = true;
}

Auditoria::~Auditoria() {
  if (proprio_) close(fd_);
}

std::string Auditoria::linha(std::time_t quando, const std::string& endereco,
                             const std::string& evento, const std::string& conta) {
  std::tm partes{};
  // Fills the caller's own partes, so threads share no buffer.
  gmtime_r(&quando, &partes);
  char hora[32];
  std::strftime(hora, sizeof hora, "%Y-%m-%dT%H:%M:%SZ", &partes);
  std::string texto = std::string(hora) + " endereco=" + seguro(endereco) + " evento=" + evento;
  if (!conta.empty()) texto += " conta=\"" + seguro(conta) + "\"";
  return texto;
}

void Auditoria::regista(const std::string& endereco, const std::string& evento,
                        const std::string& conta) {
  if (fd_ < 0) return;
  const std::string texto = linha(std::time(nullptr), endereco, evento, conta) + "\n";
  // One write, so that the line is never split by another's.
  if (write(fd_, texto.data(), texto.size()) < 0) return;
}
