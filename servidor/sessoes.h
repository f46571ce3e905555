// The server's sessions, in memory: each a random 128-bit id (the cookie's
// value), the account signed in ("" before sign-in) with its team (a club
// delegate's; "" for the administrator) and the session's CSRF token. A session not used for the
// inactivity period is gone; signing in replaces the id (and the token) with fresh ones, so an id
// known before sign-in is worth nothing after it; signing out ends it. At most maximo sessions are
// kept: a new one beyond that replaces the least recently used one not signed in (a signed-in one
// only when there is no other). Thread-safe: every member takes the one lock.
#ifndef VOLEI_SERVIDOR_SESSOES_H_
#define VOLEI_SERVIDOR_SESSOES_H_

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

using Instante = std::chrono::steady_clock::time_point;

struct Sessao {
  std::string id;
  std::string conta;   // "" before sign-in
  std::string equipa;  // a delegate's team; "" for the administrator
  std::string csrf;    // the token every form of this session carries
};

class Sessoes {
 public:
  explicit Sessoes(std::chrono::seconds inatividade, std::size_t maximo = 10000);

  // The session of id when it is live, its last use now agora; nullopt for an
  // unknown id or one expired (then forgotten).
  std::optional<Sessao> usa(const std::string& id, Instante agora);
  // A new session, not signed in.
  Sessao abre(Instante agora);
  // Signs conta (of team equipa, "" for the administrator) in: session id
  // (when live) is ended and a new one, with a new token, holds them.
  Sessao entra(const std::string& id, const std::string& conta, const std::string& equipa,
               Instante agora);
  // Ends session id (nothing when unknown).
  void termina(const std::string& id);

 private:
  struct Guardada {
    std::string conta;
    std::string equipa;
    std::string csrf;
    Instante uso;
  };
  // A new session holding conta and equipa; the lock is held.
  Sessao criaComTrinco(const std::string& conta, const std::string& equipa, Instante agora);

  std::chrono::seconds inatividade_;
  std::size_t maximo_;
  std::mutex trinco_;
  std::unordered_map<std::string, Guardada> sessoes_;
};

#endif  // VOLEI_SERVIDOR_SESSOES_H_
