// The knockout files: one round each, in the matchday file's format, the round
// line carrying the round's number plus one.
#include "persistence/eliminatorias_ficheiro.h"

#include <climits>
#include <fstream>
#include <iostream>
#include <utility>

#include "model/volei.h"
#include "persistence/escrita.h"
#include "persistence/linhas.h"

namespace {

// Rounds is a vector of Playoff or Playout, the writer's own copy: padding it
// leaves the championship's rounds without placeholder sets.
template <typename Ronda>
bool gravaRondas(const std::string& nome, std::vector<Ronda> rondas, std::ostream& avisos) {
  std::string texto;
  for (Ronda& ronda : rondas) {
    ronda.addZeroZeroJogos();
    const std::vector<Jogo>& jogos = ronda.jogosRef();
    texto += linhas::linhaRonda(static_cast<long long>(ronda.getNumero()) + 1, ronda.getData(),
                                jogos.size());
    for (const Jogo& jogo : jogos) texto += linhas::linhaJogo(jogo);
  }
  if (escreveFicheiro(nome, texto)) return true;
  avisos << "Ficheiro nao encontrado" << std::endl;
  return false;
}

// Appends to destino the rounds read from in, each numbered one less than its
// round line.
template <typename Ronda>
void acrescentaRondas(std::istream& in, const std::vector<Equipa>& equipas,
                      std::vector<Ronda>& destino) {
  std::vector<Ronda> lidas;
  for (linhas::RondaLida& r : linhas::leRondas(in, equipas)) {
    const int numero = r.numero == INT_MIN ? INT_MIN : r.numero - 1;
    lidas.emplace_back(numero, std::move(r.data), std::move(r.jogos));
  }
  for (Ronda& r : lidas) destino.push_back(std::move(r));
}

// A knockout file that cannot be opened adds nothing and says nothing.
template <typename Ronda>
void acrescentaDoFicheiro(const std::string& nome, const std::vector<Equipa>& equipas,
                          std::vector<Ronda>& destino) {
  std::ifstream in(nome, std::ios::binary);
  if (in) acrescentaRondas(in, equipas, destino);
}

}  // namespace

bool Campeonato::gravarPlayoff(std::string nome, std::vector<Playoff> p) {
  return gravaRondas(nome, std::move(p), std::cout);
}

bool Campeonato::gravarPlayout(std::string nome, std::vector<Playout> pl) {
  return gravaRondas(nome, std::move(pl), std::cout);
}

bool gravaRondasDoFicheiro(const std::string& nome, std::vector<Playoff> rondas,
                           std::ostream& avisos) {
  return gravaRondas(nome, std::move(rondas), avisos);
}

bool gravaRondasDoFicheiro(const std::string& nome, std::vector<Playout> rondas,
                           std::ostream& avisos) {
  return gravaRondas(nome, std::move(rondas), avisos);
}

void acrescentaRondasDoFicheiro(const std::string& nome, const std::vector<Equipa>& equipas,
                                std::vector<Playoff>& chave) {
  acrescentaDoFicheiro(nome, equipas, chave);
}

void acrescentaRondasDoFicheiro(const std::string& nome, const std::vector<Equipa>& equipas,
                                std::vector<Playout>& chave) {
  acrescentaDoFicheiro(nome, equipas, chave);
}

void Campeonato::lerPlayoff(std::string nome, std::vector<Equipa> lista) {
  acrescentaDoFicheiro(nome, lista, playoff);
}

void Campeonato::lerPlayoff(std::istream& in, const std::vector<Equipa>& lista) {
  acrescentaRondas(in, lista, playoff);
}

void Campeonato::lerPlayout(std::string nome, std::vector<Equipa> lista) {
  acrescentaDoFicheiro(nome, lista, playout);
}

void Campeonato::lerPlayout(std::istream& in, const std::vector<Equipa>& lista) {
  acrescentaRondas(in, lista, playout);
}
