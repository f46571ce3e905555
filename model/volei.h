// The volleyball season: every record of the championship, the administrator's
// account and the input-error exceptions, declared together.
//
// Start here. Records are plain values: getters return copies, setters replace
// the whole value, and teams are matched everywhere by exact equality of name.
// Screens and dialogs read through the input layer of ui/consola.h.
#ifndef VOLEI_MODEL_VOLEI_H_
#define VOLEI_MODEL_VOLEI_H_

#include <array>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/cor.h"

// ---------------------------------------------------------------------------
// Input-error exceptions. Empty; each is thrown by value and caught by its exact
// type inside the dialog that throws it, which prints its own message.
// ---------------------------------------------------------------------------
class NumeroInvalido {};
class NumeroRepetido {};
class JogadorInexistente {};
class OpcaoInvalida {};
class StaffInexistente {};
class ResultadoInvalido {};
class DadosInvalidos {};

// The referee and venue that a freshly built game carries until its round
// draws a referee and sets the home team's stadium.
inline constexpr const char* kArbitroDesconhecido = "Arbitro Desconhecido";
inline constexpr const char* kLocalDesconhecido = "Local Desconhecido";
// The date a generated matchday and a freshly built knockout round carry until
// one is typed.
inline constexpr const char* kSemDataJornada = "NoDate";
inline constexpr const char* kSemDataEliminatoria = "nodate";

// Characters a text typed in cannot hold, because they would break the files:
// "|" separates the fields of a game (matchday and knockout files) and of a
// player (team file); "{" and "}" enclose a staff member in the team file.
inline constexpr const char* kProibidosJogo = "|";
inline constexpr const char* kProibidosJogador = "|";
inline constexpr const char* kProibidosStaff = "{}";

// The name (and stadium) of the placeholder team, Equipa().
inline constexpr const char* kEquipaNula = "nula";

// The season's name when the league names none (Liga).
inline constexpr const char* kEpoca = "2009/2010";

// Slots of a player's points per matchday: slot k - 1 holds matchday k.
inline constexpr int kJornadasPorJogador = 26;

// The default rules' league points: kPontosVitoria per win and kPontosDerrota
// per defeat, whatever the sets (the points of a team built from its counters,
// and of every result under Regulamento's default). The counters must be small
// enough for the sum to fit in an int (the team reader clamps what it reads for
// that; a recount adds with saturation).
inline constexpr int kPontosVitoria = 2;
inline constexpr int kPontosDerrota = 1;
constexpr int calculaPontos(int vitorias, int derrotas) {
  return kPontosVitoria * vitorias + kPontosDerrota * derrotas;
}

// ---------------------------------------------------------------------------
// Regulamento: how the league table counts and orders, as data. Owned by value
// by the championship (its Liga); read from the league's liga.toml
// (persistence/liga.h). The default value is the program's own rules: 2 points
// for a win and 1 for a defeat whatever the sets, more points first, then the
// better set difference, teams equal on both keeping their order.
// ---------------------------------------------------------------------------

// A tie-break criterion; each ranks the larger value first.
enum class Criterio {
  kPontos,
  kVitorias,
  kDiferencaSets,
  kQuocienteSets,    // sets won / sets lost; none lost above any finite quotient
  kDiferencaPontos,  // points scored - conceded in every set
  kQuocientePontos,  // points scored / conceded; none conceded above any finite one
  kConfrontoDireto,  // the still-tied teams by a table of their games only
};

// Each criterion's name in liga.toml and in the data files, in the enum's
// order.
inline constexpr const char* kNomesCriterios[] = {
    "pontos",           "vitorias",         "diferenca_sets",  "quociente_sets",
    "diferenca_pontos", "quociente_pontos", "confronto_direto"};
constexpr const char* nomeCriterio(Criterio criterio) {
  return kNomesCriterios[static_cast<int>(criterio)];
}

// The league points of one result for its winner and its loser.
struct PontosResultado {
  int vencedor = kPontosVitoria;
  int vencido = kPontosDerrota;
  bool operator==(const PontosResultado&) const = default;
};

struct Regulamento {
  // The points of a 3-0, a 3-1 and a 3-2, by the loser's sets (0, 1, 2 or
  // more).
  std::array<PontosResultado, 3> pontos{};
  std::vector<Criterio> criterios{Criterio::kPontos, Criterio::kDiferencaSets};
  // The points of the side that did not show up; none: a 0-3 defeat's.
  std::optional<int> pontos_falta;

  bool operator==(const Regulamento&) const = default;
  // The pair of a result whose loser won sets_vencido sets.
  PontosResultado pontosDoResultado(int sets_vencido) const;
  // The points of the side that did not show up.
  int pontosFalta() const;
};

// A point adjustment of the season (a disciplinary deduction when negative),
// added to the team's points only.
struct Ajuste {
  std::string equipa;
  int pontos = 0;
  std::string motivo;
  bool operator==(const Ajuste&) const = default;
};

// The time zone of the games' times when liga.toml names none.
inline constexpr const char* kFusoPadrao = "Europe/Lisbon";

// A team's identity as liga.toml gives it, each part optional: its short name
// (where the full one does not fit), its badge (a path inside the league's
// folder, checked when an output reads it: persistence/emblema.h) and its
// colour.
struct IdentidadeEquipa {
  std::string curto;
  std::string emblema;
  std::optional<Cor> cor;
  bool operator==(const IdentidadeEquipa&) const = default;
};

// The league's and its teams' identities: the league's badge, and each
// team's by its exact name. None by default.
struct IdentidadeLiga {
  std::string emblema;
  std::map<std::string, IdentidadeEquipa> equipas;
  bool operator==(const IdentidadeLiga&) const = default;
  // The team's identity; an empty one when the league gives it none.
  const IdentidadeEquipa& daEquipa(const std::string& nome) const;
  // The team's short name; its full name when it has none.
  const std::string& curtoDe(const std::string& nome) const;
};

// A league as its liga.toml names and rules it; the default is an unnamed
// league, the season kEpoca, the default rules, the zone kFusoPadrao and no
// identities.
struct Liga {
  std::string nome;
  std::string epoca = kEpoca;
  Regulamento regulamento;
  // The IANA name of the zone the games' times are in ([liga] fuso).
  std::string fuso = kFusoPadrao;
  IdentidadeLiga identidade{};
  bool operator==(const Liga&) const = default;
};

// ---------------------------------------------------------------------------
// The brackets, described once: for the playoff and the playout, the places of
// the table it takes, its rounds in the order they are played (name, file, and
// where the two sides of each game come from) and which side of its final is
// the bracket's outcome. The builders, the bracket screens, the season phase,
// the reachable places and the companions' outputs all walk this description.
// ---------------------------------------------------------------------------
enum class Chave { kPlayoff, kPlayout };

// Where one side of a bracket game comes from: place numero (from 1) of the
// league table, or the winner or the loser of game numero (from 1) of the
// round before.
struct OrigemLado {
  enum class Tipo { kLugar, kVencedor, kVencido };
  Tipo tipo;
  int numero;
};

struct JogoChave {
  OrigemLado casa;
  OrigemLado fora;
};

struct RondaChave {
  const char* nome;                  // "Quartos-de-final"
  const char* eliminado;             // "nos quartos-de-final": where a team went out
  const char* ficheiro;              // the round's own file in the season's folder
  std::span<const JogoChave> jogos;  // its games, in order
};

struct DescricaoChave {
  Chave chave;
  const char* nome;  // "Playoff"
  int primeiro_lugar;
  int ultimo_lugar;  // the places of the table it takes, both included
  std::span<const RondaChave> rondas;
  bool final_decide_vencedor;  // the final's winner is the outcome; else its loser
};

namespace chaves_detalhe {
using T = OrigemLado::Tipo;
inline constexpr JogoChave kQuartos[] = {{{T::kLugar, 1}, {T::kLugar, 8}},
                                         {{T::kLugar, 2}, {T::kLugar, 7}},
                                         {{T::kLugar, 3}, {T::kLugar, 6}},
                                         {{T::kLugar, 4}, {T::kLugar, 5}}};
inline constexpr JogoChave kMeias[] = {{{T::kVencedor, 1}, {T::kVencedor, 4}},
                                       {{T::kVencedor, 2}, {T::kVencedor, 3}}};
inline constexpr JogoChave kFinal[] = {{{T::kVencedor, 1}, {T::kVencedor, 2}}};
inline constexpr JogoChave kMeiasPlayout[] = {{{T::kLugar, 9}, {T::kLugar, 12}},
                                              {{T::kLugar, 10}, {T::kLugar, 11}}};
inline constexpr JogoChave kFinalPlayout[] = {{{T::kVencido, 1}, {T::kVencido, 2}}};
inline constexpr RondaChave kRondasPlayoff[] = {
    {"Quartos-de-final", "nos quartos-de-final", "playoff.txt", kQuartos},
    {"Meias-finais", "nas meias-finais", "playoff2.txt", kMeias},
    {"Final", "na final", "playoff3.txt", kFinal}};
inline constexpr RondaChave kRondasPlayout[] = {
    {"Meias-finais", "nas meias-finais", "playout.txt", kMeiasPlayout},
    {"Final", "na final", "playout2.txt", kFinalPlayout}};
}  // namespace chaves_detalhe

// Places 1-8, 2-7, 3-6, 4-5 in the quarter-finals; the winners of games 1 and 4,
// then of 2 and 3, in the semi-finals; their winners in the final. The champion
// is the final's winner.
inline constexpr DescricaoChave kChavePlayoff = {
    Chave::kPlayoff, "Playoff", 1, 8, chaves_detalhe::kRondasPlayoff, true};
// Places 9-12 and 10-11 in the semi-finals; their losers in the final, whose
// loser is relegated.
inline constexpr DescricaoChave kChavePlayout = {
    Chave::kPlayout, "Playout", 9, 12, chaves_detalhe::kRondasPlayout, false};

constexpr const DescricaoChave& descricaoChave(Chave chave) {
  return chave == Chave::kPlayoff ? kChavePlayoff : kChavePlayout;
}

// The first kLugaresPlayoff places of the table go to the playoff, the rest to
// the playout.
inline constexpr int kLugaresPlayoff = kChavePlayoff.ultimo_lugar;

class Jogo;
class Playoff;
class Playout;

// The season's final order, once every round of both brackets is played: in
// each bracket the teams that went further come first (in the playout, where
// the losers go on, the teams that stayed behind), winners of their last game
// before its losers, and teams that ended in the same round in their
// regular-season order (tabela, the league table's names, first place first):
// champion, finalist, semi-finals' losers, quarter-finals' losers, then the
// playout's winners of the semi-finals, the final's winner and the relegated
// team. Teams of the table in neither bracket follow in its order. Empty while
// a round of either bracket is missing or a game of one has no result.
std::vector<std::string> ordemFinal(const std::vector<std::string>& tabela,
                                    const std::vector<Playoff>& playoff,
                                    const std::vector<Playout>& playout);

// ---------------------------------------------------------------------------
// Jogador: one player. Owned by value by a team's squad (and by the squad
// copies a game holds). The season total is always somaPontos().
// ---------------------------------------------------------------------------
class Jogador {
 public:
  Jogador(int numero, std::string nome, std::string posicao, std::vector<int> pts_jogo);

  int getNumero() const;
  int getPontos() const;
  std::string getNome() const;
  std::string getPosicao() const;
  std::vector<int> getPtsJogo() const;
  void setNumero(int numero);
  void setPontos(int pontos);
  void setNome(std::string nome);
  void setPosicao(std::string posicao);
  void setPtsJogo(std::vector<int> pts_jogo);

  // Points in matchday jornada (from 1); 0 where the record has no slot for it.
  int pontosNaJornada(int jornada) const;
  // Sum of pts_jogo; 0 for an empty array.
  int somaPontos() const;

 private:
  int numero;
  int pontos;  // travels with the record; nothing reads or sets it
  std::string nome;
  std::string posicao;
  std::vector<int> pts_jogo;
};

// ---------------------------------------------------------------------------
// Staff: a member of a team's staff. Treinador is a Staff whose role is
// "Treinador"; a team stores both as Staff values.
// ---------------------------------------------------------------------------
class Staff {
 public:
  Staff(std::string nome, std::string funcao);  // name first, role second

  std::string getFuncao() const;
  std::string getNome() const;
  void setFuncao(std::string funcao);
  void setNome(std::string nome);

 private:
  std::string funcao;
  std::string nome;
};

class Treinador : public Staff {
 public:
  explicit Treinador(std::string nome);
};

// ---------------------------------------------------------------------------
// Equipa: a team with squad, staff and league counters. Owned by value by the
// championship's list; every game holds full copies. jogos, pontos and dif are
// derived by the constructor and by Campeonato::actualizaEquipas; the setters
// never recompute them. Squad and staff are held as shared immutable vectors:
// a copy of the team shares them, and a setter replaces them whole, so no change
// through one copy ever shows through another.
// ---------------------------------------------------------------------------
class Equipa {
 public:
  // The placeholder team "nula": empty squad and staff, all counters 0.
  Equipa();
  Equipa(std::string nome, std::vector<Jogador> jogadores, std::vector<Staff> staff,
         std::string estadio, int vitorias, int derrotas, int s_ganh, int s_lost);

  std::string getEstadio() const;
  std::string getNome() const;
  std::vector<Jogador> getJogadores() const;
  std::vector<Staff> getStaff() const;
  int getVitorias() const;
  int getDerrotas() const;
  int getJogos() const;
  int getPontos() const;
  int getSGanh() const;
  int getSLost() const;
  int getdif_sets() const;
  void setEstadio(std::string estadio);
  void setNome(std::string nome);
  void setJogadores(std::vector<Jogador> jogadores);
  void setStaff(std::vector<Staff> staff);
  void setVitorias(int vitorias);
  void setDerrotas(int derrotas);
  void setJogos(int jogos);
  void setPontos(int pontos);
  void setSGanh(int s_ganh);
  void setSLost(int s_lost);
  void setdif_sets(int dif);
  // The points scored and conceded in every set of the games that count (the
  // points quotient and difference); derived by the recount only, 0 otherwise.
  long long getPtsMarcados() const;
  long long getPtsSofridos() const;
  void setPtsMarcados(long long pts);
  void setPtsSofridos(long long pts);
  // Read-only views of the squad and the staff, for loops that only look at
  // them (the getters copy every player or member).
  const std::vector<Jogador>& jogadoresRef() const;
  const std::vector<Staff>& staffRef() const;

  // A new player with no points (as the dialog adds one), and a new staff
  // member, at the end of the squad or staff; nothing is checked.
  void acrescentaJogador(int numero, std::string nome, std::string posicao);
  void acrescentaStaff(std::string nome, std::string funcao);
  // Roster dialogs: change this team's squad and staff (each change replaces
  // the whole squad or staff, as the setters do).
  void adicionaJogador();
  void adicionaStaff();
  void eliminaJogador();
  void editaJogador();
  void editaStaff();
  void eliminaStaff();
  // Clears the screen and prints the team sheet; does not wait.
  void Imprime() const;

 private:
  std::string estadio;
  std::string nome;
  // Null reads as empty (the placeholder team, a moved-from team).
  std::shared_ptr<const std::vector<Jogador>> jogadores;
  std::shared_ptr<const std::vector<Staff>> staff;
  int derrotas;
  int vitorias;
  int jogos;
  int pontos;
  int s_ganh;
  int s_lost;
  int dif;
  long long pts_marcados = 0;
  long long pts_sofridos = 0;
};

// The team named exactly nome in equipas, or nullptr. The result points into
// equipas (a temporary list would leave it dangling).
const Equipa* equipaDeNome(const std::vector<Equipa>& equipas, const std::string& nome);
Equipa* equipaDeNome(std::vector<Equipa>& equipas, const std::string& nome);
const Equipa* equipaDeNome(std::vector<Equipa>&& equipas, const std::string& nome) = delete;

// Where the details menu of a matchday game and of a knockout game differ.
struct EdicaoDetalhes {
  int jornada;                        // the matchday (1 to 26); 0 for a knockout game
  const char* opcao_invalida;         // the answer to an option out of range
  const char* pergunta_espectadores;  // the question for the attendance
  // Whether the menu offers the game's own day and time (a league of its own,
  // or a season whose games have them; otherwise the menu is as it was).
  bool horario = false;
};

// The set rules, written once: a game goes to kSetsParaGanhar sets won, so it
// has at most kSetsPorJogo sets; a set ends at kPontosSet points (the last
// one, the tie-break, at kPontosSetDecisivo), kMargemSet points clear, and
// past that target when it takes more to be that clear.
inline constexpr int kSetsParaGanhar = 3;
inline constexpr int kSetsPorJogo = 2 * kSetsParaGanhar - 1;
inline constexpr int kPontosSet = 25;
inline constexpr int kPontosSetDecisivo = 15;
inline constexpr int kMargemSet = 2;
// The target of set numero (from 1 to kSetsPorJogo).
constexpr int pontosDoSet(int numero) {
  return numero == kSetsPorJogo ? kPontosSetDecisivo : kPontosSet;
}

// Which side of a game did not show up, when one did not (a forfeit: the game
// is stored as won 25-0 in each of three sets by the other side).
enum class Ausencia { kNenhuma, kCasa, kFora };

// ---------------------------------------------------------------------------
// Jogo: one game, home team first. Owned by value by its round. pts_casa and
// pts_fora always have the same length; a 0-0 pair is a placeholder, not a set.
// A game lacks its result while both set counts are 0.
// ---------------------------------------------------------------------------
class Jogo {
 public:
  Jogo();
  Jogo(std::vector<Equipa> equipas, int sets_casa, int sets_fora, std::vector<int> pts_casa,
       std::vector<int> pts_fora, std::string arbitro, std::string info, int espectadores);

  std::vector<Equipa> getEquipas() const;
  int getEspectadores() const;
  int getSetsCasa() const;
  int getSetsFora() const;
  int getNumero() const;
  std::vector<int> getPtsCasa() const;
  std::vector<int> getPtsFora() const;
  std::string getArbitro() const;
  std::string getInfo() const;
  std::vector<Jogador> getJogadoresCasa() const;
  std::vector<Jogador> getJogadoresFora() const;
  // Replaces the two team copies as they are (no squad is taken from the
  // championship's teams: actualizaVecEquipas does that).
  void setEquipas(std::vector<Equipa> equipas);
  void setEspectadores(int espectadores);
  void setSetsCasa(int sets_casa);
  void setSetsFora(int sets_fora);
  void setNumero(int numero);
  void setPtsCasa(std::vector<int> pts_casa);
  void setPtsFora(std::vector<int> pts_fora);
  void setArbitro(std::string arbitro);
  void setInfo(std::string info);
  void setJogadoresCasa(std::vector<Jogador> jogadores_casa);
  void setJogadoresFora(std::vector<Jogador> jogadores_fora);
  // The forfeit's mark, kept in the season's facts file; the sets are not
  // touched by it, and setting or appending set scores (the console's score
  // dialogs, the import) removes it.
  Ausencia getAusencia() const;
  void setAusencia(Ausencia ausencia);
  // The game's own day (dd/mm/aaaa) and time of day (HH:MM), kept in the
  // season's times file; empty: the round's date, and no time. The caller
  // stores them checked (comum/datas.h's forms).
  std::string getData() const;
  std::string getHora() const;
  void setData(std::string data);
  void setHora(std::string hora);
  // Read-only views of the same fields, for loops that only look at them
  // (each getter above copies two whole teams or a whole squad).
  const std::vector<Equipa>& equipasRef() const;
  const std::vector<Jogador>& jogadoresCasaRef() const;
  const std::vector<Jogador>& jogadoresForaRef() const;
  // The name of side lado (0 home, 1 away); sem_equipa when the game has no
  // team there (a game built empty).
  std::string nomeLado(std::size_t lado, const std::string& sem_equipa = "") const;

  // Result rules.
  bool valido(int a, int b, int c) const;  // a home, b away, c the set number
  void determinaResultado();               // set counts from the set scores
  void adicionaPontosSet(int e, int f);    // appends one set, checks nothing
  void addZeroZero();                      // five 0-0 pairs when there are no sets
  void apagaZeroZero();                    // removes every 0-0 pair
  int calculaTotalPts() const;
  int calculaTotalSets() const;
  Equipa returnVencedor() const;
  Equipa returnPerdedor() const;
  bool verificaFaltaJogo() const;
  // Takes the squads of the teams of the same names into the two team copies.
  void actualizaVecEquipas(std::vector<Equipa> vec);

  // Score entry and editing dialogs; jorn is the matchday number (1 to 26).
  void addScore(int jorn);
  void addScorePlayoffPlayout();
  void quintoSet(int& sets_casa, int& sets_fora);
  void editScore(int jorn);
  void editScorePlayoffPlayout();
  void addPtsJogador(int eq, int jorn);
  // What addPtsJogador does with one answer: player indice (from 0) of side eq
  // (0 home, 1 away) of this game's team copy gets valor points in matchday
  // jorn, in that copy and in the side's squad copy. False, and nothing
  // changed, when the side's players' points in the game would then exceed the
  // side's points in its sets, or an argument is out of range.
  bool definePontosJogador(int eq, int jorn, std::size_t indice, int valor);
  // The same for several players of side eq at once, each (indice, valor) of
  // pontos in turn, in one new squad: the side's players' points are checked
  // once, with every value in, so an order of the values that would cross the
  // side's points on the way (a file's raised points before its lowered ones)
  // changes nothing in the outcome.
  bool definePontosJogadores(int eq, int jorn,
                             const std::vector<std::pair<std::size_t, int>>& pontos);
  // The menu of a game's details (result, venue, referee, spectators, and
  // with edicao.horario its own day and time), asked once below the game's
  // sheet; false when the user chose 0.
  bool editaDetalhes(const EdicaoDetalhes& edicao);

  // Game sheets: nj is the matchday number of a regular-season game.
  void imprime(int nj) const;
  void imprimePlayoffPlayout() const;

 private:
  std::vector<Equipa> equipas;
  int espectadores;
  int sets_eq_casa;
  int sets_eq_fora;
  int numero;
  std::vector<int> pts_casa;
  std::vector<int> pts_fora;
  std::string arbitro;
  std::string info;
  std::vector<Jogador> jogadores_casa;
  std::vector<Jogador> jogadores_fora;
  Ausencia ausencia = Ausencia::kNenhuma;
  std::string data;
  std::string hora;
};

// How a matchday's game counts for one team (Jornada::jogoDaEquipa): the one
// rule of the league table's recount, the places still reachable and the
// team pages' record against each opponent.
struct JogoQueConta {
  std::size_t indice = 0;         // the game's place in the matchday
  bool em_casa = false;           // the team's side: home (also against itself) or away
  std::string adversario;         // the other side's name
  int sets_ganhos = 0;            // the team's set count
  int sets_perdidos = 0;          // the opponent's
  bool vitoria = false;           // more sets than the opponent
  bool derrota = false;           // fewer; a tie (no result yet) is neither
  long long pontos_marcados = 0;  // the team's points in every set
  long long pontos_sofridos = 0;  // the opponent's
  bool faltou = false;            // the team did not show up (a forfeit against it)
};

// The league points game c gives its team under regulamento: its result's
// pair, the forfeit's points for a side that did not show up, 0 for a game
// without a result.
int pontosDoJogo(const Regulamento& regulamento, const JogoQueConta& c);

// ---------------------------------------------------------------------------
// Jornada: a regular matchday, or through Playoff and Playout a knockout round.
// Owned by value by the championship. Construction strips the 0-0 placeholder
// sets, draws a referee for every game still carrying kArbitroDesconhecido and
// gives every game still at kLocalDesconhecido its home team's stadium.
// ---------------------------------------------------------------------------
class Jornada {
 public:
  Jornada(int numero, std::string data, std::vector<Jogo> jogos);

  int getNumero() const;
  std::string getData() const;
  std::vector<Jogo> getJogos() const;
  void setNumero(int numero);
  void setData(std::string data);
  void setJogos(std::vector<Jogo> jogos);
  // A read-only view of the games, for loops that only look at them.
  const std::vector<Jogo>& jogosRef() const;

  void atribuiArbitro();
  void defineLocal();
  // The game of this round that counts for team nome: the first naming it, on
  // the first side naming it (a damaged file may name a team twice; its later
  // games count for it not at all); none when no game names it.
  std::optional<JogoQueConta> jogoDaEquipa(const std::string& nome) const;
  // Adds team nome's sets won and lost (saturating), wins and defeats of this
  // round, from jogoDaEquipa.
  void actualizaEquipasJornadas(std::string nome, int& sg, int& ss, int& v, int& d) const;
  // Copies into vec's players (matched by shirt number and name) their points of
  // this round's matchday, from the squad copies held by this round's games.
  void actualizaJogadoresJornadas(std::string nome, std::vector<Jogador>& vec) const;
  void actualizaVecEquipas_Jogos(std::vector<Equipa> equipas);
  int somaTodosPontosJogos(std::string nome) const;
  void addZeroZeroJogos();
  bool verificaFaltaJornada() const;
  void imprimeTituloJogos() const;

  // Read-only and administrator's game dialogs; horario as in
  // EdicaoDetalhes.
  void consultaJogo() const;
  void editaJogo(bool horario = false);

 private:
  int numero;
  std::string data;
  std::vector<Jogo> jogos;
};

// Whether a game has its result: its set counts are not both 0 (Jogo's
// contract). The one rule of a result that the season's phase, the recount,
// the reachable places and every output follow; a damaged file's set scores
// under 0-0 counts are no result. A round has a result once one of its games
// has.
inline bool jogado(const Jogo& jogo) { return !jogo.verificaFaltaJogo(); }
bool algumJogado(const Jornada& ronda);

// The day game jogo of round ronda is played: its own date, or the round's
// when it has none.
inline std::string dataDoJogo(const Jornada& ronda, const Jogo& jogo) {
  std::string propria = jogo.getData();
  return propria.empty() ? ronda.getData() : propria;
}

class Playoff : public Jornada {
 public:
  Playoff(int numero, std::string data, std::vector<Jogo> jogos);
  bool verificaFaltaPlayoff() const;
};

class Playout : public Jornada {
 public:
  Playout(int numero, std::string data, std::vector<Jogo> jogos);
  bool verificaFaltaPlayout() const;
};

// ---------------------------------------------------------------------------
// Campeonato: the whole season. main owns one for the run. After ordenaEquipas
// the team list is the league table (element 0 first), in its regulation's
// order. The knockout rounds
// grow one per start of the program; the file members are in persistence/.
// ---------------------------------------------------------------------------
class Campeonato {
 public:
  Campeonato();
  Campeonato(std::string epoca, std::vector<Equipa> equipas, std::vector<Jornada> jornadas);

  std::string getEpoca() const;
  // The league's name, season and regulation: the recount, the order and the
  // seeding follow its regulation. Default: Liga() with the epoca given.
  Liga getLiga() const;
  const Regulamento& regulamento() const;
  const IdentidadeLiga& identidade() const;
  void setLiga(Liga liga);
  // The season's point adjustments, in the order they were made; the recount
  // adds each to its team's points. A new season has none.
  std::vector<Ajuste> getAjustes() const;
  void setAjustes(std::vector<Ajuste> ajustes);
  // Whether a matchday's game is marked as a forfeit.
  bool temFaltas() const;
  // Whether the console offers a game's own day and time: a league of its
  // own, or a game of the season has either.
  bool ofereceHorario() const;
  // Whether the season has anything of a league of its own: a league other
  // than Liga() (its time zone aside: that changes only where the times
  // are; and its identities), a forfeit or an adjustment. The outputs show
  // the regulation, the forfeits and the adjustments only then, so a season
  // with none of them gets exactly what a season got before leagues had them.
  bool ligaPropria() const;
  std::vector<Equipa> getEquipas() const;
  std::vector<Jornada> getJornadas() const;
  std::vector<Playoff> getPlayoff() const;
  std::vector<Playout> getPlayout() const;
  Equipa getCampeao() const;
  Equipa getDespromovido() const;
  void setEpoca(std::string epoca);
  void setEquipas(std::vector<Equipa> equipas);
  void setJornadas(std::vector<Jornada> jornadas);
  void setPlayoff(std::vector<Playoff> playoff);
  void setPlayout(std::vector<Playout> playout);
  void setCampeao(Equipa campeao);
  void setDespromovido(Equipa despromovido);

  // Standings. actualizaEquipas recounts every team's counters from the
  // regular matchdays (Jornada::jogoDaEquipa) and its points under the
  // regulation, plus its adjustments; ordenaEquipas orders the list by the regulation's criteria,
  // teams equal on all of them keeping their order.
  void actualizaEquipas();
  void ordenaEquipas();
  void classificacao();
  void actualizaJogadores();
  int somaTodosPontosJornada(std::string nome) const;
  void adicionaPlayoff(Playoff p);
  void adicionaPlayout(std::vector<Playout> pl);

  // Fixture generation.
  void criaJornadas();

  // Brackets.
  Playoff criaplayoff();
  void criasemiplayoff();
  void criafinalplayoff();
  void imprimeTabelaPlayoff();
  Playout criaplayout();
  void criafinalplayout();
  void imprimeTabelaPlayout();

  // Statistics and reports.
  int calculaMediaEspectadores() const;
  double calculaMediaPts() const;
  double calculaMediaSets() const;
  void estatisticas();
  void melhoresMarcadores();
  void estatisticasCampeonato();
  void estatisticasEquipas();
  void TabelaResultados();

  // Files. Each reader takes a file name or a stream: the file-name form opens
  // the file (one that cannot be opened prints what the reader prints, if
  // anything) and reads it as the stream form does, which prints nothing.
  // Every writer goes through the atomic writer and says whether the whole
  // file was written.
  void carregarEquipas(std::string ficheiro);
  void carregarEquipas(std::istream& in);
  bool gravarEquipas(std::string ficheiro);
  void carregarJornadas(std::string nome);
  void carregarJornadas(std::istream& in);
  bool gravarJornadas(std::string nome) const;
  // The season's facts file: the forfeits (marks on the matchdays' games, so
  // read after the matchdays) and the point adjustments. A missing file holds
  // none. The writer removes the file when there is nothing to keep.
  void carregarOcorrencias(std::istream& in);
  void carregarOcorrencias(const std::string& nome);
  bool gravarOcorrencias(const std::string& nome) const;
  // The season's times file: the games' own days and times (on the matchdays'
  // and the knockout rounds' games, so read after both). A missing file holds
  // none. The writer removes the file when no game has either.
  void carregarHorarios(std::istream& in);
  void carregarHorarios(const std::string& nome);
  bool gravarHorarios(const std::string& nome) const;
  Equipa findEquipa(std::string nome, std::vector<Equipa> equipas) const;
  Jogo findJogo(std::vector<Equipa> equipas) const;
  bool gravarPlayoff(std::string nome, std::vector<Playoff> p);
  bool gravarPlayout(std::string nome, std::vector<Playout> pl);
  void lerPlayoff(std::string nome, std::vector<Equipa> equipas);
  void lerPlayoff(std::istream& in, const std::vector<Equipa>& equipas);
  void lerPlayout(std::string nome, std::vector<Equipa> equipas);
  void lerPlayout(std::istream& in, const std::vector<Equipa>& equipas);

  // Season phase.
  bool existeficheiro(std::string n) const;
  bool verificaFaltaCampeonato() const;
  bool verificaFaltaPlayoff() const;
  bool verificaFalta2Playoff() const;
  bool verificaFalta3Playoff() const;
  bool verificaFaltaPlayout() const;
  bool verificaFalta2Playout() const;
  // The phase walked at the start in the season's folder pasta ("" or "."
  // for the current one): the knockout rounds read, or built and written
  // when due; a round's failed write is told on avisos. Without arguments,
  // the current folder and standard output.
  void verificaFase_Carrega();
  void verificaFase_Carrega(const std::string& pasta, std::ostream& avisos);
  // The knockout rounds that count, read from the season's folder pasta ("" for
  // the current one) as verificaFase_Carrega reads them, and the champion and
  // relegated team once decided; builds and writes nothing (the companion
  // commands read a season this way).
  void lerEliminatorias(const std::string& pasta);
  // Every knockout round written in folder pasta at a save (an earlier
  // season's removed first); a failed write is told on avisos. Without
  // arguments, the current folder and standard output.
  bool verificaFase_Grava();
  bool verificaFase_Grava(const std::string& pasta, std::ostream& avisos);
  // A new season: forgets the knockout rounds, the champion and the relegated
  // team, and makes every later verificaFase_Grava of this run remove the
  // knockout files of the earlier season. The earlier season is then to be
  // archived by the next save (persistence/arquivo.h).
  void esqueceEliminatorias();
  // Whether a new season was started and the earlier one not yet archived by a
  // save that went through; epocaArquivada records that one did.
  bool epocaPorArquivar() const;
  void epocaArquivada();

  // Visitor menus.
  void apenasConsulta();
  void consultaJogos();
  void pesquisaJogador();

  // Administrator menus.
  void menuCampeonato();
  void menuEquipas();
  void editaJogos();

  // Knockout menus.
  void menuPlayoff();
  void menuPlayout();
  void menuPlayoffVis();
  void menuPlayoutVis();
  void consultaJogosPlayoff();
  void consultaJogosPlayout();

 private:
  std::string epoca;
  std::string nome_liga;
  Regulamento regras;
  std::string fuso = kFusoPadrao;
  IdentidadeLiga identidade_;
  std::vector<Ajuste> ajustes;
  std::vector<Equipa> equipas;
  std::vector<Jornada> jornadas;
  std::vector<Playoff> playoff;
  std::vector<Playout> playout;
  Equipa Campeao;
  Equipa Despromovido;
  bool apagar_eliminatorias = false;  // set by esqueceEliminatorias
  bool arquivar_epoca = false;        // set by esqueceEliminatorias

  // verificaFase_Carrega (constroi true, avisos given) and lerEliminatorias
  // (constroi false): one walk through the season's stages.
  void percorreFase(bool constroi, const std::string& pasta, std::ostream* avisos);
};

// ---------------------------------------------------------------------------
// Apuramento: what each team of a season can still reach, from the regular-season
// games still without a result. calculaApuramento reads the championship and
// changes nothing; it recounts and orders a copy as the league table does.
// ---------------------------------------------------------------------------

// Above this many teams the computation is not made (its cost doubles with
// every team; a season has twelve).
inline constexpr int kMaxEquipasApuramento = 20;

// A team's state in the brackets once the regular season is over.
enum class EstadoChaves {
  kEpocaRegular,  // regular-season games remain
  kPlayoff,       // in the playoff and still able to be champion
  kEliminado,     // knocked out of the playoff in round `ronda`
  kCampeao,       // won the playoff final
  kPlayout,       // in the playout, not yet safe
  kSalvo,         // won a playout game
  kDespromovido,  // lost the playout final
};

// One team's row. Places count from 1. A team's worst place in one way the
// remaining games can end counts every other team with at least its points; its
// best place only those with more (with vitorias first, points read as wins and
// then points where pontos comes next). With no regular-season game left both
// are its place in the table.
struct ApuramentoEquipa {
  std::string equipa;
  int lugar = 0;           // place in the league table today
  int pontos = 0;          // points today
  int jogos_em_falta = 0;  // remaining games that count for it
  int melhor_posicao = 0;  // smallest best place over every way the games can end
  int pior_posicao = 0;    // largest worst place over every way the games can end
  // Least k such that winning at least k of its remaining games puts it in the
  // playoff however the rest ends; none when winning them all does not. Given
  // where every result gives one pair of points, elsewhere only as 0.
  std::optional<int> vitorias_para_playoff;
  // Where the results give different pairs of points: the least k such that
  // gaining at least k points in its remaining games puts it in the playoff
  // however the rest ends; none when gaining the most it can does not.
  std::optional<int> pontos_para_playoff;
  EstadoChaves estado = EstadoChaves::kEpocaRegular;
  int ronda = 0;  // the knockout round (0 first) of kEliminado

  bool playoffGarantido() const { return pior_posicao <= kLugaresPlayoff; }
  bool playoutCerto() const { return melhor_posicao > kLugaresPlayoff; }
  bool primeiroGarantido() const { return pior_posicao == 1; }
};

// One row per team, in the league table's order. Empty when the season has no
// team or more than kMaxEquipasApuramento, and, while games remain, under a
// regulation whose criteria start with neither pontos nor vitorias, or when the
// exact search would take too long (see model/apuramento_programa.h). With
// vitorias first the places rank by wins, then by points where pontos comes
// next. Points today include the adjustments.
std::vector<ApuramentoEquipa> calculaApuramento(const Campeonato& campeonato);

// ---------------------------------------------------------------------------
// User: the one administrator account, kept in users.txt as
// |name|stored password|. The password is held only as its salted hash.
// ---------------------------------------------------------------------------
class User {
 public:
  User(std::string name, std::string pass);
  ~User();

  std::string getNome() const;
  void setNome(std::string nome);
  std::string getPassword() const;
  void setPassword(std::string password);  // takes the stored (hashed) form

  void alteraDados();
  // The content of users.txt for this account, as gravaDados writes it.
  std::string linhaFicheiro() const;
  // users.txt of folder pasta.
  bool gravaDados(const std::string& pasta = ".");
  bool login(std::string n, std::string p) const;
  void readFile(const std::string& pasta = ".");

 private:
  std::string nome;
  std::string password;
};

#endif  // VOLEI_MODEL_VOLEI_H_
