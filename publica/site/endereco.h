// The address a site is served at (volei-publica site --url) and what the web
// needs it for beyond the pages' heads: the sitemap of every page.
#ifndef VOLEI_PUBLICA_SITE_ENDERECO_H_
#define VOLEI_PUBLICA_SITE_ENDERECO_H_

#include <optional>
#include <string>

#include "publica/saida.h"

// The address as the site writes it, ending in "/", when texto is an absolute
// http or https URL with a host and neither user, query nor fragment, of the
// characters a URI allows (percent escapes included); std::nullopt otherwise.
std::optional<std::string> enderecoSite(const std::string& texto);

inline constexpr const char* kMapaSite = "sitemap.xml";

// The sitemap (sitemaps.org 0.9) of every HTML page in ficheiros, paths from
// the top of the output, at the address url (from enderecoSite).
std::string mapaSite(const std::string& url, const ConteudosSaida& ficheiros);

#endif  // VOLEI_PUBLICA_SITE_ENDERECO_H_
