// Pieces shared by the championship menus: the numbered prompt for a count,
// the numbered option lists, and the team list from which both the visitor and
// the administrator choose a team. The option prompt is the input layer's.
#ifndef VOLEI_UI_MENUS_COMUM_H_
#define VOLEI_UI_MENUS_COMUM_H_

#include <iostream>
#include <string>
#include <vector>

#include "model/volei.h"
#include "ui/consola.h"

// A matchday or count from 0 to maximo: "Numero invalido!" when it is out of
// range.
inline int pedeQuantidade(const std::string& pergunta, int maximo) {
  return leNumero<NumeroInvalido>(pergunta, 0, maximo, "Numero invalido!");
}

// One entry of a menu whose options each run one member of C.
template <typename C>
struct OpcaoMenu {
  const char* texto;
  void (C::*accao)();
};

// The options numbered from 1, each line as antes + "k - texto" + depois, so a
// menu's text and its range come from the same table.
template <typename C>
std::string numeraOpcoes(const std::vector<OpcaoMenu<C>>& opcoes, const char* antes,
                         const char* depois) {
  std::string texto;
  for (std::size_t i = 0; i < opcoes.size(); ++i)
    texto += antes + std::to_string(i + 1) + " - " + opcoes[i].texto + depois;
  return texto;
}

// "k - nome\n" for every team, numbered from 1 in list order.
std::string listaEquipas(const std::vector<Equipa>& equipas);

// Clears the screen, shows the EQUIPAS banner and the team list and asks which
// team; returns 0 for "go back" or the team's number from 1.
int escolheEquipa(const std::vector<Equipa>& equipas);

#endif  // VOLEI_UI_MENUS_COMUM_H_
