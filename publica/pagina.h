// The frame every page of the site shares: where the page sits (for its
// relative links), the document around its content, and the site's menu.
// Nothing here reads a file: a page is a string.
#ifndef VOLEI_PUBLICA_PAGINA_H_
#define VOLEI_PUBLICA_PAGINA_H_

#include <string>
#include <vector>

// A link of the menu or of a list: its text (already HTML) and its target.
struct Ligacao {
  std::string texto;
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
  // The relative link from this page to a path inside the same site.
  std::string para(const std::string& destino) const;
  // The relative link from this page to a path from the top of the output.
  std::string paraTopo(const std::string& destino) const;

 private:
  std::string caminho_;
  int profundidade_;          // folders between the site's root and the page
  int profundidade_prefixo_;  // folders between the top of the output and the site
};

// What frames a page: its title (HTML), the season's name, the menu.
struct Moldura {
  std::string titulo;
  std::string epoca;
  std::vector<Ligacao> menu;       // paths inside the site
  std::vector<Ligacao> menu_topo;  // paths from the top of the output
  bool com_menu = true;            // false for the bare embeddable table
};

// The whole HTML5 document of a page: head with the stylesheet, the header with
// the menu, corpo (HTML) as the main content, and the footer.
std::string documentoHtml(const Pagina& pagina, const Moldura& moldura, const std::string& corpo);

// The site's stylesheet, one file at the site's root.
inline constexpr const char* kEstilo = "estilo.css";
const std::string& folhaEstilo();

#endif  // VOLEI_PUBLICA_PAGINA_H_
