// Round trip through a real file: write a championship's data, read it back
// into another championship, write that one and compare the two files.
#ifndef VOLEI_TESTS_APOIO_IDA_VOLTA_H_
#define VOLEI_TESTS_APOIO_IDA_VOLTA_H_

#include <functional>
#include <string>

#include "apoio/pasta_teste.h"
#include "model/volei.h"

struct IdaVolta {
  std::string primeira;  // the file as written from the original
  std::string segunda;   // the file as written again from what was read
  Campeonato lido;       // the championship the file was read into
};

using Grava = std::function<bool(Campeonato&, const std::string&)>;
using Carrega = std::function<void(Campeonato&, const std::string&)>;

// Writes original to ficheiro with grava, reads it with carrega into a copy of
// original whose knockout rounds were emptied (the teams stay, so the game
// lines resolve), and writes that copy again. Must run inside a
// PastaTemporaria.
IdaVolta idaEVolta(const Campeonato& original, const std::string& ficheiro, const Grava& grava,
                   const Carrega& carrega);

#endif  // VOLEI_TESTS_APOIO_IDA_VOLTA_H_
