// The team sheet: squad box and staff box, each line 72 characters wide
// (longer only where a name or role overflows its field).
#include <iostream>
#include <string>

#include "model/volei.h"
#include "ui/consola.h"
#include "ui/formato.h"

namespace {

// The frame is 70 dashes plus two bars. A row's fields and separators must add up to the same 72.
std::string regua() { return "|" + repete('-', 70) + "|"; }

// The widths give 2 + 2 + 3 + 34 + 2 + 22 + 2 + 3 + 2 = 72. The last column sums the points per
// matchday and does not use the stored pontos field.
std::string linhaJogador(const Jogador& j) {
  return "| " + direita(j.getNumero(), 2) + " | " + preenche(j.getNome(), 34) + "| " +
         preenche(j.getPosicao(), 22) + "| " + direita(j.somaPontos(), 3) + " |";
}

std::string linhaStaff(const Staff& s) {
  return "| " + preenche(s.getNome(), 33) + "| " + preenche(s.getFuncao(), 34) + "|";
}

}  // namespace

void Equipa::Imprime() const {
  espacos();
  std::cout << "Nome: " << nome << "\nLocal: " << estadio << "\n\n\n";

  std::cout << "." << repete('-', 70) << ".\n"
            << "|" << repete(' ', 31) << "Plantel" << repete(' ', 32) << "|\n"
            << regua() << "\n"
            << "| N. | Nome" << repete(' ', 30) << "| Posicao" << repete(' ', 15) << "| Pts |\n"
            << regua() << "\n";
  for (const Jogador& j : jogadoresRef()) std::cout << linhaJogador(j) << "\n";
  std::cout << regua() << "\n"
            << "|" << repete('#', 70) << "|\n";

  // The heading puts its middle bar after 1 + 34 characters and linhaStaff after 2 + 33, so a
  // change to one width needs the same change in the other.
  std::cout << regua() << "\n"
            << "|" << repete(' ', 32) << "Staff" << repete(' ', 33) << "|\n"
            << regua() << "\n"
            << "|" << repete(' ', 15) << "Nome" << repete(' ', 15) << "|" << repete(' ', 15)
            << "Funcao" << repete(' ', 14) << "|\n"
            << regua() << "\n";
  for (const Staff& s : staffRef()) std::cout << linhaStaff(s) << "\n";
  std::cout << " " << repete('-', 70) << " \n\n";
}
