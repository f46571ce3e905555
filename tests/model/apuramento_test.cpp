#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

// Whether the game holds a set that is not a 0-0 placeholder.
bool temSet(const Jogo& jogo) {
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  for (std::size_t i = 0; i < casa.size(); ++i)
    if (casa[i] != 0 || fora[i] != 0) return true;
  return false;
}

int indice(const std::vector<Equipa>& tabela, const std::string& nome) {
  for (std::size_t i = 0; i < tabela.size(); ++i)
    if (tabela[i].getNome() == nome) return static_cast<int>(i);
  return -1;
}

// How a game may end: the home side's and the away side's points, and whether
// the home side wins.
struct Final {
  int casa = 0;
  int fora = 0;
  bool casa_ganha = false;
};

std::vector<Final> finaisDe(PontosResultado par) {
  return {{par.vencedor, par.vencido, true}, {par.vencido, par.vencedor, false}};
}

// What ranks the teams first: points, wins then points, or wins alone.
enum class Chave { kPontos, kVitoriasPontos, kVitorias };

// The definitions applied to every completion of the remaining games, each
// ending in one of `finais`, the teams ranked by `chave` (worst place counts
// the teams level with the team or above it, best place those above). Both the
// wins and the points that assure the playoff are given; brackets are left out.
std::vector<ApuramentoEquipa> porEnumeracao(const Campeonato& epoca,
                                            const std::vector<Final>& finais,
                                            Chave chave = Chave::kPontos) {
  Campeonato c = epoca;
  c.actualizaEquipas();
  c.ordenaEquipas();
  const std::vector<Equipa> tabela = c.getEquipas();
  const int n = static_cast<int>(tabela.size());
  std::vector<std::pair<int, int>> restantes;
  for (const Jornada& jornada : c.getJornadas())
    for (const Jogo& jogo : jornada.getJogos())
      if (!temSet(jogo))
        restantes.emplace_back(indice(tabela, jogo.getEquipas()[0].getNome()),
                               indice(tabela, jogo.getEquipas()[1].getNome()));

  std::vector<ApuramentoEquipa> linhas(n);
  for (int t = 0; t < n; ++t) {
    linhas[t].equipa = tabela[t].getNome();
    linhas[t].lugar = t + 1;
    linhas[t].pontos = tabela[t].getPontos();
    for (const auto& [a, b] : restantes) linhas[t].jogos_em_falta += (a == t) + (b == t);
  }
  if (restantes.empty()) {
    for (ApuramentoEquipa& l : linhas) {
      l.melhor_posicao = l.pior_posicao = l.lugar;
      if (l.lugar <= 8) l.vitorias_para_playoff = l.pontos_para_playoff = 0;
    }
    return linhas;
  }

  const int g = static_cast<int>(restantes.size());
  int mais_pontos = 0;
  for (const Final& f : finais) mais_pontos = std::max({mais_pontos, f.casa, f.fora});
  std::vector<int> melhor(n, n + 1);
  // pior_com[t][w]: the largest worst place of t over the completions in which
  // it wins exactly w of its remaining games (0 where none has w); pior_por[t][p]
  // the same for gaining exactly p points.
  std::vector<std::vector<int>> pior_com(n, std::vector<int>(g + 1, 0));
  std::vector<std::vector<int>> pior_por(n, std::vector<int>(mais_pontos * g + 1, 0));
  std::vector<int> ganhos(n), vitorias(n);
  std::vector<std::pair<int, int>> ordem(n);  // what ranks each team
  std::vector<std::size_t> fim(g, 0);  // each game's end, counted as a number in base finais.size()
  for (bool mais = true; mais;) {
    for (int t = 0; t < n; ++t) ganhos[t] = vitorias[t] = 0;
    for (int k = 0; k < g; ++k) {
      const Final& f = finais[fim[k]];
      const auto [casa, fora] = restantes[k];
      if (casa >= 0) ganhos[casa] += f.casa;
      if (fora >= 0) ganhos[fora] += f.fora;
      const int vencedor = f.casa_ganha ? casa : fora;
      if (vencedor >= 0) ++vitorias[vencedor];
    }
    mais = false;
    for (int k = 0; k < g && !mais; ++k) {
      mais = ++fim[k] < finais.size();
      if (!mais) fim[k] = 0;
    }
    for (int t = 0; t < n; ++t) {
      const int v = tabela[t].getVitorias() + vitorias[t];
      const int p = linhas[t].pontos + ganhos[t];
      ordem[t] = chave == Chave::kPontos     ? std::pair(p, 0)
                 : chave == Chave::kVitorias ? std::pair(v, 0)
                                             : std::pair(v, p);
    }
    for (int t = 0; t < n; ++t) {
      int acima = 0, empatadas = 0;
      for (int j = 0; j < n; ++j) {
        if (j == t) continue;
        acima += ordem[j] > ordem[t];
        empatadas += ordem[j] == ordem[t];
      }
      melhor[t] = std::min(melhor[t], 1 + acima);
      int& pior_v = pior_com[t][vitorias[t]];
      int& pior_p = pior_por[t][ganhos[t]];
      pior_v = std::max(pior_v, 1 + acima + empatadas);
      pior_p = std::max(pior_p, 1 + acima + empatadas);
    }
  }
  // The least k such that every completion with at least k (wins or points)
  // puts it in the first eight; none when not even the most it gets does.
  auto minimoQueAssegura = [](const std::vector<int>& pior_com_k) {
    std::optional<int> r;
    int k = static_cast<int>(pior_com_k.size()) - 1;
    while (pior_com_k[k] == 0) --k;  // past what any completion gives
    int pior_desde = 0;              // the worst place over completions with at least k
    for (; k >= 0; --k) {
      pior_desde = std::max(pior_desde, pior_com_k[k]);
      if (pior_desde <= 8) r = k;
    }
    return std::pair(r, pior_desde);
  };
  for (int t = 0; t < n; ++t) {
    ApuramentoEquipa& l = linhas[t];
    l.melhor_posicao = melhor[t];
    std::tie(l.vitorias_para_playoff, l.pior_posicao) = minimoQueAssegura(pior_com[t]);
    l.pontos_para_playoff = minimoQueAssegura(pior_por[t]).first;
  }
  return linhas;
}

// The enumeration's rows as the model gives them: the wins that assure the
// playoff where every result gives one pair of points, otherwise the points
// (and the wins only as 0, the playoff already assured).
std::vector<ApuramentoEquipa> comoNoModelo(std::vector<ApuramentoEquipa> linhas, bool um_par) {
  for (ApuramentoEquipa& l : linhas) {
    if (um_par)
      l.pontos_para_playoff.reset();
    else if (l.vitorias_para_playoff != 0)
      l.vitorias_para_playoff.reset();
  }
  return linhas;
}

std::vector<ApuramentoEquipa> porEnumeracaoDoPar(const Campeonato& epoca, PontosResultado par) {
  return comoNoModelo(porEnumeracao(epoca, finaisDe(par)), true);
}

void comparaLinhas(const std::vector<ApuramentoEquipa>& obtido,
                   const std::vector<ApuramentoEquipa>& esperado) {
  ASSERT_EQ(obtido.size(), esperado.size());
  for (std::size_t i = 0; i < obtido.size(); ++i) {
    const ApuramentoEquipa& o = obtido[i];
    const ApuramentoEquipa& e = esperado[i];
    SCOPED_TRACE(e.equipa);
    EXPECT_EQ(o.equipa, e.equipa);
    EXPECT_EQ(o.lugar, e.lugar);
    EXPECT_EQ(o.pontos, e.pontos);
    EXPECT_EQ(o.jogos_em_falta, e.jogos_em_falta);
    EXPECT_EQ(o.melhor_posicao, e.melhor_posicao);
    EXPECT_EQ(o.pior_posicao, e.pior_posicao);
    EXPECT_EQ(o.vitorias_para_playoff, e.vitorias_para_playoff);
    EXPECT_EQ(o.pontos_para_playoff, e.pontos_para_playoff);
    EXPECT_EQ(o.playoffGarantido(), e.playoffGarantido());
    EXPECT_EQ(o.playoutCerto(), e.playoutCerto());
    EXPECT_EQ(o.primeiroGarantido(), e.primeiroGarantido());
  }
}

// Set scores of a game the home team wins (or loses) giving away `perdidos` sets.
std::vector<std::pair<int, int>> setsDe(bool casa_ganha, int perdidos) {
  std::vector<std::pair<int, int>> sets;
  for (int i = 0; i < perdidos; ++i) sets.emplace_back(20, 25);
  for (int i = 0; i < 3; ++i) sets.emplace_back(25, 18);
  if (perdidos == 2) sets.back() = {15, 11};  // the fifth set goes to 15
  if (!casa_ganha)
    for (auto& [a, b] : sets) std::swap(a, b);
  return sets;
}

struct EpocaGerada {
  Campeonato campeonato;
  bool irregular = false;  // a team has a game fewer than the others
};

// A season of n teams on a double round robin (a bye each matchday when n is
// odd), sometimes with a game taken out, all played but up to 14 games: the
// last ones and now and then an earlier one. Winners at random, so that teams
// finish level; some matchdays padded with 0-0 placeholders as a save pads them.
EpocaGerada epocaGerada(unsigned semente) {
  std::mt19937 rng(semente);
  const int tamanhos[] = {12, 12, 12, 10, 14, 9};
  const int n = tamanhos[semente % 6];
  std::vector<Equipa> liga = ligaExemplo(n);
  const int lugares = n % 2 == 0 ? n : n + 1;  // -1 stands for the bye
  std::vector<int> roda(lugares);
  for (int i = 0; i < lugares; ++i) roda[i] = i < n ? i : -1;
  std::vector<std::vector<std::pair<int, int>>> rondas;
  for (int r = 0; r < lugares - 1; ++r) {
    std::vector<std::pair<int, int>> ronda;
    for (int i = 0; i < lugares / 2; ++i) {
      const int a = roda[i], b = roda[lugares - 1 - i];
      if (a >= 0 && b >= 0) ronda.emplace_back(r % 2 ? b : a, r % 2 ? a : b);
    }
    rondas.push_back(ronda);
    std::rotate(roda.begin() + 1, roda.end() - 1, roda.end());
  }
  const std::size_t primeira_volta = rondas.size();
  for (std::size_t r = 0; r < primeira_volta; ++r) {
    auto volta = rondas[r];
    for (auto& [a, b] : volta) std::swap(a, b);
    rondas.push_back(volta);
  }

  EpocaGerada epoca;
  if (rng() % 3 == 0) {
    auto& ronda = rondas[rng() % rondas.size()];
    ronda.erase(ronda.begin() + static_cast<long>(rng() % ronda.size()));
    epoca.irregular = true;
  }
  std::vector<std::pair<std::size_t, std::size_t>> todos;  // (round, game)
  for (std::size_t r = 0; r < rondas.size(); ++r)
    for (std::size_t j = 0; j < rondas[r].size(); ++j) todos.emplace_back(r, j);
  const int por_jogar = std::min<int>(static_cast<int>(rng() % 15), static_cast<int>(todos.size()));
  std::vector<bool> falta(todos.size(), false);
  for (int k = 0; k < por_jogar; ++k) {
    std::size_t i = todos.size() - 1 - static_cast<std::size_t>(k);
    if (rng() % 4 == 0) i = rng() % todos.size();  // a game put off
    while (falta[i]) i = (i + 1) % todos.size();
    falta[i] = true;
  }

  std::vector<Jornada> jornadas;
  std::size_t cada = 0;
  for (std::size_t r = 0; r < rondas.size(); ++r) {
    std::vector<Jogo> jogos;
    for (const auto& [a, b] : rondas[r]) {
      if (falta[cada++])
        jogos.push_back(jogoPorJogar(liga[a], liga[b]));
      else
        jogos.push_back(jogoComSets(liga[a], liga[b], setsDe(rng() % 2, rng() % 3)));
    }
    jornadas.emplace_back(static_cast<int>(r) + 1, "NoDate", jogos);
    if (rng() % 2) jornadas.back().addZeroZeroJogos();
  }
  std::shuffle(liga.begin(), liga.end(), rng);  // the order that breaks ties
  epoca.campeonato = Campeonato("2009/2010", liga, jornadas);
  return epoca;
}

TEST(Apuramento, IgualAEnumeracaoEmEpocasGeradas) {
  int com_jogos = 0, irregulares = 0, empates_na_fronteira = 0, impares = 0;
  for (unsigned semente = 1; semente <= 150; ++semente) {
    SCOPED_TRACE("semente " + std::to_string(semente));
    const EpocaGerada epoca = epocaGerada(semente);
    const std::vector<ApuramentoEquipa> esperado =
        porEnumeracaoDoPar(epoca.campeonato, PontosResultado());
    comparaLinhas(calculaApuramento(epoca.campeonato), esperado);

    if (esperado.size() % 2) ++impares;
    irregulares += epoca.irregular;
    int restantes = 0;
    for (const ApuramentoEquipa& l : esperado) restantes += l.jogos_em_falta;
    if (restantes == 0) continue;
    ++com_jogos;
    if (esperado.size() > 8 && esperado[7].pontos == esperado[8].pontos) ++empates_na_fronteira;
  }
  // The seasons cover what the comparison is for.
  EXPECT_GT(com_jogos, 120);
  EXPECT_GT(irregulares, 30);
  EXPECT_GT(empates_na_fronteira, 15);
  EXPECT_GT(impares, 15);
}

// Under a regulation whose results all give one pair of points, with point
// adjustments too, the same comparison.
TEST(Apuramento, SobOutrosRegulamentos) {
  const PontosResultado pares[] = {{3, 0}, {3, 1}, {5, 2}};
  for (unsigned semente = 1; semente <= 60; ++semente) {
    SCOPED_TRACE("semente " + std::to_string(semente));
    Campeonato c = epocaGerada(semente).campeonato;
    const PontosResultado& par = pares[semente % 3];
    Liga liga = c.getLiga();
    liga.regulamento.pontos = {par, par, par};
    c.setLiga(liga);
    const std::vector<Equipa> equipas = c.getEquipas();
    if (semente % 2 && equipas.size() > 2)
      c.setAjustes({{equipas[0].getNome(), -3, "castigo"}, {equipas[2].getNome(), 1, "recurso"}});
    comparaLinhas(calculaApuramento(c), porEnumeracaoDoPar(c, par));
  }
}

// Every distinct way a game ends under the regulation's points.
std::vector<Final> finaisDe(const Regulamento& regras) {
  std::vector<Final> finais;
  for (int perdidos = 0; perdidos <= 2; ++perdidos) {
    const PontosResultado p = regras.pontosDoResultado(perdidos);
    for (const Final f : {Final{p.vencedor, p.vencido, true}, Final{p.vencido, p.vencedor, false}})
      if (std::none_of(finais.begin(), finais.end(), [&f](const Final& o) {
            return o.casa == f.casa && o.fora == f.fora && o.casa_ganha == f.casa_ganha;
          }))
        finais.push_back(f);
  }
  return finais;
}

// Under regulations whose results give different pairs of points, or that rank
// by wins first, the same comparison over every way each game can end (3-0,
// 3-1, 3-2, 2-3, 1-3, 0-3), on the generated seasons with up to six games left,
// half of them with point adjustments. 3-2-1-0 with points first is the flow's;
// the others are the integer programs'.
TEST(Apuramento, SobPontosPorResultado) {
  using C = Criterio;
  const std::vector<C> fivb = {C::kVitorias, C::kPontos, C::kQuocienteSets};
  struct Caso {
    const char* nome;
    std::array<PontosResultado, 3> pontos;  // of a 3-0, a 3-1, a 3-2
    std::vector<C> criterios;
    Chave chave;
  };
  const Caso casos[] = {
      {"3-2-1-0, pontos primeiro", {{{3, 0}, {3, 0}, {2, 1}}}, {C::kPontos}, Chave::kPontos},
      {"3-2-1-0, vitorias e pontos", {{{3, 0}, {3, 0}, {2, 1}}}, fivb, Chave::kVitoriasPontos},
      {"3-2-1-0, so vitorias",
       {{{3, 0}, {3, 0}, {2, 1}}},
       {C::kVitorias, C::kQuocienteSets},
       Chave::kVitorias},
      {"2-1, vitorias e pontos", {{{2, 1}, {2, 1}, {2, 1}}}, fivb, Chave::kVitoriasPontos},
      {"totais diferentes", {{{3, 0}, {3, 1}, {2, 1}}}, {C::kPontos}, Chave::kPontos},
      {"um 3-2 sem ponto ao vencido", {{{3, 0}, {3, 0}, {2, 0}}}, {C::kPontos}, Chave::kPontos},
      {"uma partilha em falta", {{{4, 0}, {4, 0}, {3, 1}}}, {C::kPontos}, Chave::kPontos},
      // The most for the winner and the least for the loser in no one result.
      {"vencedor ou vencido", {{{3, 1}, {2, 0}, {2, 0}}}, fivb, Chave::kVitoriasPontos},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Regulamento regras;
    regras.pontos = caso.pontos;
    regras.criterios = caso.criterios;
    int comparadas = 0, por_pontos = 0;
    for (unsigned semente = 1; semente <= 80; ++semente) {
      SCOPED_TRACE("semente " + std::to_string(semente));
      Campeonato c = epocaGerada(semente).campeonato;
      Liga liga = c.getLiga();
      liga.regulamento = regras;
      c.setLiga(liga);
      const std::vector<Equipa> equipas = c.getEquipas();
      if (semente % 2 && equipas.size() > 2)
        c.setAjustes({{equipas[0].getNome(), -2, "castigo"}, {equipas[2].getNome(), 1, "recurso"}});
      std::vector<ApuramentoEquipa> esperado = porEnumeracao(c, finaisDe(PontosResultado()));
      int restantes = 0;
      for (const ApuramentoEquipa& l : esperado) restantes += l.jogos_em_falta;
      if (restantes == 0 || restantes > 12) continue;  // up to six games
      ++comparadas;
      const bool um_par = caso.pontos[0] == caso.pontos[1] && caso.pontos[1] == caso.pontos[2];
      esperado = comoNoModelo(porEnumeracao(c, finaisDe(regras), caso.chave), um_par);
      for (const ApuramentoEquipa& l : esperado)
        por_pontos += l.pontos_para_playoff.value_or(0) > 0;
      comparaLinhas(calculaApuramento(c), esperado);
    }
    // The seasons cover what the comparison is for.
    EXPECT_GT(comparadas, 20);
    if (caso.pontos[0] != caso.pontos[2]) {
      EXPECT_GT(por_pontos, 20);
    }
  }

  // Criteria that start with neither: nothing while games remain.
  for (const C primeiro : {C::kDiferencaSets, C::kConfrontoDireto}) {
    Campeonato c = epocaGerada(3).campeonato;
    Liga liga = c.getLiga();
    liga.regulamento.criterios = {primeiro, C::kPontos};
    c.setLiga(liga);
    EXPECT_TRUE(calculaApuramento(c).empty());
  }
}

// A season of twelve teams "Clube 01".."Clube 12" holding today the given
// points (wins and defeats against a team outside the league, each in a
// matchday of its own), and then the games por_jogar, one per matchday.
Campeonato epocaDe(const std::vector<int>& pontos,
                   const std::vector<std::pair<int, int>>& por_jogar) {
  const std::vector<Equipa> liga = ligaExemplo(static_cast<int>(pontos.size()));
  const Equipa fora = equipaExemplo("Fora da Liga");
  std::vector<Jornada> jornadas;
  for (int m = 0;; ++m) {
    std::vector<Jogo> jogos;
    for (std::size_t i = 0; i < liga.size(); ++i) {
      const int v = pontos[i] / 2, d = pontos[i] % 2;
      if (m < v + d) jogos.push_back(jogoComSets(liga[i], fora, setsDe(m < v, 0)));
    }
    if (jogos.empty()) break;
    jornadas.emplace_back(m + 1, "NoDate", jogos);
  }
  for (const auto& [a, b] : por_jogar)
    jornadas.emplace_back(static_cast<int>(jornadas.size()) + 1, "NoDate",
                          std::vector<Jogo>{jogoPorJogar(liga[a], liga[b])});
  return Campeonato("2009/2010", liga, jornadas);
}

TEST(Apuramento, CasosAMao) {
  // Three matchdays in which every team plays once (indices from 0).
  const std::vector<std::pair<int, int>> j1 = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}};
  const std::vector<std::pair<int, int>> j2 = {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {8, 10}, {9, 11}};
  const std::vector<std::pair<int, int>> j3 = {{0, 3}, {1, 2}, {4, 7}, {5, 6}, {8, 11}, {9, 10}};
  auto juntas = [](std::vector<std::vector<std::pair<int, int>>> partes) {
    std::vector<std::pair<int, int>> r;
    for (const auto& p : partes) r.insert(r.end(), p.begin(), p.end());
    return r;
  };
  const std::vector<int> distantes = {60, 58, 56, 54, 52, 50, 48};  // places 1-7, out of reach
  auto com = [&distantes](std::vector<int> resto) {
    std::vector<int> r = distantes;
    r.insert(r.end(), resto.begin(), resto.end());
    return r;
  };
  struct Caso {
    const char* nome;
    std::vector<int> pontos;
    std::vector<std::pair<int, int>> por_jogar;
    int equipa;  // index of the team the case is about
    int melhor, pior;
    std::optional<int> vitorias;
    int jogos;
  };
  const Caso casos[] = {
      // Losing all three still leaves it on 47, which only the two teams above
      // can reach; winning them all can still make it first.
      {"playoff garantido com jogos de sobra",
       {46, 45, 44, 40, 38, 36, 34, 32, 30, 28, 26, 24},
       juntas({j1, j2, j3}),
       2,
       1,
       3,
       0,
       3},
      // On 50 with two games left nobody can reach its 52.
      {"primeiro lugar garantido",
       {50, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30},
       juntas({j1, j2}),
       0,
       1,
       1,
       0,
       2},
      // Two matchdays left and at most 14 points, which eight teams already pass.
      {"condenado ao playout antes da ultima jornada",
       {40, 38, 36, 34, 30, 28, 26, 24, 12, 11, 10, 9},
       juntas({j1, j2}),
       10,
       9,
       12,
       std::nullopt,
       2},
      // On 30 with four games against the teams below and the leader; the ninth,
      // on 27, can reach 35: 34 + k points pass it only from two wins on.
      {"precisa de exactamente duas vitorias",
       com({30, 27, 10, 8, 6}),
       {{7, 9}, {7, 10}, {7, 11}, {7, 0}, {8, 9}, {8, 10}, {8, 11}, {8, 1}},
       7,
       8,
       9,
       2,
       4},
      // Level with the ninth, each with one game: winning it, 32, can still be
      // tied, and a tie counts against what it has assured.
      {"nao garante o playoff por si",
       com({30, 30, 10, 8, 6}),
       {{7, 9}, {8, 10}},
       7,
       8,
       9,
       std::nullopt,
       1},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    const Campeonato epoca = epocaDe(caso.pontos, caso.por_jogar);
    const std::vector<ApuramentoEquipa> linhas = calculaApuramento(epoca);
    ASSERT_EQ(linhas.size(), 12u);
    const ApuramentoEquipa& l = linhas[caso.equipa];
    EXPECT_EQ(l.pontos, caso.pontos[caso.equipa]);
    EXPECT_EQ(l.melhor_posicao, caso.melhor);
    EXPECT_EQ(l.pior_posicao, caso.pior);
    EXPECT_EQ(l.vitorias_para_playoff, caso.vitorias);
    EXPECT_EQ(l.jogos_em_falta, caso.jogos);
    comparaLinhas(linhas, porEnumeracaoDoPar(epoca, PontosResultado()));
  }
}

// The recount gives a team only its first game of a matchday; so do the
// remaining games.
TEST(Apuramento, SoOPrimeiroJogoDaJornadaContaComoNaRecontagem) {
  const std::vector<Equipa> liga = ligaExemplo(12);
  const std::vector<Jornada> jornadas = {
      Jornada(1, "NoDate",
              {jogoPorJogar(liga[0], liga[1]), jogoPorJogar(liga[2], liga[0]),
               jogoPorJogar(liga[3], liga[3])}),
  };
  const std::vector<ApuramentoEquipa> linhas =
      calculaApuramento(Campeonato("2009/2010", liga, jornadas));
  ASSERT_EQ(linhas.size(), 12u);
  EXPECT_EQ(linhas[0].jogos_em_falta, 1);
  EXPECT_EQ(linhas[1].jogos_em_falta, 1);
  EXPECT_EQ(linhas[2].jogos_em_falta, 1);
  EXPECT_EQ(linhas[3].jogos_em_falta, 1);

  // Entering both games of Clube 01 as defeats gives it one defeat.
  std::vector<Jogo> jogos = jornadas[0].getJogos();
  jogos[0] = jogoComSets(liga[0], liga[1], setsDe(false, 0));
  jogos[1] = jogoComSets(liga[2], liga[0], setsDe(true, 0));
  Campeonato jogado("2009/2010", liga, {Jornada(1, "NoDate", jogos)});
  jogado.actualizaEquipas();
  EXPECT_EQ(jogado.getEquipas()[0].getPontos(), 1);
}

// A damaged file's game with set scores under 0-0 set counts has no result,
// as the season's phase and the recount take it: it is still to be played.
TEST(Apuramento, SetsSemContagemNaoSaoResultado) {
  const std::vector<Equipa> liga = ligaExemplo(12);
  const Jogo estragado({liga[0], liga[1]}, 0, 0, {25, 25, 25}, {20, 20, 20}, kArbitroDesconhecido,
                       kLocalDesconhecido, 0);
  ASSERT_FALSE(jogado(estragado));
  const Jornada ronda(1, "NoDate", {estragado, jogoPorJogar(liga[2], liga[3])});
  EXPECT_FALSE(algumJogado(ronda));
  const std::vector<ApuramentoEquipa> linhas =
      calculaApuramento(Campeonato("2009/2010", liga, {ronda}));
  int em_falta = 0;
  for (const ApuramentoEquipa& l : linhas) em_falta += l.jogos_em_falta;
  EXPECT_EQ(em_falta, 4);  // both games, for both of their sides
}

// After the regular season: the brackets as far as they have been played.
TEST(Apuramento, EstadoNasChaves) {
  const std::vector<Equipa> liga = ligaExemplo(12);
  // One matchday, all played: Clube 01..06 win, so the table runs 01..06, then
  // 07..12 as listed (all level on points and set difference by pairs).
  std::vector<Jogo> jogos;
  for (int i = 0; i < 6; ++i) jogos.push_back(jogoComSets(liga[i], liga[i + 6], setsDe(true, 0)));
  const Campeonato regular("2009/2010", liga, {Jornada(1, "NoDate", jogos)});
  auto ganha = [&liga](int casa, int fora, bool casa_ganha) {
    return jogoComSets(liga[casa], liga[fora], setsDe(casa_ganha, 1));
  };
  // Table order: 01 02 03 04 05 06 07 08 | 09 10 11 12.
  const Playoff quartos(
      0, "nodate", {ganha(0, 7, true), ganha(1, 6, false), ganha(2, 5, true), ganha(3, 4, true)});
  const Playoff meias(1, "nodate", {ganha(0, 3, true), ganha(6, 2, false)});
  const Playoff final_por_jogar(2, "nodate", {jogoPorJogar(liga[0], liga[2])});
  const Playoff final_jogada(2, "nodate", {ganha(0, 2, false)});
  const Playout primeira(0, "nodate", {ganha(8, 11, true), ganha(9, 10, false)});
  const Playout final_playout(1, "nodate", {ganha(11, 9, true)});

  using E = EstadoChaves;
  struct Caso {
    const char* nome;
    std::vector<Playoff> playoff;
    std::vector<Playout> playout;
    std::vector<std::pair<E, int>> esperado;  // per team Clube 01..12: state and round
  };
  const Caso casos[] = {
      {"sem rondas: as zonas da tabela",
       {},
       {},
       {{E::kPlayoff, 0},
        {E::kPlayoff, 0},
        {E::kPlayoff, 0},
        {E::kPlayoff, 0},
        {E::kPlayoff, 0},
        {E::kPlayoff, 0},
        {E::kPlayoff, 0},
        {E::kPlayoff, 0},
        {E::kPlayout, 0},
        {E::kPlayout, 0},
        {E::kPlayout, 0},
        {E::kPlayout, 0}}},
      {"quartos e primeira ronda jogados",
       {quartos},
       {primeira},
       {{E::kPlayoff, 0},
        {E::kEliminado, 0},
        {E::kPlayoff, 0},
        {E::kPlayoff, 0},
        {E::kEliminado, 0},
        {E::kEliminado, 0},
        {E::kPlayoff, 0},
        {E::kEliminado, 0},
        {E::kSalvo, 0},
        {E::kPlayout, 0},
        {E::kSalvo, 0},
        {E::kPlayout, 0}}},
      {"final por jogar",
       {quartos, meias, final_por_jogar},
       {primeira, final_playout},
       {{E::kPlayoff, 0},
        {E::kEliminado, 0},
        {E::kPlayoff, 0},
        {E::kEliminado, 1},
        {E::kEliminado, 0},
        {E::kEliminado, 0},
        {E::kEliminado, 1},
        {E::kEliminado, 0},
        {E::kSalvo, 0},
        {E::kDespromovido, 0},
        {E::kSalvo, 0},
        {E::kSalvo, 0}}},
      {"tudo decidido",
       {quartos, meias, final_jogada},
       {primeira, final_playout},
       {{E::kEliminado, 2},
        {E::kEliminado, 0},
        {E::kCampeao, 0},
        {E::kEliminado, 1},
        {E::kEliminado, 0},
        {E::kEliminado, 0},
        {E::kEliminado, 1},
        {E::kEliminado, 0},
        {E::kSalvo, 0},
        {E::kDespromovido, 0},
        {E::kSalvo, 0},
        {E::kSalvo, 0}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Campeonato c = regular;
    c.setPlayoff(caso.playoff);
    c.setPlayout(caso.playout);
    const std::vector<ApuramentoEquipa> linhas = calculaApuramento(c);
    ASSERT_EQ(linhas.size(), 12u);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
      SCOPED_TRACE(linhas[i].equipa);
      EXPECT_EQ(linhas[i].equipa, liga[i].getNome());
      EXPECT_EQ(linhas[i].melhor_posicao, static_cast<int>(i) + 1);
      EXPECT_EQ(linhas[i].pior_posicao, static_cast<int>(i) + 1);
      EXPECT_EQ(linhas[i].estado, caso.esperado[i].first);
      EXPECT_EQ(linhas[i].ronda, caso.esperado[i].second);
    }
  }
}

// While regular-season games remain nobody is in a bracket yet; a season
// without teams has no rows.
TEST(Apuramento, SemChavesDuranteAEpocaESemEquipas) {
  const std::vector<Equipa> liga = ligaExemplo(12);
  const Campeonato c("2009/2010", liga, {Jornada(1, "NoDate", {jogoPorJogar(liga[0], liga[1])})});
  for (const ApuramentoEquipa& l : calculaApuramento(c))
    EXPECT_EQ(l.estado, EstadoChaves::kEpocaRegular);
  EXPECT_TRUE(calculaApuramento(Campeonato()).empty());
}

}  // namespace
