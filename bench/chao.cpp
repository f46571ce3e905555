// The floor for volei's start-up: reads the same files line by line (the
// season, the knockout rounds, the account, the banners), keeps them in
// memory, and prints what volei prints from start-up to its first menu,
// reading the same keys (Enter, then one word). Anything volei does at
// start-up beyond this is the cost of its own work.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linhas(const char* nome) {
  std::vector<std::string> r;
  std::ifstream in(nome, std::ios::binary);
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

// The lines between "[tag]" and "[/tag]".
std::string bloco(const std::vector<std::string>& textos, const std::string& tag) {
  std::string r;
  bool dentro = false;
  for (const std::string& l : textos) {
    if (!dentro) {
      dentro = l == "[" + tag + "]";
    } else if (l == "[/" + tag + "]") {
      dentro = false;
    } else {
      r += l + '\n';
    }
  }
  return r;
}

}  // namespace

int main() {
  const std::vector<std::string> textos = linhas("textos.txt");
  std::cout << bloco(textos, "BOLA") << "\n\n\nPrima 'enter' para continuar...";
  std::cin.get();
  const std::string espacos(12, '\n');
  std::cout << espacos;

  std::vector<std::vector<std::string>> epoca;
  for (const char* f : {"equipas.txt", "jornadas.txt", "playoff.txt", "playoff2.txt",
                        "playoff3.txt", "playout.txt", "playout2.txt", "users.txt"})
    epoca.push_back(linhas(f));

  std::cout << espacos << bloco(textos, "MENU_INICIAL")
            << "\n\n\n1 - Entrar como visitante\n2 - Entrar como administrador\n0 - Sair\n"
            << "Seleccione a opcao desejada: ";
  std::string opcao;
  std::cin >> opcao;
  return 0;
}
