#include <csignal>

#include "model/terminal.h"
#include "ui/sessao.h"

int main() {
  // A file-size limit then makes a write fail, and the save report it, instead
  // of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  entradaDoTerminal();
  saidaParaOTerminal();
  return correVolei();
}
