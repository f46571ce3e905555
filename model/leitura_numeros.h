// Number prompts shared by the roster, score and matchday dialogs.
#ifndef VOLEI_MODEL_LEITURA_NUMEROS_H_
#define VOLEI_MODEL_LEITURA_NUMEROS_H_

#include <climits>
#include <iostream>
#include <string>

#include "ui/consola.h"

// Prints pergunta and reads one word as a number from minimo to maximo. Any
// other word raises Erro, which is answered here with mensagem and a line end,
// and pergunta is asked again.
template <class Erro>
int leNumero(const std::string& pergunta, int minimo, int maximo, const std::string& mensagem) {
  while (true) {
    std::cout << pergunta;
    try {
      const int valor = opcaoValida(lePalavra());
      if (valor < minimo || valor > maximo) throw Erro();
      return valor;
    } catch (const Erro&) {
      std::cout << mensagem << '\n';
    }
  }
}

// A count or a score: any number of digits, no upper bound.
template <class Erro>
int leNaoNegativo(const std::string& pergunta, const std::string& mensagem) {
  return leNumero<Erro>(pergunta, 0, INT_MAX, mensagem);
}

#endif  // VOLEI_MODEL_LEITURA_NUMEROS_H_
