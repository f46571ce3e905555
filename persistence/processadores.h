// How many threads a piece of work may start: the CPUs this process may run
// on (its affinity mask, as taskset or a container's cpuset leaves it), not
// every CPU of the machine. Every place that starts threads asks here.
#ifndef VOLEI_PERSISTENCE_PROCESSADORES_H_
#define VOLEI_PERSISTENCE_PROCESSADORES_H_

#include <cstddef>

// The CPUs in the calling thread's affinity mask; the machine's count when
// the mask cannot be read; never less than 1.
unsigned processadoresDisponiveis();

// The threads for n independent pieces of work: at most one per piece, per
// available CPU and teto; at least 1.
std::size_t fiosPara(std::size_t n, std::size_t teto);

#endif  // VOLEI_PERSISTENCE_PROCESSADORES_H_
