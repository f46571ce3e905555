// A badge (a team's or the league's, named in liga.toml): an image file inside
// the league's folder, read for an output and checked before it is used.
//
// The path is relative to the league's folder, of plain names (no "..", no
// "."), and reached without following any symbolic link, inside the folder or
// not. The file is at most kMaximoEmblema bytes and is a PNG, a JPEG or an
// SVG by its bytes (not its name), its name's extension matching: a PNG or
// JPEG of at most kMaximoLadoEmblema pixels a side; an SVG that is well-formed
// XML with an <svg> root, no DOCTYPE or processing instruction, no script,
// foreignObject or other embedding element, no event attribute (on...), and
// no reference outside the document (every href and url() to "#..."). Its
// bytes are kept as checked, so what is used is what was checked.
#ifndef VOLEI_PERSISTENCE_EMBLEMA_H_
#define VOLEI_PERSISTENCE_EMBLEMA_H_

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/volei.h"

inline constexpr std::size_t kMaximoEmblema = 256 * 1024;
inline constexpr unsigned kMaximoLadoEmblema = 4096;

enum class TipoEmblema { kPng, kJpeg, kSvg };

struct Emblema {
  TipoEmblema tipo = TipoEmblema::kPng;
  std::string bytes;
};

// Why a badge's path is refused (Portuguese, to follow the key's name), or
// nullptr for a path of the form above.
const char* razaoCaminhoEmblema(std::string_view caminho);

// Reads and checks badge caminho of folder pasta into emblema. False, emblema
// unchanged, with erro "CAMINHO: razao" (in Portuguese) when it is refused.
bool leEmblema(const std::string& pasta, const std::string& caminho, Emblema& emblema,
               std::string& erro);

// The same check of a file's bytes, named caminho (its extension tells the
// type it claims).
bool verificaEmblema(const std::string& caminho, std::string bytes, Emblema& emblema,
                     std::string& erro);

// The type's file extension ("png", "jpg", "svg") and media type ("image/png",
// "image/jpeg", "image/svg+xml").
const char* extensaoEmblema(TipoEmblema tipo);
const char* mimeEmblema(TipoEmblema tipo);

// The badges an output shows, read and checked: the league's, and those of
// the season's teams by the team's name (a team without one left out).
struct EmblemasLiga {
  std::optional<Emblema> liga;
  std::map<std::string, Emblema> equipas;
};

// Every badge identidade names for the league and for the teams in equipas,
// read from folder pasta (paths and names as the outputs read them); false
// at the first one refused, with its erro.
bool leEmblemasLiga(const std::string& pasta, const IdentidadeLiga& identidade,
                    const std::vector<Equipa>& equipas, EmblemasLiga& emblemas, std::string& erro);

#endif  // VOLEI_PERSISTENCE_EMBLEMA_H_
