// Runs a program on a pseudo-terminal, typing each answer only once the
// program has printed what comes before it, so that what the screen shows
// (echoed input included) can be checked as a user would see it.
#ifndef VOLEI_TESTS_APOIO_TERMINAL_TESTE_H_
#define VOLEI_TESTS_APOIO_TERMINAL_TESTE_H_

#include <string>
#include <vector>

#include <gtest/gtest.h>

struct PassoTerminal {
  std::string espera;    // printed by the program (after the previous step) before...
  std::string escreve;   // ...this is typed
  bool sem_eco = false;  // also wait until the terminal's echo is off
};

struct ResultadoTerminal {
  std::string ecra;  // everything the terminal showed, "\r\n" line ends
  // Every step's text appeared in time, and the program then ended without
  // waiting for more input; otherwise the failure names the step's text and
  // the prompt the program was at (parado_teste.h).
  testing::AssertionResult passos_cumpridos = testing::AssertionSuccess();
  int estado = -1;         // exit status, when it exited
  int sinal = 0;           // the signal that ended it, when one did
  bool eco_no_fim = true;  // the terminal echoed again once the program had ended
};

// Runs binario (with argumentos) in pasta on a new terminal, as the leader of
// a session whose controlling terminal it is, and goes through passos; then
// waits for the program to end (killing it after segundos in all, or as soon
// as it waits for input no step gives).
ResultadoTerminal correNoTerminal(const std::string& binario, const std::string& pasta,
                                  const std::vector<PassoTerminal>& passos, double segundos = 30,
                                  const std::vector<std::string>& argumentos = {});

#endif  // VOLEI_TESTS_APOIO_TERMINAL_TESTE_H_
