// The clubs' delegates: accounts of volei-servidor that see and submit only
// their own team's games. Kept in delegados.txt of the league's folder,
// readable by its owner only (0600) and written through the one writer, one
// line "|name|stored password|team|" per delegate, the password hashed as the
// administrator's (model/senha.h). Names are unique and, like the team's,
// in the season's Latin-1; neither holds "|" or a line end.
#ifndef VOLEI_PERSISTENCE_DELEGADOS_H_
#define VOLEI_PERSISTENCE_DELEGADOS_H_

#include <string>
#include <vector>

struct Delegado {
  std::string nome;
  std::string password;  // the stored (hashed) form
  std::string equipa;
  friend bool operator==(const Delegado&, const Delegado&) = default;
};

// The file's content for delegados, in their order.
std::string conteudoDelegados(const std::vector<Delegado>& delegados);
// The delegates a file's content holds, in its order. A line that is not of
// the form above, or whose password is not in the stored form, is skipped:
// it lets nobody in.
std::vector<Delegado> lerDelegados(const std::string& conteudo);

// The delegates of folder pasta; none when the file is missing.
std::vector<Delegado> leDelegados(const std::string& pasta);
// Writes the delegates of folder pasta (0600); false when the write failed
// (the file then as it was).
bool gravaDelegados(const std::string& pasta, const std::vector<Delegado>& delegados);

#endif  // VOLEI_PERSISTENCE_DELEGADOS_H_
