// The league standings: the recount of every team's counters from the regular
// matchdays, the table order, the league table screen, and the players' points
// brought back from the games.
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "model/aritmetica.h"
#include "model/volei.h"
#include "ui/consola.h"
#include "ui/formato.h"

namespace {

// One row of the league table, for the team at place `lugar`.
std::string linhaClassificacao(int lugar, const Equipa& e) {
  const std::string nome = e.getNome();
  std::string linha = "|" + direita(lugar, 2) + ".| " + nome;
  linha += direita("|", 20 - static_cast<int>(nome.size()));
  for (int valor : {e.getJogos(), e.getVitorias(), e.getDerrotas(), e.getSGanh(), e.getSLost()})
    linha += direita(valor, 3) + " |";
  linha += direita(e.getdif_sets(), 4) + " |";
  linha += direita(e.getPontos(), 4) + " |   ";
  linha += lugar <= kLugaresPlayoff ? "[Playoff]" : "[Playout]";
  return linha + "\n";
}

}  // namespace

// Every counter starts again from zero and is rebuilt from the matchdays, so nothing is added to
// what the team held before and a second run over the same games gives the same standings.
void Campeonato::actualizaEquipas() {
  for (Equipa& equipa : equipas) {
    int sg = 0, ss = 0, v = 0, d = 0, pontos = 0;
    long long marcados = 0, sofridos = 0;
    for (const Jornada& jornada : jornadas) {
      const std::optional<JogoQueConta> c = jornada.jogoDaEquipa(equipa.getNome());
      // A matchday that returns no counting game for this team leaves all its counters as they
      // were.
      if (!c) continue;
      sg = somaLimitada(sg, c->sets_ganhos);
      ss = somaLimitada(ss, c->sets_perdidos);
      v += c->vitoria;
      d += c->derrota;
      pontos = somaLimitada(pontos, pontosDoJogo(regras, *c));
      marcados += c->pontos_marcados;
      sofridos += c->pontos_sofridos;
    }
    // Adjustments come on top of the points won in games; several for the same team add up.
    for (const Ajuste& ajuste : ajustes)
      if (ajuste.equipa == equipa.getNome()) pontos = somaLimitada(pontos, ajuste.pontos);
    equipa.setSGanh(sg);
    equipa.setSLost(ss);
    equipa.setVitorias(v);
    equipa.setDerrotas(d);
    equipa.setdif_sets(subtraiLimitada(sg, ss));
    // Games played is the sum of wins and defeats, so a team with 3 wins and 2 defeats shows 5.
    equipa.setJogos(v + d);
    equipa.setPontos(pontos);
    equipa.setPtsMarcados(marcados);
    equipa.setPtsSofridos(sofridos);
  }
}

void Campeonato::classificacao() {
  espacos();
  leTextos("CLASSIFICACAO");
  // A row's place is its index in equipas plus one, so the sort has to come before the rows are
  // built.
  ordenaEquipas();
  std::string ecra =
      ".-------------------------------------------------------------.\n"
      "|Pos|  Equipa            | J  | V  | D  | SG | SP | Dif | Pts |\n"
      "|---|--------------------|----|----|----|----|----|-----|-----|\n";
  for (std::size_t i = 0; i < equipas.size(); ++i)
    ecra += linhaClassificacao(static_cast<int>(i) + 1, equipas[i]);
  ecra += " " + repete('-', 61) + " \n\n\n\n";
  std::cout << ecra;
  pausa();
}

// Each squad is taken out as a copy, handed to every matchday in turn, and stored back once, after
// the last of them.
void Campeonato::actualizaJogadores() {
  for (Equipa& equipa : equipas) {
    std::vector<Jogador> plantel = equipa.getJogadores();
    for (const Jornada& jornada : jornadas)
      jornada.actualizaJogadoresJornadas(equipa.getNome(), plantel);
    equipa.setJogadores(std::move(plantel));
  }
}

int Campeonato::somaTodosPontosJornada(std::string nome) const {
  long long total = 0;
  for (const Jornada& jornada : jornadas) total += jornada.somaTodosPontosJogos(nome);
  // The sum runs in long long and is brought to int only here, so adding the matchdays cannot
  // overflow on the way.
  return limitadoAInt(total);
}

void Campeonato::adicionaPlayoff(Playoff p) { playoff.push_back(std::move(p)); }

void Campeonato::adicionaPlayout(std::vector<Playout> pl) {
  for (Playout& p : pl) playout.push_back(std::move(p));
}
