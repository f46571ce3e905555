// Inside the site renderer: what every page renderer is given, and the page
// renderers themselves (one source file per page family).
#ifndef VOLEI_PUBLICA_SITE_PAGINAS_H_
#define VOLEI_PUBLICA_SITE_PAGINAS_H_

#include <map>
#include <string>
#include <vector>

#include "model/volei.h"
#include "publica/rondas.h"
#include "publica/site/nomes.h"
#include "publica/site/pagina.h"
#include "publica/site/site.h"

// A round as the pages walk it: one of the season's rounds (publica/rondas.h)
// and its place within its phase, from 0, which names its game sheets.
struct RondaSite {
  const RondaEpoca& epoca;
  std::size_t indice;
  const std::vector<Jogo>& jogos() const { return epoca.ronda.jogosRef(); }
};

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
  std::vector<RondaEpoca> rondas_epoca;
  // Every round: the matchdays, then the playoff and playout rounds that exist.
  std::vector<RondaSite> rondas;
  // The season's final order once both brackets are over (model/volei.h's
  // ordemFinal), else empty.
  std::vector<std::string> ordem_final;

  // The frame of a page titled titulo.
  Moldura moldura(const Html& titulo) const;
  // The team's name, escaped, as a link to its page from pagina.
  Html ligacaoEquipa(const Pagina& pagina, const std::string& nome) const;
  // The same where space is short (a table of games): with a short name, the
  // full name on a wide screen and the short one on a phone, the stylesheet
  // showing one of the two.
  Html ligacaoEquipaCurta(const Pagina& pagina, const std::string& nome) const;
  bool destacada(const std::string& nome) const { return nome == opcoes.destaque; }
  // The site's file of the team's badge ("emblemas/equipas/NOME.svg"), or ""
  // for a team without one.
  std::string ficheiroEmblema(const std::string& nome) const;
  // The team's badge as an image from pagina, alt its text ("" when the name
  // is beside it); "" for a team without one.
  Html emblemaEquipa(const Pagina& pagina, const std::string& nome, const std::string& alt) const;
  // The class that gives an element the team's colour, text black or white
  // on it (the stylesheet's rules of identidadeCss), or "" for a team without
  // one.
  std::string classeCor(const std::string& nome) const;
  // What the team can still reach, or nullptr (not computed).
  const ApuramentoEquipa* apuramentoDe(const std::string& nome) const;
};

// ---- Shared pieces ----

// "3 - 1", or "por jogar" (never 0-0) for a game without a result; a forfeit
// followed by its mark ("f.c.", naming the side that did not show up). The
// sets of side lado (0 home, 1 away) first.
Html resultadoHtml(const Jogo& jogo, std::size_t lado = 0);
// The set scores played, "25-20, 23-25, ..." ("" when none), each set kept on
// one line; side lado's points first in each.
Html parciaisHtml(const Jogo& jogo, std::size_t lado = 0);
// A game as a table of games lists it: its round and its place there; in a
// team's table, the side the team plays on (0 home, 1 away).
struct JogoNaTabela {
  const RondaSite* ronda;
  std::size_t indice;
  std::size_t lado = 0;
  const Jogo& jogo() const { return ronda->jogos()[indice]; }
};

// A table of games, every one of the same columns and widths. A round's
// (da_equipa false): home, away, sets, set scores, the day and time of a game
// that has its own, attendance, referee and venue. A team's (da_equipa true),
// every game seen from the team's side: the round and the game's day and
// time, home or away, the opponent, won or lost, the team's sets
// and set scores first. Both end in a link to each game's sheet. A column
// with nothing in any row is left out; an unplayed game shows one "por jogar"
// across its result.
Html tabelaJogos(const ContextoSite& ctx, const Pagina& pagina,
                 const std::vector<JogoNaTabela>& jogos, bool da_equipa);
// The table of a round's games.
Html tabelaJogos(const ContextoSite& ctx, const Pagina& pagina, const RondaSite& ronda);
// A date from the files as shown: "sem data" for an empty one or the
// placeholder of a generated matchday or a built knockout round, "data
// inválida (31/02/2010)" for text that is not a day of the calendar.
Html dataHtml(const std::string& data);
// When game jogo of round ronda is played, as shown: its day (its own, or its
// round's) as dataHtml shows it, then separador and its time when it has one.
Html quandoHtml(const Jornada& ronda, const Jogo& jogo, const Html& separador = ", ");

// The team's form (formaDaEquipa) as letters on colour, most recent last, and
// in words for screen readers; "" before its first result.
Html formaHtml(const std::vector<Jornada>& jornadas, const std::string& nome);

// The announcements of the champion and of the relegated team, each once
// decided ("" while neither is).
Html desfechosHtml(const ContextoSite& ctx, const Pagina& pagina);

// The league table (Pos, Equipa, J, V, D, SG, SP, Dif, Pts), zones marked;
// with ligacoes the names link to the team pages; with apuramento, the places
// each team can still reach and its marks, with their legend.
Html tabelaClassificacao(const ContextoSite& ctx, const Pagina& pagina, bool ligacoes,
                         bool apuramento = false);

// The season's final order (Pos, Equipa, its place in the regular season),
// with links to the team pages; "" while the brackets are not over.
Html tabelaOrdemFinal(const ContextoSite& ctx, const Pagina& pagina);

// ---- Pages: each returns the page's whole document ----

std::string paginaInicio(const ContextoSite& ctx, const Pagina& pagina);
std::string paginaEmbebida(const ContextoSite& ctx, const Pagina& pagina);
std::string paginaJornadas(const ContextoSite& ctx, const Pagina& pagina);
std::string paginaResultados(const ContextoSite& ctx, const Pagina& pagina);
std::string paginaEliminatorias(const ContextoSite& ctx, const Pagina& pagina);
std::string paginaMarcadores(const ContextoSite& ctx, const Pagina& pagina);
std::string paginaEstatisticas(const ContextoSite& ctx, const Pagina& pagina);
// The data files of OpcoesSite::transferencias, by kind: CSV, JSON, iCal.
std::string paginaDados(const ContextoSite& ctx, const Pagina& pagina);
std::string paginaEquipa(const ContextoSite& ctx, const Pagina& pagina, const Equipa& equipa);
std::string paginaFichaJogo(const ContextoSite& ctx, const Pagina& pagina, const RondaSite& ronda,
                            std::size_t jogo);

// ---- The site's other files ----

// The Atom feed (kFeed): an entry per round with a result, newest first, ids
// and times from the season, so that the same files give the same bytes.
std::string feedAtom(const ContextoSite& ctx);

#endif  // VOLEI_PUBLICA_SITE_PAGINAS_H_
