// The season's static web site, rendered whole into memory: every page, the
// stylesheet, and whatever files and pages other subcommands add. Pure: reads
// only the Campeonato given, writes only into the map.
#ifndef VOLEI_PUBLICA_SITE_SITE_H_
#define VOLEI_PUBLICA_SITE_SITE_H_

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "model/volei.h"
#include "persistence/emblema.h"
#include "publica/saida.h"
#include "publica/site/pagina.h"

// The site's folder inside the season's when --saida is not given.
inline constexpr const char* kPastaSite = "site";

struct OpcoesSite {
  // The team highlighted in the table and the chart ("" for none); must be the
  // exact name of one of the season's teams.
  std::string destaque;
  // Where this site sits under the top of the output: "" for the season's own
  // site, "arquivo/NOME/" for an archived one. Every path written is prefixed
  // with it; every link stays relative.
  std::string prefixo;
  // Other files of this site (the exports), paths relative to its root, listed
  // on the data page (dados.html). The caller adds their content.
  std::vector<Ligacao> transferencias;
  // Pages outside this site (the history of seasons), paths from the top of
  // the output, linked from every page's menu.
  std::vector<Ligacao> paginas_topo;
  // The teams' names in the team file's order: the chart breaks ties in it.
  // Empty: the table's order.
  std::vector<std::string> ordem_ficheiro;
  // The posters of each round, by its section of the matchdays page
  // ("jornada-3"): links to paths inside this site. Empty: none.
  std::map<std::string, std::vector<Ligacao>> cartazes;
  // What each team can still reach (calculaApuramento of the championship),
  // computed once by the caller for this run's other outputs too. Empty: the
  // pages show no places still reachable.
  std::vector<ApuramentoEquipa> apuramento;
  // The address the output is served at, ending in "/" (enderecoSite), or ""
  // for none: the pages' canonical links and link previews, and the feed's
  // links, are written only with it.
  std::string url;
  // The latest change of the season's files (EpocaLida::carimbo): the feed's
  // time stamp, so that the same files give the same bytes.
  std::time_t carimbo = 0;
  // The league's and the teams' badges, read and checked by the caller
  // (leEmblemasLiga): the site carries them and shows them. None: no badge.
  EmblemasLiga emblemas;
};

// Renders the whole site of campeonato into saida (paths prefixed with
// opcoes.prefixo). campeonato is read as leEpoca leaves it: the table ordered,
// the rounds that count read.
void renderizaSite(const Campeonato& campeonato, const OpcoesSite& opcoes, ConteudosSaida& saida);

#endif  // VOLEI_PUBLICA_SITE_SITE_H_
