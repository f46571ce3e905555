// Shared by the reader fuzz targets: each input becomes a real file, since the
// readers take a file name.
#ifndef VOLEI_FUZZ_APOIO_FUZZ_H_
#define VOLEI_FUZZ_APOIO_FUZZ_H_

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/volei.h"

// Writes the input to a file in a temporary directory made once per process
// and returns the file's path.
inline std::string ficheiroCom(const uint8_t* dados, size_t tamanho) {
  static const std::string pasta = [] {
    std::string modelo = "/tmp/volei-fuzz-XXXXXX";
    if (mkdtemp(modelo.data()) == nullptr) throw std::runtime_error("mkdtemp");
    return modelo;
  }();
  const std::string nome = pasta + "/entrada.txt";
  std::ofstream f(nome, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(dados), static_cast<std::streamsize>(tamanho));
  return nome;
}

// A few small teams for the game lines to resolve against; "nula" is left out
// on purpose so unknown names take the placeholder path.
inline std::vector<Equipa> equipasFuzz() {
  std::vector<Equipa> equipas;
  for (const char* nome : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}) {
    std::vector<Jogador> plantel = {Jogador(1, "J", "P", std::vector<int>(kJornadasPorJogador))};
    equipas.emplace_back(nome, plantel, std::vector<Staff>{Treinador("T")},
                         std::string("Pavilhao ") + nome, 0, 0, 0, 0);
  }
  return equipas;
}

#endif  // VOLEI_FUZZ_APOIO_FUZZ_H_
