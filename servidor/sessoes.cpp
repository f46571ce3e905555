/*
 * Holds the sessions in one map by id. abre and entra both end in criaComTrinco, which makes room
 * and draws the new id and token; usa finds a session and renews its time. The caller gives the
 * time, and no thread sweeps: an expired session stays until usa meets it or the map is full.
 */
#include "servidor/sessoes.h"

#include <algorithm>
#include <iterator>

#include "servidor/aleatorio.h"

// At least one, because with a maximum of 0 an empty map would count as full and there would be
// nothing to erase.
Sessoes::Sessoes(std::chrono::seconds inatividade, std::size_t maximo)
    : inatividade_(inatividade), maximo_(std::max<std::size_t>(maximo, 1)) {}

std::optional<Sessao> Sessoes::usa(const std::string& id, Instante agora) {
  const std::lock_guard<std::mutex> guarda(trinco_);
  const auto s = sessoes_.find(id);
  if (s == sessoes_.end()) return std::nullopt;
  // Exactly the inactivity period already counts as expired.
  if (agora - s->second.uso >= inatividade_) {
    sessoes_.erase(s);
    return std::nullopt;
  }
  s->second.uso = agora;
  return Sessao{id, s->second.conta, s->second.equipa, s->second.csrf};
}

Sessao Sessoes::abre(Instante agora) {
  const std::lock_guard<std::mutex> guarda(trinco_);
  return criaComTrinco("", "", agora);
}

Sessao Sessoes::entra(const std::string& id, const std::string& conta, const std::string& equipa,
                      Instante agora) {
  const std::lock_guard<std::mutex> guarda(trinco_);
  sessoes_.erase(id);
  return criaComTrinco(conta, equipa, agora);
}

void Sessoes::termina(const std::string& id) {
  const std::lock_guard<std::mutex> guarda(trinco_);
  sessoes_.erase(id);
}

// It does not lock: trinco_ is not recursive, and its callers hold it.
Sessao Sessoes::criaComTrinco(const std::string& conta, const std::string& equipa, Instante agora) {
  if (sessoes_.size() >= maximo_) {
    std::erase_if(sessoes_, [&](const auto& s) { return agora - s.second.uso >= inatividade_; });
    // A flood of new sessions pushes out the unsigned ones first, so it never
    // signs anyone out while one of those is left.
    if (sessoes_.size() >= maximo_) {
      auto mais_antiga = sessoes_.begin();
      for (auto s = sessoes_.begin(); s != sessoes_.end(); ++s) {
        const bool anonima = s->second.conta.empty(),
                   antiga_anonima = mais_antiga->second.conta.empty();
        if ((anonima && !antiga_anonima) ||
            (anonima == antiga_anonima && s->second.uso < mais_antiga->second.uso))
          mais_antiga = s;
      }
      sessoes_.erase(mais_antiga);
    }
  }
  Sessao nova{segredoAleatorio(), conta, equipa, segredoAleatorio()};
  sessoes_[nova.id] = Guardada{nova.conta, nova.equipa, nova.csrf, agora};
  return nova;
}
