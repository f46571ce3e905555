// The header names of the CSV files, written once: volei-publica writes its
// exports with them and volei-importa finds its columns by them, so every
// import reads its export.
#ifndef VOLEI_COMUM_COLUNAS_CSV_H_
#define VOLEI_COMUM_COLUNAS_CSV_H_

#include <string>
#include <vector>

#include "model/volei.h"

// Set columns per game in jogos.csv: one pair per set a game may have
// (kSetsPorJogo, the model's).

namespace colunas {

inline constexpr const char* kFase = "fase";
inline constexpr const char* kRonda = "ronda";
inline constexpr const char* kData = "data";
// A game's time of day, HH:MM.
inline constexpr const char* kHora = "hora";
inline constexpr const char* kCasa = "casa";
inline constexpr const char* kFora = "fora";
inline constexpr const char* kSetsCasa = "sets_casa";
inline constexpr const char* kSetsFora = "sets_fora";
inline constexpr const char* kArbitro = "arbitro";
inline constexpr const char* kLocal = "local";
inline constexpr const char* kEspectadores = "espectadores";
// The side of a forfeit that did not show up: "casa", "fora" or empty.
inline constexpr const char* kFaltaDeComparencia = "falta_de_comparencia";
inline constexpr const char* kFaltaCasa = "casa";
inline constexpr const char* kFaltaFora = "fora";
inline constexpr const char* kPontos = "pontos";
inline constexpr const char* kMotivo = "motivo";
inline constexpr const char* kEquipa = "equipa";
inline constexpr const char* kNumero = "numero";
inline constexpr const char* kNome = "nome";
inline constexpr const char* kPosicao = "posicao";
inline constexpr const char* kTotal = "total";
inline constexpr const char* kFuncao = "funcao";
inline constexpr const char* kEstadio = "estadio";

// "set3_casa", "set3_fora": set s (from 1) of one side.
inline std::string set(int s, bool casa) {
  return "set" + std::to_string(s) + (casa ? "_casa" : "_fora");
}
// "j7": a player's points in matchday j (from 1).
inline std::string jornada(int j) { return "j" + std::to_string(j); }

}  // namespace colunas

// What a game's row says of how it was played, in jogos.csv's order: each
// set's two scores, then the referee, the venue and the attendance.
inline void acrescentaParciaisEDetalhes(std::vector<std::string>& c) {
  for (int s = 1; s <= kSetsPorJogo; ++s) {
    c.push_back(colunas::set(s, true));
    c.push_back(colunas::set(s, false));
  }
  for (const char* nome : {colunas::kArbitro, colunas::kLocal, colunas::kEspectadores})
    c.push_back(nome);
}

// The header rows, in the exports' column order; the time after the date
// when asked (jogos.csv of a season whose games have times).
inline std::vector<std::string> cabecalhoJogos(bool com_hora = false) {
  std::vector<std::string> c = {colunas::kFase, colunas::kRonda, colunas::kData};
  if (com_hora) c.push_back(colunas::kHora);
  for (const char* nome : {colunas::kCasa, colunas::kFora, colunas::kSetsCasa, colunas::kSetsFora})
    c.push_back(nome);
  acrescentaParciaisEDetalhes(c);
  return c;
}

// jogos.csv of a league of its own: the forfeit column last.
inline std::vector<std::string> cabecalhoJogosComFalta(bool com_hora = false) {
  std::vector<std::string> c = cabecalhoJogos(com_hora);
  c.push_back(colunas::kFaltaDeComparencia);
  return c;
}

// Every column the import of games reads.
inline std::vector<std::string> colunasImportaJogos() { return cabecalhoJogosComFalta(true); }

// ajustes.csv: one point adjustment a row.
inline std::vector<std::string> cabecalhoAjustes() {
  return {colunas::kEquipa, colunas::kPontos, colunas::kMotivo};
}

inline std::vector<std::string> cabecalhoJogadores() {
  std::vector<std::string> c = {colunas::kEquipa, colunas::kNumero, colunas::kNome,
                                colunas::kPosicao};
  for (int j = 1; j <= kJornadasPorJogador; ++j) c.push_back(colunas::jornada(j));
  c.push_back(colunas::kTotal);
  return c;
}

inline std::vector<std::string> cabecalhoTecnicos() {
  return {colunas::kEquipa, colunas::kFuncao, colunas::kNome};
}

// equipas.csv: one row per player (numero, posicao) or staff member (funcao),
// each with its team and the team's stadium.
inline std::vector<std::string> cabecalhoEquipas() {
  return {colunas::kEquipa, colunas::kEstadio, colunas::kNumero,
          colunas::kNome,   colunas::kPosicao, colunas::kFuncao};
}

// calendario.csv: one row per game of the regular season, before its result.
inline std::vector<std::string> cabecalhoCalendario() {
  return {colunas::kRonda, colunas::kData,  colunas::kHora,   colunas::kCasa,
          colunas::kFora,  colunas::kLocal, colunas::kArbitro};
}

#endif  // VOLEI_COMUM_COLUNAS_CSV_H_
