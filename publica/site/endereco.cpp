/*
 * Turns the address given for a site into a base that ends in a slash, and lists the output's HTML
 * pages under it as sitemap entries. mapaSite joins base and path with nothing between them, so it
 * relies on the slash that enderecoSite guarantees.
 */
#include "publica/site/endereco.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>

#include "publica/texto.h"

std::optional<std::string> enderecoSite(const std::string& texto) {
  // RFC 3986: scheme "://" host [":" port] path, the host a name or an IP
  // literal, the path's segments of unreserved characters, sub-delims, ":",
  // "@" and percent escapes.
  static const std::regex uri(
      R"(https?://(([A-Za-z0-9._~!$&'()*+,;=-]|%[0-9A-Fa-f]{2})+|\[[0-9A-Fa-f:.]+\]))"
      R"((:[0-9]{1,5})?(/([A-Za-z0-9._~!$&'()*+,;=:@-]|%[0-9A-Fa-f]{2})*)*)",
      std::regex::icase);
  // The whole text has to match, so a query or fragment fails it. A match is never empty, which
  // back() needs.
  if (!std::regex_match(texto, uri)) return std::nullopt;
  return texto.back() == '/' ? texto : texto + "/";
}

std::string mapaSite(const std::string& url, const ConteudosSaida& ficheiros,
                     const std::vector<std::string>& mantidos) {
  // The size test leaves out a path that is nothing but the extension.
  const auto pagina = [](const std::string& caminho) {
    return caminho.size() > 5 && caminho.compare(caminho.size() - 5, 5, ".html") == 0;
  };
  std::vector<std::string> paginas;
  for (const auto& [caminho, conteudo] : ficheiros)
    if (pagina(caminho)) paginas.push_back(caminho);
  for (const std::string& caminho : mantidos)
    if (pagina(caminho)) paginas.push_back(caminho);
  // Sorted only after both sources are merged, so kept pages fall among the new ones.
  std::sort(paginas.begin(), paginas.end());
  std::string texto =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<urlset xmlns=\"http://www.sitemaps.org/schemas/sitemap/0.9\">\n";
  // The address may hold an ampersand, which XML does not allow bare.
  for (const std::string& caminho : paginas)
    texto += fmt::format("<url><loc>{}</loc></url>\n", escapaHtml(url + caminho));
  return texto + "</urlset>\n";
}
