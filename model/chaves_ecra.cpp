// The playoff and playout bracket screens: one layout, two sets of texts.
#include <iostream>
#include <string>
#include <vector>

#include "model/volei.h"
#include "ui/consola.h"
#include "ui/formato.h"

namespace {

// What sets the two screens apart, beside the bracket itself.
struct EcraChave {
  const DescricaoChave& chave;
  const char* banner;
  const char* fecho_jogos;  // ends the rule under a round's games
  const char* desfecho;     // opens the line naming the outcome
};

// Every round's title line ends in the same column: the round's name and its
// date share this width with the blanks after them.
constexpr int kLarguraTitulo = 26;

std::string tituloRonda(const RondaChave& ronda, const std::string& data) {
  const std::string regua = " " + repete('-', 30);
  const int largura = kLarguraTitulo - static_cast<int>(std::string(ronda.nome).size());
  return regua + "\n| " + ronda.nome + " - " + data +
         brancos(largura - static_cast<int>(data.size())) + "|\n" + regua + "\n\n";
}

// One game's row of a bracket screen.
std::string linhaChave(const Jogo& jogo) {
  const std::string casa = jogo.nomeLado(0);
  const std::string fora = jogo.nomeLado(1);
  return "| " + direita(casa, 16) + " " + std::to_string(jogo.getSetsCasa()) + " - " +
         std::to_string(jogo.getSetsFora()) + " " + fora +
         repete(' ', 15 - static_cast<int>(fora.size())) + " |\n";
}

std::string caixaRonda(const Jornada& ronda, const RondaChave& descrita, const EcraChave& ecra) {
  std::string texto = tituloRonda(descrita, ronda.getData());
  texto += "." + repete('-', 40) + ".\n";
  for (const Jogo& jogo : ronda.jogosRef()) texto += linhaChave(jogo);
  return texto + " " + repete('-', 40) + ecra.fecho_jogos;
}

// The outcome line, once the last round exists and its game has a result.
std::string desfecho(const std::vector<Jornada>& rondas, const EcraChave& ecra) {
  const std::size_t n = ecra.chave.rondas.size();
  if (rondas.size() < n) return "";
  const std::vector<Jogo>& jogos = rondas[n - 1].jogosRef();
  if (jogos.empty() || jogos[0].verificaFaltaJogo()) return "";
  const Equipa equipa =
      ecra.chave.final_decide_vencedor ? jogos[0].returnVencedor() : jogos[0].returnPerdedor();
  return ecra.desfecho + equipa.getNome();
}

std::string textoChave(const std::vector<Jornada>& rondas, const EcraChave& ecra) {
  std::string texto;
  for (size_t i = 0; i < rondas.size() && i < ecra.chave.rondas.size(); ++i) {
    texto += caixaRonda(rondas[i], ecra.chave.rondas[i], ecra);
  }
  return texto + desfecho(rondas, ecra);
}

void imprimeChave(const std::vector<Jornada>& rondas, const EcraChave& ecra) {
  espacos();
  leTextos(ecra.banner);
  std::cout << textoChave(rondas, ecra) << "\n\n\n";
  pausa();
}

const EcraChave kPlayoff{kChavePlayoff, "TABELA_PLAYOFF", "\n\n", "Campeao: "};
const EcraChave kPlayout{kChavePlayout, "TABELA_PLAYOUT", " \n\n", "Equipa despromovida: "};

}  // namespace

void Campeonato::imprimeTabelaPlayoff() {
  imprimeChave(std::vector<Jornada>(playoff.begin(), playoff.end()), kPlayoff);
}

void Campeonato::imprimeTabelaPlayout() {
  imprimeChave(std::vector<Jornada>(playout.begin(), playout.end()), kPlayout);
}
