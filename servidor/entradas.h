// The limit on sign-in attempts: per account name (as typed, known or not)
// and per client address, failures are counted, and after kTentativasLivres
// of them each further attempt must wait a delay that doubles with every
// failure (1 s, 2 s, 4 s ... up to kEsperaMaxima). An attempt made before its
// delay is over is not checked at all. A successful sign-in clears both
// counters; a counter with no failure for kEsquecimento is forgotten. At most
// kMaxContadores counters are kept (the oldest go first). Thread-safe.
#ifndef VOLEI_SERVIDOR_ENTRADAS_H_
#define VOLEI_SERVIDOR_ENTRADAS_H_

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

#include "servidor/sessoes.h"

inline constexpr int kTentativasLivres = 3;
inline constexpr std::chrono::seconds kEsperaMaxima{900};
inline constexpr std::chrono::seconds kEsquecimento{3600};
inline constexpr std::size_t kMaxContadores = 100000;

class LimiteEntradas {
 public:
  // How long an attempt for conta from endereco must still wait; zero when it
  // may be checked now.
  std::chrono::seconds espera(const std::string& conta, const std::string& endereco,
                              Instante agora);
  // A failed attempt (wrong password or unknown name).
  void falhou(const std::string& conta, const std::string& endereco, Instante agora);
  // A successful sign-in.
  void entrou(const std::string& conta, const std::string& endereco);

 private:
  struct Contador {
    int falhas = 0;
    Instante ultima;
  };
  // The wait a counter still imposes at agora.
  static std::chrono::seconds esperaDe(const Contador& c, Instante agora);
  void contaFalha(const std::string& chave, Instante agora);

  std::mutex trinco_;
  std::unordered_map<std::string, Contador> contadores_;  // "c:" name, "e:" address
};

#endif  // VOLEI_SERVIDOR_ENTRADAS_H_
