/*
 * Keeps one player's data and works out his points for one matchday or for all of them. Both
 * results come from pts_jogo; pontos is a separate stored value that neither of them reads.
 */
#include <utility>

#include "model/aritmetica.h"
#include "model/volei.h"

// pontos starts at 0 even when pts_jogo already has points.
Jogador::Jogador(int numero, std::string nome, std::string posicao, std::vector<int> pts_jogo)
    : numero(numero),
      pontos(0),
      nome(std::move(nome)),
      posicao(std::move(posicao)),
      pts_jogo(std::move(pts_jogo)) {}

int Jogador::getNumero() const { return numero; }
int Jogador::getPontos() const { return pontos; }
std::string Jogador::getNome() const { return nome; }
std::string Jogador::getPosicao() const { return posicao; }
std::vector<int> Jogador::getPtsJogo() const { return pts_jogo; }
void Jogador::setNumero(int valor) { numero = valor; }
void Jogador::setPontos(int valor) { pontos = valor; }
void Jogador::setNome(std::string valor) { nome = std::move(valor); }
void Jogador::setPosicao(std::string valor) { posicao = std::move(valor); }
void Jogador::setPtsJogo(std::vector<int> valor) { pts_jogo = std::move(valor); }

// Matchdays count from 1, so matchday 1 reads index 0. Matchday 0 or one past the end of the list
// gives 0.
int Jogador::pontosNaJornada(int jornada) const {
  if (jornada < 1 || jornada > static_cast<int>(pts_jogo.size())) return 0;
  return pts_jogo[static_cast<std::size_t>(jornada - 1)];
}

int Jogador::somaPontos() const {
  // Summed in a wider type so that a damaged file's huge values cannot overflow.
  return limitadoAInt(somaDe(pts_jogo));
}
