// The address a site is served at (volei-publica site --url) and what the web
// needs it for beyond the pages' heads: the sitemap of every page.
#ifndef VOLEI_PUBLICA_SITE_ENDERECO_H_
#define VOLEI_PUBLICA_SITE_ENDERECO_H_

#include <optional>
#include <string>
#include <vector>

#include "publica/saida.h"

// The address as the site writes it, ending in "/", when texto is an absolute
// http or https URL with a host and neither user, query nor fragment, of the
// characters a URI allows (percent escapes included); std::nullopt otherwise.
std::optional<std::string> enderecoSite(const std::string& texto);

inline constexpr const char* kMapaSite = "sitemap.xml";

// The sitemap (sitemaps.org 0.9) of every HTML page in ficheiros and in
// mantidos (paths of files the output keeps from its previous build), paths
// from the top of the output, in their order as paths, at the address url
// (from enderecoSite).
std::string mapaSite(const std::string& url, const ConteudosSaida& ficheiros,
                     const std::vector<std::string>& mantidos = {});

#endif  // VOLEI_PUBLICA_SITE_ENDERECO_H_
