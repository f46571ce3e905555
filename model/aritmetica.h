// Sums that cannot overflow: two that stop at the ends of int, the sum of an
// array in a wider type, and a wide sum stopped at the ends of int. Counters are read
// from files that nothing validates, so a damaged file may hold set counts near
// the limits of int; the standings add them up without undefined behaviour.
#ifndef VOLEI_MODEL_ARITMETICA_H_
#define VOLEI_MODEL_ARITMETICA_H_

#include <climits>
#include <numeric>
#include <vector>

inline int somaLimitada(int a, int b) {
  int soma;
  if (!__builtin_add_overflow(a, b, &soma)) return soma;
  return b > 0 ? INT_MAX : INT_MIN;
}

inline int subtraiLimitada(int a, int b) {
  int diferenca;
  if (!__builtin_sub_overflow(a, b, &diferenca)) return diferenca;
  return b < 0 ? INT_MAX : INT_MIN;
}

// A wide sum brought back into int, stopping at its ends as the sums above.
inline int limitadoAInt(long long valor) {
  if (valor > INT_MAX) return INT_MAX;
  if (valor < INT_MIN) return INT_MIN;
  return static_cast<int>(valor);
}

// The sum of valores in a type wide enough that int values cannot overflow it.
inline long long somaDe(const std::vector<int>& valores) {
  return std::accumulate(valores.begin(), valores.end(), 0LL);
}

#endif  // VOLEI_MODEL_ARITMETICA_H_
