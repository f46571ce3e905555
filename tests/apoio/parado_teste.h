// A driven program stopped at a prompt. A test that waits for some output
// while the program waits for input its script does not hold (a changed rule
// asks one question more, or one less) would otherwise wait for its whole time
// bound and fail saying only that the time ran out. Linux's /proc tells
// whether a process is blocked reading its standard input: once the program
// (or a process it started) has been, printing nothing, for kParadoSegundos,
// the wait ends with a failure that names the prompt it stopped at.
#ifndef VOLEI_TESTS_APOIO_PARADO_TESTE_H_
#define VOLEI_TESTS_APOIO_PARADO_TESTE_H_

#include <sys/types.h>

#include <chrono>
#include <string>

#include <gtest/gtest.h>

// Long enough that a process woken by input it was just sent has left its
// read, on a loaded machine too.
inline constexpr double kParadoSegundos = 1.5;

// Whether the process pid, or a process descended from it, is blocked in a
// read of its standard input; false where /proc cannot tell.
bool esperaEntrada(pid_t pid);

// Watches one driven program, round by round of a wait, for that state.
class Paragem {
 public:
  explicit Paragem(pid_t pid) : pid_(pid) {}
  // One round of a wait, with the size of what the program has printed so far
  // and whether input is still queued for it: true once it has waited for
  // input, printing nothing, for kParadoSegundos.
  bool parou(size_t tamanho_saida, bool entrada_pendente);
  // Seconds since it last printed or ran.
  double segundosParado() const;

 private:
  using Relogio = std::chrono::steady_clock;
  pid_t pid_;
  size_t tamanho_ = std::string::npos;
  Relogio::time_point desde_ = Relogio::now();
  Relogio::time_point verificado_ = Relogio::now();
};

// The last line of saida that shows something (the prompt, when the output
// ends at one), in double quotes with its control bytes spelled out.
std::string ultimaLinha(const std::string& saida);

// Seconds as the failures give them, to a tenth.
std::string segundos(double s);

// The failure of a wait for esperado: why it ended (motivo: the program
// stopped at a prompt, ended, or the time ran out), the prompt it was at (the
// last line of saida) and the tail of saida.
testing::AssertionResult falhaDeEspera(const std::string& esperado, const std::string& motivo,
                                       const std::string& saida);

#endif  // VOLEI_TESTS_APOIO_PARADO_TESTE_H_
