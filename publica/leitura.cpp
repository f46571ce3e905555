/*
 * Converts the texts of a season from the outside in. The entry point takes each part from its
 * getter, hands it to the emUtf8 overload for its type and puts the result back through the
 * setter. The overloads take their argument by value and return it, so they work on their own
 * copy, and they build on one another: a round converts its games, a game its teams and players.
 */
#include "publica/leitura.h"

#include <string>
#include <utility>
#include <vector>

#include "publica/texto.h"

namespace {

std::vector<Jogador> emUtf8(std::vector<Jogador> jogadores) {
  for (Jogador& j : jogadores) {
    j.setNome(paraUtf8(j.getNome()));
    j.setPosicao(paraUtf8(j.getPosicao()));
  }
  return jogadores;
}

std::vector<Staff> emUtf8(std::vector<Staff> staff) {
  for (Staff& s : staff) {
    s.setNome(paraUtf8(s.getNome()));
    s.setFuncao(paraUtf8(s.getFuncao()));
  }
  return staff;
}

Equipa emUtf8(Equipa equipa) {
  equipa.setNome(paraUtf8(equipa.getNome()));
  equipa.setEstadio(paraUtf8(equipa.getEstadio()));
  equipa.setJogadores(emUtf8(equipa.getJogadores()));
  equipa.setStaff(emUtf8(equipa.getStaff()));
  return equipa;
}

std::vector<Equipa> emUtf8(std::vector<Equipa> equipas) {
  // The move hands e's contents to the single-team overload and the assignment fills the same
  // element again, so the size and order of the vector stay.
  for (Equipa& e : equipas) e = emUtf8(std::move(e));
  return equipas;
}

std::vector<Jogo> emUtf8(std::vector<Jogo> jogos) {
  for (Jogo& j : jogos) {
    j.setEquipas(emUtf8(j.getEquipas()));
    j.setArbitro(paraUtf8(j.getArbitro()));
    j.setInfo(paraUtf8(j.getInfo()));
    j.setJogadoresCasa(emUtf8(j.getJogadoresCasa()));
    j.setJogadoresFora(emUtf8(j.getJogadoresFora()));
  }
  return jogos;
}

// Matchdays, playoff or playout rounds: changed in place through their
// setters, never built again (a round's constructor draws referees).
template <typename Ronda>
std::vector<Ronda> emUtf8(std::vector<Ronda> rondas) {
  for (Ronda& r : rondas) {
    r.setData(paraUtf8(r.getData()));
    // Reaches the overload for games, not this template again: for an equal match a plain function
    // is preferred to a template.
    r.setJogos(emUtf8(r.getJogos()));
  }
  return rondas;
}

// The teams' names are the keys here, so the entries are stored anew under the converted key. Two
// keys that convert to the same text leave one entry, the one visited last. Because r starts out
// default, a field added to IdentidadeLiga has to be carried over here as well.
IdentidadeLiga emUtf8(IdentidadeLiga identidade) {
  IdentidadeLiga r;
  r.emblema = paraUtf8(identidade.emblema);
  for (auto& [nome, equipa] : identidade.equipas) {
    equipa.curto = paraUtf8(equipa.curto);
    equipa.emblema = paraUtf8(equipa.emblema);
    r.equipas[paraUtf8(nome)] = std::move(equipa);
  }
  return r;
}

}  // namespace

void epocaEmUtf8(Campeonato& campeonato) {
  // Edited as a copy and set back whole, so that the fields not converted here, such as the
  // regulation, come through unchanged.
  Liga liga = campeonato.getLiga();
  liga.nome = paraUtf8(liga.nome);
  liga.epoca = paraUtf8(liga.epoca);
  liga.identidade = emUtf8(std::move(liga.identidade));
  campeonato.setLiga(std::move(liga));
  campeonato.setEquipas(emUtf8(campeonato.getEquipas()));
  campeonato.setJornadas(emUtf8(campeonato.getJornadas()));
  campeonato.setPlayoff(emUtf8(campeonato.getPlayoff()));
  campeonato.setPlayout(emUtf8(campeonato.getPlayout()));
  campeonato.setCampeao(emUtf8(campeonato.getCampeao()));
  campeonato.setDespromovido(emUtf8(campeonato.getDespromovido()));
  std::vector<Ajuste> ajustes = campeonato.getAjustes();
  for (Ajuste& a : ajustes) {
    a.equipa = paraUtf8(a.equipa);
    a.motivo = paraUtf8(a.motivo);
  }
  campeonato.setAjustes(std::move(ajustes));
}

void epocaEmUtf8(EpocaLida& lida) {
  epocaEmUtf8(lida.campeonato);
  // These names are matched against the teams' names, so both need the same conversion.
  for (std::string& nome : lida.ordem_ficheiro) nome = paraUtf8(nome);
}
