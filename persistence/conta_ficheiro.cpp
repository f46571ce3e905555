// The account file: one line "|name|stored password|", readable by its owner
// only, written through the one writer like the season's files.
#include <fstream>
#include <string>

#include "model/senha.h"
#include "model/volei.h"
#include "persistence/escrita.h"
#include "persistence/ficheiros.h"

std::string User::linhaFicheiro() const { return "|" + nome + "|" + password + "|"; }

bool User::gravaDados(const std::string& pasta) {
  return escreveFicheiro(ficheiros::naPasta(pasta, ficheiros::kConta), linhaFicheiro(), 0600);
}

void User::readFile(const std::string& pasta) {
  nome.clear();
  password.clear();
  std::ifstream ficheiro(ficheiros::naPasta(pasta, ficheiros::kConta), std::ios::binary);
  std::string linha;
  if (!ficheiro || !std::getline(ficheiro, linha)) return;
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  // |name|field| : the first character is skipped unread; the closing "|" is
  // optional.
  const auto fim_nome = linha.find('|', 1);
  if (linha.empty() || fim_nome == std::string::npos) return;
  const auto fim_campo = linha.find('|', fim_nome + 1);
  std::string campo = linha.substr(
      fim_nome + 1, fim_campo == std::string::npos ? std::string::npos : fim_campo - fim_nome - 1);
  if (campo.empty()) return;
  // A password kept in clear (a file prepared by hand) is hashed here; the
  // file takes the hashed form at the next save.
  if (!formaDeHash(campo)) campo = hashPassword(campo);
  if (campo.empty()) return;
  nome = linha.substr(1, fim_nome - 1);
  password = campo;
}
