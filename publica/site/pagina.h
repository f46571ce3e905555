// The frame every page of the site shares: where the page sits (for its
// relative links), the document around its content, and the site's menu.
// Nothing here reads a file: a page is a string, built of Html pieces.
#ifndef VOLEI_PUBLICA_SITE_PAGINA_H_
#define VOLEI_PUBLICA_SITE_PAGINA_H_

#include <string>
#include <vector>

#include "publica/marcacao.h"

// A link of the menu or of a list: its text and its target.
struct Ligacao {
  Html texto;
  std::string caminho;
};

// Where a page sits. Every link is relative, so a whole site can be placed
// anywhere under the output (an archived season's under arquivo/NOME/).
class Pagina {
 public:
  // caminho: the page's path inside its site ("index.html", "equipas/x.html");
  // prefixo: where the site sits under the top of the output ("" or ending in
  // "/").
  Pagina(std::string caminho, const std::string& prefixo = "");

  const std::string& caminho() const { return caminho_; }
  // The page's path from the top of the output (prefixo + caminho).
  const std::string& caminhoTopo() const { return caminho_topo_; }
  // The relative link from this page to a path inside the same site, as an
  // attribute value (escapaHtml: an archived season's folder, named by hand,
  // may hold any character; the site's own names, publica/site/nomes.h, need
  // no escaping and come out as they are).
  Html para(const std::string& destino) const;
  // The relative link from this page to a path from the top of the output.
  Html paraTopo(const std::string& destino) const;

 private:
  std::string caminho_;
  std::string caminho_topo_;
  int profundidade_;          // folders between the site's root and the page
  int profundidade_prefixo_;  // folders between the top of the output and the site
};

// What frames a page: its title, the season's name, the menu.
struct Moldura {
  Html titulo;
  Html liga = "Volei";  // the league's name ([liga] nome of liga.toml), "Volei" for none
  Html epoca;
  std::string emblema;             // the league's badge, a path inside the site; "" for none
  std::vector<Ligacao> menu;       // paths inside the site
  std::vector<Ligacao> menu_topo;  // paths from the top of the output
  bool com_menu = true;            // false for the bare embeddable table
  Html descricao;                  // the page's description; empty for one from the title
  // The address the output is served at, ending in "/" (enderecoSite), or ""
  // for none: then no absolute link is written.
  std::string url;
};

// The whole HTML5 document of a page: the head (description, stylesheet, icon,
// the feed; with an address, the canonical link and the link preview's Open
// Graph properties), the header with the menu, corpo as the main content, and
// the footer.
std::string documentoHtml(const Pagina& pagina, const Moldura& moldura, const Html& corpo);

// The site's stylesheet, icon and Atom feed, files at the site's root.
inline constexpr const char* kEstilo = "estilo.css";
const std::string& folhaEstilo();
inline constexpr const char* kIcone = "favicon.svg";
const std::string& iconeSite();
inline constexpr const char* kFeed = "feed.xml";

#endif  // VOLEI_PUBLICA_SITE_PAGINA_H_
