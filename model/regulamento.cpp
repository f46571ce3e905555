// The regulation at work: the points of a game and the league table's order by
// the regulation's criteria, the head-to-head one as a table of the games among
// the teams it separates.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/volei.h"

PontosResultado Regulamento::pontosDoResultado(int sets_vencido) const {
  return pontos[static_cast<std::size_t>(std::clamp(sets_vencido, 0, 2))];
}

int Regulamento::pontosFalta() const { return pontos_falta.value_or(pontos[0].vencido); }

int pontosDoJogo(const Regulamento& regulamento, const JogoQueConta& c) {
  if (c.vitoria) return regulamento.pontosDoResultado(c.sets_perdidos).vencedor;
  if (!c.derrota) return 0;
  if (c.faltou) return regulamento.pontosFalta();
  return regulamento.pontosDoResultado(c.sets_ganhos).vencido;
}

namespace {

// What the criteria compare of one team, in one table: the league table's
// counters or those of the games among some teams only.
struct Contas {
  long long pontos = 0;
  long long vitorias = 0;
  long long dif_sets = 0;
  long long sets_ganhos = 0;
  long long sets_perdidos = 0;
  long long pts_marcados = 0;
  long long pts_sofridos = 0;
};

Contas contasDe(const Equipa& e) {
  return {e.getPontos(), e.getVitorias(),    e.getdif_sets(),   e.getSGanh(),
          e.getSLost(),  e.getPtsMarcados(), e.getPtsSofridos()};
}

// Wide enough for the product of two counters (set points add up in a long
// long).
__extension__ typedef __int128 Largo;

int sinal(long long a, long long b) { return a > b ? 1 : (a < b ? -1 : 0); }

// a/b against c/d, exactly; a quotient with nothing below it is above every
// finite one, and two such are equal.
int comparaQuocientes(long long a, long long b, long long c, long long d) {
  const bool infinito_ab = b <= 0, infinito_cd = d <= 0;
  if (infinito_ab || infinito_cd) return sinal(infinito_ab, infinito_cd);
  const Largo ad = static_cast<Largo>(a) * d, cb = static_cast<Largo>(c) * b;
  return sinal(ad > cb, ad < cb);
}

// Positive when x ranks ahead of y on criterio, negative when behind, 0 when
// level (always for the head-to-head, which is no counter).
int comparaCriterio(Criterio criterio, const Contas& x, const Contas& y) {
  switch (criterio) {
    case Criterio::kPontos:
      return sinal(x.pontos, y.pontos);
    case Criterio::kVitorias:
      return sinal(x.vitorias, y.vitorias);
    case Criterio::kDiferencaSets:
      return sinal(x.dif_sets, y.dif_sets);
    case Criterio::kQuocienteSets:
      return comparaQuocientes(x.sets_ganhos, x.sets_perdidos, y.sets_ganhos, y.sets_perdidos);
    case Criterio::kDiferencaPontos:
      return sinal(x.pts_marcados - x.pts_sofridos, y.pts_marcados - y.pts_sofridos);
    case Criterio::kQuocientePontos:
      return comparaQuocientes(x.pts_marcados, x.pts_sofridos, y.pts_marcados, y.pts_sofridos);
    case Criterio::kConfrontoDireto:
      return 0;
  }
  return 0;
}

using Criterios = std::vector<Criterio>;
const Criterios kSoPontos{Criterio::kPontos};

int comparaTodos(const Criterios& criterios, const Contas& x, const Contas& y) {
  for (Criterio c : criterios)
    if (const int r = comparaCriterio(c, x, y); r != 0) return r;
  return 0;
}

// The counters of the teams of grupo (indices into equipas) in the games among
// them only, under the same counting rule and points as the league table.
std::vector<Contas> contasEntre(const std::vector<Equipa>& equipas,
                                const std::vector<std::size_t>& grupo,
                                const std::vector<Jornada>& jornadas,
                                const Regulamento& regulamento) {
  std::set<std::string> nomes;
  for (std::size_t i : grupo) nomes.insert(equipas[i].getNome());
  std::vector<Contas> contas(grupo.size());
  for (std::size_t k = 0; k < grupo.size(); ++k) {
    Contas& t = contas[k];
    for (const Jornada& jornada : jornadas) {
      const std::optional<JogoQueConta> c = jornada.jogoDaEquipa(equipas[grupo[k]].getNome());
      if (!c || nomes.count(c->adversario) == 0) continue;
      t.pontos += pontosDoJogo(regulamento, *c);
      t.vitorias += c->vitoria;
      t.sets_ganhos += c->sets_ganhos;
      t.sets_perdidos += c->sets_perdidos;
      t.pts_marcados += c->pontos_marcados;
      t.pts_sofridos += c->pontos_sofridos;
    }
    t.dif_sets = t.sets_ganhos - t.sets_perdidos;
  }
  return contas;
}

}  // namespace

// The criteria before the head-to-head order the whole table; each run of
// teams level on all of them is then ordered by its own games' table under
// those criteria (points alone when there are none), and what is still level
// there by the criteria after it.
void Campeonato::ordenaEquipas() {
  const Criterios& todos = regras.criterios;
  const auto h2h = std::find(todos.begin(), todos.end(), Criterio::kConfrontoDireto);
  const Criterios antes(todos.begin(), h2h);
  const Criterios depois(h2h == todos.end() ? h2h : h2h + 1, todos.end());

  std::vector<Contas> contas;
  for (const Equipa& e : equipas) contas.push_back(contasDe(e));
  std::vector<std::size_t> ordem(equipas.size());
  for (std::size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
  std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t x, std::size_t y) {
    return comparaTodos(antes, contas[x], contas[y]) > 0;
  });

  if (h2h != todos.end()) {
    for (std::size_t inicio = 0; inicio < ordem.size();) {
      std::size_t fim = inicio + 1;
      while (fim < ordem.size() &&
             comparaTodos(antes, contas[ordem[inicio]], contas[ordem[fim]]) == 0)
        ++fim;
      if (fim - inicio > 1) {
        const std::vector<std::size_t> grupo(ordem.begin() + static_cast<std::ptrdiff_t>(inicio),
                                             ordem.begin() + static_cast<std::ptrdiff_t>(fim));
        const std::vector<Contas> entre = contasEntre(equipas, grupo, jornadas, regras);
        const Criterios& mini = antes.empty() ? kSoPontos : antes;
        std::vector<std::size_t> posicoes(grupo.size());
        for (std::size_t k = 0; k < posicoes.size(); ++k) posicoes[k] = k;
        std::stable_sort(posicoes.begin(), posicoes.end(), [&](std::size_t x, std::size_t y) {
          if (const int r = comparaTodos(mini, entre[x], entre[y]); r != 0) return r > 0;
          return comparaTodos(depois, contas[grupo[x]], contas[grupo[y]]) > 0;
        });
        for (std::size_t k = 0; k < posicoes.size(); ++k) ordem[inicio + k] = grupo[posicoes[k]];
      }
      inicio = fim;
    }
  }

  std::vector<Equipa> ordenadas;
  ordenadas.reserve(equipas.size());
  for (std::size_t i : ordem) ordenadas.push_back(std::move(equipas[i]));
  equipas = std::move(ordenadas);
}
