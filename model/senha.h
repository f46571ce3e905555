// Salted one-way hashes of the administrator's password (yescrypt, from the
// system's libcrypt). Shared by the User class and the account-creation
// command, so that both store the password in the same form.
#ifndef VOLEI_MODEL_SENHA_H_
#define VOLEI_MODEL_SENHA_H_

#include <string>

// The stored form of password with a fresh random salt; "" when the library
// could not compute it.
std::string hashPassword(const std::string& password);
// True when campo has the stored form ("$y$..."); anything else is a password
// kept in clear.
bool formaDeHash(const std::string& campo);
// True when password hashes, with the salt held in guardada, to guardada. The
// two hashes are compared in constant time.
bool confirmaPassword(const std::string& password, const std::string& guardada);

#endif  // VOLEI_MODEL_SENHA_H_
