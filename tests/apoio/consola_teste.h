// Runs a piece of console code with std::cin fed from a string and std::cout
// captured, and a working directory of its own for tests that touch files.
#ifndef VOLEI_TESTS_APOIO_CONSOLA_TESTE_H_
#define VOLEI_TESTS_APOIO_CONSOLA_TESTE_H_

#include <functional>
#include <string>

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

// A fresh temporary directory made the working directory for the object's
// lifetime; the previous one is restored and the directory removed after.
class PastaTemporaria {
 public:
  PastaTemporaria();
  ~PastaTemporaria();
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  const std::string& caminho() const { return caminho_; }
  // Writes a file in the directory (directly, not through the program's writer).
  void escreve(const std::string& nome, const std::string& conteudo) const;
  // The content of a file in the directory; "" when it does not exist.
  std::string le(const std::string& nome) const;
  bool existe(const std::string& nome) const;

 private:
  std::string caminho_;
  std::string anterior_;
};

#endif  // VOLEI_TESTS_APOIO_CONSOLA_TESTE_H_
