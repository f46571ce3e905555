// The league table's columns, named once for every output: the short header
// the CSV, the pages and the terminal show, the JSON field, the full name, and
// the team's counter a column shows.
#ifndef VOLEI_PUBLICA_COLUNAS_CLASSIFICACAO_H_
#define VOLEI_PUBLICA_COLUNAS_CLASSIFICACAO_H_

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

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

// The columns a league's criteria add after the counters, each shown only
// when its criterion is among the regulation's (the default's are not).
struct ColunaCriterio {
  Criterio criterio;
  const char* sigla;      // "QS"
  const char* campo;      // "quociente_sets"
  const char* descricao;  // "Quociente de sets"
};

inline constexpr ColunaCriterio kColunasCriterios[] = {
    {Criterio::kQuocienteSets, "QS", "quociente_sets", "Quociente de sets"},
    {Criterio::kDiferencaPontos, "DP", "diferenca_pontos", "Diferença de pontos"},
    {Criterio::kQuocientePontos, "QP", "quociente_pontos", "Quociente de pontos"},
};

// Those of regulamento's criteria, in kColunasCriterios's order.
inline std::vector<ColunaCriterio> colunasDosCriterios(const Regulamento& regulamento) {
  std::vector<ColunaCriterio> r;
  for (const ColunaCriterio& c : kColunasCriterios)
    for (Criterio k : regulamento.criterios)
      if (k == c.criterio) r.push_back(c);
  return r;
}

// The column's value for team e: a quotient as the exact fraction "a/b" (as
// counted: sets or points won over lost, "a/0" when none was lost), a
// difference as its number.
inline std::string valorCriterio(const ColunaCriterio& c, const Equipa& e) {
  switch (c.criterio) {
    case Criterio::kQuocienteSets:
      return std::to_string(e.getSGanh()) + "/" + std::to_string(e.getSLost());
    case Criterio::kQuocientePontos:
      return std::to_string(e.getPtsMarcados()) + "/" + std::to_string(e.getPtsSofridos());
    default:
      return std::to_string(e.getPtsMarcados() - e.getPtsSofridos());
  }
}

// A quotient as Portuguese writes a decimal, three places after the comma
// ("1,545"); "máx." when nothing was lost, which ranks above every other.
inline std::string quocienteDecimal(long long ganhos, long long perdidos) {
  if (perdidos <= 0) return "m\u00e1x.";
  std::string decimal = fmt::format("{:.3f}", static_cast<double>(ganhos) / perdidos);
  std::replace(decimal.begin(), decimal.end(), '.', ',');
  return decimal;
}

// The column's value for team e as a reader takes it: a quotient by
// quocienteDecimal, a difference as its number.
inline std::string valorCriterioLegivel(const ColunaCriterio& c, const Equipa& e) {
  switch (c.criterio) {
    case Criterio::kQuocienteSets:
      return quocienteDecimal(e.getSGanh(), e.getSLost());
    case Criterio::kQuocientePontos:
      return quocienteDecimal(e.getPtsMarcados(), e.getPtsSofridos());
    default:
      return valorCriterio(c, e);
  }
}

#endif  // VOLEI_PUBLICA_COLUNAS_CLASSIFICACAO_H_
