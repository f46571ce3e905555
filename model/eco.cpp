#include "model/eco.h"

#include <csignal>
#include <iostream>

#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's mode before echo was turned off, restored by SemEco's end
// and by the handler of the signals that end the program.
termios modo_original;
// Signals from the terminal or the system that end the program while echo is off.
constexpr int kSinaisDeFim[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
volatile sig_atomic_t eco_desligado = 0;
// Whether a SemEco lives: echo is to be off whenever the program runs in the
// terminal's foreground.
volatile sig_atomic_t eco_pedido = 0;

void restauraEco() {
  if (eco_desligado) {
    tcsetattr(STDIN_FILENO, TCSANOW, &modo_original);
    eco_desligado = 0;
  }
}

// Turns echo off, from the terminal's mode as it is now; not from the
// background, where changing the terminal would stop the program again.
void desligaEco() {
  termios modo;
  if (tcgetpgrp(STDIN_FILENO) != getpgrp() || tcgetattr(STDIN_FILENO, &modo) != 0) return;
  modo.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  if (tcsetattr(STDIN_FILENO, TCSANOW, &modo) == 0) eco_desligado = 1;
}

void instala(int sinal, void (*tratador)(int)) {
  struct sigaction accao {};
  accao.sa_handler = tratador;
  sigemptyset(&accao.sa_mask);
  accao.sa_flags = SA_RESTART;  // the read of the hidden line goes on
  sigaction(sinal, &accao, nullptr);
}

extern "C" void aoInterromper(int sinal) {
  restauraEco();
  std::signal(sinal, SIG_DFL);
  std::raise(sinal);
}

// Ctrl-Z: the terminal as it was for the shell, then the stop itself; on the
// continue, echo off again before anything more is read.
extern "C" void aoSuspender(int sinal) {
  restauraEco();
  std::signal(sinal, SIG_DFL);
  sigset_t este;
  sigemptyset(&este);
  sigaddset(&este, sinal);
  sigprocmask(SIG_UNBLOCK, &este, nullptr);
  std::raise(sinal);  // stops here until SIGCONT
  instala(sinal, aoSuspender);
  if (eco_pedido) desligaEco();
}

// A continue after a stop that did not come through aoSuspender (SIGSTOP,
// when the shell may have turned echo on), or one in the foreground after a
// continue in the background.
extern "C" void aoContinuar(int) {
  if (eco_pedido) desligaEco();
}

}  // namespace

SemEco::SemEco() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &modo_original) != 0) return;
  termios sem_eco = modo_original;
  sem_eco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  for (int sinal : kSinaisDeFim) std::signal(sinal, aoInterromper);
  eco_pedido = 1;
  instala(SIGTSTP, aoSuspender);
  instala(SIGCONT, aoContinuar);
  if (tcsetattr(STDIN_FILENO, TCSANOW, &sem_eco) == 0) eco_desligado = 1;
}

SemEco::~SemEco() {
  eco_pedido = 0;
  const bool estava_desligado = eco_desligado;
  restauraEco();
  for (int sinal : kSinaisDeFim) std::signal(sinal, SIG_DFL);
  std::signal(SIGTSTP, SIG_DFL);
  std::signal(SIGCONT, SIG_DFL);
  if (estava_desligado) std::cout << '\n';  // the Enter typed was not echoed
}
