// The path of a request for a file of the published site, as sent (still
// %-encoded, without the query), turned into the names to walk from the
// site's folder. What could leave the folder or reach what is not the site's
// is refused here, before any file is opened: "." and "..", an encoded "/" or
// "\", a NUL byte, an empty segment ("//"), a name starting with "." (the
// writer's own marks and temporaries) and a malformed escape.
#ifndef VOLEI_SERVIDOR_CAMINHO_H_
#define VOLEI_SERVIDOR_CAMINHO_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CaminhoSite {
  std::vector<std::string> nomes;  // decoded, each a plain file or folder name
  bool pasta = false;              // the path ended in "/": the folder's index
};

// nullopt for a path refused as above, or one not starting with "/".
std::optional<CaminhoSite> caminhoDoSite(std::string_view caminho);

#endif  // VOLEI_SERVIDOR_CAMINHO_H_
