// The published site's files as answers to GET and HEAD: the path checked by
// caminhoDoSite, then walked from the site's folder one name at a time
// without following any symbolic link (a link, even one that stays inside,
// is not served), so nothing outside the folder is reached. A folder is
// answered by its index.html (a path to it without the final "/" is sent
// there first) and never by a listing; anything but a plain file is not
// found. The content type comes from the file's extension.
#ifndef VOLEI_SERVIDOR_FICHEIROS_SITE_H_
#define VOLEI_SERVIDOR_FICHEIROS_SITE_H_

#include <string>

#include "servidor/http.h"

// The answer to a request for caminho (as sent) from the site in folder
// pasta_site: 200 with the file, 301 to the folder's path with "/", 404.
Resposta ficheiroDoSite(const std::string& pasta_site, const std::string& caminho);

// The content type of a file of the site, by its name's extension.
std::string tipoDeFicheiro(const std::string& nome);

#endif  // VOLEI_SERVIDOR_FICHEIROS_SITE_H_
