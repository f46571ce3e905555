// Championships and banner files for the tests of the championship menus.
#ifndef VOLEI_TESTS_APOIO_MENUS_TESTE_H_
#define VOLEI_TESTS_APOIO_MENUS_TESTE_H_

#include <string>
#include <vector>

#include "model/volei.h"

// The twelve example teams with n matchdays; matchday k (numbered k) holds one
// game not yet played, Clube 01 at home to Clube 02.
Campeonato campeonatoComJornadas(int n);

// A textos.txt holding, for every tag T, a one-line block "BANNER T".
std::string textosComBanners(const std::vector<std::string>& etiquetas);

#endif  // VOLEI_TESTS_APOIO_MENUS_TESTE_H_
