/*
 * Looks up the form's token and compares it with the session's.
 */
#include "servidor/csrf.h"

#include "servidor/aleatorio.h"

bool csrfValido(const std::optional<Sessao>& sessao, const Campos& campos) {
  // An empty session token must not match an empty field.
  if (!sessao || sessao->csrf.empty()) return false;
  const auto token = campos.find(kCampoCsrf);
  return token != campos.end() && iguaisEmTempoConstante(token->second, sessao->csrf);
}
