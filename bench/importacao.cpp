// An import of a whole season beside a save of the same season, in one run.
//
//   importacao PASTA REPS   writes into PASTA an invented season of twelve
//                           teams (twelve players each, no result) with the
//                           files of every result (jogos.csv, 132 games) and
//                           every player's points (jogadores.csv, 144 players x
//                           22 matchdays); then, REPS times each on a fresh copy
//                           of the folder: the import of the results, the
//                           import of the points, and a save of the finished
//                           season. Prints the fastest of each in microseconds
//                           and each import's ratio to the save.
//   importacao conta PASTA FICHEIRO
//                           on a fresh copy of PASTA/origem (as the first form
//                           writes it) with every result imported first, one
//                           import of FICHEIRO (jogadores.csv, or
//                           jogadores_esparso.csv: the same players and cells,
//                           every point 0 but one matchday's), or with
//                           FICHEIRO "gravacao" a save alone. For callgrind:
//                           --toggle-collect='*Contada*' counts just that step.
//
// An import here is the work volei-importa does after the login: read the
// file, read the season (leEpoca), check and apply, save as one batch.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "importa/jogadores.h"
#include "importa/jogos.h"
#include "importa/leitor_csv.h"
#include "persistence/epoca.h"
#include "persistence/gravacao.h"

namespace fs = std::filesystem;

namespace {

void escreve(const fs::path& p, const std::string& texto) {
  std::ofstream out(p, std::ios::binary);
  out << texto;
}

std::string le(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The points file with every point but the first matchday's made 0: the same
// rows, cells and (the points being single digits) bytes, a change in one
// matchday instead of every one.
std::string esparso(const std::string& jogadores) {
  std::string r;
  std::size_t linha = 0, coluna = 0;
  for (std::size_t i = 0; i < jogadores.size(); ++i) {
    const char c = jogadores[i];
    if (c == '\n') {
      ++linha;
      coluna = 0;
    } else if (c == ',') {
      ++coluna;
    }
    const bool ponto = linha > 0 && coluna > 2 && c >= '0' && c <= '9';
    r += ponto ? '0' : c;
  }
  return r;
}

void gera(const fs::path& pasta) {
  fs::create_directories(pasta);
  std::vector<EquipaLida> equipas = equipasInventadas(12);
  std::vector<RondaLida> rondas = calendario(equipas);
  escreve(pasta / "equipas.txt", textoEquipas(equipas));
  escreve(pasta / "jornadas.txt", textoRondas(rondas));
  std::mt19937 rng(12);
  const std::vector<RondaLida> vazias = rondas;
  jogaTudo(rondas, equipas, rng);
  std::string jogos = "fase,ronda,casa,fora,sets_casa,sets_fora";
  for (int s = 1; s <= 5; ++s)
    jogos += ",set" + std::to_string(s) + "_casa,set" + std::to_string(s) + "_fora";
  jogos += "\r\n";
  // Each side's points, for its players' share.
  std::map<std::pair<std::string, int>, int> pontos_lado;
  for (const RondaLida& r : rondas) {
    for (const JogoLido& j : r.jogos) {
      const Sets sets = j.jogados();
      jogos += "jornada," + std::to_string(r.numero) + "," + j.casa + "," + j.fora + "," +
               std::to_string(j.sets_casa) + "," + std::to_string(j.sets_fora);
      int casa = 0, fora = 0;
      for (std::size_t s = 0; s < 5; ++s) {
        if (s < sets.size()) {
          jogos += "," + std::to_string(sets[s].first) + "," + std::to_string(sets[s].second);
          casa += sets[s].first;
          fora += sets[s].second;
        } else {
          jogos += ",,";
        }
      }
      jogos += "\r\n";
      pontos_lado[{j.casa, r.numero}] = casa;
      pontos_lado[{j.fora, r.numero}] = fora;
    }
  }
  std::string jogadores = "equipa,numero";
  for (std::size_t k = 1; k <= rondas.size(); ++k) jogadores += ",j" + std::to_string(k);
  jogadores += "\r\n";
  for (const EquipaLida& e : equipas) {
    for (const JogadorLido& j : e.jogadores) {
      jogadores += e.nome + "," + std::to_string(j.numero);
      // Twelve players share at most the side's points: a twelfth each at most.
      for (const RondaLida& r : rondas)
        jogadores +=
            "," +
            std::to_string(static_cast<int>(rng() % (pontos_lado[{e.nome, r.numero}] / 12 + 1)));
      jogadores += "\r\n";
    }
  }
  escreve(pasta / "jogos.csv", jogos);
  escreve(pasta / "jogadores.csv", jogadores);
  escreve(pasta / "jogadores_esparso.csv", esparso(jogadores));
}

double microssegundos(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// One import in folder pasta (the current folder while it runs), timed.
double importa(const fs::path& pasta, const char* ficheiro,
               Importacao (*importacao)(Campeonato&, const FolhaCsv&, bool)) {
  const fs::path antes = fs::current_path();
  fs::current_path(pasta);
  const auto t0 = std::chrono::steady_clock::now();
  const FolhaCsv folha = leCsv(le(ficheiro));
  EpocaLida lida;
  std::string erro;
  if (!leEpoca(".", lida, erro)) throw std::runtime_error(erro);
  Campeonato& c = lida.campeonato;
  const Importacao r = importacao(c, folha, false);
  if (!r.recusas.empty()) throw std::runtime_error(r.recusas[0].razao);
  if (!gravaEpoca(".", c, nullptr, lida.versao, std::cout).escrito)
    throw std::runtime_error("gravacao falhou");
  const double us = microssegundos(std::chrono::steady_clock::now() - t0);
  fs::current_path(antes);
  return us;
}

// A save of the season in pasta, as read, timed alone.
double grava(const fs::path& pasta) {
  const fs::path antes = fs::current_path();
  fs::current_path(pasta);
  EpocaLida lida;
  std::string erro;
  if (!leEpoca(".", lida, erro)) throw std::runtime_error(erro);
  const auto t0 = std::chrono::steady_clock::now();
  if (!gravaEpoca(".", lida.campeonato, nullptr, lida.versao, std::cout).escrito)
    throw std::runtime_error("gravacao falhou");
  const double us = microssegundos(std::chrono::steady_clock::now() - t0);
  fs::current_path(antes);
  return us;
}

// The steps counted under callgrind, kept out of line so that their names stay.
[[gnu::noinline]] void importacaoContada(const FolhaCsv& folha) {
  EpocaLida lida;
  std::string erro;
  if (!leEpoca(".", lida, erro)) throw std::runtime_error(erro);
  const Importacao r = importaJogadores(lida.campeonato, folha, false);
  if (!r.recusas.empty()) throw std::runtime_error(r.recusas[0].razao);
  if (!gravaEpoca(".", lida.campeonato, nullptr, lida.versao, std::cout).escrito)
    throw std::runtime_error("gravacao falhou");
}

[[gnu::noinline]] void gravacaoContada() {
  EpocaLida lida;
  std::string erro;
  if (!leEpoca(".", lida, erro)) throw std::runtime_error(erro);
  if (!gravaEpoca(".", lida.campeonato, nullptr, lida.versao, std::cout).escrito)
    throw std::runtime_error("gravacao falhou");
}

int conta(const fs::path& pasta, const std::string& ficheiro) {
  const fs::path copia = pasta / "contada";
  fs::remove_all(copia);
  fs::copy(pasta / "origem", copia);
  importa(copia, "jogos.csv", importaJogos);
  fs::current_path(copia);
  if (ficheiro == "gravacao")
    gravacaoContada();
  else
    importacaoContada(leCsv(le(ficheiro)));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "conta") return conta(fs::absolute(argv[2]), argv[3]);
  if (argc != 3) {
    std::cerr << "uso: importacao PASTA REPETICOES | conta PASTA FICHEIRO\n";
    return 2;
  }
  const fs::path pasta = fs::absolute(argv[1]);
  const int repeticoes = std::stoi(argv[2]);
  gera(pasta / "origem");
  double jogos = 1e18, jogadores = 1e18, gravacao = 1e18;
  for (int i = 0; i < repeticoes; ++i) {
    const fs::path copia = pasta / ("copia" + std::to_string(i));
    fs::remove_all(copia);
    fs::copy(pasta / "origem", copia);
    jogos = std::min(jogos, importa(copia, "jogos.csv", importaJogos));
    jogadores = std::min(jogadores, importa(copia, "jogadores.csv", importaJogadores));
    gravacao = std::min(gravacao, grava(copia));
    fs::remove_all(copia);
  }
  std::cout << "jogos " << jogos << " jogadores " << jogadores << " gravacao " << gravacao
            << " razao_jogos " << jogos / gravacao << " razao_jogadores " << jogadores / gravacao
            << "\n";
  return 0;
}
