// What each team can still reach, in words: the texts the terminal table, the
// site and their tests share, so the three outputs say the same. The figures
// come from calculaApuramento (model/volei.h), computed once per run. Texts are
// UTF-8; the team names in them are not escaped (each output escapes its own).
#ifndef VOLEI_PUBLICA_APURAMENTO_H_
#define VOLEI_PUBLICA_APURAMENTO_H_

#include <string>
#include <vector>

#include "model/volei.h"

// The row of the team named nome (as in the team file), or nullptr.
const ApuramentoEquipa* apuramentoDaEquipa(const std::vector<ApuramentoEquipa>& apuramento,
                                           const std::string& nome);

// The places a team can still finish in: "3.º-7.º", or "5.º" once decided.
std::string textoLugares(const ApuramentoEquipa& linha);

// The wins that assure the playoff: "0", "2", or "-" when none do.
std::string textoVitorias(const ApuramentoEquipa& linha);

// A mark a team may carry, with its letter and its meaning for the legend.
struct MarcaApuramento {
  const char* letra;
  const char* significado;
  bool (*tem)(const ApuramentoEquipa&);
};
// Every mark, in the order they are shown.
const std::vector<MarcaApuramento>& marcasApuramento();
// The letters of the marks the team carries, separated by a blank; "" for none.
std::string textoMarcas(const ApuramentoEquipa& linha);
// "1: primeiro lugar garantido; P: playoff garantido; O: playout certo".
std::string legendaMarcas();

// The team's state in the brackets ("Campeão", "Eliminado nas meias-finais",
// "Salvo", ...); "" while regular-season games remain.
std::string textoEstadoChaves(const ApuramentoEquipa& linha);

// One sentence on the team in plain Portuguese, such as "Garante o playoff com
// mais 2 vitórias em 5 jogos." or "Já não pode sair do playout."
std::string fraseApuramento(const ApuramentoEquipa& linha);

// The terminal table of volei-publica apuramento: a title, one row per team in
// the table's order, the legend. Team names (UTF-8, as the season was read
// for output) with control characters replaced.
std::string tabelaApuramento(const std::string& epoca, const std::vector<ApuramentoEquipa>& linhas);

#endif  // VOLEI_PUBLICA_APURAMENTO_H_
