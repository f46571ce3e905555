/*
 * Turns one championship into a map from output path to file content. renderizaSite gathers a
 * ContextoSite once, then passes it to each page renderer; the renderers call back into it for
 * frames, team links, badges and colour classes. The map of team pages is the shared key: badge
 * files and colour classes take their names from it, so what the pages refer to and what is
 * written agree. Paths inside the site carry no prefix; it is added only when a file is stored and
 * through Pagina.
 */
#include "publica/site/site.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "publica/apuramento.h"
#include "publica/site/nomes.h"
#include "publica/site/paginas.h"
#include "publica/texto.h"

namespace {

// The pages that exist once per site: path, menu text (none for a page
// off the menu) and renderer; the menu lists them in this order.
struct PaginaFixa {
  const char* caminho;
  std::optional<Html> menu;
  // One signature for all, so a single loop can render them; the pages that need a team or a game
  // as well have their own loops in renderizaSite.
  std::string (*renderiza)(const ContextoSite&, const Pagina&);
};

const PaginaFixa kPaginasFixas[] = {
    {"index.html", "Classificação", paginaInicio},
    {"embed/classificacao.html", std::nullopt, paginaEmbebida},
    {"jornadas.html", "Jornadas", paginaJornadas},
    {"resultados.html", "Resultados", paginaResultados},
    {"eliminatorias.html", "Playoff e playout", paginaEliminatorias},
    {"marcadores.html", "Marcadores", paginaMarcadores},
    {"estatisticas.html", "Estatísticas", paginaEstatisticas},
    {"dados.html", "Dados", paginaDados},
};

// The site's menu, on every page.
const std::vector<Ligacao>& menuSite() {
  // Built on the first call and then shared; a page without menu text, such as the embeddable
  // table, is skipped here but still rendered.
  static const std::vector<Ligacao> menu = [] {
    std::vector<Ligacao> m;
    for (const PaginaFixa& p : kPaginasFixas)
      if (p.menu) m.push_back({*p.menu, p.caminho});
    return m;
  }();
  return menu;
}

// The site's file of the league's badge, "" for none.
std::string ficheiroEmblemaLiga(const OpcoesSite& opcoes) {
  // Both the header's image and the stored file take their path from here, so the two cannot
  // differ.
  if (!opcoes.emblemas.liga) return "";
  return std::string("emblemas/liga.") + extensaoEmblema(opcoes.emblemas.liga->tipo);
}

// The team's page's name without its folder and extension: "equipas/x.html"
// gives "x", ASCII and one per team, so fit for a file's or a class's name.
std::string parteDaPagina(const std::string& pagina) {
  // For "equipas/x.html" the slash is at 7, so barra is 8, the dot is at 9 and one character is
  // taken. Without a slash, npos + 1 wraps to 0 and the name starts at the beginning.
  const std::size_t barra = pagina.find('/') + 1;
  return pagina.substr(barra, pagina.rfind('.') - barra);
}

// The stylesheet's rules of the teams' identity: the badges' size and each
// team's colour with the text that reads on it. "" when no team has either,
// so the stylesheet stays as it was.
std::string identidadeCss(const ContextoSite& ctx) {
  std::string css;
  for (const Equipa& e : ctx.equipas) {
    const std::optional<Cor>& cor = ctx.campeonato.identidade().daEquipa(e.getNome()).cor;
    if (cor)
      css += fmt::format(".{} {{ background: {}; color: {}; }}\n", ctx.classeCor(e.getNome()),
                         cor->texto(), textoSobre(*cor).texto());
  }
  const bool curtos = std::any_of(ctx.equipas.begin(), ctx.equipas.end(), [&](const Equipa& e) {
    return !ctx.campeonato.identidade().daEquipa(e.getNome()).curto.empty();
  });
  // Any one of a colour, a short name or a badge brings in the whole block below, since
  // ligacaoEquipaCurta relies on its rules to hide one of the two names it writes.
  if (css.empty() && !curtos && ctx.opcoes.emblemas.equipas.empty() && !ctx.opcoes.emblemas.liga)
    return "";
  return ".nome-curto { display: none; }\n"
         "@media (max-width: 40rem) { .nome-longo { display: none; } .nome-curto { display: "
         "inline; } "
         "}\n"
         ".emblema { width: 2rem; height: 2rem; object-fit: contain; vertical-align: middle; "
         "margin-right: .4rem; }\n"
         "header .emblema { width: 2.5rem; height: 2.5rem; }\n"
         ".identidade { display: inline-block; padding: .3rem .8rem; border-radius: .4rem; "
         "font-weight: bold; }\n" +
         css;
}

}  // namespace

// The members are initialised in the order the struct declares them, so equipas must stay declared
// before paginas_equipas, which is built from it. campeonato and opcoes are references and must
// outlive the context.
ContextoSite::ContextoSite(const Campeonato& c, const OpcoesSite& o)
    : campeonato(c),
      opcoes(o),
      equipas(c.getEquipas()),
      jornadas(c.getJornadas()),
      playoff(c.getPlayoff()),
      playout(c.getPlayout()),
      paginas_equipas(paginasEquipas(equipas)),
      rondas_epoca(rondasDaEpoca(c)) {
  // One counter per phase, indexed by the value of Fase: three regular rounds get 0, 1, 2 and the
  // first playoff round starts again at 0. Each RondaSite refers to an element of rondas_epoca, so
  // that vector must not change afterwards, and a copied context would still point into the first
  // one.
  std::size_t por_fase[3] = {0, 0, 0};
  for (const RondaEpoca& r : rondas_epoca)
    rondas.push_back({r, por_fase[static_cast<int>(r.fase)]++});
  std::vector<std::string> tabela;
  for (const Equipa& e : equipas) tabela.push_back(e.getNome());
  ordem_final = ordemFinal(tabela, playoff, playout);
}

const ApuramentoEquipa* ContextoSite::apuramentoDe(const std::string& nome) const {
  return apuramentoDaEquipa(opcoes.apuramento, nome);
}

std::string ContextoSite::ficheiroEmblema(const std::string& nome) const {
  const auto emblema = opcoes.emblemas.equipas.find(nome);
  const auto pagina = paginas_equipas.find(nome);
  // A badge needs both its image and a team page to name it after; a team at "equipas/x.html" with
  // an svg gets "emblemas/equipas/x.svg".
  if (emblema == opcoes.emblemas.equipas.end() || pagina == paginas_equipas.end()) return "";
  return "emblemas/equipas/" + parteDaPagina(pagina->second) + "." +
         extensaoEmblema(emblema->second.tipo);
}

Html ContextoSite::emblemaEquipa(const Pagina& pagina, const std::string& nome,
                                 const std::string& alt) const {
  const std::string ficheiro = ficheiroEmblema(nome);
  if (ficheiro.empty()) return Html();
  // The width and height let the browser reserve the space before the lazily loaded image arrives;
  // 32 pixels is the stylesheet's 2rem at the usual font size.
  return Html::formata(
      "<img class=\"emblema\" src=\"{}\" alt=\"{}\" width=\"32\" height=\"32\" "
      "loading=\"lazy\">",
      pagina.para(ficheiro), escapaHtml(alt));
}

std::string ContextoSite::classeCor(const std::string& nome) const {
  const auto pagina = paginas_equipas.find(nome);
  if (!campeonato.identidade().daEquipa(nome).cor || pagina == paginas_equipas.end()) return "";
  // The prefix keeps the class a valid CSS name even when the page's name starts with a digit.
  // identidadeCss adds the dot to this same string for its rule.
  return "cor-" + parteDaPagina(pagina->second);
}

Moldura ContextoSite::moldura(const Html& titulo) const {
  Moldura m;
  m.emblema = ficheiroEmblemaLiga(opcoes);
  m.titulo = titulo;
  m.epoca = escapaHtml(campeonato.getEpoca());
  // Without a league name the default of Moldura stands. titulo is already Html, so a caller
  // escapes any team name in it.
  if (!campeonato.getLiga().nome.empty()) m.liga = escapaHtml(campeonato.getLiga().nome);
  m.menu = menuSite();
  m.menu_topo = opcoes.paginas_topo;
  m.url = opcoes.url;
  return m;
}

Html ContextoSite::ligacaoEquipa(const Pagina& pagina, const std::string& nome) const {
  const auto p = paginas_equipas.find(nome);
  // A name with no page comes out as plain escaped text instead of a broken link.
  if (p == paginas_equipas.end()) return escapaHtml(nome);
  return Html::formata("<a href=\"{}\">{}</a>", pagina.para(p->second), escapaHtml(nome));
}

Html ContextoSite::ligacaoEquipaCurta(const Pagina& pagina, const std::string& nome) const {
  const std::string& curto = campeonato.identidade().daEquipa(nome).curto;
  if (curto.empty()) return ligacaoEquipa(pagina, nome);
  const auto p = paginas_equipas.find(nome);
  const Html curta =
      p == paginas_equipas.end()
          ? escapaHtml(curto)
          : Html::formata("<a href=\"{}\">{}</a>", pagina.para(p->second), escapaHtml(curto));
  // Both names are always in the document, each with its own link, and the width of the screen
  // decides which one is seen.
  return Html::formata("<span class=\"nome-longo\">{}</span><span class=\"nome-curto\">{}</span>",
                       ligacaoEquipa(pagina, nome), curta);
}

void renderizaSite(const Campeonato& campeonato, const OpcoesSite& opcoes, ConteudosSaida& saida) {
  const ContextoSite ctx(campeonato, opcoes);
  // The teams' rules go after the base stylesheet, so they win where both set the same property
  // with equal weight.
  saida[opcoes.prefixo + kEstilo] = folhaEstilo() + identidadeCss(ctx);
  if (opcoes.emblemas.liga)
    saida[opcoes.prefixo + ficheiroEmblemaLiga(opcoes)] = opcoes.emblemas.liga->bytes;
  // A badge whose name matches no team page has an empty path and is not stored.
  for (const auto& [nome, emblema] : opcoes.emblemas.equipas)
    if (const std::string ficheiro = ctx.ficheiroEmblema(nome); !ficheiro.empty())
      saida[opcoes.prefixo + ficheiro] = emblema.bytes;
  saida[opcoes.prefixo + kIcone] = iconeSite();
  saida[opcoes.prefixo + kFeed] = feedAtom(ctx);
  for (const PaginaFixa& p : kPaginasFixas) {
    // Pagina gets the path and the prefix apart, while the key joins them: with "arquivo/NOME/",
    // index.html is stored as "arquivo/NOME/index.html" and its links stay relative.
    const Pagina pagina(p.caminho, opcoes.prefixo);
    saida[opcoes.prefixo + p.caminho] = p.renderiza(ctx, pagina);
  }
  for (const Equipa& equipa : ctx.equipas) {
    const std::string& caminho = ctx.paginas_equipas.at(equipa.getNome());
    // Teams of the same name share one entry in paginas_equipas, so the first one's page is kept
    // rather than overwritten.
    if (saida.count(opcoes.prefixo + caminho) > 0) continue;  // a repeated name
    saida[opcoes.prefixo + caminho] = paginaEquipa(ctx, Pagina(caminho, opcoes.prefixo), equipa);
  }
  for (const RondaSite& ronda : ctx.rondas)
    for (std::size_t g = 0; g < ronda.jogos().size(); ++g) {
      // Phase, place within the phase and place within the round together name the sheet; the
      // place restarts in each phase, so without the phase two rounds could claim one path.
      const std::string caminho = paginaFicha(ronda.epoca.fase, ronda.indice, g);
      saida[opcoes.prefixo + caminho] =
          paginaFichaJogo(ctx, Pagina(caminho, opcoes.prefixo), ronda, g);
    }
}
