/*
 * Holds one season's state and hands it in and out whole: most getters return copies, so a change
 * to a result reaches the season only through the matching setter, which replaces the old value
 * unchecked. The league's description is kept as separate members, joined and split again by
 * getLiga and setLiga. The yes-or-no questions are worked out from the current members on each
 * call, so no cached answer needs refreshing.
 */
#include <utility>

#include "model/volei.h"

Campeonato::Campeonato() = default;

Campeonato::Campeonato(std::string epoca, std::vector<Equipa> equipas,
                       std::vector<Jornada> jornadas)
    : epoca(std::move(epoca)), equipas(std::move(equipas)), jornadas(std::move(jornadas)) {}

std::string Campeonato::getEpoca() const { return epoca; }
Liga Campeonato::getLiga() const { return {nome_liga, epoca, regras, fuso, identidade_}; }
// A reference into the season, unlike getLiga's copy: a later setLiga changes what it shows, and
// it must not outlive the season.
const Regulamento& Campeonato::regulamento() const { return regras; }
const IdentidadeLiga& Campeonato::identidade() const { return identidade_; }
void Campeonato::setLiga(Liga liga) {
  nome_liga = std::move(liga.nome);
  epoca = std::move(liga.epoca);
  regras = std::move(liga.regulamento);
  fuso = std::move(liga.fuso);
  identidade_ = std::move(liga.identidade);
}
std::vector<Ajuste> Campeonato::getAjustes() const { return ajustes; }
void Campeonato::setAjustes(std::vector<Ajuste> valor) { ajustes = std::move(valor); }
// Looks at the matchdays alone; playoff and playout games do not count.
bool Campeonato::temFaltas() const {
  for (const Jornada& jornada : jornadas)
    for (const Jogo& jogo : jornada.jogosRef())
      if (jogo.getAusencia() != Ausencia::kNenhuma) return true;
  return false;
}
bool Campeonato::ofereceHorario() const {
  if (ligaPropria()) return true;
  // Generic because the three lists hold different round types, each read here as a Jornada.
  const auto tem = [](const auto& rondas) {
    for (const Jornada& ronda : rondas)
      for (const Jogo& jogo : ronda.jogosRef())
        if (!jogo.getData().empty() || !jogo.getHora().empty()) return true;
    return false;
  };
  return tem(jornadas) || tem(playoff) || tem(playout);
}
bool Campeonato::ligaPropria() const {
  // Works on a copy whose time zone and identity are overwritten with fixed values, so a league
  // differing only in those two does not count as its own.
  Liga propria = getLiga();
  propria.fuso = kFusoPadrao;
  propria.identidade = {};
  return !(propria == Liga()) || temFaltas() || !ajustes.empty();
}
std::vector<Equipa> Campeonato::getEquipas() const { return equipas; }
std::vector<Jornada> Campeonato::getJornadas() const { return jornadas; }
std::vector<Playoff> Campeonato::getPlayoff() const { return playoff; }
std::vector<Playout> Campeonato::getPlayout() const { return playout; }
Equipa Campeonato::getCampeao() const { return Campeao; }
Equipa Campeonato::getDespromovido() const { return Despromovido; }
void Campeonato::setEpoca(std::string valor) { epoca = std::move(valor); }
// Rounds already stored stay as they are.
void Campeonato::setEquipas(std::vector<Equipa> valor) { equipas = std::move(valor); }
void Campeonato::setJornadas(std::vector<Jornada> valor) { jornadas = std::move(valor); }
void Campeonato::setPlayoff(std::vector<Playoff> valor) { playoff = std::move(valor); }
void Campeonato::setPlayout(std::vector<Playout> valor) { playout = std::move(valor); }
void Campeonato::setCampeao(Equipa valor) { Campeao = std::move(valor); }
void Campeonato::setDespromovido(Equipa valor) { Despromovido = std::move(valor); }
