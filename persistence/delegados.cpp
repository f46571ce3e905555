/*
 * Converts the delegate list to text and back, leaving the disk access to two thin wrappers around
 * those conversions. Nothing is escaped, so a "|" or a line end inside a field would change how
 * its line splits when read again.
 */
#include "persistence/delegados.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "model/senha.h"
#include "persistence/escrita.h"
#include "persistence/ficheiros.h"

std::string conteudoDelegados(const std::vector<Delegado>& delegados) {
  std::string texto;
  for (const Delegado& d : delegados)
    texto += "|" + d.nome + "|" + d.password + "|" + d.equipa + "|\n";
  return texto;
}

std::vector<Delegado> lerDelegados(const std::string& conteudo) {
  std::vector<Delegado> delegados;
  std::istringstream linhas(conteudo);
  for (std::string linha; std::getline(linhas, linha);) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    std::vector<std::string> campos;
    std::size_t inicio = 1;
    if (linha.size() < 2 || linha.front() != '|' || linha.back() != '|') continue;
    // The line is known to end in "|", so find succeeds at each turn: "|ana|h|Sul|" (11
    // characters) is cut at 4, 6 and 10, and inicio 11 then ends the loop.
    while (inicio < linha.size()) {
      const std::size_t fim = linha.find('|', inicio);
      campos.push_back(linha.substr(inicio, fim - inicio));
      inicio = fim + 1;
    }
    if (campos.size() != 3 || campos[0].empty() || campos[2].empty() || !formaDeHash(campos[1]))
      continue;
    delegados.push_back({campos[0], campos[1], campos[2]});
  }
  return delegados;
}

std::vector<Delegado> leDelegados(const std::string& pasta) {
  std::ifstream in(ficheiros::naPasta(pasta, ficheiros::kDelegados), std::ios::binary);
  return lerDelegados(
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

bool gravaDelegados(const std::string& pasta, const std::vector<Delegado>& delegados) {
  return escreveFicheiro(ficheiros::naPasta(pasta, ficheiros::kDelegados),
                         conteudoDelegados(delegados), 0600);
}
