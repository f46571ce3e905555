// The home-and-away results grid: row i is team i at home, column j team j away.
#include <iostream>
#include <string>
#include <vector>

#include "model/volei.h"
#include "ui/consola.h"
#include "ui/formato.h"

namespace {

// The grid's dividers keep this width whatever the number of teams; with
// twelve teams they match the rows exactly.
const std::string kDivisoria = " " + repete('-', 75) + "\n";

std::string cabecalhoResultados(size_t equipas) {
  std::string texto = "|###";
  for (size_t i = 1; i <= equipas; ++i) texto += "| " + direita(static_cast<int>(i), 2) + "  ";
  return texto + "|\n";
}

std::string celula(const Jogo& jogo) {
  return std::to_string(jogo.getSetsCasa()) + "-" + std::to_string(jogo.getSetsFora());
}

std::string legenda(const std::vector<Equipa>& equipas) {
  std::string texto;
  for (size_t i = 0; i < equipas.size(); ++i) {
    texto += direita(static_cast<int>(i + 1), 2) + " - " + equipas[i].getNome() + "\n";
  }
  return texto;
}

}  // namespace

void Campeonato::TabelaResultados() {
  espacos();
  leTextos("TABELA_RESULTADOS");
  std::string texto = "\n\n" + kDivisoria + cabecalhoResultados(equipas.size()) + kDivisoria;
  for (size_t i = 0; i < equipas.size(); ++i) {
    texto += "|" + direita(static_cast<int>(i + 1), 2);
    for (size_t j = 0; j < equipas.size(); ++j) {
      // findJogo gives an unplayed 0-0 game for a pairing without a game.
      texto += " | " + (i == j ? std::string("###") : celula(findJogo({equipas[i], equipas[j]})));
    }
    texto += " |\n" + kDivisoria;
  }
  std::cout << texto << legenda(equipas) << "\n\n";
  pausa();
}
