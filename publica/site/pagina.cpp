/*
 * Wraps a page's body in the complete HTML document and works out the relative links that pages
 * use. A Pagina knows how many folders deep it sits in its own site and how many more that site
 * sits below the top of the output. The head, the menu and the badge all take their links from it,
 * while the Moldura supplies the texts and decides whether header, menu and footer appear.
 */
#include "publica/site/pagina.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "publica/texto.h"

namespace {

// Slashes count folders: "index.html" gives 0, "equipas/a.html" 1. A prefix such as "arquivo/X/"
// gives 2 only because of its final slash.
int barras(const std::string& caminho) {
  return static_cast<int>(std::count(caminho.begin(), caminho.end(), '/'));
}

std::string sobe(int n) {
  std::string texto;
  for (int i = 0; i < n; ++i) texto += "../";
  return texto;
}

Html menu(const Pagina& pagina, const Moldura& moldura) {
  Html itens;
  for (const Ligacao& l : moldura.menu) {
    // An exact comparison, so menu paths must be written from the site's root just as the page's
    // own path is.
    const bool actual = l.caminho == pagina.caminho();
    itens += Html::formata("<li><a href=\"{}\"{}>{}</a></li>", pagina.para(l.caminho),
                           actual ? Html(" aria-current=\"page\"") : Html(), l.texto);
  }
  // These links count from the top of the output, outside an archived site's folder, so they go
  // through paraTopo.
  for (const Ligacao& l : moldura.menu_topo)
    itens += Html::formata("<li><a href=\"{}\">{}</a></li>", pagina.paraTopo(l.caminho), l.texto);
  return Html::formata("<nav aria-label=\"Site\"><ul>{}</ul></nav>\n", itens);
}

// The head's links to the site's files and, with an address, the page's
// absolute address as its canonical link and in its link preview.
Html elementosHead(const Pagina& pagina, const Moldura& moldura) {
  // Made once because the link preview below repeats it.
  const Html descricao =
      moldura.descricao.empty()
          ? Html::formata("{}: campeonato de voleibol, época {}.", moldura.titulo, moldura.epoca)
          : moldura.descricao;
  Html head = Html::formata(
      "<meta name=\"description\" content=\"{}\">\n<title>{} - {} {}</title>\n"
      "<link rel=\"stylesheet\" href=\"{}\">\n"
      "<link rel=\"icon\" type=\"image/svg+xml\" href=\"{}\">\n"
      "<link rel=\"alternate\" type=\"application/atom+xml\" title=\"Resultados - {} {}\" "
      "href=\"{}\">\n",
      descricao, moldura.titulo, moldura.liga, moldura.epoca, pagina.para(kEstilo),
      pagina.para(kIcone), moldura.liga, moldura.epoca, pagina.para(kFeed));
  if (moldura.url.empty()) return head;
  // Address and path are joined with nothing between them, so url has to end in "/".
  const Html endereco = escapaHtml(moldura.url + pagina.caminhoTopo());
  return head + Html::formata(
                    "<link rel=\"canonical\" href=\"{0}\">\n"
                    "<meta property=\"og:title\" content=\"{1} - {4} {2}\">\n"
                    "<meta property=\"og:description\" content=\"{3}\">\n"
                    "<meta property=\"og:url\" content=\"{0}\">\n",
                    endereco, moldura.titulo, moldura.epoca, descricao, moldura.liga);
}

// The league's badge before its name in the header; "" for none.
Html emblemaLiga(const Pagina& pagina, const Moldura& moldura) {
  if (moldura.emblema.empty()) return Html();
  return Html::formata(
      "<img class=\"emblema\" src=\"{}\" alt=\"Emblema da liga\" width=\"40\" "
      "height=\"40\">",
      pagina.para(moldura.emblema));
}

}  // namespace

// The parameter is moved into caminho_, so the later members read caminho_ and not the emptied
// parameter. This relies on caminho_ being declared before them, since members are initialised in
// declaration order.
Pagina::Pagina(std::string caminho, const std::string& prefixo)
    : caminho_(std::move(caminho)),
      caminho_topo_(prefixo + caminho_),
      profundidade_(barras(caminho_)),
      profundidade_prefixo_(barras(prefixo)) {}

Html Pagina::para(const std::string& destino) const {
  return escapaHtml(sobe(profundidade_) + destino);
}

Html Pagina::paraTopo(const std::string& destino) const {
  // Climbs out of the page's folders and then out of the prefix's: "equipas/a.html" under
  // "arquivo/X/" gives 1 + 2, so "index.html" becomes "../../../index.html", where para would give
  // "../index.html".
  return escapaHtml(sobe(profundidade_ + profundidade_prefixo_) + destino);
}

std::string documentoHtml(const Pagina& pagina, const Moldura& moldura, const Html& corpo) {
  // Without a menu the page keeps its head, title and body but loses header and footer, and the
  // body gets a class of its own for the style sheet.
  const Html cabeca =
      moldura.com_menu
          ? Html::formata(
                "<header>\n<p class=\"epoca\"><a href=\"{}\">{}{} {}</a></p>\n{}</header>\n",
                pagina.para("index.html"), emblemaLiga(pagina, moldura), moldura.liga,
                moldura.epoca, menu(pagina, moldura))
          : Html();
  return Html::formata(
             "<!DOCTYPE html>\n<html lang=\"pt\">\n<head>\n<meta charset=\"utf-8\">\n"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n{}</head>\n"
             "<body{}>\n{}<main>\n<h1>{}</h1>\n{}</main>\n{}</body>\n</html>\n",
             elementosHead(pagina, moldura),
             moldura.com_menu ? Html() : Html(" class=\"embutida\""), cabeca, moldura.titulo, corpo,
             moldura.com_menu ? Html("<footer><p>Gerado pelo volei-publica.</p></footer>\n")
                              : Html())
      .texto();
}

const std::string& iconeSite() {
  // A ball in the header's blue, its seams in white: readable at 16 px.
  static const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
      "<circle cx=\"16\" cy=\"16\" r=\"15\" fill=\"#17365d\"/>"
      "<path d=\"M16 1c-3 6-3 13 0 15s10 6 14 4M16 16c-5 3-10 3-14 0M16 16c3 5 3 10 1 15\" "
      "fill=\"none\" stroke=\"#fff\" stroke-width=\"2\"/></svg>\n";
  // The string is static, so the reference stays valid after the call.
  return svg;
}
