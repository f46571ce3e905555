// The history of seasons on the site: each archived season (the program keeps
// one in the season's arquivo/ folder at every new season's first save) gets a
// full site of its own under the output's arquivo/NOME/, and one page at the
// top of the output, historia.html, lists them all with a roll of honour.
// Pure: renders from the seasons given into the map.
#ifndef VOLEI_PUBLICA_SITE_HISTORIA_H_
#define VOLEI_PUBLICA_SITE_HISTORIA_H_

#include <string>
#include <vector>

#include "model/volei.h"
#include "persistence/epoca.h"
#include "publica/saida.h"
#include "publica/site/pagina.h"
#include "publica/site/site.h"

// The history page, at the top of the output.
inline constexpr const char* kPaginaHistoria = "historia.html";

// An archived season as leEpoca read it (its own tie order and time stamp),
// its text UTF-8 (epocaEmUtf8), under the name of its folder
// ("AAAA-MM-DD_HH-MM-SS", maybe with a suffix "-2"), UTF-8 too.
struct EpocaArquivada {
  std::string nome;
  EpocaLida epoca;
};

// Where an archived season's site sits under the top of the output.
std::string prefixoArquivada(const std::string& nome);

// The history's links every page carries in its menu: to the history page,
// and, from an archived season's site, back to the current season.
std::vector<Ligacao> ligacoesHistoria(bool de_arquivada);

// "22/12/2026, 09:04:13" for an archive named "2026-12-22_09-04-13" (a suffix
// "-2" shown as " (2)"); the name itself, escaped, when it is not such a name.
Html dataDeArquivo(const std::string& nome);

// Renders historia.html: the roll of honour (champion and relegated team of
// the current season and of every archived one, newest first), then each
// archived season, newest first, with the dates of its first and last
// matchday, its champion and relegated team once decided, its final table and
// a link to its site. atual and opcoes are the current season's and its
// site's; arquivadas oldest first, as epocasArquivadas lists them.
void renderizaHistoria(const Campeonato& atual, const OpcoesSite& opcoes,
                       const std::vector<EpocaArquivada>& arquivadas, ConteudosSaida& saida);

// An archived season's part of historia.html, which depends on that season
// alone (and on the menu of opcoes): its row of the roll of honour and its
// section. Rendered once, it can be kept while the season's archive stays as
// it was.
struct HistoriaArquivada {
  std::string nome;
  Html honra;
  Html seccao;
};
HistoriaArquivada historiaArquivada(const EpocaArquivada& e, const OpcoesSite& opcoes);

// The same page from each archived season's part, oldest first.
void renderizaHistoria(const Campeonato& atual, const OpcoesSite& opcoes,
                       const std::vector<HistoriaArquivada>& arquivadas, ConteudosSaida& saida);

#endif  // VOLEI_PUBLICA_SITE_HISTORIA_H_
