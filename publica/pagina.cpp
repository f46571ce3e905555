/*
 * Builds a page as one string: documentoHtml puts the head, the optional header with its menu, the
 * caller's corpo and the optional footer into one format string. Pagina makes the relative links,
 * counting slashes once in its constructor and later putting one "../" per folder before the
 * target. Nothing is escaped here, so titles, season name, menu texts and corpo must arrive as
 * HTML.
 */
#include "publica/pagina.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace {

// The depth is the number of slashes: "index.html" gives 0, "equipas/x.html" 1, and the prefix
// "arquivo/NOME/" 2, thanks to its final slash.
int barras(const std::string& caminho) {
  return static_cast<int>(std::count(caminho.begin(), caminho.end(), '/'));
}

std::string sobe(int n) {
  std::string texto;
  for (int i = 0; i < n; ++i) texto += "../";
  return texto;
}

std::string menu(const Pagina& pagina, const Moldura& moldura) {
  std::string itens;
  for (const Ligacao& l : moldura.menu) {
    // An exact comparison, so a menu entry must spell its path just as the page does to be marked
    // as current.
    const bool actual = l.caminho == pagina.caminho();
    itens += fmt::format("<li><a href=\"{}\"{}>{}</a></li>", pagina.para(l.caminho),
                         actual ? " aria-current=\"page\"" : "", l.texto);
  }
  for (const Ligacao& l : moldura.menu_topo)
    itens += fmt::format("<li><a href=\"{}\">{}</a></li>", pagina.paraTopo(l.caminho), l.texto);
  return fmt::format("<nav aria-label=\"Site\"><ul>{}</ul></nav>\n", itens);
}

}  // namespace

// The depth is counted from the member caminho_, because the parameter has been moved from by
// then; this relies on caminho_ being declared first.
Pagina::Pagina(std::string caminho, const std::string& prefixo)
    : caminho_(std::move(caminho)),
      profundidade_(barras(caminho_)),
      profundidade_prefixo_(barras(prefixo)) {}

std::string Pagina::para(const std::string& destino) const { return sobe(profundidade_) + destino; }

std::string Pagina::paraTopo(const std::string& destino) const {
  // For "equipas/x.html" under "arquivo/NOME/" this climbs 1 + 2 folders, giving "../../../"
  // before destino.
  return sobe(profundidade_ + profundidade_prefixo_) + destino;
}

std::string documentoHtml(const Pagina& pagina, const Moldura& moldura, const std::string& corpo) {
  const std::string cabeca =
      moldura.com_menu
          ? fmt::format(
                "<header>\n<p class=\"epoca\"><a href=\"{}\">Volei {}</a></p>\n{}</header>\n",
                pagina.para("index.html"), moldura.epoca, menu(pagina, moldura))
          : "";
  // corpo is an argument and not part of the format string, so braces in it are printed as they
  // are.
  return fmt::format(
      "<!DOCTYPE html>\n<html lang=\"pt\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>{} - Volei {}</title>\n<link rel=\"stylesheet\" href=\"{}\">\n</head>\n"
      "<body{}>\n{}<main>\n<h1>{}</h1>\n{}</main>\n{}</body>\n</html>\n",
      moldura.titulo, moldura.epoca, pagina.para(kEstilo),
      moldura.com_menu ? "" : " class=\"embutida\"", cabeca, moldura.titulo, corpo,
      moldura.com_menu ? "<footer><p>Gerado pelo volei-publica.</p></footer>\n" : "");
}
