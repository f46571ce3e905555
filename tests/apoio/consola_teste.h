// Runs a piece of console code with std::cin fed from a string and std::cout
// captured; PastaTemporaria (pasta_teste.h) gives it a working directory of its
// own for tests that touch files.
#ifndef VOLEI_TESTS_APOIO_CONSOLA_TESTE_H_
#define VOLEI_TESTS_APOIO_CONSOLA_TESTE_H_

#include <functional>
#include <string>

#include "apoio/pasta_teste.h"

struct Sessao {
  std::string saida;         // everything printed
  bool fim_entrada = false;  // the code ran out of input (FimDeEntrada)
};

// Runs codigo reading entrada and returns what it printed. A FimDeEntrada
// thrown by the input layer is caught and reported in fim_entrada.
Sessao corre(const std::string& entrada, const std::function<void()>& codigo);

// As corre, returning only the output.
std::string saidaDe(const std::string& entrada, const std::function<void()>& codigo);

// Counts the occurrences of parte in texto.
int conta(const std::string& texto, const std::string& parte);

#endif  // VOLEI_TESTS_APOIO_CONSOLA_TESTE_H_
