// The CSRF check of every form: each form carries its session's token in the
// hidden field kCampoCsrf, and a POST is taken only from a live session whose
// token it carries. A POST with no session, no token, or another session's
// token is refused.
#ifndef VOLEI_SERVIDOR_CSRF_H_
#define VOLEI_SERVIDOR_CSRF_H_

#include <optional>

#include "servidor/formulario.h"
#include "servidor/sessoes.h"

inline constexpr const char* kCampoCsrf = "csrf";

// Whether the form's fields carry the token of sessao (compared in constant
// time); false when there is no session.
bool csrfValido(const std::optional<Sessao>& sessao, const Campos& campos);

#endif  // VOLEI_SERVIDOR_CSRF_H_
