// Inside the site renderer: what every page renderer is given, and the page
// renderers themselves (one source file per page family).
#ifndef VOLEI_PUBLICA_SITE_PAGINAS_H_
#define VOLEI_PUBLICA_SITE_PAGINAS_H_

#include <map>
#include <string>
#include <vector>

#include "model/volei.h"
#include "publica/pagina.h"
#include "publica/site.h"

// The season as the pages read it, gathered once per site.
struct ContextoSite {
  ContextoSite(const Campeonato& campeonato, const OpcoesSite& opcoes);

  const Campeonato& campeonato;
  const OpcoesSite& opcoes;
  std::vector<Equipa> equipas;  // in table order
  std::vector<Jornada> jornadas;
  std::vector<Playoff> playoff;
  std::vector<Playout> playout;
  std::map<std::string, std::string> paginas_equipas;  // team name -> its page

  // The frame of a page titled titulo (HTML).
  Moldura moldura(const std::string& titulo) const;
  // The team's name, escaped, as a link to its page from pagina.
  std::string ligacaoEquipa(const Pagina& pagina, const std::string& nome) const;
  bool destacada(const std::string& nome) const { return nome == opcoes.destaque; }
};

// ---- Shared pieces ----

// The league table (Pos, Equipa, J, V, D, SG, SP, Dif, Pts), zones marked;
// with ligacoes the names link to the team pages.
std::string tabelaClassificacao(const ContextoSite& ctx, const Pagina& pagina, bool ligacoes);

// ---- Pages: each returns the page's whole document ----

std::string paginaInicio(const ContextoSite& ctx, const Pagina& pagina);
std::string paginaEmbebida(const ContextoSite& ctx, const Pagina& pagina);

#endif  // VOLEI_PUBLICA_SITE_PAGINAS_H_
