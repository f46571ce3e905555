// The league table as the pages show it: the front page and the bare table for
// embedding in a club's site.
#include <fmt/format.h>

#include "publica/site_paginas.h"
#include "publica/texto.h"

namespace {

// The first eight places play the playoff, the others the playout.
constexpr int kLugaresPlayoff = 8;

// One column of the table: header, its full name, and the cell of the team at
// place lugar (from 1).
struct Coluna {
  // This and descricao go into the header through fmt::format, which does not escape, so they must
  // already be valid HTML text.
  const char* titulo;
  const char* descricao;
  // Sets the class "n" on the header and on the cells, except where da_linha is true: that cell is
  // written without a class.
  bool numerica;
  bool da_linha;  // the cell names the row: <th scope="row">
  // Returns finished HTML that is put into the cell as it is, so a function that shows a name must
  // escape it. Being a plain function pointer, it accepts only lambdas that capture nothing.
  std::string (*celula)(const ContextoSite&, const Pagina&, const Equipa&, int lugar,
                        bool ligacoes);
};

std::string numero(long long n) { return std::to_string(n); }

// The order of the entries is the order of the columns. Header and rows both loop over this array,
// so a column is added, moved or removed here alone.
const Coluna kColunas[] = {
    {"Pos", "Posição", true, false,
     [](const ContextoSite&, const Pagina&, const Equipa&, int lugar, bool) {
       return numero(lugar);
     }},
    {"Equipa", "Equipa", false, true,
     [](const ContextoSite& ctx, const Pagina& p, const Equipa& e, int, bool ligacoes) {
       // ligacaoEquipa escapes the name itself; the branch without a link has to do it here.
       return ligacoes ? ctx.ligacaoEquipa(p, e.getNome()) : escapaHtml(e.getNome());
     }},
    {"J", "Jogos", true, false,
     [](const ContextoSite&, const Pagina&, const Equipa& e, int, bool) {
       return numero(e.getJogos());
     }},
    {"V", "Vitórias", true, false,
     [](const ContextoSite&, const Pagina&, const Equipa& e, int, bool) {
       return numero(e.getVitorias());
     }},
    {"D", "Derrotas", true, false,
     [](const ContextoSite&, const Pagina&, const Equipa& e, int, bool) {
       return numero(e.getDerrotas());
     }},
    {"SG", "Sets ganhos", true, false,
     [](const ContextoSite&, const Pagina&, const Equipa& e, int, bool) {
       return numero(e.getSGanh());
     }},
    {"SP", "Sets perdidos", true, false,
     [](const ContextoSite&, const Pagina&, const Equipa& e, int, bool) {
       return numero(e.getSLost());
     }},
    {"Dif", "Diferença de sets", true, false,
     [](const ContextoSite&, const Pagina&, const Equipa& e, int, bool) {
       return numero(e.getdif_sets());
     }},
    {"Pts", "Pontos", true, false,
     [](const ContextoSite&, const Pagina&, const Equipa& e, int, bool) {
       return numero(e.getPontos());
     }},
};

// The CSS classes of a row, separated by spaces: one zone, then the marks that apply.
std::string classeLinha(const ContextoSite& ctx, const Equipa& e, int lugar) {
  std::string classe = lugar <= kLugaresPlayoff ? "zona-playoff" : "zona-playout";
  // The last playoff row is marked only when a playout zone follows it: with 12 teams the eighth
  // row gets the class, with exactly 8 no row does.
  if (lugar == kLugaresPlayoff && static_cast<int>(ctx.equipas.size()) > kLugaresPlayoff)
    classe += " ultimo-playoff";
  if (ctx.destacada(e.getNome())) classe += " destaque";
  return classe;
}

}  // namespace

// Places come from the position in ctx.equipas and nothing is sorted here, so the list must
// already be in table order. Teams level on points still get different places.
std::string tabelaClassificacao(const ContextoSite& ctx, const Pagina& pagina, bool ligacoes) {
  std::string cabecalho;
  for (const Coluna& c : kColunas)
    cabecalho += fmt::format("<th scope=\"col\"{}><abbr title=\"{}\">{}</abbr></th>",
                             c.numerica ? " class=\"n\"" : "", c.descricao, c.titulo);
  std::string linhas;
  for (std::size_t i = 0; i < ctx.equipas.size(); ++i) {
    const Equipa& e = ctx.equipas[i];
    // The index counts from 0 and places from 1, so the eighth team has i = 7 and lugar 8, which
    // still falls in the playoff zone.
    const int lugar = static_cast<int>(i) + 1;
    std::string celulas;
    for (const Coluna& c : kColunas) {
      const std::string conteudo = c.celula(ctx, pagina, e, lugar, ligacoes);
      // The cell that names the row becomes a row header, so that screen readers can announce the
      // team with each figure.
      if (c.da_linha)
        celulas += fmt::format("<th scope=\"row\">{}</th>", conteudo);
      else
        celulas += fmt::format("<td{}>{}</td>", c.numerica ? " class=\"n\"" : "", conteudo);
    }
    linhas += fmt::format("<tr class=\"{}\">{}</tr>\n", classeLinha(ctx, e, lugar), celulas);
  }
  // The legend spells out its limits, 8 and 9, as text; a change to kLugaresPlayoff must be
  // repeated here.
  return fmt::format(
      "<div class=\"rolar\"><table class=\"classificacao\">\n<thead><tr>{}</tr></thead>\n"
      "<tbody>\n{}</tbody>\n</table></div>\n"
      "<p class=\"legenda-zonas\"><span class=\"zona-playoff\">1.º a 8.º: playoff</span>"
      "<span class=\"zona-playout\">9.º em diante: playout</span></p>\n",
      cabecalho, linhas);
}

std::string paginaInicio(const ContextoSite& ctx, const Pagina& pagina) {
  const std::string corpo = "<h2>Classificação</h2>\n" + tabelaClassificacao(ctx, pagina, true);
  return documentoHtml(pagina, ctx.moldura("Classificação"), corpo);
}

std::string paginaEmbebida(const ContextoSite& ctx, const Pagina& pagina) {
  // moldura returns a new value on each call, so switching the menu off changes this page alone.
  Moldura moldura = ctx.moldura("Classificação");
  moldura.com_menu = false;
  // The names are left unlinked here, unlike on the front page, so the table itself holds no links
  // to the rest of the site.
  return documentoHtml(pagina, moldura, tabelaClassificacao(ctx, pagina, false));
}
