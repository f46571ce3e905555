#include "persistence/processadores.h"

#include <sched.h>

#include <algorithm>
#include <thread>

unsigned processadoresDisponiveis() {
  // A mask sized for far more CPUs than a machine has, so that a large
  // machine is not read as an error.
  constexpr int kMaximo = 4096;
  cpu_set_t* mascara = CPU_ALLOC(kMaximo);
  const std::size_t tamanho = CPU_ALLOC_SIZE(kMaximo);
  int n = 0;
  if (mascara != nullptr) {
    CPU_ZERO_S(tamanho, mascara);
    if (sched_getaffinity(0, tamanho, mascara) == 0) n = CPU_COUNT_S(tamanho, mascara);
    CPU_FREE(mascara);
  }
  if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::max(n, 1));
}

std::size_t fiosPara(std::size_t n, std::size_t teto) {
  return std::max<std::size_t>(1, std::min({n, std::size_t{processadoresDisponiveis()}, teto}));
}
