// Shared by the reader fuzz targets: each input is read from memory through a
// stream over its own bytes, as the readers' stream forms take it.
#ifndef VOLEI_FUZZ_APOIO_FUZZ_H_
#define VOLEI_FUZZ_APOIO_FUZZ_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <vector>

#include "model/volei.h"

// The fuzzer's bytes as the get area of a stream buffer. Nothing writes
// through it: the area is only read and moved along.
class MemoriaFuzz : public std::streambuf {
 public:
  MemoriaFuzz(const uint8_t* dados, size_t tamanho) {
    char* inicio = const_cast<char*>(reinterpret_cast<const char*>(dados));
    setg(inicio, inicio, inicio + tamanho);
  }
};

// An input stream over the fuzzer's bytes, without a copy; the buffer is a
// base so that it is built before the stream.
class EntradaFuzz : private MemoriaFuzz, public std::istream {
 public:
  EntradaFuzz(const uint8_t* dados, size_t tamanho)
      : MemoriaFuzz(dados, tamanho), std::istream(this) {}
};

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
