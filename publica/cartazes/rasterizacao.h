// An SVG document rendered to a PNG image with librsvg, through cairo, at the
// document's own size in pixels. The same document and fonts give the same
// bytes: nothing of the time or the machine goes into the file.
#ifndef VOLEI_PUBLICA_CARTAZES_RASTERIZACAO_H_
#define VOLEI_PUBLICA_CARTAZES_RASTERIZACAO_H_

#include <string>

// The PNG of svg (opaque, RGB) into png; false, with the reason in Portuguese
// in erro, when librsvg cannot read the document or cairo cannot draw it.
bool rasterizaPng(const std::string& svg, std::string& png, std::string& erro);

#endif  // VOLEI_PUBLICA_CARTAZES_RASTERIZACAO_H_
