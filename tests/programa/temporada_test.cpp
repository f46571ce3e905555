// A whole season played through the program's own menus, one process per
// stage, with the input of each stage generated from the files the program
// wrote at the stage before: new season with a generated fixture list, the 132
// regular-season results with some players' points, then the playoff and the
// playout round by round until the champion and the relegated team are known.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/guiao_temporada.h"

namespace {

// Plans a season in memory, types it into the program stage by stage, and compares screen and
// files with what the plan predicts. comecaEpoca must run first, since it reads back the fixture
// and squads that planeia needs to draw results and points; teclasRegulares turns that plan into
// keys and confirmaRegulares checks the outcome. The fixture's members carry the plan between
// stages, while the folder carries the program's own state. The table order left by the last
// regular check then decides the pairings of the knockout rounds, whose winners and losers give
// the next pairings.
const std::string kBinario = VOLEI_BINARIO;
const std::string kDados = std::string(VOLEI_RAIZ) + "/data/";
const char* const kEliminatorias[] = {"playoff.txt", "playoff2.txt", "playoff3.txt", "playout.txt",
                                      "playout2.txt"};

// Without the variable the seed is fixed, so ordinary runs repeat the same season. A value that
// does not start with a number, an empty one included, becomes seed 0.
unsigned semente() {
  const char* s = std::getenv("VOLEI_SEMENTE_TEMPORADA");
  return s != nullptr ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : 20092010u;
}

// A played knockout game as the test planned it.
struct Eliminatoria {
  std::string casa, fora;
  Sets sets;
  std::string vencedor() const {
    // Counts sets won, home side first. A tie, such as a game with no sets, would name the away
    // team, so this is meaningful just for a finished game.
    return contaSets(sets).first > contaSets(sets).second ? casa : fora;
  }
  // Works by comparing names, so the two teams must have different ones.
  std::string perdedor() const { return vencedor() == casa ? fora : casa; }
};

// Players' points planned for one game: the entries in the order typed; a
// later entry for the same player replaces the earlier one.
struct PlanoPontos {
  // These two count from 0, but the team and player inside entradas count from 1, as they are
  // typed; pontosEsperados does the conversion.
  size_t ronda = 0, jogo = 0;  // from 0
  std::vector<PontosJogador> entradas;
};

class Temporada : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_.escreve("users.txt", "|admin|segredo|");
    // An empty read selects the invented league. Both branches provide just the "_reais" files:
    // equipas.txt and jornadas.txt first come from the program's own save in comecaEpoca.
    const std::string equipas = leFicheiro(kDados + "equipas_reais.txt");
    if (equipas.empty()) {
      // No shipped data yet: an invented league does just as well.
      const std::vector<EquipaLida> inventadas = equipasInventadas(13);
      pasta_.escreve("equipas_reais.txt", textoEquipas(inventadas));
      pasta_.escreve("jornadas_reais.txt", textoRondas(calendario(inventadas)));
    } else {
      pasta_.escreve("equipas_reais.txt", equipas);
      pasta_.copiaDe(kDados + "jornadas_reais.txt", "jornadas_reais.txt");
      pasta_.copiaDe(kDados + "textos.txt", "textos.txt");
    }
  }

  // Starts a new process in the same folder, so a stage knows of earlier ones just what they
  // saved. The sanitizer build is slower and gets three times the time.
  ResultadoExecucao corre(const std::string& entrada) {
    OpcoesExecucao opcoes;
    opcoes.limite_segundos = kComSanitizadores ? 180 : 60;
    return correPrograma(kBinario, pasta_.caminho(), entrada, opcoes);
  }

  // The results entered so far, as the table needs them.
  std::vector<JogoResultado> jogados(size_t ate_ronda) const {
    // ate_ronda is a count and not a last index: 11 takes the matchdays at 0 to 10, which is 66
    // games. resultados_ must already be filled by planeia.
    std::vector<JogoResultado> r;
    for (size_t i = 0; i < ate_ronda; ++i)
      for (size_t g = 0; g < rondas_[i].jogos.size(); ++g)
        r.push_back({rondas_[i].jogos[g].casa, rondas_[i].jogos[g].fora, resultados_[i][g]});
    return r;
  }

  void comecaEpoca();
  void planeia();
  // primeira and ultima are indices from 0 and both are included, unlike ate_ronda in the
  // neighbouring methods: matchdays 1 to 11 are (0, 10) here and 11 there.
  std::string teclasRegulares(size_t primeira, size_t ultima, bool visitas_tardias) const;
  std::map<std::string, std::vector<std::vector<int>>> pontosEsperados(size_t ate_ronda,
                                                                       bool tardios) const;
  void confirmaRegulares(const ResultadoExecucao& r, size_t ate_ronda, bool tardios);
  void confirmaClassificacao(const std::string& saida,
                             const std::vector<LinhaTabela>& esperada) const;
  void confirmaRonda(const std::string& ficheiro, int numero,
                     const std::vector<Eliminatoria>& jogos) const;

  PastaTrabalho pasta_;
  // One generator serves planeia and then the knockout rounds in turn. Adding, removing or moving
  // a draw changes the results that follow it, even with the same seed.
  std::mt19937 rng_{semente()};
  std::vector<RondaLida> rondas_;              // the fixture as first saved
  std::vector<EquipaLida> equipas_;            // the teams as first saved
  // Set from the first save and replaced by confirmaRegulares after each table it confirms. It is
  // the starting order for the next computed table and, in the end, the seeding of the brackets.
  std::vector<std::string> ordem_;             // the team order the program holds
  std::vector<std::vector<Sets>> resultados_;  // per matchday and game
  std::vector<PlanoPontos> imediatos_;         // points typed right after the result
  std::vector<PlanoPontos> tardios_;           // points typed after later matchdays
  // Team -> player -> points of the 26 matchdays, as the season started.
  std::map<std::string, std::vector<std::vector<int>>> pontos_iniciais_;
};

void Temporada::comecaEpoca() {
  // The first "2" asks for a new season and the second for a generated fixture list. Saving is
  // needed because the rest of this method reads the files.
  const ResultadoExecucao r = corre(teclasLogin() + "2\n2\n" + teclasGravaESai());
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  ASSERT_NE(r.saida.find("Gravacao concluida com sucesso!"), std::string::npos) << r.resumo();

  equipas_ = lerEquipas(pasta_.le("equipas.txt"));
  rondas_ = lerRondas(pasta_.le("jornadas.txt"));
  ASSERT_EQ(equipas_.size(), 12u);
  ASSERT_EQ(rondas_.size(), 22u);
  // Keys are ordered, home team first, so the two games between the same teams count as two pairs.
  std::map<std::pair<std::string, std::string>, int> pares;
  for (size_t i = 0; i < rondas_.size(); ++i) {
    ASSERT_EQ(rondas_[i].numero, static_cast<int>(i + 1));
    ASSERT_EQ(rondas_[i].jogos.size(), 6u) << "jornada " << i + 1;
    for (const JogoLido& j : rondas_[i].jogos) {
      EXPECT_TRUE(j.jogados().empty() && j.sets_casa == 0 && j.sets_fora == 0);
      ++pares[{j.casa, j.fora}];
    }
  }
  // The loop has already established 22 matchdays of 6 games, 132 in all, and 12 teams with 11
  // possible visitors also make 132 pairs. As many distinct pairs as games means that none is
  // repeated and none is absent.
  EXPECT_EQ(pares.size(), 132u) << "every team must host every other team once";
  for (const EquipaLida& e : equipas_) {
    ordem_.push_back(e.nome);
    EXPECT_EQ(e.v + e.d + e.sg + e.sl, 0) << e.nome;
    for (const JogadorLido& j : e.jogadores) {
      std::vector<int> p = j.pts;
      // Pads short lists with zeros, so that a matchday index can be used directly and the whole
      // list can later be compared with the saved one.
      p.resize(26, 0);
      // Players keep their order in the file: the one typed as number 1 in a points entry is at
      // position 0 here.
      pontos_iniciais_[e.nome].push_back(p);
    }
  }
  for (const char* f : kEliminatorias) EXPECT_FALSE(pasta_.existe(f)) << f;
  // The account was saved with its password hashed.
  const std::string conta = pasta_.le("users.txt");
  EXPECT_EQ(conta.rfind("|admin|", 0), 0u) << conta;
  EXPECT_EQ(conta.find("segredo"), std::string::npos) << conta;
}

// Results for every game and a plan of players' points: most typed right after
// their game's result, some typed for an earlier matchday after later ones,
// one player's value typed twice.
void Temporada::planeia() {
  int tipos[3] = {0, 0, 0}, prolongados = 0;
  for (const RondaLida& r : rondas_) {
    std::vector<Sets> desta;
    for (size_t g = 0; g < r.jogos.size(); ++g) {
      const int tipo = static_cast<int>(rng_() % 3);
      desta.push_back(sorteiaResultado(rng_, tipo));
      ++tipos[tipo];
      const Sets& sets = desta.back();
      // The fifth set is played to 15 and the others to 25, so a winning score above that means
      // the set was prolonged: 27-25 counts, 25-20 does not.
      for (size_t k = 0; k < sets.size(); ++k)
        prolongados += std::max(sets[k].first, sets[k].second) > (k == 4 ? 15 : 25);
    }
    resultados_.push_back(desta);
  }
  // The product is zero if one of the three kinds of result was not drawn. A seed that leaves out
  // a kind, or has no prolonged set, is rejected here because the season would test too little.
  ASSERT_GT(tipos[0] * tipos[1] * tipos[2], 0);
  ASSERT_GT(prolongados, 0);

  auto plano = [&](size_t ronda, size_t jogo) {
    PlanoPontos p{ronda, jogo, {}};
    for (int eq : {1, 2}) {
      const std::string& nome =
          eq == 1 ? rondas_[ronda].jogos[jogo].casa : rondas_[ronda].jogos[jogo].fora;
      const int plantel = static_cast<int>(pontos_iniciais_[nome].size());
      // Takes up to the first three players of each side, fewer when the squad is smaller, with 1
      // to 9 points each. No planned value is 0, so an entry that was lost cannot pass for one
      // that was typed as zero.
      for (int k = 1; k <= std::min(3, plantel); ++k)
        p.entradas.push_back({eq, k, 1 + static_cast<int>(rng_() % 9)});
    }
    return p;
  };
  // Indices 0, 3, 6 and so on up to 21, eight matchdays in all, using game index 0 or 3 in turn.
  for (size_t i = 0; i < rondas_.size(); i += 3) imediatos_.push_back(plano(i, i % 6));
  // These are typed as matchdays 2, 5 and 10, with games 4, 1 and 6. Matchday 10 is in the
  // immediate plan too, but with game 4, so the two plans do not touch the same game.
  for (size_t i : {1u, 4u, 9u}) tardios_.push_back(plano(i, (i + 2) % 6));
  // A second value for the same player replaces the first.
  tardios_.back().entradas.push_back({1, 1, 4});
}

// Every player's points once the given matchdays were played, with or without
// the points typed late.
std::map<std::string, std::vector<std::vector<int>>> Temporada::pontosEsperados(
    size_t ate_ronda, bool tardios) const {
  auto pontos = pontos_iniciais_;
  std::vector<PlanoPontos> planos = imediatos_;
  // Late plans go behind the immediate ones to follow the order of typing. That order matters
  // because the loop overwrites: the last entry typed for a player and matchday is the one that
  // stays.
  if (tardios) planos.insert(planos.end(), tardios_.begin(), tardios_.end());
  for (const PlanoPontos& p : planos) {
    // Plans for matchdays not yet reached are left out: with ate_ronda 11, the immediate ones at
    // indices 0, 3, 6 and 9 apply and the one at 12 waits.
    if (p.ronda >= ate_ronda) continue;
    const JogoLido& j = rondas_[p.ronda].jogos[p.jogo];
    for (const PontosJogador& e : p.entradas)
      pontos[e.equipa == 1 ? j.casa : j.fora][static_cast<size_t>(e.jogador - 1)][p.ronda] =
          e.pontos;
  }
  return pontos;
}

std::string Temporada::teclasRegulares(size_t primeira, size_t ultima, bool visitas_tardias) const {
  // Continues the saved season, opens the championship menu and enters the editing of matchdays,
  // where the loop then picks them one by one.
  std::string s = teclasLogin() + "1\n3\n2\n";
  for (size_t i = primeira; i <= ultima; ++i) {
    s += std::to_string(i + 1) + "\n";
    for (size_t g = 0; g < resultados_[i].size(); ++g) {
      std::vector<PontosJogador> pontos;
      // Most games have no plan and pass an empty list, so just the result is typed for them. At
      // most one immediate plan exists for a game.
      for (const PlanoPontos& p : imediatos_)
        if (p.ronda == i && p.jogo == g) pontos = p.entradas;
      s += teclasResultado(static_cast<int>(g + 1), resultados_[i][g], pontos);
    }
    s += "0\n";
  }
  // Reopens matchdays whose results are already in, after the last one of this stage. For the plan
  // at index 1 this types matchday 2 and then the points of game 4.
  if (visitas_tardias)
    for (const PlanoPontos& p : tardios_)
      s += std::to_string(p.ronda + 1) + "\n" +
           teclasPontos(static_cast<int>(p.jogo + 1), p.entradas) + "0\n";
  // Leave the matchdays, look at the table, leave the championship, save.
  return s + "0\n3\n\n0\n" + teclasGravaESai();
}

void Temporada::confirmaClassificacao(const std::string& saida,
                                      const std::vector<LinhaTabela>& esperada) const {
  const std::string cabecalho = "|Pos|  Equipa            | J  | V  | D  | SG | SP | Dif | Pts |\n";
  // Takes the last table on screen, because an earlier one could have been printed before all the
  // results were in.
  const size_t p = saida.rfind(cabecalho);
  ASSERT_NE(p, std::string::npos) << "no league table on screen";
  std::istringstream ecra(saida.substr(p + cabecalho.size()));
  std::string linha;
  std::getline(ecra, linha);  // the rule under the header
  for (size_t i = 0; i < esperada.size(); ++i) {
    std::getline(ecra, linha);
    EXPECT_EQ(linha, linhaClassificacao(static_cast<int>(i + 1), esperada[i])) << "place " << i + 1;
  }
}

void Temporada::confirmaRegulares(const ResultadoExecucao& r, size_t ate_ronda, bool tardios) {
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  ASSERT_NE(r.saida.find("Gravacao concluida com sucesso!"), std::string::npos) << r.resumo();
  // Computed from the order the program started this stage with and all results so far, not just
  // those typed in this run.
  const std::vector<LinhaTabela> esperada = tabela(ordem_, jogados(ate_ronda));
  // A fatal assertion inside a helper leaves just that helper. The wrapper stops this method too,
  // so a table that was not confirmed cannot become the new ordem_.
  ASSERT_NO_FATAL_FAILURE(confirmaClassificacao(r.saida, esperada));
  // From here on the saved team file is in table order, as checked below, so the next process
  // loads the teams in this order.
  ordem_ = nomes(esperada);

  // The matchday file holds every result entered, and only those; referees
  // and venues stay as they were first saved.
  const std::vector<RondaLida> rondas = lerRondas(pasta_.le("jornadas.txt"));
  ASSERT_EQ(rondas.size(), rondas_.size());
  for (size_t i = 0; i < rondas.size(); ++i) {
    ASSERT_EQ(rondas[i].jogos.size(), rondas_[i].jogos.size());
    for (size_t g = 0; g < rondas[i].jogos.size(); ++g) {
      const JogoLido& lido = rondas[i].jogos[g];
      const JogoLido& antes = rondas_[i].jogos[g];
      // Matchdays still to come are expected without sets and at 0-0, which shows that typing one
      // half of the season did not spill into the other.
      const Sets esperado = i < ate_ronda ? resultados_[i][g] : Sets{};
      SCOPED_TRACE("jornada " + std::to_string(i + 1) + " jogo " + std::to_string(g + 1));
      EXPECT_EQ(lido.casa, antes.casa);
      EXPECT_EQ(lido.fora, antes.fora);
      EXPECT_EQ(std::make_pair(lido.sets_casa, lido.sets_fora),
                esperado.empty() ? std::make_pair(0, 0) : contaSets(esperado));
      EXPECT_EQ(lido.pares, cincoPares(esperado));
      EXPECT_EQ(lido.arbitro, antes.arbitro);
      EXPECT_EQ(lido.local, antes.local);
    }
  }

  // The team file: table order, counters, and every player's points.
  const std::vector<EquipaLida> equipas = lerEquipas(pasta_.le("equipas.txt"));
  const auto todos_pontos = pontosEsperados(ate_ronda, tardios);
  ASSERT_EQ(equipas.size(), esperada.size());
  for (size_t i = 0; i < equipas.size(); ++i) {
    SCOPED_TRACE(esperada[i].nome);
    EXPECT_EQ(equipas[i].nome, esperada[i].nome);
    EXPECT_EQ(equipas[i].v, esperada[i].v);
    EXPECT_EQ(equipas[i].d, esperada[i].d);
    EXPECT_EQ(equipas[i].sg, esperada[i].sg);
    EXPECT_EQ(equipas[i].sl, esperada[i].sl);
    // at throws for a team name the plan does not know, which fails the test instead of comparing
    // with an empty squad.
    const std::vector<std::vector<int>>& pontos = todos_pontos.at(equipas[i].nome);
    // Fatal, because the loop below uses the planned squad's size to index the players that were
    // read.
    ASSERT_EQ(equipas[i].jogadores.size(), pontos.size());
    for (size_t k = 0; k < pontos.size(); ++k)
      EXPECT_EQ(equipas[i].jogadores[k].pts, pontos[k]) << equipas[i].jogadores[k].nome;
  }
}

void Temporada::confirmaRonda(const std::string& ficheiro, int numero,
                              const std::vector<Eliminatoria>& jogos) const {
  SCOPED_TRACE(ficheiro);
  const std::vector<RondaLida> rondas = lerRondas(pasta_.le(ficheiro));
  // A knockout file holds a single round, and the games are compared by position, so the order of
  // the pairings is checked along with the teams.
  ASSERT_EQ(rondas.size(), 1u);
  EXPECT_EQ(rondas[0].numero, numero);
  EXPECT_EQ(rondas[0].data, "nodate");
  ASSERT_EQ(rondas[0].jogos.size(), jogos.size());
  for (size_t g = 0; g < jogos.size(); ++g) {
    const JogoLido& j = rondas[0].jogos[g];
    EXPECT_EQ(j.casa, jogos[g].casa) << "jogo " << g + 1;
    EXPECT_EQ(j.fora, jogos[g].fora) << "jogo " << g + 1;
    EXPECT_EQ(std::make_pair(j.sets_casa, j.sets_fora), contaSets(jogos[g].sets))
        << "jogo " << g + 1;
    EXPECT_EQ(j.pares, cincoPares(jogos[g].sets)) << "jogo " << g + 1;
  }
}

// Results for the games of a new knockout round, home team first.
std::vector<Eliminatoria> joga(std::mt19937& rng,
                               const std::vector<std::pair<std::string, std::string>>& pares) {
  // One result is drawn per pair, in the order given. The caller must list the pairs in bracket
  // order, since confirmaRonda and the typed keys go by position.
  std::vector<Eliminatoria> r;
  for (const auto& [casa, fora] : pares)
    r.push_back({casa, fora, sorteiaResultado(rng, static_cast<int>(rng() % 3))});
  return r;
}

// The keys of one knockout round's results, from the championship menu.
std::string teclasEliminatoria(int menu, int ronda, const std::vector<Eliminatoria>& jogos) {
  std::vector<Sets> sets;
  for (const Eliminatoria& j : jogos) sets.push_back(j.sets);
  // The qualification is needed: a plain call would find this function, which hides the global
  // helper that takes bare sets, and would not compile.
  return ::teclasEliminatoria(menu, ronda, sets);
}

// Looks for the lines anywhere in the output, so it proves that teams and score were shown
// together but not where in the bracket. The line break keeps a longer line from matching.
void confirmaChave(const std::string& saida, const std::vector<Eliminatoria>& jogos) {
  for (const Eliminatoria& j : jogos) {
    const auto [c, f] = contaSets(j.sets);
    EXPECT_NE(saida.find(linhaChave(j.casa, c, f, j.fora) + "\n"), std::string::npos)
        << "bracket line for " << j.casa << " - " << j.fora;
  }
}

TEST_F(Temporada, UmaEpocaInteiraPelosMenus) {
  // Puts the seed and the folder into each failure message, which is what is needed to repeat the
  // season and look at its files.
  SCOPED_TRACE("semente " + std::to_string(semente()) + " (VOLEI_SEMENTE_TEMPORADA), pasta " +
               pasta_.caminho());
  ASSERT_NO_FATAL_FAILURE(comecaEpoca());
  ASSERT_NO_FATAL_FAILURE(planeia());

  {
    SCOPED_TRACE("jornadas 1 a 11");
    const ResultadoExecucao r = corre(teclasRegulares(0, 10, false));
    ASSERT_NO_FATAL_FAILURE(confirmaRegulares(r, 11, false));
    for (const char* f : kEliminatorias) EXPECT_FALSE(pasta_.existe(f)) << f;
  }
  {
    SCOPED_TRACE("jornadas 12 a 22 e pontos em atraso");
    const ResultadoExecucao r = corre(teclasRegulares(11, 21, true));
    ASSERT_NO_FATAL_FAILURE(confirmaRegulares(r, 22, true));
    for (const char* f : kEliminatorias)
      EXPECT_FALSE(pasta_.existe(f)) << "built before the next start: " << f;
  }
  const std::string equipas_final = pasta_.le("equipas.txt");
  const std::string jornadas_final = pasta_.le("jornadas.txt");
  // A reference, not a copy. It stays valid as the final table because confirmaRegulares, the one
  // place that reorders ordem_ after the start, is not called again.
  const std::vector<std::string>& t = ordem_;

  // Quarter-finals from places 1 to 8, playout first round from 9 to 12.
  const std::vector<Eliminatoria> quartos =
      joga(rng_, {{t[0], t[7]}, {t[1], t[6]}, {t[2], t[5]}, {t[3], t[4]}});
  // Places count from 0 in t, so the ninth meets the twelfth and the tenth meets the eleventh.
  const std::vector<Eliminatoria> playout1 = joga(rng_, {{t[8], t[11]}, {t[9], t[10]}});
  {
    SCOPED_TRACE("quartos-de-final e primeira ronda do playout");
    const ResultadoExecucao r =
        corre(teclasLogin() + "1\n3\n" + teclasEliminatoria(6, 1, quartos) +
              teclasEliminatoria(7, 1, playout1) + "0\n" + teclasGravaESai());
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    ASSERT_NE(r.saida.find("Gravacao concluida com sucesso!"), std::string::npos) << r.resumo();
    // The test never told the program who plays whom. The pairings were worked out by the program
    // at this start, and the check passes just if they agree with the plan in teams and order.
    confirmaRonda("playoff.txt", 1, quartos);
    confirmaRonda("playout.txt", 1, playout1);
    confirmaChave(r.saida, quartos);
    confirmaChave(r.saida, playout1);
    // All results of the round are in and saved, yet the next round's files must still be absent:
    // they are built when the program starts again.
    EXPECT_FALSE(pasta_.existe("playoff2.txt"));
    EXPECT_FALSE(pasta_.existe("playout2.txt"));
    EXPECT_EQ(r.saida.find("Campeao: "), std::string::npos);
    EXPECT_EQ(pasta_.le("equipas.txt"), equipas_final)
        << "the regular season must be saved unchanged";
    EXPECT_EQ(pasta_.le("jornadas.txt"), jornadas_final);
  }

  // Semi-finals: winners of games 1 and 4, of 2 and 3; playout final: the
  // two losers.
  const std::vector<Eliminatoria> meias =
      joga(rng_, {{quartos[0].vencedor(), quartos[3].vencedor()},
                  {quartos[1].vencedor(), quartos[2].vencedor()}});
  // In the playout the losers go on, since it looks for the team to be relegated and not for a
  // winner.
  const std::vector<Eliminatoria> playout2 =
      joga(rng_, {{playout1[0].perdedor(), playout1[1].perdedor()}});
  {
    SCOPED_TRACE("meias-finais e final do playout");
    const ResultadoExecucao r =
        corre(teclasLogin() + "1\n3\n" + teclasEliminatoria(6, 2, meias) +
              teclasEliminatoria(7, 2, playout2) + "0\n" + teclasGravaESai());
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    ASSERT_NE(r.saida.find("Gravacao concluida com sucesso!"), std::string::npos) << r.resumo();
    // The first round is checked again because this run saved as well, and adding a round must
    // leave the earlier one as it was.
    confirmaRonda("playoff.txt", 1, quartos);
    confirmaRonda("playoff2.txt", 2, meias);
    confirmaRonda("playout.txt", 1, playout1);
    confirmaRonda("playout2.txt", 2, playout2);
    confirmaChave(r.saida, meias);
    // The loser of the playout's last game is announced in the same run that typed its result,
    // with no restart in between.
    EXPECT_NE(r.saida.find("Equipa despromovida: " + playout2[0].perdedor() + "\n"),
              std::string::npos);
    EXPECT_EQ(r.saida.find("Campeao: "), std::string::npos);
    EXPECT_FALSE(pasta_.existe("playoff3.txt"));
  }

  // The name is legal for a variable: final has a special meaning just in class and virtual
  // function declarations.
  const std::vector<Eliminatoria> final = joga(rng_, {{meias[0].vencedor(), meias[1].vencedor()}});
  {
    SCOPED_TRACE("final");
    const ResultadoExecucao r = corre(teclasLogin() + "1\n3\n" + teclasEliminatoria(6, 3, final) +
                                      "0\n" + teclasGravaESai());
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    ASSERT_NE(r.saida.find("Gravacao concluida com sucesso!"), std::string::npos) << r.resumo();
    confirmaRonda("playoff3.txt", 3, final);
    EXPECT_NE(r.saida.find("Campeao: " + final[0].vencedor() + "\n"), std::string::npos);
  }

  {
    SCOPED_TRACE("visitante no fim da epoca");
    const Fotografia antes = fotografa(pasta_.caminho());
    const ResultadoExecucao r = corre("\n1\n3\n5\n2\n\n0\n6\n2\n\n0\n2\n\n0\n0\n0\n");
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    EXPECT_NE(r.saida.find("Campeao: " + final[0].vencedor() + "\n"), std::string::npos)
        << r.resumo();
    EXPECT_NE(r.saida.find("Equipa despromovida: " + playout2[0].perdedor() + "\n"),
              std::string::npos);
    // The list holds pointers, so the rounds are not copied. By now the visitor's screens must
    // show all five of them, from both brackets.
    for (const std::vector<Eliminatoria>* ronda : {&quartos, &meias, &final, &playout1, &playout2})
      confirmaChave(r.saida, *ronda);
    // ordem_ already is the final table here, so this checks that the standings read from the
    // files still match the 132 planned results.
    confirmaClassificacao(r.saida, tabela(ordem_, jogados(22)));
    EXPECT_EQ(diferencas(antes, fotografa(pasta_.caminho())), "")
        << "a visitor must change no file";
  }
}

}  // namespace
