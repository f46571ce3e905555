// volei-publica --vigia run in a season's folder for the tests: its lines of
// standard output read one at a time, its end by a signal, and a save made
// through the one writer as the program makes one.
#ifndef VOLEI_TESTS_APOIO_VIGIA_TESTE_H_
#define VOLEI_TESTS_APOIO_VIGIA_TESTE_H_

#include <functional>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"

// The time at the head of each line, as a regular expression.
inline constexpr const char* kHora = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)";
// The whole line of a rebuild that failed.
inline constexpr const char* kLinhaFalhada =
    R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d Falhou em \d+ ms; a saida anterior fica como estava)";

// Time bounds for a watch: it runs until it is ended.
OpcoesExecucao opcoesVigia();

// The build's duration a rebuild's line ends with; -1 when it has none.
double msDaLinha(const std::string& linha);

// Waits until pronto() holds: checked at once, then after each change of
// pasta's entries (inotify: one made, renamed in or out, or a file written
// there, as an output's folder or file is put in place); false when it did not
// within segundos.
bool esperaNaPasta(const PastaTrabalho& pasta, const std::function<bool()>& pronto,
                   double segundos);

// A save of jornadas.txt in pasta through the writer's batch, as "4 - Gravar"
// makes it (its temporary, record and rename).
void gravaJornadas(const PastaTrabalho& pasta, const std::string& conteudo);

class Vigia {
 public:
  // Starts binario (volei-publica) in pasta with argumentos.
  Vigia(const std::string& binario, const PastaTrabalho& pasta,
        const std::vector<std::string>& argumentos);

  // The next line of standard output, without its end; "" when none came
  // within segundos.
  std::string proximaLinha(double segundos);
  // Waits for the next line and tells whether it is a successful build's.
  bool linhaDeGeracao(double segundos = kComSanitizadores ? 120 : 30);
  // Ends it with SIGTERM, checks that it ended with status 0, and returns how
  // it went.
  ResultadoExecucao terminaBem();
  // What it has printed on standard output so far.
  const std::string& saida() const { return processo_.saida(); }
  Processo& processo() { return processo_; }

 private:
  Processo processo_;
  size_t lido_ = 0;
};

#endif  // VOLEI_TESTS_APOIO_VIGIA_TESTE_H_
