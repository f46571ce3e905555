/*
 * Numbers the teams from 1 and asks for one of them.
 */
#include "ui/menus_comum.h"

std::string listaEquipas(const std::vector<Equipa>& equipas) {
  std::string texto;
  for (std::size_t i = 0; i < equipas.size(); ++i)
    texto += std::to_string(i + 1) + " - " + equipas[i].getNome() + "\n";
  return texto;
}

int escolheEquipa(const std::vector<Equipa>& equipas) {
  espacos();
  leTextos("EQUIPAS");
  std::cout << listaEquipas(equipas);
  // The list's size bounds the answer, so an empty list accepts only 0.
  return pedeOpcao("\nEquipa a pesquisar(0 - Voltar): ", static_cast<int>(equipas.size()));
}
