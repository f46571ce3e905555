// The cost of what each team can still reach, beside reading the season.
//
//   apuramento joga ORIGEM N SEMENTE DESTINO
//        the season that ORIGEM ships (equipas_reais.txt, jornadas_reais.txt)
//        with matchdays 1 to N played at random (seeded), saved into DESTINO as
//        equipas.txt and jornadas.txt
//   apuramento calcula PASTA
//        reads the season of PASTA and computes it once (for callgrind:
//        --toggle-collect='leEpoca*' or --toggle-collect='calculaApuramento*')
//   apuramento tempo PASTA REPS
//        both, REPS times; prints the fastest read and computation in
//        microseconds and the games left
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/volei.h"
#include "persistence/epoca.h"
#include "persistence/ficheiros.h"

namespace {

// A valid result at random: three sets to 0, 1 or 2, the winner at random.
void jogaAoAcaso(Jogo& jogo, std::mt19937& rng) {
  const bool casa = rng() % 2 == 0;
  const int perdidos = static_cast<int>(rng() % 3);
  std::vector<std::pair<int, int>> sets;
  for (int i = 0; i < perdidos; ++i) sets.emplace_back(18 + static_cast<int>(rng() % 6), 25);
  for (int i = 0; i < 3; ++i) sets.emplace_back(25, 15 + static_cast<int>(rng() % 9));
  if (perdidos == 2) sets.back() = {15, 8 + static_cast<int>(rng() % 6)};  // the fifth set
  for (auto [a, b] : sets) {
    if (!casa) std::swap(a, b);
    jogo.adicionaPontosSet(a, b);
  }
  jogo.determinaResultado();
}

int joga(const std::string& origem, int n, unsigned semente, const std::string& destino) {
  Campeonato c("2009/2010", {}, {});
  c.carregarEquipas(origem + "/" + ficheiros::kEquipasReais);
  c.carregarJornadas(origem + "/" + ficheiros::kJornadasReais);
  if (c.getEquipas().empty() || c.getJornadas().empty()) return 1;
  std::mt19937 rng(semente);
  std::vector<Jornada> jornadas = c.getJornadas();
  for (int k = 0; k < n && k < static_cast<int>(jornadas.size()); ++k) {
    std::vector<Jogo> jogos = jornadas[k].getJogos();
    for (Jogo& jogo : jogos) jogaAoAcaso(jogo, rng);
    jornadas[k].setJogos(std::move(jogos));
  }
  c.setJornadas(std::move(jornadas));
  c.actualizaEquipas();
  c.ordenaEquipas();
  const bool equipas = c.gravarEquipas(destino + "/" + ficheiros::kEquipas);
  return c.gravarJornadas(destino + "/" + ficheiros::kJornadas) && equipas ? 0 : 1;
}

bool le(const std::string& pasta, Campeonato& c) {
  std::string erro;
  if (leEpoca(pasta, c, erro)) return true;
  std::cerr << erro << "\n";
  return false;
}

double microssegundos(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

int tempo(const std::string& pasta, int repeticoes) {
  double leitura = 1e18, calculo = 1e18;
  int em_falta = 0;
  for (int i = 0; i < repeticoes; ++i) {
    Campeonato c;
    const auto t0 = std::chrono::steady_clock::now();
    if (!le(pasta, c)) return 1;
    const auto t1 = std::chrono::steady_clock::now();
    const std::vector<ApuramentoEquipa> linhas = calculaApuramento(c);
    const auto t2 = std::chrono::steady_clock::now();
    leitura = std::min(leitura, microssegundos(t1 - t0));
    calculo = std::min(calculo, microssegundos(t2 - t1));
    em_falta = 0;
    for (const ApuramentoEquipa& l : linhas) em_falta += l.jogos_em_falta;
  }
  std::cout << leitura << " " << calculo << " " << em_falta / 2 << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string modo = argc > 1 ? argv[1] : "";
  if (modo == "joga" && argc > 5)
    return joga(argv[2], std::atoi(argv[3]), static_cast<unsigned>(std::atoi(argv[4])), argv[5]);
  if (modo == "tempo" && argc > 3) return tempo(argv[2], std::atoi(argv[3]));
  if (modo == "calcula" && argc > 2) {
    Campeonato c;
    if (!le(argv[2], c)) return 1;
    return calculaApuramento(c).empty() ? 1 : 0;
  }
  std::cerr << "uso: apuramento joga ORIGEM N SEMENTE DESTINO | calcula PASTA | tempo PASTA REPS\n";
  return 2;
}
