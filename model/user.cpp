#include <iostream>
#include <optional>

#include "model/senha.h"
#include "model/volei.h"
#include "ui/consola.h"

namespace {

// Asks for a new name; nothing when it is refused (empty, or not textoAceite
// with the file's separator "|").
std::optional<std::string> pedeNovoNome() {
  std::cout << "Novo nome: ";
  descartaCaracter();
  const std::string novo = leLinha();
  try {
    if (novo.empty() || !textoAceite(novo, "|")) throw DadosInvalidos();
  } catch (const DadosInvalidos&) {
    std::cout << "Nome invalido" << std::endl;
    return std::nullopt;
  }
  std::cout << "Nome alterado!";
  return novo;
}

// Asks for the current and a new password; the new stored form, or nothing
// when the current one is wrong or the new one empty.
std::optional<std::string> pedeNovaPassword(const std::string& guardada) {
  std::cout << "Password actual: ";
  descartaCaracter();
  const std::string actual = leLinhaOculta();
  std::cout << "Nova password: ";
  const std::string nova = leLinhaOculta();
  try {
    if (nova.empty() || !textoAceite(nova, "") || !confirmaPassword(actual, guardada))
      throw DadosInvalidos();
    const std::string hash = hashPassword(nova);
    if (hash.empty()) throw DadosInvalidos();
    std::cout << "Password alterada!";
    return hash;
  } catch (const DadosInvalidos&) {
    std::cout << "Password actual errada/Nova password invalida" << std::endl;
    return std::nullopt;
  }
}

}  // namespace

User::User(std::string name, std::string pass) : nome(std::move(name)), password(std::move(pass)) {}

User::~User() = default;

std::string User::getNome() const { return nome; }
void User::setNome(std::string n) { nome = std::move(n); }
std::string User::getPassword() const { return password; }
void User::setPassword(std::string p) { password = std::move(p); }

void User::alteraDados() {
  while (true) {
    espacos();
    leTextos("ALTERACAO_DADOS");
    std::cout << "1 - Alterar nome de utilizador\n2 - Alterar password\n0 - Voltar\n";
    const std::optional<int> opcao = pedeOpcaoUmaVez("Deseja: ", 2);
    if (!opcao) continue;
    if (*opcao == 0) return;
    if (*opcao == 1) {
      if (auto novo = pedeNovoNome()) nome = *novo;
    } else if (auto nova = pedeNovaPassword(password)) {
      password = *nova;
    }
  }
}

bool User::login(std::string n, std::string p) const {
  // The hash is computed even for a wrong name, so that the answer takes the
  // same time either way.
  const bool password_certa = confirmaPassword(p, password);
  return !nome.empty() && n == nome && password_certa;
}
