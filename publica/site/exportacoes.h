// The season's data files (CSV, JSON, iCal) as the site carries them, so that
// one upload publishes everything, and the time stamp the calendars take.
#ifndef VOLEI_PUBLICA_SITE_EXPORTACOES_H_
#define VOLEI_PUBLICA_SITE_EXPORTACOES_H_

#include <ctime>
#include <string>
#include <vector>

#include "model/volei.h"
#include "publica/saida.h"
#include "publica/site/pagina.h"

// The folder of the site that holds the data files.
inline constexpr const char* kPastaDados = "dados/";

// Adds to saida, under prefixo + kPastaDados, the three CSV files (separated by
// ","), the JSON document, the calendar of every game and one calendar per team
// ("calendarios/NOME.ics"); returns the links to them, paths relative to the
// site's root, for the site's list of files. apuramento is calculaApuramento
// of the championship, computed once for the site and its JSON; carimbo is the
// calendars' DTSTAMP (EpocaLida::carimbo).
std::vector<Ligacao> juntaExportacoes(const Campeonato& campeonato,
                                      const std::vector<ApuramentoEquipa>& apuramento,
                                      std::time_t carimbo, const std::string& prefixo,
                                      ConteudosSaida& saida);

#endif  // VOLEI_PUBLICA_SITE_EXPORTACOES_H_
