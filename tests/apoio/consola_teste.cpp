/*
 * Runs console code inside the test process by swapping the stream buffers of std::cin and
 * std::cout, which affects the whole process until corre puts them back.
 */
#include "apoio/consola_teste.h"

#include <iostream>
#include <sstream>

#include "ui/consola.h"

Sessao corre(const std::string& entrada, const std::function<void()>& codigo) {
  std::istringstream in(entrada);
  std::ostringstream out;
  std::streambuf* cin_antes = std::cin.rdbuf(in.rdbuf());
  std::streambuf* cout_antes = std::cout.rdbuf(out.rdbuf());
  std::cin.clear();
  Sessao sessao;
  try {
    codigo();
  } catch (const FimDeEntrada&) {
    sessao.fim_entrada = true;
  } catch (...) {
    // Other exceptions go on to the caller, but the buffers are restored first: the string streams
    // die with this call and the global streams would point into them.
    std::cin.rdbuf(cin_antes);
    std::cout.rdbuf(cout_antes);
    std::cin.clear();
    throw;
  }
  std::cin.rdbuf(cin_antes);
  std::cout.rdbuf(cout_antes);
  std::cin.clear();
  sessao.saida = out.str();
  return sessao;
}

std::string saidaDe(const std::string& entrada, const std::function<void()>& codigo) {
  return corre(entrada, codigo).saida;
}

int conta(const std::string& texto, const std::string& parte) {
  if (parte.empty()) return 0;
  int n = 0;
  // Occurrences do not overlap: "aaa" holds "aa" once.
  for (auto pos = texto.find(parte); pos != std::string::npos;
       pos = texto.find(parte, pos + parte.size()))
    ++n;
  return n;
}
