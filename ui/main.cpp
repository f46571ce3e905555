#include <cstdlib>
#include <ctime>
#include <iostream>

#include "ui/consola.h"

// Until the menus arrive the program shows its start-up banner and ends.
int main() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  try {
    leTextos("BOLA");
    std::cout << "\n\n\nPrima 'enter' para continuar...";
    leCaracter();
    espacos();
  } catch (const FimDeEntrada&) {
  }
  return 0;
}
