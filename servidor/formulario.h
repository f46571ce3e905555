// The fields of an HTML form as a browser sends them
// (application/x-www-form-urlencoded): name=value pairs joined by "&", "+"
// for a space, other bytes as %XX. Every page of the server reads its forms
// through this one parser.
#ifndef VOLEI_SERVIDOR_FORMULARIO_H_
#define VOLEI_SERVIDOR_FORMULARIO_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>

// At most this many fields in one form.
inline constexpr std::size_t kMaxCampos = 200;

using Campos = std::map<std::string, std::string>;

// The fields of corpo, decoded. nullopt for a body that is not a form a
// browser sends: a malformed %-escape, a field without a name, a name given
// twice, a NUL byte in a name or value, or more than kMaxCampos fields. An
// empty body is a form with no field. Empty pieces ("a=1&&b=2") are skipped,
// as browsers never send them and a stray "&" means nothing.
std::optional<Campos> leFormulario(std::string_view corpo);

// Text with %XX escapes decoded and, when mais_e_espaco, "+" read as a
// space; nullopt for a malformed escape.
std::optional<std::string> descodificaPercentagem(std::string_view texto, bool mais_e_espaco);

#endif  // VOLEI_SERVIDOR_FORMULARIO_H_
