// The audit log: one line per event that matters to the league's security
// (sign-ins, failed and refused ones, sign-outs), with the UTC time, the
// client's address, the event and the account name as typed. A password
// never reaches it: no member takes one. Each line is written whole with one
// write() on a descriptor opened for appending (O_APPEND), so lines of
// threads and of earlier runs never mix; bytes of a typed name that are
// control characters, a backslash or a quote are written as \xHH, so a name
// cannot forge a line.
#ifndef VOLEI_SERVIDOR_AUDITORIA_H_
#define VOLEI_SERVIDOR_AUDITORIA_H_

#include <ctime>
#include <string>

class Auditoria {
 public:
  // Appends to file ficheiro (created 0600 when missing); "-" for standard
  // error (a service's journal). erro() says why it cannot be opened.
  explicit Auditoria(const std::string& ficheiro);
  ~Auditoria();
  Auditoria(const Auditoria&) = delete;
  Auditoria& operator=(const Auditoria&) = delete;

  const std::string& erro() const { return erro_; }
  // Writes "TIME endereco=ADDR evento=EVENTO conta="NOME"" (conta left out
  // when "").
  void regista(const std::string& endereco, const std::string& evento,
               const std::string& conta = "");

  // The line regista writes for the event at time quando (without "\n").
  static std::string linha(std::time_t quando, const std::string& endereco,
                           const std::string& evento, const std::string& conta);

 private:
  int fd_ = -1;
  bool proprio_ = false;  // fd_ was opened here
  std::string erro_;
};

#endif  // VOLEI_SERVIDOR_AUDITORIA_H_
