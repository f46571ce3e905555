// The whole season as one JSON document (format version 1, described in
// docs/formato-json.md), from the season's text as read for output (UTF-8,
// publica/leitura.h). Written as it goes (publica/dados/escritor_json.h), no
// document built in memory; the values below parse that text with
// nlohmann-json for callers that read fields. The renderers only build text.
#ifndef VOLEI_PUBLICA_DADOS_JSON_H_
#define VOLEI_PUBLICA_DADOS_JSON_H_

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/volei.h"

inline constexpr int kFormatoJson = 1;
// A league of its own (Campeonato::ligaPropria): its points are not the
// default's, so a reader of format 1 would misread them; the document then
// carries the league, the regulation, the adjustments, the criteria's columns
// and each game's forfeit too.
inline constexpr int kFormatoJsonLiga = 2;
// The document's name inside the published site.
inline constexpr const char* kJsonEpoca = "epoca.json";

// One row of the league table: place (from 1), team and counters, the zone
// the place falls in ("playoff" for 1 to 8, "playout" after), and what the team
// can still reach (null fields without apuramento). Every field of a row is
// added here.
nlohmann::ordered_json linhaTabelaJson(const Equipa& equipa, int posicao,
                                       const ApuramentoEquipa* apuramento = nullptr);

// The document as text (two-space indent, a final line end) and as a value.
// The championship as read and ordered (its team list is the league table);
// apuramento is calculaApuramento's result for it, computed once by the caller
// that also shows it elsewhere.
nlohmann::ordered_json epocaJson(const Campeonato& campeonato,
                                 const std::vector<ApuramentoEquipa>& apuramento);
std::string textoJson(const Campeonato& campeonato,
                      const std::vector<ApuramentoEquipa>& apuramento);

#endif  // VOLEI_PUBLICA_DADOS_JSON_H_
