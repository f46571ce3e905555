// The matchday file, and the two look-ups by name that the loaders and the
// results grid use.
#include <fstream>
#include <iostream>
#include <utility>

#include "model/volei.h"
#include "persistence/escrita.h"
#include "persistence/linhas.h"
#include "persistence/texto_ficheiros.h"

Equipa Campeonato::findEquipa(std::string nome, std::vector<Equipa> lista) const {
  const Equipa* e = equipaDeNome(lista, nome);
  return e != nullptr ? *e : Equipa();
}

Jogo Campeonato::findJogo(std::vector<Equipa> par) const {
  if (par.size() < 2) return Jogo();
  const std::string casa = par[0].getNome();
  const std::string fora = par[1].getNome();
  for (const Jornada& jornada : jornadas) {
    for (const Jogo& jogo : jornada.jogosRef()) {
      const std::vector<Equipa>& equipas_jogo = jogo.equipasRef();
      if (equipas_jogo.size() >= 2 && equipas_jogo[0].getNome() == casa &&
          equipas_jogo[1].getNome() == fora)
        return jogo;
    }
  }
  return Jogo();
}

void Campeonato::carregarJornadas(std::string nome) {
  jornadas.clear();
  std::ifstream in(nome, std::ios::binary);
  if (!in) {
    std::cout << "Ficheiro nao encontrado!" << std::endl;
    return;
  }
  carregarJornadas(in);
}

void Campeonato::carregarJornadas(std::istream& in) {
  jornadas.clear();
  std::vector<Jornada> lidas;
  for (linhas::RondaLida& r : linhas::leRondas(in, equipas))
    lidas.emplace_back(r.numero, std::move(r.data), std::move(r.jogos));
  for (Jornada& j : lidas) jornadas.push_back(std::move(j));
}

// The matchdays are written as they stand, never padded in memory: a game
// line gets its 0|0 placeholder pairs from linhaJogo, and 0-0 pairs left in
// the games would make an unplayed game pass for a played one on the screens.
std::string textoFicheiroJornadas(const std::vector<Jornada>& jornadas) {
  std::string texto;
  for (const Jornada& jornada : jornadas) {
    const std::vector<Jogo>& jogos = jornada.jogosRef();
    texto += linhas::linhaRonda(jornada.getNumero(), jornada.getData(), jogos.size());
    for (const Jogo& jogo : jogos) texto += linhas::linhaJogo(jogo);
  }
  return texto;
}

bool Campeonato::gravarJornadas(std::string nome) const {
  return escreveFicheiro(nome, textoFicheiroJornadas(jornadas));
}
