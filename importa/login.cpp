#include "importa/login.h"

#include <istream>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

#include "model/eco.h"
#include "model/terminal.h"
#include "model/volei.h"
#include "persistence/ficheiros.h"

namespace {

// The account file as the login may trust it: a regular file (not a link to
// one elsewhere, which anyone who can write the folder could point at an
// account of theirs); one that others may read (its hashes exposed) is used
// after a warning on avisos.
bool contaConfiavel(const std::string& pasta, std::ostream& avisos, std::string& erro) {
  struct stat info;
  if (lstat(ficheiros::naPasta(pasta, ficheiros::kConta).c_str(), &info) != 0)
    return true;  // no account: said after
  if (!S_ISREG(info.st_mode)) {
    erro = std::string(ficheiros::kConta) +
           " nao e um ficheiro normal (uma ligacao simbolica?); nada foi importado";
    return false;
  }
  if ((info.st_mode & (S_IRGRP | S_IROTH)) != 0)
    avisos << "volei-importa: aviso: " << ficheiros::kConta
           << " pode ser lido por outros utilizadores (chmod 600 " << ficheiros::kConta << ")"
           << std::endl;
  return true;
}

}  // namespace

bool entraAdministrador(const std::string& pasta, std::istream& in, std::ostream& perguntas,
                        std::string& erro) {
  if (!contaConfiavel(pasta, perguntas, erro)) return false;
  User conta("", "");
  conta.readFile(pasta);
  if (conta.getNome().empty()) {
    erro = "sem conta de administrador (users.txt) nesta pasta: crie-a com volei-conta";
    return false;
  }
  // The questions are for someone typing; a pipe's lines are taken as they come.
  const bool terminal = isatty(STDIN_FILENO) != 0;
  for (int tentativa = 1; tentativa <= kTentativasLogin; ++tentativa) {
    std::string nome, password;
    if (terminal) perguntas << "Nome de utilizador: " << std::flush;
    if (!std::getline(in, nome)) break;
    if (terminal) perguntas << "Password: " << std::flush;
    bool lida;
    {
      const SemEco sem_eco;
      lida = static_cast<bool>(std::getline(in, password));
    }
    if (!lida) break;
    // The account holds Latin-1, as the console stores what is typed.
    if (terminalEmUtf8()) {
      nome = utf8ParaLatin1(nome);
      password = utf8ParaLatin1(password);
    }
    if (conta.login(nome, password)) return true;
    perguntas << "Nome de utilizador/password invalido! " << std::endl;
    if (tentativa == kTentativasLogin) {
      erro = std::to_string(kTentativasLogin) + " tentativas erradas; nada foi importado";
      return false;
    }
  }
  erro = "a entrada terminou antes do login; nada foi importado";
  return false;
}
