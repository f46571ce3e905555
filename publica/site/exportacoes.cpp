/*
 * Builds the season's data files in memory together with the links that lead to them. One lambda
 * does both for a file, so saida and the returned list stay in step, and the links come back in
 * the order of the calls. The files for the whole season come first, then a calendar per team.
 */
#include "publica/site/exportacoes.h"

#include <map>
#include <string>
#include <vector>

#include "publica/dados/csv.h"
#include "publica/dados/ical.h"
#include "publica/dados/json.h"
#include "publica/site/nomes.h"
#include "publica/texto.h"

std::vector<Ligacao> juntaExportacoes(const Campeonato& campeonato,
                                      const std::vector<ApuramentoEquipa>& apuramento,
                                      std::time_t carimbo, const std::string& prefixo,
                                      ConteudosSaida& saida) {
  std::vector<Ligacao> ligacoes;
  const auto junta = [&](const Html& texto, const std::string& nome, std::string conteudo) {
    const std::string caminho = kPastaDados + nome;
    // The key in saida carries prefixo, but the link pushed below leaves it out.
    saida[prefixo + caminho] = std::move(conteudo);
    ligacoes.push_back({texto, caminho});
  };
  const ConteudosSaida csv = ficheirosCsv(campeonato, ',');
  junta("Classificação (CSV)", kCsvClassificacao, csv.at(kCsvClassificacao));
  junta("Jogos (CSV)", kCsvJogos, csv.at(kCsvJogos));
  junta("Jogadores (CSV)", kCsvJogadores, csv.at(kCsvJogadores));
  junta("Técnicos (CSV)", kCsvTecnicos, csv.at(kCsvTecnicos));
  junta("Época completa (JSON)", kJsonEpoca, textoJson(campeonato, apuramento));
  junta("Calendário de todos os jogos (iCal)", kIcalJogos,
        calendarioIcal(campeonato, "", carimbo).texto);
  // Each team's calendar takes the name of the team's page.
  const std::vector<Equipa> equipas = campeonato.getEquipas();
  const std::map<std::string, std::string> paginas = paginasEquipas(equipas);
  for (const Equipa& e : equipas) {
    const std::string& pagina = paginas.at(e.getNome());  // "equipas/NOME.html"
    // For "equipas/abc.html" barra is 8, just past the slash, and the dot is at 11, so the 3
    // characters between them give "calendarios/abc.ics".
    const std::size_t barra = pagina.find('/') + 1;
    junta("Calendário de " + escapaHtml(e.getNome()) + " (iCal)",
          "calendarios/" + pagina.substr(barra, pagina.rfind('.') - barra) + ".ics",
          calendarioIcal(campeonato, e.getNome(), carimbo).texto);
  }
  return ligacoes;
}
