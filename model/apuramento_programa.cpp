// The reachable places as 0-1 integer programs (see model/apuramento_programa.h).
//
// Columns: one 0-1 variable per remaining game and way it can end that the
// question can use (an ending that another beats for the question on every
// figure is left out), the game's row taking exactly one of them; then 0-1
// variables per rival whose standing the question counts. A team's key is its
// key today plus what its games' endings give it. For a rival j and the team
// t, with B a bound on how far the two can lie apart the wrong way:
//   j at or above t when z is 1:       key_j - key_t >= -B (1 - z)
//   j not above t unless y is 1:       key_j - key_t <= B y
// and where the key is wins then points, a second 0-1 variable lets j be level
// on wins and then not below (not above) on points; the rows are in
// acimaOuIgualSe and acimaSo. Rivals that are at or above t (above it) in every
// completion, or in none, are counted or left out before the program is built,
// from each team's least and greatest key.
//
// Best and worst places take one program each. The most t can gain and still
// be left out takes one per way its own games can end (its final key and its
// gain), the greatest gain first; where the key starts with wins a flow over
// the wins (Situacao::alcancam) settles most of them at once.
#include "model/apuramento_programa.h"

#include <glpk.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace apuramento {
namespace {

// One program's rows and columns, handed to GLPK when solved.
class Programa {
 public:
  explicit Programa(int colunas) : objectivo_(static_cast<std::size_t>(colunas) + 1, 0.0) {}

  int colunas() const { return static_cast<int>(objectivo_.size()) - 1; }
  int acrescentaColuna() {
    objectivo_.push_back(0.0);
    return colunas();
  }
  // A maximum's search stops once a completion reaches `valor`.
  void basta(double valor) { basta_ = valor; }
  // The columns from the next one on are the rivals' (branched on first).
  void rivaisDaqui() { rivais_ = colunas() + 1; }
  void objectivo(int coluna, double valor) { objectivo_[static_cast<std::size_t>(coluna)] = valor; }

  // A row sum(coeficientes) in [minimo, maximo], with tipo one of GLPK's
  // GLP_FX, GLP_LO, GLP_UP.
  void linha(const std::vector<std::pair<int, double>>& coeficientes, int tipo, double minimo,
             double maximo) {
    linhas_.push_back({tipo, minimo, maximo});
    const int i = static_cast<int>(linhas_.size());
    for (const auto& [coluna, valor] : coeficientes) {
      if (valor == 0.0) continue;
      ia_.push_back(i);
      ja_.push_back(coluna);
      ar_.push_back(valor);
    }
  }

  // The optimum of the objective, maximised or minimised; kInviavel when no
  // completion satisfies the rows; none when the search was stopped.
  static constexpr long kInviavel = -1000000000L;
  // Each search takes its nodes times the columns from `trabalho`; none once
  // it runs out.
  std::optional<long> optimo(bool maximiza, long& trabalho) const;

 private:
  struct Linha {
    int tipo;
    double minimo, maximo;
  };
  std::vector<double> objectivo_;  // from index 1, as GLPK numbers columns
  int rivais_ = 0;
  std::optional<double> basta_;
  std::vector<Linha> linhas_;
  std::vector<int> ia_ = {0}, ja_ = {0};  // GLPK's arrays start at index 1
  std::vector<double> ar_ = {0.0};
};

// The branch and bound's guide: it branches first on the rivals' columns
// (from `rivais` on), the one nearest one half, the 1 side first; it stops a
// maximum's search once a completion reaches `basta`, and any search whose
// nodes times the program's columns pass `trabalho`.
struct Guia {
  int rivais = 0;
  std::optional<double> basta;
  long trabalho = 0;
  int nos = 0;
  bool parado = false;
};

void guia(glp_tree* arvore, void* dados) {
  Guia& g = *static_cast<Guia*>(dados);
  switch (glp_ios_reason(arvore)) {
    case GLP_IBRANCH: {
      glp_prob* p = glp_ios_get_prob(arvore);
      int escolhida = 0;
      double perto = 1.0;
      for (int j = g.rivais; j <= glp_get_num_cols(p); ++j) {
        if (!glp_ios_can_branch(arvore, j)) continue;
        const double longe = std::abs(glp_get_col_prim(p, j) - 0.5);
        if (longe < perto) {
          perto = longe;
          escolhida = j;
        }
      }
      if (escolhida != 0) glp_ios_branch_upon(arvore, escolhida, GLP_UP_BRNCH);
      return;
    }
    case GLP_IBINGO:
      if (g.basta && glp_mip_obj_val(glp_ios_get_prob(arvore)) >= *g.basta - 0.5)
        glp_ios_terminate(arvore);
      return;
    case GLP_ISELECT: {
      int activos = 0, vivos = 0;
      glp_ios_tree_size(arvore, &activos, &vivos, &g.nos);
      if (long{g.nos} * glp_get_num_cols(glp_ios_get_prob(arvore)) > g.trabalho) {
        g.parado = true;
        glp_ios_terminate(arvore);
      }
      return;
    }
    default:
      return;
  }
}

std::optional<long> Programa::optimo(bool maximiza, long& trabalho) const {
  glp_term_out(GLP_OFF);
  glp_prob* p = glp_create_prob();
  glp_set_obj_dir(p, maximiza ? GLP_MAX : GLP_MIN);
  glp_add_cols(p, colunas());
  for (int j = 1; j <= colunas(); ++j) {
    glp_set_col_kind(p, j, GLP_BV);
    glp_set_obj_coef(p, j, objectivo_[static_cast<std::size_t>(j)]);
  }
  glp_add_rows(p, static_cast<int>(linhas_.size()));
  for (std::size_t i = 0; i < linhas_.size(); ++i)
    glp_set_row_bnds(p, static_cast<int>(i) + 1, linhas_[i].tipo, linhas_[i].minimo,
                     linhas_[i].maximo);
  glp_load_matrix(p, static_cast<int>(ar_.size()) - 1, ia_.data(), ja_.data(), ar_.data());

  // Without GLPK's presolver, which would renumber the columns the guide
  // branches on: the relaxation is solved first.
  glp_smcp simplex;
  glp_init_smcp(&simplex);
  simplex.msg_lev = GLP_MSG_OFF;
  std::optional<long> r;
  if (glp_simplex(p, &simplex) == 0) {
    if (glp_get_status(p) == GLP_NOFEAS) {
      r = kInviavel;
    } else if (glp_get_status(p) == GLP_OPT) {
      glp_iocp parametros;
      glp_init_iocp(&parametros);
      parametros.msg_lev = GLP_MSG_OFF;
      Guia g{rivais_, basta_, trabalho, 0, false};
      parametros.cb_func = guia;
      parametros.cb_info = &g;
      const int erro = glp_intopt(p, &parametros);
      const int estado = glp_mip_status(p);
      trabalho -= long{std::max(g.nos, 1)} * colunas();
      if (erro == 0 && estado == GLP_NOFEAS)
        r = kInviavel;
      else if ((erro == 0 && estado == GLP_OPT) ||
               (erro == GLP_ESTOP && !g.parado && estado == GLP_FEAS))  // stopped at basta
        r = std::lround(glp_mip_obj_val(p));
    }
  }
  glp_delete_prob(p);
  if (trabalho < 0) return std::nullopt;
  return r;
}

// What a question wants of a game: its rivals' keys high (a rival reaching t)
// or low (a rival staying below t), and t's own key the other way.
enum class Sentido { kAcima, kAbaixo };

// A linear expression over the program's columns.
using Termos = std::vector<std::pair<int, double>>;

// The questions about every team of one season. The key has one part (points,
// or wins) or two (wins, then points), each with its figures per team.
class Questoes {
 public:
  explicit Questoes(const Situacao& s) : s_(s), n_(static_cast<int>(s.pontos.size())) {
    if (s.peso_vitoria > 0) partes_.push_back({1, 0});
    if (s.peso_ponto > 0) partes_.push_back({0, 1});
    for (std::size_t d = 0; d < partes_.size(); ++d) {
      Figuras& f = figuras_[d];
      for (int i = 0; i < n_; ++i) {
        const long hoje = partes_[d].vitoria * long{s.vitorias[static_cast<std::size_t>(i)]} +
                          partes_[d].ponto * long{s.pontos[static_cast<std::size_t>(i)]};
        f.hoje.push_back(hoje);
        f.menor.push_back(hoje);
        f.maior.push_back(hoje);
      }
      for (std::size_t g = 0; g < s.jogos.size(); ++g)
        for (int i : {s.jogos[g].casa, s.jogos[g].fora}) {
          if (i < 0) continue;
          long menos = parte(d, i, g, 0), mais = menos;
          for (std::size_t e = 1; e < s.finais.size(); ++e) {
            menos = std::min(menos, parte(d, i, g, e));
            mais = std::max(mais, parte(d, i, g, e));
          }
          f.menor[static_cast<std::size_t>(i)] += menos;
          f.maior[static_cast<std::size_t>(i)] += mais;
        }
    }
  }

  // Best place: the fewest rivals strictly above t.
  std::optional<int> melhor(int t) const {
    Programa p = programa(t, Sentido::kAbaixo, false);
    int sempre = 0;
    for (int j = 0; j < n_; ++j) {
      if (j == t) continue;
      if (extremos(j, false) > extremos(t, true)) {
        ++sempre;
      } else if (extremos(j, true) > extremos(t, false)) {
        const int y = p.acrescentaColuna();
        p.objectivo(y, 1.0);
        acimaSo(p, j, t, y);
      }
    }
    const std::optional<long> o = p.optimo(false, trabalho_);
    if (!o) return std::nullopt;
    return 1 + sempre + static_cast<int>(*o);
  }

  // Worst place: the most rivals at or above t.
  std::optional<int> pior(int t) const {
    Programa p = programa(t, Sentido::kAcima, false);
    int sempre = 0;
    for (const int z : acimaOuIgual(p, t, sempre)) p.objectivo(z, 1.0);
    const std::optional<long> o = p.optimo(true, trabalho_);
    if (!o) return std::nullopt;
    return 1 + sempre + static_cast<int>(*o);
  }

  // Whether some completion in which t ends with the key parts `fim` and
  // gains `ganho_t` in its games left leaves it out of the first `lugares`
  // places; none when the search was stopped.
  std::optional<bool> foraCom(int t, int lugares, const std::array<long, 2>& fim,
                              long ganho_t) const {
    Programa p = programa(t, Sentido::kAcima, true);
    // t's own games give it exactly those figures.
    for (std::size_t d = 0; d < partes_.size(); ++d)
      p.linha(termosDe(d, t), GLP_FX, static_cast<double>(fim[d] - hoje(d, t)),
              static_cast<double>(fim[d] - hoje(d, t)));
    Termos ganhos;
    for (std::size_t g = 0; g < s_.jogos.size(); ++g)
      for (const auto& [e, coluna] : colunas_[g])
        ganhos.emplace_back(coluna, static_cast<double>(ganho(t, g, e)));
    p.linha(ganhos, GLP_FX, static_cast<double>(ganho_t), static_cast<double>(ganho_t));
    int sempre = 0;
    for (const int z : acimaOuIgual(p, t, sempre, &fim)) p.objectivo(z, 1.0);
    if (sempre >= lugares) return true;
    p.basta(lugares - sempre);
    const std::optional<long> o = p.optimo(true, trabalho_);
    if (!o) return std::nullopt;
    return *o != Programa::kInviavel && *o >= lugares - sempre;
  }

  // The most t can gain and still end out of the first `lugares` places (some
  // completion leaves it out). Its ends are tried, the greatest gain first,
  // each by a program; where the key starts with wins, the flow settles every
  // end with w wins at once when `lugares` rivals can all end with more wins
  // (each such end leaves it out) or when they cannot all end with as many
  // (none does); only the ends in between take a program.
  std::optional<long> maiorGanhoFora(int t, int lugares) const {
    const std::vector<std::pair<std::array<long, 2>, long>> fins = finsDe(t);
    long ganho_certo = -1;  // the most of the ends settled as leaving it out
    // The wins of t's ends settled by the flow: up to `acima` they leave it
    // out, past `igual` they do not.
    long acima = LONG_MIN, igual = LONG_MAX;
    if (s_.alcancam && partes_[0].vitoria) {
      const int jogos = static_cast<int>(
          std::count_if(s_.jogos.begin(), s_.jogos.end(),
                        [t](const JogoRestante& j) { return j.casa == t || j.fora == t; }));
      const int hoje_t = s_.vitorias[static_cast<std::size_t>(t)];
      // The most wins w of t with `lugares` rivals able to end with more wins
      // (or as many, where wins are the whole key), and with as many.
      const auto mais = [&](int a_mais) {
        for (int w = jogos; w >= 0; --w)
          if (s_.alcancam(t, hoje_t + w + a_mais, jogos - w) >= lugares) return long{hoje_t} + w;
        return LONG_MIN;
      };
      acima = mais(partes_.size() > 1 ? 1 : 0);
      igual = mais(0);
      for (const auto& [fim, ganho_t] : fins)
        if (fim[0] <= acima) ganho_certo = std::max(ganho_certo, ganho_t);
    }
    for (const auto& [fim, ganho_t] : fins) {
      if (ganho_t <= ganho_certo) break;
      if (fim[0] > igual || fim[0] <= acima) continue;  // settled by the flow
      const std::optional<bool> sai = foraCom(t, lugares, fim, ganho_t);
      if (!sai) return std::nullopt;
      if (*sai) return ganho_t;
    }
    if (ganho_certo < 0) return std::nullopt;  // none leaves it out: not a question asked
    return ganho_certo;
  }

  // Every pair of key parts and gain t can end with, the greatest gain first.
  std::vector<std::pair<std::array<long, 2>, long>> finsDe(int t) const {
    std::vector<std::pair<std::array<long, 2>, long>> fins = {
        {{hoje(0, t), partes_.size() > 1 ? hoje(1, t) : 0}, 0}};
    for (std::size_t g = 0; g < s_.jogos.size(); ++g) {
      if (s_.jogos[g].casa != t && s_.jogos[g].fora != t) continue;
      std::vector<std::pair<std::array<long, 2>, long>> mais;
      for (const auto& [fim, ganho_t] : fins)
        for (std::size_t e = 0; e < s_.finais.size(); ++e) {
          std::array<long, 2> novo = fim;
          for (std::size_t d = 0; d < partes_.size(); ++d) novo[d] += parte(d, t, g, e);
          mais.emplace_back(novo, ganho_t + ganho(t, g, e));
        }
      std::sort(mais.begin(), mais.end());
      mais.erase(std::unique(mais.begin(), mais.end()), mais.end());
      fins = std::move(mais);
    }
    std::stable_sort(fins.begin(), fins.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return fins;
  }

  // The most t can gain in its games left.
  long maiorGanho(int t) const {
    long total = 0;
    for (std::size_t g = 0; g < s_.jogos.size(); ++g) {
      long mais = 0;
      for (std::size_t e = 0; e < s_.finais.size(); ++e) mais = std::max(mais, ganho(t, g, e));
      total += mais;
    }
    return total;
  }

 private:
  // A part of the key: so much per win and per point.
  struct Parte {
    int vitoria = 0;
    int ponto = 0;
  };
  // A part's figures per team: today, least and greatest at the end.
  struct Figuras {
    std::vector<long> hoje, menor, maior;
  };

  // Part d of the key that ending e of game g gives team i (0 when it is not a
  // side that counts).
  long parte(std::size_t d, int i, std::size_t g, std::size_t e) const {
    const JogoRestante& jogo = s_.jogos[g];
    const Final& fim = s_.finais[e];
    const Parte& q = partes_[d];
    long r = 0;
    if (jogo.casa == i) r += q.vitoria * long{fim.casa_ganha} + q.ponto * long{fim.pontos_casa};
    if (jogo.fora == i) r += q.vitoria * long{!fim.casa_ganha} + q.ponto * long{fim.pontos_fora};
    return r;
  }
  // The whole key, the parts weighed as Situacao says (for comparing endings).
  long chaveDe(int i, std::size_t g, std::size_t e) const {
    long r = 0;
    for (std::size_t d = 0; d < partes_.size(); ++d)
      r += (partes_[d].vitoria ? s_.peso_vitoria : s_.peso_ponto) * parte(d, i, g, e);
    return r;
  }
  long ganho(int t, std::size_t g, std::size_t e) const {
    const JogoRestante& jogo = s_.jogos[g];
    const Final& fim = s_.finais[e];
    long r = 0;
    if (jogo.casa == t) r += s_.assegura_por_vitorias ? fim.casa_ganha : fim.pontos_casa;
    if (jogo.fora == t) r += s_.assegura_por_vitorias ? !fim.casa_ganha : fim.pontos_fora;
    return r;
  }
  long hoje(std::size_t d, int i) const { return figuras_[d].hoje[static_cast<std::size_t>(i)]; }
  long menor(std::size_t d, int i) const { return figuras_[d].menor[static_cast<std::size_t>(i)]; }
  long maior(std::size_t d, int i) const { return figuras_[d].maior[static_cast<std::size_t>(i)]; }
  // The least (or greatest) key team i can end with, as a pair compared in
  // order: a bound on every key it can end with.
  std::pair<long, long> extremos(int i, bool maior_) const {
    const auto f = [&](std::size_t d) { return maior_ ? maior(d, i) : menor(d, i); };
    return {f(0), partes_.size() > 1 ? f(1) : 0};
  }

  // What ending e of game g is worth to the question, each figure the more the
  // better: the rivals' keys (high or low as `sentido` wants), t's key the other
  // way, and t's gain when `com_ganho`.
  std::array<long, 3> valor(int t, std::size_t g, std::size_t e, Sentido sentido,
                            bool com_ganho) const {
    const JogoRestante& jogo = s_.jogos[g];
    const long sinal = sentido == Sentido::kAcima ? 1 : -1;
    std::array<long, 3> v{};
    std::size_t k = 0;
    for (int i : {jogo.casa, jogo.fora}) {
      if (i >= 0) v[k] = (i == t ? -sinal : sinal) * chaveDe(i, g, e);
      ++k;
    }
    if (com_ganho) v[2] = ganho(t, g, e);
    return v;
  }

  // The endings of game g worth keeping for the question: those no other
  // ending beats on every figure (the first of equal ones kept). The answer is
  // the same: a completion with a beaten ending is matched or bettered by one
  // with the ending that beats it, the keys adding up part by part.
  std::vector<std::size_t> finaisUteis(int t, std::size_t g, Sentido sentido,
                                       bool com_ganho) const {
    std::vector<std::size_t> r;
    for (std::size_t e = 0; e < s_.finais.size(); ++e) {
      const std::array<long, 3> a = valor(t, g, e, sentido, com_ganho);
      bool batido = false;
      for (std::size_t o = 0; o < s_.finais.size() && !batido; ++o) {
        if (o == e) continue;
        const std::array<long, 3> b = valor(t, g, o, sentido, com_ganho);
        bool todos = true;
        for (std::size_t k = 0; k < a.size(); ++k) todos = todos && b[k] >= a[k];
        batido = todos && (b != a || o < e);
      }
      if (!batido) r.push_back(e);
    }
    return r;
  }

  // The program with each game's useful endings as columns and the row that
  // takes one of them.
  Programa programa(int t, Sentido sentido, bool com_ganho) const {
    colunas_.assign(s_.jogos.size(), {});
    Programa p(0);
    for (std::size_t g = 0; g < s_.jogos.size(); ++g) {
      Termos um;
      for (std::size_t e : finaisUteis(t, g, sentido, com_ganho)) {
        const int c = p.acrescentaColuna();
        colunas_[g].emplace_back(e, c);
        um.emplace_back(c, 1.0);
      }
      p.linha(um, GLP_FX, 1.0, 1.0);
    }
    p.rivaisDaqui();
    return p;
  }

  // Part d of team i's key over the games' columns (what it is today left out).
  Termos termosDe(std::size_t d, int i) const {
    Termos c;
    for (std::size_t g = 0; g < s_.jogos.size(); ++g)
      if (s_.jogos[g].casa == i || s_.jogos[g].fora == i)
        for (const auto& [e, coluna] : colunas_[g])
          c.emplace_back(coluna, static_cast<double>(parte(d, i, g, e)));
    return c;
  }

  // Part d of key_j - key_t over the games' columns, plus the columns of
  // `mais`; what it is today is left out, and t's part too when it is fixed.
  Termos diferenca(std::size_t d, int j, int t, Termos mais, bool t_fixo = false) const {
    for (std::size_t g = 0; g < s_.jogos.size(); ++g) {
      const JogoRestante& jogo = s_.jogos[g];
      const bool de_t = !t_fixo && (jogo.casa == t || jogo.fora == t);
      if (jogo.casa != j && jogo.fora != j && !de_t) continue;
      for (const auto& [e, coluna] : colunas_[g])
        mais.emplace_back(coluna,
                          static_cast<double>(parte(d, j, g, e) - (de_t ? parte(d, t, g, e) : 0)));
    }
    return mais;
  }

  // Rows that hold j at or above t when column z is 1. With one part:
  //   part_j - part_t >= -B (1 - z);
  // with two, b (1 only with z) lets j be level on wins if not below on points:
  //   wins_j - wins_t >= z - b - B (1 - z),  points_j - points_t >= -B' (1 - b).
  // With `fim`, t's key is those parts.
  void acimaOuIgualSe(Programa& p, int j, int t, int z, const std::array<long, 2>* fim) const {
    const auto maior_t = [&](std::size_t d) { return fim ? (*fim)[d] : maior(d, t); };
    const auto hoje_t = [&](std::size_t d) { return fim ? (*fim)[d] : hoje(d, t); };
    const bool fixo = fim != nullptr;
    const long b0 = std::max(0L, maior_t(0) - menor(0, j));
    if (partes_.size() == 1) {
      p.linha(diferenca(0, j, t, {{z, -static_cast<double>(b0)}}, fixo), GLP_LO,
              static_cast<double>(hoje_t(0) - hoje(0, j) - b0), 0.0);
      return;
    }
    const int b = p.acrescentaColuna();
    p.linha({{b, 1.0}, {z, -1.0}}, GLP_UP, 0.0, 0.0);
    p.linha(diferenca(0, j, t, {{z, -1.0 - static_cast<double>(b0)}, {b, 1.0}}, fixo), GLP_LO,
            static_cast<double>(hoje_t(0) - hoje(0, j) - b0), 0.0);
    const long b1 = std::max(0L, maior_t(1) - menor(1, j));
    p.linha(diferenca(1, j, t, {{b, -static_cast<double>(b1)}}, fixo), GLP_LO,
            static_cast<double>(hoje_t(1) - hoje(1, j) - b1), 0.0);
  }

  // Rows that hold j not strictly above t unless column y is 1. With one part:
  //   part_j - part_t <= B y;
  // with two, c lets j be level on wins if not above on points:
  //   wins_j - wins_t <= B y,  wins_j - wins_t <= -1 + c + (B + 1) y,
  //   points_j - points_t <= B' (1 - c) + B' y.
  void acimaSo(Programa& p, int j, int t, int y) const {
    const long b0 = std::max(0L, maior(0, j) - menor(0, t));
    p.linha(diferenca(0, j, t, {{y, -static_cast<double>(b0)}}), GLP_UP, 0.0,
            static_cast<double>(hoje(0, t) - hoje(0, j)));
    if (partes_.size() == 1) return;
    const int c = p.acrescentaColuna();
    p.linha(diferenca(0, j, t, {{c, -1.0}, {y, -1.0 - static_cast<double>(b0)}}), GLP_UP, 0.0,
            static_cast<double>(hoje(0, t) - hoje(0, j) - 1));
    const long b1 = std::max(0L, maior(1, j) - menor(1, t));
    p.linha(diferenca(1, j, t, {{c, static_cast<double>(b1)}, {y, -static_cast<double>(b1)}}),
            GLP_UP, 0.0, static_cast<double>(hoje(1, t) - hoje(1, j) + b1));
  }

  // A column per rival not decided, 1 only where the rival is at or above t
  // (returned); `sempre` counts the rivals at or above t in every completion.
  std::vector<int> acimaOuIgual(Programa& p, int t, int& sempre,
                                const std::array<long, 2>* fim = nullptr) const {
    const std::pair<long, long> menor_t =
        fim ? std::pair((*fim)[0], (*fim)[1]) : extremos(t, false);
    const std::pair<long, long> maior_t = fim ? menor_t : extremos(t, true);
    std::vector<int> z;
    for (int j = 0; j < n_; ++j) {
      if (j == t) continue;
      if (extremos(j, false) >= maior_t) {
        ++sempre;
      } else if (extremos(j, true) >= menor_t) {
        z.push_back(p.acrescentaColuna());
        acimaOuIgualSe(p, j, t, z.back(), fim);
      }
    }
    return z;
  }

  const Situacao& s_;
  int n_;
  mutable long trabalho_ = kTrabalhoProgramaApuramento;  // what is left for every question
  std::vector<Parte> partes_;
  std::array<Figuras, 2> figuras_;
  // Per game, the endings the program holds and their columns (one question's).
  mutable std::vector<std::vector<std::pair<std::size_t, int>>> colunas_;
};

}  // namespace

std::optional<std::vector<Lugares>> lugaresPorPrograma(const Situacao& situacao,
                                                       int lugares_playoff) {
  const Questoes q(situacao);
  const int n = static_cast<int>(situacao.pontos.size());
  std::vector<Lugares> r(static_cast<std::size_t>(n));
  for (int t = 0; t < n; ++t) {
    Lugares& l = r[static_cast<std::size_t>(t)];
    const std::optional<int> melhor = q.melhor(t);
    const std::optional<int> pior = q.pior(t);
    if (!melhor || !pior) return std::nullopt;
    l.melhor = *melhor;
    l.pior = *pior;
    if (l.pior <= lugares_playoff) {
      l.para_playoff = 0;
      continue;
    }
    if (l.melhor > lugares_playoff) continue;
    const std::optional<long> fora = q.maiorGanhoFora(t, lugares_playoff);
    if (!fora) return std::nullopt;
    if (*fora < q.maiorGanho(t)) l.para_playoff = static_cast<int>(*fora) + 1;
  }
  return r;
}

}  // namespace apuramento
