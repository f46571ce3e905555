// The administrator's login of volei-importa, as the program's login asks for
// it: the name, then the password, without echo on a terminal; from a pipe,
// the lines of standard input. Checked against users.txt of the season's
// folder; on a UTF-8 terminal what is typed is taken as Latin-1 first, as the
// console takes it (model/terminal.h).
#ifndef VOLEI_IMPORTA_LOGIN_H_
#define VOLEI_IMPORTA_LOGIN_H_

#include <iosfwd>
#include <string>

inline constexpr int kTentativasLogin = 3;

// Checks against users.txt of folder pasta. Asks on perguntas (when standard
// input is a terminal) and reads from in, up
// to kTentativasLogin times; each wrong try is told on perguntas. False,
// with the reason in erro, when there is no account, the account file is not
// a regular file (a symbolic link, say), the input ends, or every try was
// wrong. An account file others may read is used after a warning on
// perguntas.
bool entraAdministrador(const std::string& pasta, std::istream& in, std::ostream& perguntas,
                        std::string& erro);

#endif  // VOLEI_IMPORTA_LOGIN_H_
