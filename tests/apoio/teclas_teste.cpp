#include "apoio/teclas_teste.h"

std::string teclasLogin(const std::string& nome, const std::string& password) {
  return "\n2\n" + nome + "\n" + password + "\n";
}

std::string teclasSai() { return "0\ns\n0\n"; }

std::string teclasGravaESai() { return "4\n" + teclasSai(); }

std::string teclasSets(const Sets& sets) {
  std::string s;
  for (const auto& [a, b] : sets) s += std::to_string(a) + "\n" + std::to_string(b) + "\n";
  return s;
}

std::string teclasResultado(int g, const Sets& sets, const std::vector<PontosJogador>& pontos) {
  // The game's editing menu, option 1, then the sets.
  std::string s = std::to_string(g) + "\n1\n" + teclasSets(sets);
  return pontos.empty() ? s : s + teclasPontos(g, pontos);
}

std::string teclasPontos(int g, const std::vector<PontosJogador>& pontos) {
  // The game's editing menu, option 3, then each team's points dialog.
  std::string s = std::to_string(g) + "\n1\n3\n";
  for (int eq : {1, 2}) {
    std::string desta;
    for (const PontosJogador& p : pontos)
      if (p.equipa == eq)
        desta += std::to_string(p.jogador) + "\n" + std::to_string(p.pontos) + "\n";
    if (!desta.empty()) s += std::to_string(eq) + "\n" + desta + "0\n";
  }
  return s + "0\n0\n";
}

std::string teclasEliminatoria(int menu, int ronda, const std::vector<Sets>& jogos) {
  // Edit games, of round `ronda`; each game's result; then back out to the
  // knockout menu, its bracket screen (two keys: the line end and Enter) and out.
  std::string s = std::to_string(menu) + "\n2\n1\n" + std::to_string(ronda) + "\n";
  for (size_t g = 0; g < jogos.size(); ++g) s += teclasResultado(static_cast<int>(g) + 1, jogos[g]);
  return s + "0\n0\n0\n3\n\n0\n";
}
