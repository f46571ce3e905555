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

void restauraEco() {
  if (eco_desligado) {
    tcsetattr(STDIN_FILENO, TCSANOW, &modo_original);
    eco_desligado = 0;
  }
}

extern "C" void aoInterromper(int sinal) {
  restauraEco();
  std::signal(sinal, SIG_DFL);
  std::raise(sinal);
}

}  // namespace

SemEco::SemEco() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &modo_original) != 0) return;
  termios sem_eco = modo_original;
  sem_eco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  for (int sinal : kSinaisDeFim) std::signal(sinal, aoInterromper);
  if (tcsetattr(STDIN_FILENO, TCSANOW, &sem_eco) == 0) eco_desligado = 1;
}

SemEco::~SemEco() {
  const bool estava_desligado = eco_desligado;
  restauraEco();
  for (int sinal : kSinaisDeFim) std::signal(sinal, SIG_DFL);
  if (estava_desligado) std::cout << '\n';  // the Enter typed was not echoed
}
