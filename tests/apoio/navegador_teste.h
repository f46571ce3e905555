// Headless Chromium for the tests of the published pages.
#ifndef VOLEI_TESTS_APOIO_NAVEGADOR_TESTE_H_
#define VOLEI_TESTS_APOIO_NAVEGADOR_TESTE_H_

#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/pasta_teste.h"

inline constexpr const char* kChromium = "/usr/bin/chromium";

// Runs headless Chromium on a file of the site with the given extra flags
// (--dump-dom, --screenshot=..., ...), its profile in perfil. Chromium prints
// dbus complaints on standard error; only its exit status and its output count.
ResultadoExecucao correChromium(const PastaTrabalho& perfil, const std::string& ficheiro,
                                std::vector<std::string> extra);

// Lays the page (a file's path) out in a frame largura px wide, as a phone or
// a desktop would, and returns what the JavaScript expression medida gives
// over the frame's document d, as JSON text ("" when Chromium failed). The
// frame is needed because headless Chromium's own window is never narrower
// than 500 px; the script is the test's, in a page of its own in perfil: the
// site's pages carry none.
std::string medeNoChromium(const PastaTrabalho& perfil, const std::string& pagina, int largura,
                           const std::string& medida);

// A screenshot (png) of the page laid out largura px wide, in the same kind of
// frame, altura px tall.
ResultadoExecucao fotografaNoChromium(const PastaTrabalho& perfil, const std::string& pagina,
                                      int largura, int altura, const std::string& png);

#endif  // VOLEI_TESTS_APOIO_NAVEGADOR_TESTE_H_
