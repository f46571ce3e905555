// The league table's columns, named once for every output: the short header
// the CSV, the pages and the terminal show, the JSON field, the full name, and
// the team's counter a column shows.
#ifndef VOLEI_PUBLICA_COLUNAS_CLASSIFICACAO_H_
#define VOLEI_PUBLICA_COLUNAS_CLASSIFICACAO_H_

#include "model/volei.h"

struct ColunaClassificacao {
  const char* sigla;                // "SG"
  const char* campo;                // "sets_ganhos"
  const char* descricao;            // "Sets ganhos"
  int (Equipa::*contador)() const;  // null for the place and the team's name
};

// Every row opens with the place and the team.
inline constexpr ColunaClassificacao kColunaLugar = {"Pos", "posicao", "Posição", nullptr};
inline constexpr ColunaClassificacao kColunaEquipa = {"Equipa", "equipa", "Equipa", nullptr};

// Then the team's counters, in this order.
inline constexpr ColunaClassificacao kColunasContadores[] = {
    {"J", "jogos", "Jogos", &Equipa::getJogos},
    {"V", "vitorias", "Vitórias", &Equipa::getVitorias},
    {"D", "derrotas", "Derrotas", &Equipa::getDerrotas},
    {"SG", "sets_ganhos", "Sets ganhos", &Equipa::getSGanh},
    {"SP", "sets_perdidos", "Sets perdidos", &Equipa::getSLost},
    {"Dif", "dif", "Diferença de sets", &Equipa::getdif_sets},
    {"Pts", "pontos", "Pontos", &Equipa::getPontos},
};

// The points column, which the terminal table of the reachable places shows.
inline constexpr const ColunaClassificacao& kColunaPontos = kColunasContadores[6];

#endif  // VOLEI_PUBLICA_COLUNAS_CLASSIFICACAO_H_
