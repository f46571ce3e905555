// volei-conta: creates the administrator's account (users.txt) in the current
// directory, asking for a name and a password typed twice.
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>

#include "model/senha.h"
#include "model/volei.h"
#include "persistence/ficheiros.h"
#include "ui/consola.h"

namespace {

constexpr const char* kFicheiroConta = ficheiros::kConta;

// A name that users.txt can hold: not empty and without its separator "|".
std::string pedeNome() {
  while (true) {
    std::cout << "Nome de utilizador: ";
    const std::string nome = leLinha();
    if (!nome.empty() && nome.find('|') == std::string::npos) return nome;
    std::cout << "Nome invalido" << std::endl;
  }
}

// A non-empty password typed the same twice (without echo on a terminal).
std::string pedePassword() {
  while (true) {
    std::cout << "Password: ";
    const std::string primeira = leLinhaOculta();
    std::cout << "Repita a password: ";
    const std::string segunda = leLinhaOculta();
    if (primeira.empty())
      std::cout << "Password invalida" << std::endl;
    else if (primeira != segunda)
      std::cout << "As passwords nao coincidem" << std::endl;
    else
      return primeira;
  }
}

// Stores the account; false (after its message) when it could not be written.
bool criaConta(const std::string& nome, const std::string& password) {
  const std::string hash = hashPassword(password);
  if (hash.empty()) {
    std::cout << "Erro ao calcular a password!" << std::endl;
    return false;
  }
  User conta(nome, hash);
  if (!conta.gravaDados()) {
    std::cout << "Erro ao gravar " << kFicheiroConta << "!" << std::endl;
    return false;
  }
  return true;
}

}  // namespace

int main() {
  std::signal(SIGXFSZ, SIG_IGN);
  std::error_code erro;
  if (std::filesystem::exists(std::filesystem::symlink_status(kFicheiroConta, erro))) {
    std::cout << "Ja existe uma conta em " << kFicheiroConta
              << "; apague esse ficheiro para criar outra." << std::endl;
    return 1;
  }
  std::cout << "Criacao da conta de administrador\n\n";
  try {
    const std::string nome = pedeNome();
    if (!criaConta(nome, pedePassword())) return 1;
  } catch (const FimDeEntrada&) {
    std::cout << std::endl << "Conta nao criada." << std::endl;
    return 1;
  }
  std::cout << "Conta criada." << std::endl;
  return 0;
}
