// The threads a piece of work may start follow the CPUs the process may use,
// not the machine's count.
#include "persistence/processadores.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

namespace {

// Runs f in a thread of its own pinned to the first cpus CPUs of the current
// mask, so the test's own thread keeps its mask.
template <typename F>
void numaMascara(int cpus, F f) {
  cpu_set_t todos;
  ASSERT_EQ(sched_getaffinity(0, sizeof todos, &todos), 0);
  cpu_set_t poucos;
  CPU_ZERO(&poucos);
  for (int c = 0, n = 0; c < CPU_SETSIZE && n < cpus; ++c)
    if (CPU_ISSET(c, &todos)) {
      CPU_SET(c, &poucos);
      ++n;
    }
  std::thread t([&] {
    ASSERT_EQ(sched_setaffinity(0, sizeof poucos, &poucos), 0);
    f();
  });
  t.join();
}

TEST(Processadores, SaoOsDaMascaraDeAfinidade) {
  cpu_set_t todos;
  ASSERT_EQ(sched_getaffinity(0, sizeof todos, &todos), 0);
  EXPECT_EQ(processadoresDisponiveis(), static_cast<unsigned>(CPU_COUNT(&todos)));
  numaMascara(1, [] { EXPECT_EQ(processadoresDisponiveis(), 1u); });
  if (CPU_COUNT(&todos) >= 2) numaMascara(2, [] { EXPECT_EQ(processadoresDisponiveis(), 2u); });
}

TEST(Processadores, FiosParaUmTrabalho) {
  struct Caso {
    int cpus;
    std::size_t pecas, teto, esperado;
  };
  // On one CPU nothing starts a second thread; no piece, still one (the
  // caller's own); the cap and the pieces bound it from above.
  const std::vector<Caso> casos = {
      {1, 100, 8, 1}, {1, 0, 8, 1}, {2, 100, 8, 2}, {2, 1, 8, 1}, {2, 100, 1, 1},
  };
  for (const Caso& c : casos) {
    numaMascara(c.cpus, [&] {
      if (processadoresDisponiveis() < static_cast<unsigned>(c.cpus)) return;  // a smaller machine
      EXPECT_EQ(fiosPara(c.pecas, c.teto), c.esperado)
          << c.cpus << " CPUs, " << c.pecas << " pecas, teto " << c.teto;
    });
  }
}

}  // namespace
