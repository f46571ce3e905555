// Random input against the real program: many seeded scripts of menu numbers,
// set scores, words, long lines, binary bytes and early ends of input, most of
// them after a valid login so that they reach the administrator's screens. No
// run may crash or hang, and the data files change only when a run saved.
//
// VOLEI_SOAK_CORRIDAS sets the number of scripts per starting season (fewer
// and shorter by default in the sanitizer build), VOLEI_SOAK_SEMENTE the first
// seed, VOLEI_SOAK_SEGUNDOS the time bound of one run. A failing script is
// written to the temporary folder for replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"
#include "persistence/processadores.h"

namespace {

const std::string kBinario = VOLEI_BINARIO;

long numeroDoAmbiente(const char* nome, long omissao) {
  const char* v = std::getenv(nome);
  return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : omissao;
}

// ---- Random scripts ----

class Gerador {
 public:
  explicit Gerador(unsigned semente) : rng_(semente) {}

  std::string guiao() {
    std::string s;
    if (chance(0.92)) s += "\n";  // the start-up pause
    if (chance(0.85)) {
      s += "2\nadmin\nsegredo\n";
      s += chance(0.75) ? "1\n" : (chance(0.5) ? "2\n2\n" : "2\n1\n");
    }
    const int n = 20 + static_cast<int>(rng_() % (kComSanitizadores ? 200 : 400));
    for (int i = 0; i < n; ++i) s += palavra() + separador();
    // Most scripts simply stop; some are cut in the middle of a word.
    if (chance(0.25) && !s.empty()) s.resize(rng_() % s.size());
    return s;
  }

 private:
  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

  std::string separador() {
    const int r = entre(0, 99);
    if (r < 85) return "\n";
    if (r < 95) return " ";
    if (r < 98) return "\t";
    return "\r\n";
  }

  std::string letras(int n, const char* alfabeto) {
    const std::string a = alfabeto;
    std::string s;
    for (int i = 0; i < n; ++i) s += a[rng_() % a.size()];
    return s;
  }

  std::string palavra() {
    const int r = entre(0, 99);
    if (r < 50) {
      // Menu options, weighted to go deeper rather than back.
      static const int pesos[] = {5, 13, 14, 14, 5, 5, 9, 9};
      return std::to_string(
          std::discrete_distribution<int>(std::begin(pesos), std::end(pesos))(rng_));
    }
    if (r < 60) {
      // A valid set (to either side), so that score entry can finish.
      const bool quinto = chance(0.2);
      const int alvo = quinto ? 15 : 25;
      const int perde = entre(0, alvo - 2);
      return chance(0.5) ? std::to_string(alvo) + "\n" + std::to_string(perde)
                         : std::to_string(perde) + "\n" + std::to_string(alvo);
    }
    if (r < 65) return std::to_string(entre(8, 40));
    if (r < 68) {
      static const char* const estranhos[] = {
          "-1", "99999999999999999999", "2147483648", "007", "+3", "0x10", "1e3", "00", "-0"};
      return estranhos[rng_() % 9];
    }
    if (r < 74) return chance(0.4) ? (chance(0.5) ? "s" : "n") : letras(entre(1, 12), "abcxyzSN");
    if (r < 78) {
      static const char* const textos[] = {"admin", "segredo", "Clube Alfa", "31/02/2010",
                                           "nova senha"};
      return textos[rng_() % 5];
    }
    if (r < 83) return "";
    if (r < 85) return letras(entre(1000, 30000), chance(0.5) ? "0123456789" : "abc xyz|{}");
    if (r < 88) {
      std::string b;
      for (int i = entre(1, 64); i > 0; --i) b += static_cast<char>(rng_() % 256);
      return b;
    }
    if (r < 90) return "a|b{c}d";
    return atalho();
  }

  // A run of valid choices from the administrator's menu into a deep screen;
  // elsewhere it is just more noise.
  std::string atalho() {
    const std::string j = std::to_string(entre(1, 22)), g = std::to_string(entre(1, 6));
    switch (entre(0, 6)) {
      case 0:
        return "3\n2\n" + j + "\n" + g + "\n1";
      case 1:
        return "3\n2\n" + j + "\n" + g + "\n1\n25\n20\n25\n20\n25\n20\n" + g + "\n1\n3\n" +
               std::to_string(entre(1, 2)) + "\n" + std::to_string(entre(1, 14)) + "\n" +
               std::to_string(entre(0, 80));
      case 2:
        return "3\n6\n2\n1\n1\n" + std::to_string(entre(1, 4)) + "\n" + std::to_string(entre(0, 4));
      case 3:
        return "3\n7\n2\n" + std::to_string(entre(1, 2)) + "\n1";
      case 4:
        return "1\n" + std::to_string(entre(1, 12)) + "\n" + std::to_string(entre(1, 6));
      case 5:
        return "5\n" + std::to_string(entre(1, 2));
      default:
        return "3\n4\n" + std::to_string(entre(1, 4));
    }
  }

  std::mt19937 rng_;
};

// ---- Starting seasons ----

// The shipped data as the run command seeds it, or an invented league when
// the data is not there.
void semeiaDados(const PastaTrabalho& p) {
  if (preparaDadosReais(p, VOLEI_RAIZ)) return;
  const std::vector<EquipaLida> equipas = equipasInventadas(12);
  const std::string e = textoEquipas(equipas), j = textoRondas(calendario(equipas));
  p.escreve("equipas_reais.txt", e);
  p.escreve("jornadas_reais.txt", j);
  p.escreve("equipas.txt", e);
  p.escreve("jornadas.txt", j);
}

// The same season with every regular game played, so that the first start
// builds the quarter-finals and the playout first round.
void jogaEpoca(const PastaTrabalho& p) {
  std::vector<EquipaLida> equipas = lerEquipas(p.le("equipas.txt"));
  std::vector<RondaLida> rondas = lerRondas(p.le("jornadas.txt"));
  std::mt19937 rng(7);
  jogaTudo(rondas, equipas, rng);
  p.escreve("equipas.txt", textoEquipas(equipas));
  p.escreve("jornadas.txt", textoRondas(rondas));
  const ResultadoExecucao r = correPrograma(kBinario, p.caminho(), "\n0\n");
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  ASSERT_TRUE(p.existe("playoff.txt") && p.existe("playout.txt")) << r.resumo();
}

// Plays every knockout game the files hold and restarts the program, until
// both brackets are over and the champion and the relegated team are known.
void jogaEliminatorias(const PastaTrabalho& p) {
  std::mt19937 rng(9);
  for (int arranque = 0; arranque < 4; ++arranque) {
    for (const char* f :
         {"playoff.txt", "playoff2.txt", "playoff3.txt", "playout.txt", "playout2.txt"}) {
      if (!p.existe(f)) continue;
      std::vector<RondaLida> rondas = lerRondas(p.le(f));
      for (RondaLida& r : rondas)
        for (JogoLido& j : r.jogos) {
          if (j.sets_casa + j.sets_fora != 0) continue;
          const Sets sets = sorteiaResultado(rng, static_cast<int>(rng() % 3));
          std::tie(j.sets_casa, j.sets_fora) = contaSets(sets);
          j.pares = cincoPares(sets);
        }
      p.escreve(f, textoRondas(rondas));
    }
    const ResultadoExecucao r = correPrograma(kBinario, p.caminho(), "\n0\n");
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
  }
  ASSERT_TRUE(p.existe("playoff3.txt") && p.existe("playout2.txt"));
}

// What the runs reached, to show that the scripts get past the first menu.
struct Alcance {
  const char* nome;
  const char* marcador;
};
const Alcance kAlcances[] = {
    {"menu do administrador", "Epoca 2009/2010"},
    {"resultado de um jogo", "Insira pontos("},
    {"pontos dos jogadores", "pontos neste jogo|"},
    {"plantel", "Plantel####"},
    {"eliminatorias", "Introduza o jogo que pretende editar"},
    {"campeao", "Campeao: "},
    {"conta", "1 - Alterar nome de utilizador"},
    {"gravacao", "Gravacao"},
};

// One starting season per instance; its scripts run several at a time.
class Soak : public ::testing::TestWithParam<const char*> {
 protected:
  void corre(const PastaTrabalho& base, unsigned desvio);
};

// Every entry left in a folder after a run must be one of the starting
// season's, so a save leaves no temporary behind; the only other one is the
// folder of past seasons that a new season's save makes.
std::string nomesEstranhos(const Fotografia& base, const Fotografia& depois) {
  std::string r;
  for (const auto& [nome, conteudo] : depois)
    if (base.find(nome) == base.end() && !(nome == "arquivo" && conteudo == kDirectorio))
      r += nome + " ";
  return r;
}

std::string guardaGuiao(unsigned semente, const std::string& guiao) {
  const std::string caminho = "/tmp/volei-soak-" + std::to_string(semente) + ".txt";
  std::ofstream(caminho, std::ios::binary) << guiao;
  return caminho;
}

void Soak::corre(const PastaTrabalho& base, unsigned desvio) {
  const Fotografia inicial = fotografa(base.caminho());
  const long corridas = numeroDoAmbiente("VOLEI_SOAK_CORRIDAS", kComSanitizadores ? 10 : 60);
  const unsigned primeira =
      static_cast<unsigned>(numeroDoAmbiente("VOLEI_SOAK_SEMENTE", 1000)) + desvio;
  OpcoesExecucao opcoes;
  opcoes.limite_segundos =
      static_cast<double>(numeroDoAmbiente("VOLEI_SOAK_SEGUNDOS", kComSanitizadores ? 60 : 10));
  opcoes.maximo_saida = size_t{8} << 20;

  std::atomic<long> proxima{0};
  std::mutex trinco;
  std::map<std::string, int> alcancados;
  std::vector<std::string> falhas;
  auto trabalha = [&] {
    for (long i; (i = proxima++) < corridas;) {
      const unsigned semente = primeira + static_cast<unsigned>(i);
      const std::string guiao = Gerador(semente).guiao();
      PastaTrabalho pasta;
      pasta.copiaTudoDe(base.caminho());
      const ResultadoExecucao r = correPrograma(kBinario, pasta.caminho(), guiao, opcoes);
      const Fotografia depois = fotografa(pasta.caminho());
      std::string falha;
      if (!r.terminouBem())
        falha = r.resumo();
      else if (!nomesEstranhos(inicial, depois).empty())
        falha = "ficheiros a mais: " + nomesEstranhos(inicial, depois);
      else if (r.saida.find("Gravacao") == std::string::npos && depois != inicial)
        falha = "ficheiros mudaram sem gravar:\n" + diferencas(inicial, depois);
      else if (r.saida.find("Gravacao") != std::string::npos) {
        // What was saved must load again.
        const ResultadoExecucao outra = correPrograma(kBinario, pasta.caminho(), "\n0\n", opcoes);
        if (!outra.terminouBem()) falha = "o arranque depois da gravacao falhou: " + outra.resumo();
      }
      std::lock_guard<std::mutex> l(trinco);
      for (const Alcance& a : kAlcances)
        alcancados[a.nome] += r.saida.find(a.marcador) != std::string::npos;
      if (!falha.empty())
        falhas.push_back("semente " + std::to_string(semente) + " (guiao em " +
                         guardaGuiao(semente, guiao) + "): " + falha);
    }
  };
  const std::size_t fios = fiosPara(static_cast<std::size_t>(corridas), 6);
  std::vector<std::thread> trabalhadores;
  for (std::size_t k = 0; k < fios; ++k) trabalhadores.emplace_back(trabalha);
  for (std::thread& t : trabalhadores) t.join();

  for (const std::string& f : falhas) ADD_FAILURE() << f;
  std::ostringstream resumo;
  resumo << corridas << " guioes (sementes " << primeira << " a " << primeira + corridas - 1
         << "):";
  for (const Alcance& a : kAlcances) resumo << " " << a.nome << " " << alcancados[a.nome] << ";";
  std::cout << resumo.str() << "\n";
  RecordProperty("alcance", resumo.str());
  // The soak means little if the scripts never get past the login.
  if (corridas >= 10) {
    EXPECT_GE(alcancados["menu do administrador"], corridas / 2) << resumo.str();
    EXPECT_GT(alcancados["resultado de um jogo"], 0) << resumo.str();
  }
}

TEST_P(Soak, EntradaAleatoriaNaoDerrubaNemPrende) {
  PastaTrabalho base;
  semeiaDados(base);
  escreveConta(base, "admin", "segredo");
  const std::string epoca = GetParam();
  if (epoca != "inicio") {
    ASSERT_NO_FATAL_FAILURE(jogaEpoca(base));
  }
  if (epoca == "fim") {
    ASSERT_NO_FATAL_FAILURE(jogaEliminatorias(base));
  }
  // Each season gets its own range of seeds.
  corre(base, epoca == "inicio" ? 0u : epoca == "eliminatorias" ? 500000u : 900000u);
}

// A season not started, one at the quarter-finals, and one whose brackets are over.
INSTANTIATE_TEST_SUITE_P(Epocas, Soak, ::testing::Values("inicio", "eliminatorias", "fim"));

}  // namespace
