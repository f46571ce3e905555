// What each team can still reach: its highest and lowest possible final places,
// the wins that assure it the playoff, and after the regular season its state
// in the brackets. Exact, over every way the remaining games can end.
//
// Method. A remaining game gives both its teams a defeat's points and shares
// out the rest in steps: where every result gives one pair, one step (the
// difference) to the winner; where every result shares the same total and the
// results allow every split of it (3-2-1-0: 3/0, 2/1, 1/2, 0/3), that total
// less two defeats' points, one point a step, in any split. So a team's final
// points are a base (every remaining game lost) plus its steps. Team t is at
// its best when it takes every step of its games, and at its worst, given at
// least k steps, when it takes exactly k; what is left is the largest set S of
// rivals that can at once all stay at or below t's points (best place) or all
// reach them (worst place). Whether S can is a transportation problem (each
// game gives its steps to its two teams, in whole steps), and by Hall's theorem
// it can exactly when every subset T of S passes a count: for staying below,
// the steps of the games among T fit in the steps T may still take; for
// reaching, the steps of the games T plays (of t's, only the ones t gives away)
// cover the steps T needs. The sets that pass are closed under taking subsets,
// so one pass over the subsets of the undecided rivals, in order of size, finds
// the largest; rivals that always or never belong are set aside first. The
// worst place given k steps only falls as k grows, so the wins that assure the
// playoff are found by bisection over k (where a step is a win; where it is a
// point, the points).
//
// Where no flow serves (criteria that start with vitorias, or results whose
// points share out otherwise), each question is an integer program
// (model/apuramento_programa.h); where a step is one point, the points that
// assure the playoff are found by the same bisection.
//
// The remaining games count as the recount counts games: in each matchday only
// the first game naming a team is that team's.
#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/apuramento_programa.h"
#include "model/volei.h"

namespace {

int divideAbaixo(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int divideAcima(int a, int b) { return -divideAbaixo(-a, b); }

// The remaining regular-season games, seen from the teams of the table.
struct Restantes {
  int vencido = 0;                      // a defeat's points
  int passo = 0;                        // the points of a step
  int capacidade = 1;                   // the steps of a game
  int total = 0;                        // remaining games of the season
  std::vector<int> base;                // final points with every remaining game lost
  std::vector<int> jogos;               // remaining games that count for each team
  std::vector<std::vector<int>> entre;  // remaining games between two teams, counting for both
  std::vector<apuramento::JogoRestante> lista;  // each remaining game
};

int indiceDe(const std::vector<Equipa>& tabela, const std::string& nome) {
  const Equipa* e = equipaDeNome(tabela, nome);
  return e != nullptr ? static_cast<int>(e - tabela.data()) : -1;
}

// How a remaining game shares its points: a defeat's points each and the
// steps; none where the method does not hold.
struct Partilha {
  int vencido = 0;
  int passo = 0;
  int capacidade = 1;
};

// Whether every result gives one pair of points, a win more than a defeat: a
// win is then worth a fixed number of points.
bool umPar(const Regulamento& regras) {
  const PontosResultado par = regras.pontos[0];
  return par.vencedor > par.vencido && regras.pontos[1] == par && regras.pontos[2] == par;
}

std::optional<Partilha> partilhaDe(const Regulamento& regras) {
  const PontosResultado par = regras.pontos[0];
  if (regras.criterios.empty() || regras.criterios[0] != Criterio::kPontos) return std::nullopt;
  if (umPar(regras)) return Partilha{par.vencido, par.vencedor - par.vencido, 1};
  // One total in every result, and every share of it from the least to the
  // most a team can take.
  const int total = par.vencedor + par.vencido;
  int menor = par.vencido;
  for (const PontosResultado& p : regras.pontos) {
    if (p.vencedor + p.vencido != total || p.vencedor < p.vencido) return std::nullopt;
    menor = std::min(menor, p.vencido);
  }
  const int capacidade = total - 2 * menor;
  if (capacidade <= 0) return std::nullopt;
  std::vector<bool> dada(static_cast<std::size_t>(capacidade) + 1, false);
  for (const PontosResultado& p : regras.pontos)
    dada[static_cast<std::size_t>(p.vencedor - menor)] =
        dada[static_cast<std::size_t>(p.vencido - menor)] = true;
  if (std::find(dada.begin(), dada.end(), false) != dada.end()) return std::nullopt;
  return Partilha{menor, 1, capacidade};
}

Restantes restantesDe(const std::vector<Equipa>& tabela, const std::vector<Jornada>& jornadas,
                      const Partilha& pontos) {
  const std::size_t n = tabela.size();
  Restantes r;
  r.vencido = pontos.vencido;
  r.passo = pontos.passo;
  r.capacidade = pontos.capacidade;
  r.jogos.assign(n, 0);
  r.entre.assign(n, std::vector<int>(n, 0));
  for (const Jornada& jornada : jornadas) {
    const std::vector<Jogo>& jogos = jornada.jogosRef();
    for (std::size_t g = 0; g < jogos.size(); ++g) {
      const Jogo& jogo = jogos[g];
      // A side's team, when this is the game that counts for it (as the
      // recount counts it).
      auto conta = [&](std::size_t lado) {
        const std::string nome = jogo.nomeLado(lado);
        const std::optional<JogoQueConta> c = jornada.jogoDaEquipa(nome);
        return c && c->indice == g && c->em_casa == (lado == 0) ? indiceDe(tabela, nome) : -1;
      };
      const int a = conta(0);
      const int b = conta(1);
      if (jogado(jogo)) continue;
      ++r.total;
      r.lista.push_back({a, b});
      if (a >= 0) ++r.jogos[a];
      if (b >= 0) ++r.jogos[b];
      if (a >= 0 && b >= 0) {
        ++r.entre[a][b];
        ++r.entre[b][a];
      }
    }
  }
  for (std::size_t i = 0; i < n; ++i)
    r.base.push_back(tabela[i].getPontos() + pontos.vencido * r.jogos[i]);
  return r;
}

// For one team t, the largest sets of rivals that can stay at or below, or
// reach, a number of points. Rivals are numbered from 0 and a set of them is a
// bit mask.
class Rivais {
 public:
  Rivais(const Restantes& r, int t) : r_(r), t_(t) {
    for (int j = 0; j < static_cast<int>(r.base.size()); ++j)
      if (j != t) rivais_.push_back(j);
    const std::size_t conjuntos = std::size_t{1} << rivais_.size();
    entre_.assign(conjuntos, 0);
    soma_.assign(conjuntos, 0);
    de_t_.assign(conjuntos, 0);
    tamanho_.assign(conjuntos, 0);
    passa_.assign(conjuntos, 0);
    for (std::uint32_t m = 1; m < conjuntos; ++m) {
      const int baixo = std::countr_zero(m);
      std::uint32_t resto = m & (m - 1);
      tamanho_[m] = tamanho_[resto] + 1;
      entre_[m] = entre_[resto];
      for (; resto != 0; resto &= resto - 1)
        entre_[m] += r.capacidade * r.entre[rivais_[baixo]][rivais_[std::countr_zero(resto)]];
    }
  }

  // How many rivals can at once end with at most `alvo` points when t takes
  // every step of its games. A set passes when the steps of the games among it
  // fit in the steps its teams may still take.
  int abaixoOuIgual(int alvo) {
    std::uint32_t indecisos = 0;
    int sempre = 0;
    for (std::size_t i = 0; i < rivais_.size(); ++i) {
      const int j = rivais_[i];
      const int livres = r_.capacidade * (r_.jogos[j] - r_.entre[t_][j]);  // not against t
      const int cabe = divideAbaixo(alvo - r_.base[j], r_.passo);
      if (cabe < 0) continue;  // already above
      if (cabe >= livres) {
        ++sempre;  // stays below whatever it wins
        continue;
      }
      indecisos |= std::uint32_t{1} << i;
      valor_[i] = cabe;
    }
    auto margem = [this](std::uint32_t m, int baixo, std::uint32_t resto) {
      soma_[m] = soma_[resto] + valor_[baixo];
      return soma_[m] - entre_[m];
    };
    return sempre + maiorConjunto(indecisos, margem, INT_MAX);
  }

  // How many rivals can at once end with at least `alvo` points when t gives
  // them at most `derrotas` steps of its games; the search stops once `basta`
  // are found. A set passes when the steps its teams can take cover the steps
  // they need: those of their games not against t (a game between two of them
  // once) and at most `derrotas` of t's.
  int acimaOuIgual(int alvo, int derrotas, int basta) {
    std::uint32_t indecisos = 0;
    int sempre = 0;
    for (std::size_t i = 0; i < rivais_.size(); ++i) {
      const int j = rivais_[i];
      const int precisa = divideAcima(alvo - r_.base[j], r_.passo);
      if (precisa <= 0) {
        ++sempre;
        continue;
      }
      const int livres = r_.capacidade * (r_.jogos[j] - r_.entre[t_][j]);
      const int contra = r_.capacidade * r_.entre[t_][j];
      if (precisa > livres + std::min(contra, derrotas)) continue;  // out of reach
      indecisos |= std::uint32_t{1} << i;
      valor_[i] = precisa - livres;
      contra_[i] = contra;
    }
    auto margem = [this, derrotas](std::uint32_t m, int baixo, std::uint32_t resto) {
      soma_[m] = soma_[resto] + valor_[baixo];
      de_t_[m] = de_t_[resto] + contra_[baixo];
      return std::min(derrotas, de_t_[m]) - (soma_[m] + entre_[m]);
    };
    return sempre + maiorConjunto(indecisos, margem, basta - sempre);
  }

 private:
  // The size of the largest subset of `indecisos` all of whose subsets have a
  // margin of 0 or more, or the first size found that reaches `basta`.
  // margem(m, baixo, resto) gives subset m's margin from its lowest member
  // `baixo` and the rest `resto`, whose figures are already kept: the subsets
  // come in increasing order.
  template <typename Margem>
  int maiorConjunto(std::uint32_t indecisos, Margem margem, int basta) {
    if (basta <= 0) return 0;
    passa_[0] = 1;
    int maior = 0;
    for (std::uint32_t m = (0 - indecisos) & indecisos; m != 0; m = (m - indecisos) & indecisos) {
      const int baixo = std::countr_zero(m);
      const std::uint32_t resto = m & (m - 1);
      passa_[m] = 0;
      if (margem(m, baixo, resto) < 0) continue;
      bool todas = true;
      for (std::uint32_t b = m; b != 0 && todas; b &= b - 1) todas = passa_[m & ~(b & (0 - b))];
      if (!todas) continue;
      passa_[m] = 1;
      maior = std::max<int>(maior, tamanho_[m]);
      if (maior >= basta) break;
    }
    return maior;
  }

  const Restantes& r_;
  int t_;
  std::vector<int> rivais_;
  // Per set of rivals: the games among them, and scratch for one question.
  std::vector<int> entre_, soma_, de_t_;
  std::vector<unsigned char> tamanho_, passa_;
  // Per rival, for one question.
  int valor_[kMaxEquipasApuramento] = {};
  int contra_[kMaxEquipasApuramento] = {};
};

// Best and worst places and the wins that assure the playoff, while
// regular-season games remain.
void calculaLugares(const Restantes& r, int t, ApuramentoEquipa& linha) {
  Rivais rivais(r, t);
  const int n = static_cast<int>(r.base.size());
  const int jogos = r.capacidade * r.jogos[t];  // its steps
  const int maximo = r.base[t] + r.passo * jogos;
  linha.melhor_posicao = 1 + (n - 1) - rivais.abaixoOuIgual(maximo);
  // The worst place with at least `vitorias` steps; `basta` rivals are enough.
  auto pior = [&](int vitorias, int basta) {
    return 1 + rivais.acimaOuIgual(r.base[t] + r.passo * vitorias, jogos - vitorias, basta);
  };
  auto assegura = [&](int vitorias) { return pior(vitorias, kLugaresPlayoff) <= kLugaresPlayoff; };
  linha.pior_posicao = pior(0, INT_MAX);
  if (linha.pior_posicao <= kLugaresPlayoff) {
    linha.vitorias_para_playoff = 0;
    if (r.capacidade > 1) linha.pontos_para_playoff = 0;
  } else if (assegura(jogos)) {
    int nao = 0, sim = jogos;  // nao steps do not assure it, sim steps do
    while (sim - nao > 1) {
      const int meio = (nao + sim) / 2;
      (assegura(meio) ? sim : nao) = meio;
    }
    // A step is a win, or one point over a defeat's in each game.
    if (r.capacidade == 1)
      linha.vitorias_para_playoff = sim;
    else
      linha.pontos_para_playoff = r.vencido * r.jogos[t] + sim;
  }
}

// Where no flow serves: the places by integer programs (model/apuramento_programa.h)
// under criteria that start with pontos, or with vitorias (then pontos, or
// not). False where the criteria start otherwise or the search was refused.
bool lugaresPorPrograma(const std::vector<Equipa>& tabela, const Regulamento& regras,
                        const Restantes& r, std::vector<ApuramentoEquipa>& linhas) {
  apuramento::Situacao s;
  if (regras.criterios.empty()) return false;
  const Criterio primeiro = regras.criterios[0];
  const bool pontos_depois =
      regras.criterios.size() > 1 && regras.criterios[1] == Criterio::kPontos;
  if (primeiro != Criterio::kPontos && primeiro != Criterio::kVitorias) return false;
  for (const Equipa& e : tabela) {
    s.vitorias.push_back(e.getVitorias());
    s.pontos.push_back(e.getPontos());
  }
  s.jogos = r.lista;
  for (int perdidos = 0; perdidos < static_cast<int>(regras.pontos.size()); ++perdidos) {
    const PontosResultado p = regras.pontosDoResultado(perdidos);
    for (const apuramento::Final f : {apuramento::Final{p.vencedor, p.vencido, true},
                                      apuramento::Final{p.vencido, p.vencedor, false}})
      if (std::find(s.finais.begin(), s.finais.end(), f) == s.finais.end()) s.finais.push_back(f);
  }
  if (primeiro == Criterio::kVitorias) {
    s.peso_ponto = pontos_depois ? 1 : 0;
    s.peso_vitoria = 1;
    if (pontos_depois) {
      // A win above any difference of points the teams can end with.
      int mais = INT_MIN, menos = INT_MAX, ganho = 0;
      for (const PontosResultado& p : regras.pontos) ganho = std::max(ganho, p.vencedor);
      for (std::size_t i = 0; i < tabela.size(); ++i) {
        mais = std::max(mais, s.pontos[i] + ganho * r.jogos[i]);
        menos = std::min(menos, s.pontos[i]);
      }
      s.peso_vitoria = mais - menos + 1;
    }
  }
  s.assegura_por_vitorias = umPar(regras);
  // Wins alone share out as one step per game, the flow above's case.
  Restantes por_vitorias = r;
  por_vitorias.vencido = 0;
  por_vitorias.passo = por_vitorias.capacidade = 1;
  por_vitorias.base = s.vitorias;
  s.alcancam = [&por_vitorias](int t, int vitorias, int cedidas) {
    return Rivais(por_vitorias, t).acimaOuIgual(vitorias, cedidas, INT_MAX);
  };
  const std::optional<std::vector<apuramento::Lugares>> lugares =
      apuramento::lugaresPorPrograma(s, kLugaresPlayoff);
  if (!lugares) return false;
  for (std::size_t t = 0; t < linhas.size(); ++t) {
    ApuramentoEquipa& l = linhas[t];
    const apuramento::Lugares& e = (*lugares)[t];
    l.melhor_posicao = e.melhor;
    l.pior_posicao = e.pior;
    if (s.assegura_por_vitorias) {
      l.vitorias_para_playoff = e.para_playoff;
    } else {
      l.pontos_para_playoff = e.para_playoff;
      if (e.para_playoff == 0) l.vitorias_para_playoff = 0;
    }
  }
  return true;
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
    if (jogo.nomeLado(0) != nome && jogo.nomeLado(1) != nome) continue;
    p.joga = true;
    p.decidido = !jogo.verificaFaltaJogo();
    // The winner as returnVencedor names it: home with more sets, else away.
    p.venceu = p.decidido && jogo.nomeLado(jogo.getSetsCasa() > jogo.getSetsFora() ? 0 : 1) == nome;
    return p;
  }
  return p;
}

bool jogaEm(const Jornada& ronda, const std::string& nome) {
  return participacao(ronda, nome).joga;
}

// A team's state in the brackets, the regular season being over. Without a
// bracket's first round the table's zones say who is in it.
void estadoNasChaves(const Campeonato& c, ApuramentoEquipa& linha) {
  const std::vector<Playoff> playoff = c.getPlayoff();
  const std::vector<Playout> playout = c.getPlayout();
  const auto naZona = [&](const DescricaoChave& chave) {
    return linha.lugar >= chave.primeiro_lugar && linha.lugar <= chave.ultimo_lugar;
  };
  const bool no_playoff =
      playoff.empty() ? naZona(kChavePlayoff) : jogaEm(playoff[0], linha.equipa);
  const bool no_playout =
      playout.empty() ? naZona(kChavePlayout) : jogaEm(playout[0], linha.equipa);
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
      if (i + 1 == kChavePlayoff.rondas.size()) linha.estado = EstadoChaves::kCampeao;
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
    if (i + 1 == kChavePlayout.rondas.size()) linha.estado = EstadoChaves::kDespromovido;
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
  // The method holds where a game's points share out in steps (see the head)
  // and the table is ordered by points first.
  const std::optional<Partilha> partilha = partilhaDe(c.regulamento());
  const Restantes r = restantesDe(tabela, jornadas, partilha.value_or(Partilha{}));

  std::vector<ApuramentoEquipa> linhas;
  for (int t = 0; t < n; ++t) {
    ApuramentoEquipa linha;
    linha.equipa = tabela[t].getNome();
    linha.lugar = t + 1;
    linha.pontos = tabela[t].getPontos();
    linha.jogos_em_falta = r.jogos[t];
    if (r.total > 0) {
      if (partilha) calculaLugares(r, t, linha);
    } else {
      linha.melhor_posicao = linha.pior_posicao = linha.lugar;
      if (linha.lugar <= kLugaresPlayoff) {
        linha.vitorias_para_playoff = 0;
        if (!umPar(c.regulamento())) linha.pontos_para_playoff = 0;
      }
      estadoNasChaves(c, linha);
    }
    linhas.push_back(std::move(linha));
  }
  if (r.total > 0 && !partilha && !lugaresPorPrograma(tabela, c.regulamento(), r, linhas))
    return {};
  return linhas;
}
