// What each team can still reach: its highest and lowest possible final places,
// the wins that assure it the playoff, and after the regular season its state
// in the brackets. Exact, over every way the remaining games can end.
//
// Method. A remaining game gives both its teams a defeat's points and its
// winner the difference, so a team's final points are a base (every remaining
// game lost) plus one step per win. Team t is at its best when it wins all its
// games, and at its worst, given at least k wins, when it wins exactly k; what
// is left is the largest set S of rivals that can at once all stay at or below
// t's points (best place) or all reach them (worst place). Whether S can is a
// transportation problem (each game gives its one win to one of its teams), and
// by Hall's theorem it can exactly when every subset T of S passes a count: for
// staying below, the games among T fit in the wins T may still take; for
// reaching, the games T can win (of t's, only the ones t loses) cover the wins
// T needs. The sets that pass are closed under taking subsets, so one pass over
// the subsets of the undecided rivals, in order of size, finds the largest;
// rivals that always or never belong are set aside first. The worst place given
// k wins only falls as k grows, so the wins that assure the playoff are found
// by bisection over k.
//
// The remaining games count as the recount counts games: in each matchday only
// the first game naming a team is that team's.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/volei.h"

namespace {

constexpr int kPasso = kPontosVitoria - kPontosDerrota;  // what a win adds over a defeat
static_assert(kPasso > 0);

int divideAbaixo(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int divideAcima(int a, int b) { return -divideAbaixo(-a, b); }

// A game with a result: a set that is not a 0-0 placeholder, or set counts
// (which only a damaged file holds without sets; the recount counts them).
bool temResultado(const Jogo& jogo) {
  if (!jogo.verificaFaltaJogo()) return true;
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  for (std::size_t i = 0; i < casa.size() && i < fora.size(); ++i)
    if (casa[i] != 0 || fora[i] != 0) return true;
  return false;
}

// The remaining regular-season games, seen from the teams of the table.
struct Restantes {
  int total = 0;                        // remaining games of the season
  std::vector<int> base;                // final points with every remaining game lost
  std::vector<int> jogos;               // remaining games that count for each team
  std::vector<std::vector<int>> entre;  // remaining games between two teams, counting for both
};

int indiceDe(const std::vector<Equipa>& tabela, const std::string& nome) {
  for (std::size_t i = 0; i < tabela.size(); ++i)
    if (tabela[i].getNome() == nome) return static_cast<int>(i);
  return -1;
}

Restantes restantesDe(const std::vector<Equipa>& tabela, const std::vector<Jornada>& jornadas) {
  const std::size_t n = tabela.size();
  Restantes r;
  r.jogos.assign(n, 0);
  r.entre.assign(n, std::vector<int>(n, 0));
  for (const Jornada& jornada : jornadas) {
    std::vector<std::string> vistos;  // teams whose game of this matchday came already
    for (const Jogo& jogo : jornada.jogosRef()) {
      const std::vector<Equipa>& lados = jogo.equipasRef();
      if (lados.size() < 2) continue;
      const std::string casa = lados[0].getNome();
      const std::string fora = lados[1].getNome();
      auto novo = [&vistos](const std::string& nome) {
        return std::find(vistos.begin(), vistos.end(), nome) == vistos.end();
      };
      const int a = novo(casa) ? indiceDe(tabela, casa) : -1;
      const int b = fora != casa && novo(fora) ? indiceDe(tabela, fora) : -1;
      vistos.push_back(casa);
      vistos.push_back(fora);
      if (temResultado(jogo)) continue;
      ++r.total;
      if (a >= 0) ++r.jogos[a];
      if (b >= 0) ++r.jogos[b];
      if (a >= 0 && b >= 0) {
        ++r.entre[a][b];
        ++r.entre[b][a];
      }
    }
  }
  for (std::size_t i = 0; i < n; ++i)
    r.base.push_back(calculaPontos(tabela[i].getVitorias(), tabela[i].getDerrotas() + r.jogos[i]));
  return r;
}

// For one team t, the largest sets of rivals that can stay at or below, or
// reach, a number of points.
class Rivais {
 public:
  Rivais(const Restantes& r, int t) : r_(r), t_(t) {
    for (int j = 0; j < static_cast<int>(r.base.size()); ++j)
      if (j != t) rivais_.push_back(j);
  }

  // How many rivals can at once end with at most `alvo` points when t wins
  // every remaining game.
  int abaixoOuIgual(int alvo) const {
    std::vector<int> folga;  // per undecided rival: wins it may still take
    std::vector<int> indecisos;
    int sempre = 0;
    for (int j : rivais_) {
      const int livres = r_.jogos[j] - r_.entre[t_][j];  // its games not against t
      const int cabe = divideAbaixo(alvo - r_.base[j], kPasso);
      if (cabe < 0) continue;  // already above
      if (cabe >= livres) {
        ++sempre;  // stays below whatever it wins
        continue;
      }
      indecisos.push_back(j);
      folga.push_back(cabe);
    }
    // Subset T passes when the games among T fit in the wins T may take.
    return sempre + maiorConjunto(indecisos, [&](std::uint32_t m, int baixo, std::uint32_t resto,
                                                 const std::vector<int>& soma) {
             (void)m;
             return soma[resto] + folga[baixo] - jogosCom(indecisos, baixo, resto);
           });
  }

  // How many rivals can at once end with at least `alvo` points when t loses at
  // most `derrotas` of its games to them.
  int acimaOuIgual(int alvo, int derrotas) const {
    std::vector<int> falta;   // per undecided rival: wins it needs
    std::vector<int> contra;  // per undecided rival: its games against t
    std::vector<int> indecisos;
    int sempre = 0;
    for (int j : rivais_) {
      const int precisa = divideAcima(alvo - r_.base[j], kPasso);
      if (precisa <= 0) {
        ++sempre;
        continue;
      }
      const int com_t = std::min(r_.entre[t_][j], derrotas);
      if (precisa > r_.jogos[j] - r_.entre[t_][j] + com_t) continue;  // out of reach
      indecisos.push_back(j);
      falta.push_back(precisa);
      contra.push_back(r_.entre[t_][j]);
    }
    // Subset T passes when the games it can win cover what it needs: its games
    // not against t (a game between two of T once), and at most `derrotas` of
    // t's games. Kept per subset: needed wins minus games not against t, and
    // t's games against T.
    const std::size_t k = indecisos.size();
    std::vector<int> defice(std::size_t{1} << k, 0);
    std::vector<int> de_t(std::size_t{1} << k, 0);
    return sempre + maiorConjunto(indecisos, [&](std::uint32_t m, int baixo, std::uint32_t resto,
                                                 const std::vector<int>&) {
             const int j = indecisos[baixo];
             defice[m] = defice[resto] + falta[baixo] - (r_.jogos[j] - contra[baixo]) +
                         jogosCom(indecisos, baixo, resto);
             de_t[m] = de_t[resto] + contra[baixo];
             return std::min(derrotas, de_t[m]) - defice[m];
           });
  }

 private:
  // Games between rival indecisos[baixo] and the rivals of `resto`.
  int jogosCom(const std::vector<int>& indecisos, int baixo, std::uint32_t resto) const {
    int jogos = 0;
    for (; resto != 0; resto &= resto - 1)
      jogos += r_.entre[indecisos[baixo]][indecisos[std::countr_zero(resto)]];
    return jogos;
  }

  // The size of the largest subset of `indecisos` all of whose subsets have a
  // margin of 0 or more. margem(m, baixo, resto, margens) gives subset m's margin
  // from its lowest member `baixo` and the rest `resto` (whose margin is
  // margens[resto]); subsets come in increasing order.
  template <typename Margem>
  static int maiorConjunto(const std::vector<int>& indecisos, Margem margem) {
    const std::size_t k = indecisos.size();
    const std::uint32_t todos = (std::uint32_t{1} << k) - 1;
    std::vector<int> margens(std::size_t{todos} + 1, 0);
    std::vector<char> passa(std::size_t{todos} + 1, 0);
    passa[0] = 1;
    int maior = 0;
    for (std::uint32_t m = 1; m <= todos; ++m) {
      const int baixo = std::countr_zero(m);
      const std::uint32_t resto = m & (m - 1);
      margens[m] = margem(m, baixo, resto, margens);
      if (margens[m] < 0) continue;
      bool todas = true;
      for (std::uint32_t b = m; b != 0 && todas; b &= b - 1) todas = passa[m & ~(b & -b)];
      if (!todas) continue;
      passa[m] = 1;
      maior = std::max(maior, std::popcount(m));
    }
    return maior;
  }

  const Restantes& r_;
  int t_;
  std::vector<int> rivais_;
};

// Best and worst places and the wins that assure the playoff, while
// regular-season games remain.
void calculaLugares(const Restantes& r, int t, ApuramentoEquipa& linha) {
  const Rivais rivais(r, t);
  const int n = static_cast<int>(r.base.size());
  const int jogos = r.jogos[t];
  const int maximo = r.base[t] + kPasso * jogos;
  linha.melhor_posicao = 1 + (n - 1) - rivais.abaixoOuIgual(maximo);
  auto pior = [&](int vitorias) {
    return 1 + rivais.acimaOuIgual(r.base[t] + kPasso * vitorias, jogos - vitorias);
  };
  linha.pior_posicao = pior(0);
  if (linha.pior_posicao <= kLugaresPlayoff) {
    linha.vitorias_para_playoff = 0;
  } else if (pior(jogos) <= kLugaresPlayoff) {
    int nao = 0, sim = jogos;  // pior(nao) is outside the playoff, pior(sim) inside
    while (sim - nao > 1) {
      const int meio = (nao + sim) / 2;
      (pior(meio) <= kLugaresPlayoff ? sim : nao) = meio;
    }
    linha.vitorias_para_playoff = sim;
  }
}

// Whether `nome` plays in the game, and if the game has a result, whether it won.
struct Participacao {
  bool joga = false;
  bool decidido = false;
  bool venceu = false;
};

Participacao participacao(const Jornada& ronda, const std::string& nome) {
  Participacao p;
  for (const Jogo& jogo : ronda.jogosRef()) {
    const std::vector<Equipa>& lados = jogo.equipasRef();
    if (lados.size() < 2 || (lados[0].getNome() != nome && lados[1].getNome() != nome)) continue;
    p.joga = true;
    p.decidido = !jogo.verificaFaltaJogo();
    p.venceu = p.decidido && jogo.returnVencedor().getNome() == nome;
    return p;
  }
  return p;
}

// The playout takes the places after the playoff's, this many of them.
constexpr int kLugaresPlayout = 4;

bool jogaEm(const Jornada& ronda, const std::string& nome) {
  return participacao(ronda, nome).joga;
}

// A team's state in the brackets, the regular season being over. Without a
// bracket's first round the table's zones say who is in it.
void estadoNasChaves(const Campeonato& c, ApuramentoEquipa& linha) {
  const std::vector<Playoff> playoff = c.getPlayoff();
  const std::vector<Playout> playout = c.getPlayout();
  const bool no_playoff =
      playoff.empty() ? linha.lugar <= kLugaresPlayoff : jogaEm(playoff[0], linha.equipa);
  const bool no_playout = playout.empty() ? linha.lugar > kLugaresPlayoff &&
                                                linha.lugar <= kLugaresPlayoff + kLugaresPlayout
                                          : jogaEm(playout[0], linha.equipa);
  if (no_playoff) {
    linha.estado = EstadoChaves::kPlayoff;
    for (std::size_t i = 0; i < playoff.size(); ++i) {
      const Participacao p = participacao(playoff[i], linha.equipa);
      if (!p.joga || !p.decidido) return;
      if (!p.venceu) {
        linha.estado = EstadoChaves::kEliminado;
        linha.ronda = static_cast<int>(i);
        return;
      }
      if (i == 2) linha.estado = EstadoChaves::kCampeao;
    }
    return;
  }
  if (!no_playout) return;  // in neither bracket (places beyond the twelfth)
  linha.estado = EstadoChaves::kPlayout;
  for (std::size_t i = 0; i < playout.size(); ++i) {
    const Participacao p = participacao(playout[i], linha.equipa);
    if (!p.joga || !p.decidido) return;
    if (p.venceu) {
      linha.estado = EstadoChaves::kSalvo;
      return;
    }
    if (i == 1) linha.estado = EstadoChaves::kDespromovido;
  }
}

}  // namespace

std::vector<ApuramentoEquipa> calculaApuramento(const Campeonato& campeonato) {
  Campeonato c = campeonato;
  c.actualizaEquipas();
  c.ordenaEquipas();
  const std::vector<Equipa> tabela = c.getEquipas();
  const int n = static_cast<int>(tabela.size());
  if (n == 0 || n > kMaxEquipasApuramento) return {};
  const std::vector<Jornada> jornadas = c.getJornadas();
  const Restantes r = restantesDe(tabela, jornadas);

  std::vector<ApuramentoEquipa> linhas;
  for (int t = 0; t < n; ++t) {
    ApuramentoEquipa linha;
    linha.equipa = tabela[t].getNome();
    linha.lugar = t + 1;
    linha.pontos = tabela[t].getPontos();
    linha.jogos_em_falta = r.jogos[t];
    if (r.total > 0) {
      calculaLugares(r, t, linha);
    } else {
      linha.melhor_posicao = linha.pior_posicao = linha.lugar;
      if (linha.lugar <= kLugaresPlayoff) linha.vitorias_para_playoff = 0;
      estadoNasChaves(c, linha);
    }
    linhas.push_back(std::move(linha));
  }
  return linhas;
}
