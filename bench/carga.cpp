// The cost of loading and saving a season as it grows.
//
//   carga gera N PASTA   writes into PASTA a played season of N teams (twelve
//                        players each, every result in, points for everyone)
//                        as equipas.txt and jornadas.txt
//   carga carrega        in the current folder: loads the two files
//   carga grava          loads them, then saves them as equipas_b.txt and
//                        jornadas_b.txt
//   carga tempo REPS     both, REPS times; prints the fastest load and save in
//                        microseconds
//
// Under callgrind,
// --toggle-collect='Campeonato::carregarEquipas(std::__cxx11::basic_string*' (or
// carregarJornadas, gravarEquipas, gravarJornadas) counts exactly that member;
// a bare 'Campeonato::carregarEquipas*' would also match the stream form the
// file-name form calls, and entering it would toggle the count off.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "model/volei.h"

namespace {

void carregaEpoca(Campeonato& c) {
  c.carregarEquipas("equipas.txt");
  c.carregarJornadas("jornadas.txt");
}

bool gravaEpoca(Campeonato& c) {
  const bool equipas = c.gravarEquipas("equipas_b.txt");
  return c.gravarJornadas("jornadas_b.txt") && equipas;
}

void escreve(const std::filesystem::path& p, const std::string& texto) {
  std::ofstream out(p, std::ios::binary);
  out << texto;
}

int gera(int n, const std::filesystem::path& pasta) {
  std::filesystem::create_directories(pasta);
  // Names of one length for every team and player, so that a bigger season
  // differs only in how many teams and games it has.
  std::vector<EquipaLida> equipas = equipasInventadas(12, n);
  for (int i = 0; i < n; ++i) {
    EquipaLida& e = equipas[static_cast<size_t>(i)];
    const std::string sufixo = (i < 9 ? "0" : "") + std::to_string(i + 1);
    e.nome = "Clube Desportivo " + sufixo;
    e.estadio = "Pavilhao Municipal " + sufixo;
    for (JogadorLido& j : e.jogadores)
      j.nome = "Atleta " + std::string(j.numero < 10 ? "0" : "") + std::to_string(j.numero) +
               " do Clube " + sufixo;
  }
  std::vector<RondaLida> rondas = calendario(equipas);
  std::mt19937 rng(static_cast<unsigned>(n));
  jogaTudo(rondas, equipas, rng);
  for (EquipaLida& e : equipas)
    for (JogadorLido& j : e.jogadores)
      for (size_t k = 0; k < rondas.size() && k < j.pts.size(); ++k)
        j.pts[k] = static_cast<int>(rng() % 20);
  escreve(pasta / "equipas.txt", textoEquipas(equipas));
  escreve(pasta / "jornadas.txt", textoRondas(rondas));
  return 0;
}

double microssegundos(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

int tempo(int repeticoes) {
  double carrega = 1e18, grava = 1e18;
  for (int i = 0; i < repeticoes; ++i) {
    Campeonato c("2009/2010", {}, {});
    const auto t0 = std::chrono::steady_clock::now();
    carregaEpoca(c);
    const auto t1 = std::chrono::steady_clock::now();
    if (!gravaEpoca(c)) return 1;
    const auto t2 = std::chrono::steady_clock::now();
    carrega = std::min(carrega, microssegundos(t1 - t0));
    grava = std::min(grava, microssegundos(t2 - t1));
  }
  std::cout << carrega << " " << grava << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string modo = argc > 1 ? argv[1] : "";
  if (modo == "gera" && argc > 3) return gera(std::atoi(argv[2]), argv[3]);
  if (modo == "tempo" && argc > 2) return tempo(std::atoi(argv[2]));
  Campeonato c("2009/2010", {}, {});
  if (modo == "carrega") {
    carregaEpoca(c);
    return c.getEquipas().empty() ? 1 : 0;
  }
  if (modo == "grava") {
    carregaEpoca(c);
    return gravaEpoca(c) ? 0 : 1;
  }
  std::cerr << "uso: carga gera N PASTA | carrega | grava | tempo REPS\n";
  return 2;
}
