// volei-servidor killed with SIGKILL at a random instant while clubs send
// results and the administrator approves them, once per seed: afterwards
// every kept submission is whole (byte for byte the row that was sent), the
// server starts again in the folder and builds its site, the season reads
// whole with each game either without a result or with exactly the sets
// sent (never half a save), nothing acknowledged is lost (a result approved
// is in the season, one received is in the season or still pending), and
// approving what is pending then brings every received result in exactly
// once.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/http_teste.h"
#include "apoio/programa_teste.h"
#include "apoio/vigia_teste.h"
#include "model/senha.h"
#include "persistence/delegados.h"
#include "persistence/epoca.h"
#include "persistence/registo.h"
#include "servidor/http.h"
#include "servidor/submissoes.h"

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

// The server started in a league's folder, its port read from its first line
// and its first build waited for.
struct ServidorLigado {
  explicit ServidorLigado(const PastaTrabalho& pasta)
      : vigia(VOLEI_SERVIDOR, pasta, {"--pasta", pasta.caminho(), "--escuta", "127.0.0.1:0"}) {
    std::smatch m;
    const std::string primeira = vigia.proximaLinha(30);
    if (std::regex_search(primeira, m, std::regex(R"(127\.0\.0\.1:(\d+)/)")))
      porta = static_cast<std::uint16_t>(std::stoi(m[1]));
    construiu = porta != 0 && vigia.linhaDeGeracao();
  }
  Vigia vigia;
  std::uint16_t porta = 0;
  bool construiu = false;
};

// A signed-in account's cookie and form token. Every value these tests send
// is made of letters, digits, '-', '_' and '.', so a form's body needs no
// escaping.
struct Conta {
  std::string cookie;
  std::string csrf;
};

RespostaTeste pede(std::uint16_t porta, const std::string& metodo, const std::string& caminho,
                   const Conta& conta, const std::string& corpo = "") {
  std::vector<std::string> cabecalhos;
  if (!conta.cookie.empty()) cabecalhos.push_back("Cookie: " + conta.cookie);
  if (metodo == "POST") cabecalhos.push_back("Content-Type: application/x-www-form-urlencoded");
  return enviaHttp(porta, pedido(metodo, caminho, cabecalhos, corpo), std::chrono::seconds(20));
}

// Signs in and reads the token of pagina; an empty cookie when it failed.
Conta entra(std::uint16_t porta, const std::string& nome, const std::string& senha,
            const std::string& pagina) {
  const RespostaTeste f = pede(porta, "GET", "/entrar", {});
  Conta c{std::string(kCookieSessao) + "=" + valorCookie(f.cabecalho("set-cookie"), kCookieSessao),
          campoEscondido(f.corpo, "csrf")};
  const RespostaTeste r =
      pede(porta, "POST", "/entrar", c, "csrf=" + c.csrf + "&nome=" + nome + "&senha=" + senha);
  const std::string sessao = valorCookie(r.cabecalho("set-cookie"), kCookieSessao);
  if (r.estado != 303 || sessao.empty()) return {};
  c.cookie = std::string(kCookieSessao) + "=" + sessao;
  c.csrf = campoEscondido(pede(porta, "GET", pagina, c).corpo, "csrf");
  return c;
}

// The games of the first matchday, each with its home team's delegate and
// the sets that delegate sends (a different score for every game).
struct JogoEnviado {
  ChaveJogo chave;
  std::string delegado;
  Campos sets;
};

std::vector<JogoEnviado> jogosDaPrimeiraJornada(const PastaTrabalho& pasta) {
  Campeonato campeonato;
  std::string erro;
  EXPECT_TRUE(leEpoca(pasta.caminho(), campeonato, erro)) << erro;
  std::vector<JogoEnviado> jogos;
  std::vector<Delegado> delegados;
  for (const Jogo& j : campeonato.getJornadas().at(0).getJogos()) {
    JogoEnviado e{{1, j.nomeLado(0), j.nomeLado(1)}, "d" + std::to_string(jogos.size()), {}};
    for (int s = 1; s <= 3; ++s) {
      e.sets["set" + std::to_string(s) + "_casa"] = "25";
      e.sets["set" + std::to_string(s) + "_fora"] = std::to_string(10 + jogos.size() + s);
    }
    delegados.push_back({e.delegado, hashPassword("s" + e.delegado), e.chave.casa});
    jogos.push_back(e);
  }
  EXPECT_TRUE(gravaDelegados(pasta.caminho(), delegados));
  return jogos;
}

std::string corpoDosSets(const Conta& c, const Campos& sets) {
  std::string corpo = "csrf=" + c.csrf;
  for (const auto& [nome, valor] : sets) corpo += "&" + nome + "=" + valor;
  return corpo;
}

// What the clients were told before the server died.
struct Confirmado {
  std::vector<std::atomic<bool>> recebido, aprovado;
  explicit Confirmado(std::size_t n) : recebido(n), aprovado(n) {}
};

// The delegates send their games' results one after the other while the
// administrator approves whatever is pending, until everything is approved
// or the server stops answering.
void trafego(std::uint16_t porta, const std::vector<JogoEnviado>& jogos,
             const std::vector<Conta>& delegados, const Conta& admin, Confirmado& confirmado) {
  std::atomic<bool> morto = false;
  std::thread clubes([&] {
    for (std::size_t i = 0; i < jogos.size() && !morto; ++i) {
      const RespostaTeste r = pede(porta, "POST", "/clube/jogo/" + textoChave(jogos[i].chave),
                                   delegados[i], corpoDosSets(delegados[i], jogos[i].sets));
      if (r.estado == 0) morto = true;
      if (r.estado == 200 && r.corpo.find("recebido") != std::string::npos)
        confirmado.recebido[i] = true;
    }
  });
  const std::regex pendente(R"re(name="submissao" value="([^"]+)\.casa")re");
  std::size_t aprovados = 0;
  while (!morto && aprovados < jogos.size()) {
    const RespostaTeste lista = pede(porta, "GET", "/admin/", admin);
    if (lista.estado == 0) morto = true;
    std::set<std::string> vistos;
    for (auto p = std::sregex_iterator(lista.corpo.begin(), lista.corpo.end(), pendente);
         p != std::sregex_iterator() && !morto; ++p) {
      const std::string chave = (*p)[1];
      if (!vistos.insert(chave).second) continue;
      const RespostaTeste r = pede(porta, "POST", "/admin/aprovar", admin,
                                   "csrf=" + admin.csrf + "&submissao=" + chave + ".casa");
      if (r.estado == 0) morto = true;
      for (std::size_t i = 0; i < jogos.size(); ++i)
        if (r.estado == 200 && textoChave(jogos[i].chave) == chave) {
          confirmado.aprovado[i] = true;
          ++aprovados;
        }
    }
  }
  clubes.join();
}

// The sets of a game of the first matchday as the season has them ("" when
// it has no result), "25-11 25-12 25-13".
std::map<std::string, std::string> setsDaEpoca(const PastaTrabalho& pasta, std::string& erro) {
  Campeonato campeonato;
  std::map<std::string, std::string> sets;
  if (!leEpoca(pasta.caminho(), campeonato, erro)) return sets;
  for (const Jogo& j : campeonato.getJornadas().at(0).getJogos()) {
    std::string texto;
    const std::vector<int> casa = j.getPtsCasa(), fora = j.getPtsFora();
    for (std::size_t s = 0; s < casa.size() && s < fora.size(); ++s)
      if (casa[s] != 0 || fora[s] != 0)
        texto +=
            (texto.empty() ? "" : " ") + std::to_string(casa[s]) + "-" + std::to_string(fora[s]);
    sets[textoChave({1, j.nomeLado(0), j.nomeLado(1)})] = texto;
  }
  return sets;
}

std::string setsEnviados(const Campos& sets) {
  std::string texto;
  for (int s = 1; s <= 3; ++s)
    texto += (s == 1 ? "" : " ") + sets.at("set" + std::to_string(s) + "_casa") + "-" +
             sets.at("set" + std::to_string(s) + "_fora");
  return texto;
}

// What a killed writer leaves in a folder: its temporaries and a save's
// record, by name ("" when none).
std::string restosDeEscrita(const std::string& pasta) {
  std::string restos;
  if (!fs::is_directory(pasta)) return restos;
  for (const auto& e : fs::directory_iterator(pasta)) {
    const std::string nome = e.path().filename();
    if (registo::eTemporario(nome) || registo::eRegisto(nome)) restos += nome + " ";
  }
  return restos;
}

// One seed's run; kill_ms < 0 lets it run to its end. Returns whether the
// kill found a save or a submission half-done on disk; counts in ja_aprovada
// a submission left pending by a kill after its approval's save.
bool umaMorte(int semente, double kill_ms, double& duracao_ms, int& ja_aprovada) {
  SCOPED_TRACE("semente " + std::to_string(semente));
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);  // admin / segredo
  const std::vector<JogoEnviado> jogos = jogosDaPrimeiraJornada(pasta);
  Confirmado confirmado(jogos.size());
  bool meio_feito = false;
  {
    ServidorLigado servidor(pasta);
    EXPECT_TRUE(servidor.construiu) << servidor.vigia.saida();
    if (!servidor.construiu) return false;
    std::vector<Conta> delegados;
    for (const JogoEnviado& j : jogos)
      delegados.push_back(entra(servidor.porta, j.delegado, "s" + j.delegado, "/clube/"));
    const Conta admin = entra(servidor.porta, "admin", "segredo", "/admin/");
    EXPECT_FALSE(admin.cookie.empty());
    const auto inicio = Relogio::now();
    std::thread clientes([&] { trafego(servidor.porta, jogos, delegados, admin, confirmado); });
    if (kill_ms >= 0) {
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kill_ms));
      servidor.vigia.processo().mata(SIGKILL);
    }
    clientes.join();
    duracao_ms = std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
    if (kill_ms < 0) {
      EXPECT_TRUE(servidor.vigia.terminaBem().terminouBem());
    } else {
      const ResultadoExecucao fim = servidor.vigia.processo().termina();
      EXPECT_EQ(fim.sinal, SIGKILL) << fim.resumo();
    }
  }
  const std::string pasta_submissoes = pasta.em(kPastaSubmissoes);
  meio_feito =
      !restosDeEscrita(pasta.caminho()).empty() || !restosDeEscrita(pasta_submissoes).empty();

  // Every kept submission is the whole row that was sent.
  for (std::size_t i = 0; i < jogos.size(); ++i) {
    const std::string ficheiro =
        std::string(kPastaSubmissoes) + "/" + textoChave(jogos[i].chave) + ".casa.csv";
    if (fs::exists(pasta.em(ficheiro))) {
      EXPECT_EQ(pasta.le(ficheiro), csvDaSubmissao(jogos[i].chave, jogos[i].sets)) << ficheiro;
    }
  }

  // Started again, the server finishes what the kill left and builds its site.
  ServidorLigado servidor(pasta);
  EXPECT_TRUE(servidor.construiu) << servidor.vigia.saida();
  std::string erro;
  const std::map<std::string, std::string> depois = setsDaEpoca(pasta, erro);
  EXPECT_EQ(erro, "");
  for (std::size_t i = 0; i < jogos.size(); ++i) {
    const std::string chave = textoChave(jogos[i].chave);
    SCOPED_TRACE(chave);
    const std::string enviado = setsEnviados(jogos[i].sets);
    const auto visto = depois.find(chave);
    if (visto == depois.end()) {
      ADD_FAILURE() << "o jogo nao esta na epoca";
      continue;
    }
    EXPECT_TRUE(visto->second.empty() || visto->second == enviado) << visto->second;
    if (confirmado.aprovado[i]) {
      EXPECT_EQ(visto->second, enviado);
    }
    if (confirmado.recebido[i] && visto->second.empty()) {
      EXPECT_TRUE(fs::exists(pasta_submissoes + "/" + chave + ".casa.csv"));
    }
  }

  // What is still pending approved now: every result received is in, once.
  // A submission whose approval was saved just before the kill, but not yet
  // removed, is refused by the import (the game has its result).
  const Conta admin = entra(servidor.porta, "admin", "segredo", "/admin/");
  for (std::size_t i = 0; i < jogos.size(); ++i) {
    const std::string chave = textoChave(jogos[i].chave);
    if (!fs::exists(pasta_submissoes + "/" + chave + ".casa.csv")) continue;
    const int estado = pede(servidor.porta, "POST", "/admin/aprovar", admin,
                            "csrf=" + admin.csrf + "&submissao=" + chave + ".casa")
                           .estado;
    if (estado == 409 && depois.at(chave) == setsEnviados(jogos[i].sets)) {
      ++ja_aprovada;
    } else {
      EXPECT_EQ(estado, 200) << chave;
    }
  }
  const std::map<std::string, std::string> fim = setsDaEpoca(pasta, erro);
  for (std::size_t i = 0; i < jogos.size(); ++i)
    if (confirmado.recebido[i]) {
      EXPECT_EQ(fim.at(textoChave(jogos[i].chave)), setsEnviados(jogos[i].sets))
          << textoChave(jogos[i].chave);
    }
  // Nothing a killed writer left stays behind (once the server's own
  // rebuild is over).
  EXPECT_TRUE(servidor.vigia.terminaBem().terminouBem());
  EXPECT_EQ(restosDeEscrita(pasta.caminho()), "");
  EXPECT_EQ(restosDeEscrita(pasta_submissoes), "");
  return meio_feito;
}

// Seed 0 runs to its end (and measures how long the traffic takes); each
// further seed kills the server at a uniform instant of that span, for at
// most 60 s of seeds in all (at least 8).
TEST(ServidorMorto, MortoAMeioNadaSePerdeNemFicaAMeio) {
  double duracao_ms = 0;
  int ja_aprovadas = 0;
  umaMorte(0, -1, duracao_ms, ja_aprovadas);
  ASSERT_FALSE(HasFailure());
  ASSERT_GT(duracao_ms, 0);
  const auto inicio = Relogio::now();
  int sementes = 0, a_meio = 0;
  for (int semente = 1; semente <= 40; ++semente) {
    if (semente > 8 && Relogio::now() - inicio > std::chrono::seconds(60)) break;
    std::mt19937 gerador(static_cast<unsigned>(semente));
    const double kill_ms = std::uniform_real_distribution<double>(0, duracao_ms)(gerador);
    double usado = 0;
    if (umaMorte(semente, kill_ms, usado, ja_aprovadas)) ++a_meio;
    ++sementes;
    if (HasFailure()) break;
  }
  std::printf(
      "%d mortes em %.0f ms de trafego cada; %d a meio de uma escrita; %d submissoes ja "
      "aprovadas ainda pendentes\n",
      sementes, duracao_ms, a_meio, ja_aprovadas);
}

}  // namespace
