// The season as CSV files: the league table, every game, every player and
// every staff member, in UTF-8 with a header row, quoted as RFC 4180 says (CR
// LF record ends); the header names are comum/colunas_csv.h. The renderers
// only build text; the caller writes it.
#ifndef VOLEI_PUBLICA_DADOS_CSV_H_
#define VOLEI_PUBLICA_DADOS_CSV_H_

#include <string>
#include <string_view>
#include <vector>

#include "model/volei.h"
#include "publica/saida.h"

// The files' folder inside the season's when --saida is not given.
inline constexpr const char* kPastaCsv = "csv";
// The four files' names.
inline constexpr const char* kCsvClassificacao = "classificacao.csv";
inline constexpr const char* kCsvJogos = "jogos.csv";
inline constexpr const char* kCsvJogadores = "jogadores.csv";
inline constexpr const char* kCsvTecnicos = "tecnicos.csv";
inline constexpr const char* kCsvAjustes = "ajustes.csv";
inline constexpr const char* kCsvEquipas = "equipas.csv";
inline constexpr const char* kCsvCalendario = "calendario.csv";

// One field: a text a spreadsheet would take for a formula with an apostrophe
// in front (celulaCsv, comum/celula_csv.h), then quoted when it holds the
// separator, a quote, a CR or an LF, with every quote doubled; as it stands
// otherwise.
std::string campoCsv(std::string_view texto, char separador);
// One record: the fields quoted and joined by separador, ended by CR LF.
std::string linhaCsv(const std::vector<std::string>& campos, char separador);

// The championship as read and ordered (its team list is the league table).
// The season's text comes UTF-8, as it was read for output (publica/leitura.h).
//
// Pos, Equipa, J, V, D, SG, SP, Dif, Pts, then the columns of the league's
// criteria (colunasDosCriterios: QS, DP, QP, quotients as "a/b"), in table
// order.
std::string csvClassificacao(const Campeonato& campeonato, char separador);
// fase, ronda, data, casa, fora, sets_casa, sets_fora, set1_casa, set1_fora ...
// set5_fora, arbitro, local, espectadores, and for a league of its own
// (Campeonato::ligaPropria) falta_de_comparencia (casa, fora or empty): regular
// matchdays, then the playoff, then the playout. A game without a result has
// its result fields empty, and a set not played has its two fields empty.
std::string csvJogos(const Campeonato& campeonato, char separador);
// equipa, numero, nome, posicao, j1 ... j26 (points per matchday), total.
std::string csvJogadores(const Campeonato& campeonato, char separador);
// equipa, funcao, nome: every staff member (a coach has funcao "Treinador"),
// teams in table order, members in staff order.
std::string csvTecnicos(const Campeonato& campeonato, char separador);

// equipa, pontos, motivo: the season's point adjustments, in their order.
std::string csvAjustes(const Campeonato& campeonato, char separador);

// equipa, estadio, numero, nome, posicao, funcao: every team's staff (numero
// and posicao empty), then its players (funcao empty), teams in table order; a
// team with neither, one row of its name and stadium. What volei-importa
// equipas reads back.
std::string csvEquipas(const Campeonato& campeonato, char separador);
// ronda, data, hora, casa, fora, local, arbitro: every game of the regular
// matchdays, in their order, on its own day (its round's date when it has
// none) and at its time. What volei-importa calendario reads back.
std::string csvCalendario(const Campeonato& campeonato, char separador);

// The four files, by name, and for a league of its own ajustes.csv,
// equipas.csv and calendario.csv.
ConteudosSaida ficheirosCsv(const Campeonato& campeonato, char separador);

#endif  // VOLEI_PUBLICA_DADOS_CSV_H_
