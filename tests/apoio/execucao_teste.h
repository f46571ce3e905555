// Runs the built program as a child process in a folder of its own: feeds its
// standard input, collects what it prints, bounds it in time, and can limit the
// size of the files it writes or kill it at a chosen moment.
#ifndef VOLEI_TESTS_APOIO_EXECUCAO_TESTE_H_
#define VOLEI_TESTS_APOIO_EXECUCAO_TESTE_H_

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/pasta_teste.h"

// The sanitizer builds run the program several times slower: time bounds and
// run counts of the tests take this into account.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kComSanitizadores = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kComSanitizadores = true;
#else
inline constexpr bool kComSanitizadores = false;
#endif
#else
inline constexpr bool kComSanitizadores = false;
#endif

struct OpcoesExecucao {
  std::vector<std::string> argumentos;     // command-line arguments after the program's name
  double limite_segundos = 10;             // killed with SIGKILL past this
  long long limite_ficheiro = -1;          // RLIMIT_FSIZE in bytes; -1 for none
  size_t maximo_saida = size_t{64} << 20;  // output kept; the rest is read and dropped
  // The program takes this user and group (and no others) before it starts;
  // its binary need not be reachable by that user.
  std::optional<Identidade> como;
};

// A user whom file permissions bind, for tests about read-only files: "nobody"
// when the tests run as root (root may write any file), none otherwise (the
// tests' own user is bound already).
std::optional<Identidade> utilizadorSemPrivilegios();

struct ResultadoExecucao {
  std::string saida;         // standard output
  std::string erros;         // standard error
  int estado = -1;           // exit status, when it exited
  int sinal = 0;             // the signal that ended it, when one did
  bool esgotou = false;      // killed for running past the time bound
  double segundos = 0;       // wall time
  long long memoria_kb = 0;  // peak resident memory (ru_maxrss), in KiB

  bool terminouBem() const { return !esgotou && sinal == 0 && estado == 0; }
  // How it ended plus the tail of both outputs, for failure messages.
  std::string resumo() const;
};

// One running program. The destructor kills and reaps it if still running.
// The constructor throws when binario cannot be run (naming it: a tool that
// is not installed).
class Processo {
 public:
  Processo(const std::string& binario, const std::string& pasta, const OpcoesExecucao& opcoes = {});
  ~Processo();
  Processo(const Processo&) = delete;
  Processo& operator=(const Processo&) = delete;

  // Queues text for the program's standard input (written as it reads).
  void envia(const std::string& texto);
  // Ends the input once the queued text has been written.
  void fechaEntrada();
  // Pumps input and output until the output from position desde on contains
  // marcador. A failure, naming the prompt the program was at, when it did not
  // within the given time, when the program ended, or as soon as the program
  // has waited for input with nothing left to send it (parado_teste.h).
  testing::AssertionResult esperaPor(const std::string& marcador, double segundos,
                                     size_t desde = 0);
  // Sends a signal to the program.
  void mata(int sinal);
  // Ends the input, waits for the program (killing it at the time bound) and
  // returns how it went.
  ResultadoExecucao termina();

  const std::string& saida() const { return resultado_.saida; }
  const std::string& erros() const { return resultado_.erros; }
  double segundosDesdeInicio() const;
  pid_t pid() const { return pid_; }

 private:
  // One round of poll: writes pending input, reads output. Returns false once
  // both outputs are closed.
  bool bombeia(int espera_ms);
  void recolhe(bool bloqueia);
  void fecha(int& fd);

  pid_t pid_ = -1;
  int entrada_ = -1, saida_ = -1, erros_ = -1;
  std::string pendente_;
  bool fechar_entrada_ = false;
  bool recolhido_ = false;
  OpcoesExecucao opcoes_;
  ResultadoExecucao resultado_;
  std::chrono::steady_clock::time_point inicio_;
};

// Whether a file an outside tool brings (its program, a script it sources)
// is there; a failure naming the file and the Debian package otherwise, for
// the tests that use the tool to start with.
testing::AssertionResult instalado(const std::string& caminho, const std::string& pacote);

// Runs the program once with the whole input and returns how it went.
ResultadoExecucao correPrograma(const std::string& binario, const std::string& pasta,
                                const std::string& entrada, const OpcoesExecucao& opcoes = {});

// Runs binario in pasta on entrada under ptrace and kills it with SIGKILL
// as it is about to make its passo-th call that changes a folder's entries
// (never, with passo 0). Returns how many such calls it began; -1 when the
// run could not be traced.
int correAtePasso(const std::string& binario, const PastaTrabalho& pasta,
                  const std::string& entrada, int passo);

#endif  // VOLEI_TESTS_APOIO_EXECUCAO_TESTE_H_
