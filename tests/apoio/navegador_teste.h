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

#endif  // VOLEI_TESTS_APOIO_NAVEGADOR_TESTE_H_
