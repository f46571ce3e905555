// Writes what the benchmark needs to play one whole season through volei's
// menus: the starting folder (the shipped or an invented league, an account)
// and the keystrokes of each stage, one file per program run, the same as the
// whole-season test plays: a new season with a generated fixture list, the
// regular season in two halves with some players' points, the playoff and the
// playout round by round, and a visitor's tour at the end. Also the keys of a
// bare start-up (banner, first menu, "0").
//
// Usage: guiao PASTA [DADOS]   (DADOS: the folder with the shipped season)
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "model/senha.h"

namespace fs = std::filesystem;

namespace {

std::string leFicheiro(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void escreve(const fs::path& p, const std::string& texto) {
  std::ofstream out(p, std::ios::binary);
  out << texto;
}

// The results of one stage of knockout games; the keys do not depend on who
// plays, only on how many games the round has.
std::vector<Sets> resultados(std::mt19937& rng, int jogos) {
  std::vector<Sets> r;
  for (int g = 0; g < jogos; ++g) r.push_back(sorteiaResultado(rng, static_cast<int>(rng() % 3)));
  return r;
}

// Players' points for a game: the first three of each squad.
std::vector<PontosJogador> pontos(std::mt19937& rng) {
  std::vector<PontosJogador> p;
  for (int eq : {1, 2})
    for (int k = 1; k <= 3; ++k) p.push_back({eq, k, 1 + static_cast<int>(rng() % 9)});
  return p;
}

// Matchdays primeira..ultima (from 0), every game's result; every third
// matchday one game also gets players' points. With tardios, points for three
// earlier matchdays are typed at the end.
std::string metade(std::mt19937& rng, int primeira, int ultima, int jogos, bool tardios) {
  std::string s = teclasLogin() + "1\n3\n2\n";
  for (int i = primeira; i <= ultima; ++i) {
    s += std::to_string(i + 1) + "\n";
    for (int g = 0; g < jogos; ++g) {
      const Sets sets = sorteiaResultado(rng, static_cast<int>(rng() % 3));
      s += teclasResultado(
          g + 1, sets, i % 3 == 0 && g == i % jogos ? pontos(rng) : std::vector<PontosJogador>{});
    }
    s += "0\n";
  }
  if (tardios)
    for (int i : {1, 4, 9})
      s += std::to_string(i + 1) + "\n" + teclasPontos(1, pontos(rng)) + "0\n";
  return s + "0\n3\n\n0\n" + teclasGravaESai();
}

std::string eliminatorias(std::mt19937& rng, int ronda, int jogos_playoff, int jogos_playout) {
  std::string s =
      teclasLogin() + "1\n3\n" + teclasEliminatoria(6, ronda, resultados(rng, jogos_playoff));
  if (jogos_playout > 0) s += teclasEliminatoria(7, ronda, resultados(rng, jogos_playout));
  return s + "0\n" + teclasGravaESai();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "uso: guiao PASTA [DADOS]\n";
    return 2;
  }
  const fs::path pasta = argv[1];
  const fs::path dados = argc > 2 ? argv[2] : "";
  const fs::path inicial = pasta / "inicial";
  const fs::path etapas = pasta / "etapas";
  fs::create_directories(inicial);
  fs::create_directories(etapas);

  std::string equipas = dados.empty() ? "" : leFicheiro(dados / "equipas_reais.txt");
  std::string jornadas = dados.empty() ? "" : leFicheiro(dados / "jornadas_reais.txt");
  if (equipas.empty() || jornadas.empty()) {
    const std::vector<EquipaLida> inventadas = equipasInventadas(13);
    equipas = textoEquipas(inventadas);
    jornadas = textoRondas(calendario(inventadas));
  }
  escreve(inicial / "equipas_reais.txt", equipas);
  escreve(inicial / "jornadas_reais.txt", jornadas);
  if (!dados.empty() && fs::exists(dados / "textos.txt"))
    fs::copy_file(dados / "textos.txt", inicial / "textos.txt",
                  fs::copy_options::overwrite_existing);
  // The account as volei-conta leaves it: the password already hashed.
  escreve(inicial / "users.txt", "|admin|" + hashPassword("segredo") + "|");

  const int n = static_cast<int>(lerEquipas(equipas).size());
  const int ronda_total = 2 * (n - 1), jogos = n / 2, meio = ronda_total / 2;
  std::mt19937 rng(20092010u);
  const std::vector<std::string> guioes = {
      teclasLogin() + "2\n2\n" + teclasGravaESai(),
      metade(rng, 0, meio - 1, jogos, false),
      metade(rng, meio, ronda_total - 1, jogos, true),
      eliminatorias(rng, 1, 4, 2),
      eliminatorias(rng, 2, 2, 1),
      eliminatorias(rng, 3, 1, 0),
      "\n1\n3\n5\n2\n\n0\n6\n2\n\n0\n2\n\n0\n0\n0\n",
  };
  for (size_t k = 0; k < guioes.size(); ++k)
    escreve(etapas / (std::to_string(k + 1) + ".txt"), guioes[k]);
  escreve(pasta / "arranque.txt", "\n0\n");
  std::cout << n << " equipas, " << ronda_total << " jornadas, " << guioes.size() << " etapas\n";
  return 0;
}
