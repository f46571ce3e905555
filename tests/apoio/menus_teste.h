// Championships for the tests of the championship menus (and their banner
// files, from banners_teste.h).
#ifndef VOLEI_TESTS_APOIO_MENUS_TESTE_H_
#define VOLEI_TESTS_APOIO_MENUS_TESTE_H_

#include <string>
#include <vector>

#include "apoio/banners_teste.h"
#include "model/volei.h"

// The twelve example teams with n matchdays; matchday k (numbered k) holds one
// game not yet played, Clube 01 at home to Clube 02.
Campeonato campeonatoComJornadas(int n);

#endif  // VOLEI_TESTS_APOIO_MENUS_TESTE_H_
