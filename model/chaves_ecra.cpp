// The playoff and playout bracket screens: one layout, two sets of texts.
#include <iostream>
#include <string>
#include <vector>

#include "model/volei.h"
#include "ui/consola.h"
#include "ui/formato.h"

namespace {

// A round's title and the width its date shares with the blanks after it, so
// that every title line ends in the same column.
struct TituloRonda {
  const char* texto;
  int largura;
};

// What sets the two brackets apart.
struct Chave {
  const char* banner;
  std::vector<TituloRonda> titulos;   // one per round, in round order
  const char* fecho_jogos;            // ends the rule under a round's games
  const char* desfecho;               // opens the line naming the outcome
  Equipa (Jogo::*escolhida)() const;  // the final's team that line names
};

std::string tituloRonda(const TituloRonda& titulo, const std::string& data) {
  const std::string regua = " " + repete('-', 30);
  return regua + titulo.texto + " - " + data +
         brancos(titulo.largura - static_cast<int>(data.size())) + "|\n" + regua + "\n\n";
}

// One game's row of a bracket screen.
std::string linhaChave(const Jogo& jogo) {
  const std::string casa = jogo.nomeLado(0);
  const std::string fora = jogo.nomeLado(1);
  return "| " + direita(casa, 16) + " " + std::to_string(jogo.getSetsCasa()) + " - " +
         std::to_string(jogo.getSetsFora()) + " " + fora +
         repete(' ', 15 - static_cast<int>(fora.size())) + " |\n";
}

std::string caixaRonda(const Jornada& ronda, const TituloRonda& titulo, const Chave& chave) {
  std::string texto = tituloRonda(titulo, ronda.getData());
  texto += "." + repete('-', 40) + ".\n";
  for (const Jogo& jogo : ronda.jogosRef()) texto += linhaChave(jogo);
  return texto + " " + repete('-', 40) + chave.fecho_jogos;
}

// The outcome line, once the last round exists and its game has a result.
std::string desfecho(const std::vector<Jornada>& rondas, const Chave& chave) {
  if (rondas.size() < chave.titulos.size()) return "";
  const std::vector<Jogo>& jogos = rondas[chave.titulos.size() - 1].jogosRef();
  if (jogos.empty() || jogos[0].verificaFaltaJogo()) return "";
  return chave.desfecho + (jogos[0].*chave.escolhida)().getNome();
}

std::string textoChave(const std::vector<Jornada>& rondas, const Chave& chave) {
  std::string texto;
  for (size_t i = 0; i < rondas.size() && i < chave.titulos.size(); ++i) {
    texto += caixaRonda(rondas[i], chave.titulos[i], chave);
  }
  return texto + desfecho(rondas, chave);
}

void imprimeChave(const std::vector<Jornada>& rondas, const Chave& chave) {
  espacos();
  leTextos(chave.banner);
  std::cout << textoChave(rondas, chave) << "\n\n\n";
  pausa();
}

const Chave kPlayoff{"TABELA_PLAYOFF",
                     {{"\n| Quartos-de-final", 10}, {"\n| Meias-finais", 14}, {"\n| Final", 21}},
                     "\n\n",
                     "Campeao: ",
                     &Jogo::returnVencedor};

const Chave kPlayout{"TABELA_PLAYOUT",
                     {{"\n| Meias-finais", 14}, {"\n| Final", 21}},
                     " \n\n",
                     "Equipa despromovida: ",
                     &Jogo::returnPerdedor};

}  // namespace

void Campeonato::imprimeTabelaPlayoff() {
  imprimeChave(std::vector<Jornada>(playoff.begin(), playoff.end()), kPlayoff);
}

void Campeonato::imprimeTabelaPlayout() {
  imprimeChave(std::vector<Jornada>(playout.begin(), playout.end()), kPlayout);
}
