/*
 * Counts failures per account and per address in one map, under a lock that the public methods
 * take; contaFalha relies on its caller holding it. A caller asks espera before checking a
 * password and then reports the outcome to falhou or entrou. Waits are worked out on demand from
 * the count and the last failure, so no timer runs.
 */
#include "servidor/entradas.h"

#include <algorithm>

std::chrono::seconds LimiteEntradas::esperaDe(const Contador& c, Instante agora) {
  if (c.falhas < kTentativasLivres) return std::chrono::seconds(0);
  // The cap of 20 keeps the shift in range. 5 failures give 2 doublings, 4 s; 13 give 1024 s, cut
  // to 900.
  const int dobras = std::min(c.falhas - kTentativasLivres, 20);
  const std::chrono::seconds atraso = std::min(std::chrono::seconds(1LL << dobras), kEsperaMaxima);
  const auto fim = c.ultima + atraso;
  if (agora >= fim) return std::chrono::seconds(0);
  // Rounded up, so 0.2 s left counts as 1 s and not as no wait.
  return std::chrono::ceil<std::chrono::seconds>(fim - agora);
}

std::chrono::seconds LimiteEntradas::espera(const std::string& conta, const std::string& endereco,
                                            Instante agora) {
  const std::lock_guard<std::mutex> guarda(trinco_);
  std::chrono::seconds maior(0);
  for (const std::string& chave : {"c:" + conta, "e:" + endereco}) {
    const auto c = contadores_.find(chave);
    if (c != contadores_.end()) maior = std::max(maior, esperaDe(c->second, agora));
  }
  return maior;
}

void LimiteEntradas::falhou(const std::string& conta, const std::string& endereco, Instante agora) {
  const std::lock_guard<std::mutex> guarda(trinco_);
  contaFalha("c:" + conta, agora);
  contaFalha("e:" + endereco, agora);
}

void LimiteEntradas::entrou(const std::string& conta, const std::string& endereco) {
  const std::lock_guard<std::mutex> guarda(trinco_);
  contadores_.erase("c:" + conta);
  contadores_.erase("e:" + endereco);
}

void LimiteEntradas::contaFalha(const std::string& chave, Instante agora) {
  // Only a new key needs room: expired counters go first, then, if still full, the one with the
  // oldest last failure.
  if (contadores_.size() >= kMaxContadores && !contadores_.contains(chave)) {
    std::erase_if(contadores_, [&](const auto& c) {
      return agora - c.second.ultima >= kEsquecimento && esperaDe(c.second, agora).count() == 0;
    });
    if (contadores_.size() >= kMaxContadores)
      contadores_.erase(std::min_element(
          contadores_.begin(), contadores_.end(),
          [](const auto& a, const auto& b) { return a.second.ultima < b.second.ultima; }));
  }
  Contador& c = contadores_[chave];
  // A counter that expired but was not removed starts again from zero.
  if (c.falhas > 0 && agora - c.ultima >= kEsquecimento && esperaDe(c, agora).count() == 0)
    c.falhas = 0;
  ++c.falhas;
  c.ultima = agora;
}
