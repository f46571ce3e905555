// volei-servidor under 200 clubs' delegates at once on the shipped season,
// over loopback behind a trusted proxy's forwarded addresses (one per
// delegate, as the proxy would give them): each signs in, then browses its
// page and the published site and sends its team's next game's result, while
// the administrator approves what is pending. Every request is answered
// (none refused, none failing), p99 stays under a loose bound (10 s: it
// catches a hang, not a slow machine), every approved result is in the
// season exactly once, and the server's memory stays bounded. It prints the
// requests per second, the latencies by kind of request and the resident
// memory (docs/servidor.md keeps the figures).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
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
#include "servidor/http.h"

namespace {

using Relogio = std::chrono::steady_clock;

constexpr int kDelegados = 200;
constexpr auto kDuracao = std::chrono::seconds(8);

// A kB figure of /proc/PID/status ("VmRSS", "VmHWM"); -1 when not there.
long memoriaKb(pid_t pid, const std::string& campo) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string linha;
  while (std::getline(status, linha))
    if (linha.rfind(campo + ":", 0) == 0) return std::stol(linha.substr(campo.size() + 1));
  return -1;
}

// One client: its forwarded address, its session's cookie and form token.
// Every value sent is made of letters, digits, '-', '_' and '.', so a
// form's body needs no escaping.
class Cliente {
 public:
  Cliente(std::uint16_t porta, std::string endereco) : porta_(porta), endereco_(endereco) {}

  // The answer, its time added to the latencies; estado 0 when none came.
  RespostaTeste pede(const std::string& metodo, const std::string& caminho,
                     const std::string& corpo = "") {
    std::vector<std::string> cabecalhos = {"X-Forwarded-For: " + endereco_};
    if (!cookie_.empty()) cabecalhos.push_back("Cookie: " + cookie_);
    if (metodo == "POST") cabecalhos.push_back("Content-Type: application/x-www-form-urlencoded");
    const auto inicio = Relogio::now();
    RespostaTeste r =
        enviaHttp(porta_, pedido(metodo, caminho, cabecalhos, corpo), std::chrono::seconds(30));
    latencias[tipo(metodo, caminho)].push_back(
        std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count());
    if (r.estado == 0 || r.estado >= 400)
      falhas.push_back(std::to_string(r.estado) + " " + caminho);
    return r;
  }
  bool entra(const std::string& nome, const std::string& senha, const std::string& pagina) {
    const RespostaTeste f = pede("GET", "/entrar");
    cookie_ =
        std::string(kCookieSessao) + "=" + valorCookie(f.cabecalho("set-cookie"), kCookieSessao);
    const RespostaTeste r =
        pede("POST", "/entrar",
             "csrf=" + campoEscondido(f.corpo, "csrf") + "&nome=" + nome + "&senha=" + senha);
    cookie_ =
        std::string(kCookieSessao) + "=" + valorCookie(r.cabecalho("set-cookie"), kCookieSessao);
    csrf_ = campoEscondido(pede("GET", pagina).corpo, "csrf");
    return r.estado == 303 && !csrf_.empty();
  }
  const std::string& csrf() const { return csrf_; }

  std::map<std::string, std::vector<double>> latencias;  // by tipo
  std::vector<std::string> falhas;

 private:
  // The kind of a request, for the figures.
  static std::string tipo(const std::string& metodo, const std::string& caminho) {
    if (caminho == "/entrar") return metodo == "POST" ? "entrada" : "formulario de entrada";
    if (caminho == "/clube/") return "pagina do clube";
    if (caminho.rfind("/clube/jogo/", 0) == 0) return "envio de resultado";
    if (caminho == "/admin/") return "pagina do administrador";
    if (caminho == "/admin/aprovar") return "aprovacao";
    return "site";
  }
  std::uint16_t porta_;
  std::string endereco_;
  std::string cookie_, csrf_;
};

const std::string kSets =
    "set1_casa=25&set1_fora=20&set2_casa=25&set2_fora=18&set3_casa=25&set3_fora=22";

// A delegate: its page, a page of the site, the stylesheet, and one time in
// four its team's next game's result, until the time is up.
void delegado(Cliente& c, int numero, Relogio::time_point fim) {
  if (!c.entra("d" + std::to_string(numero), "senha", "/clube/")) {
    c.falhas.push_back("entrada de d" + std::to_string(numero));
    return;
  }
  std::mt19937 gerador(static_cast<unsigned>(numero));
  const std::regex jogo(R"re(href="(/clube/jogo/[^"]+)")re");
  const char* paginas[] = {"/", "/jornadas.html", "/marcadores.html", "/resultados.html"};
  while (Relogio::now() < fim) {
    const RespostaTeste clube = c.pede("GET", "/clube/");
    c.pede("GET", paginas[gerador() % 4]);
    c.pede("GET", "/estilo.css");
    std::smatch m;
    if (gerador() % 4 == 0 && std::regex_search(clube.corpo, m, jogo)) {
      const RespostaTeste r = c.pede("POST", m[1], "csrf=" + c.csrf() + "&" + kSets);
      // A game approved meanwhile is refused by the import (422): no fault.
      if (r.estado == 422) c.falhas.pop_back();
    }
  }
}

// The administrator approves the first pending side of each game it sees,
// until the time is up; returns the games whose approval was answered 200.
std::set<std::string> administrador(Cliente& c, Relogio::time_point fim) {
  std::set<std::string> aprovados;
  if (!c.entra("admin", "segredo", "/admin/")) {
    c.falhas.push_back("entrada do administrador");
    return aprovados;
  }
  const std::regex pendente(R"re(name="submissao" value="([^"]+)\.(casa|fora)")re");
  while (Relogio::now() < fim) {
    const RespostaTeste lista = c.pede("GET", "/admin/");
    std::set<std::string> vistos;
    for (auto p = std::sregex_iterator(lista.corpo.begin(), lista.corpo.end(), pendente);
         p != std::sregex_iterator(); ++p) {
      const std::string chave = (*p)[1];
      if (!vistos.insert(chave).second) continue;
      const RespostaTeste r =
          c.pede("POST", "/admin/aprovar",
                 "csrf=" + c.csrf() + "&submissao=" + chave + "." + std::string((*p)[2]));
      if (r.estado == 200) {
        EXPECT_TRUE(aprovados.insert(chave).second) << "aprovado duas vezes: " << chave;
      } else if (r.estado == 409) {
        c.falhas.pop_back();  // the other side's approval came first: refused by the import
      }
    }
  }
  return aprovados;
}

double percentil(std::vector<double>& valores, double p) {
  if (valores.empty()) return 0;
  const auto k = static_cast<std::size_t>(p * static_cast<double>(valores.size() - 1));
  std::nth_element(valores.begin(), valores.begin() + static_cast<long>(k), valores.end());
  return valores[k];
}

TEST(ServidorCarga, DuzentosDelegadosEOAdministrador) {
  // The shipped season: 22 matchdays to approve, a site of its size.
  PastaTrabalho pasta;
  ASSERT_TRUE(preparaDadosReais(pasta, VOLEI_RAIZ));
  escreveConta(pasta, "admin", "segredo");
  Campeonato antes;
  std::string erro;
  ASSERT_TRUE(leEpoca(pasta.caminho(), antes, erro)) << erro;
  const std::string hash = hashPassword("senha");  // one hash for all: hashing is slow
  std::vector<Delegado> delegados;
  for (int i = 0; i < kDelegados; ++i)
    delegados.push_back({"d" + std::to_string(i), hash,
                         antes.getEquipas()[static_cast<std::size_t>(i) % 12].getNome()});
  ASSERT_TRUE(gravaDelegados(pasta.caminho(), delegados));
  Vigia servidor(VOLEI_SERVIDOR, pasta,
                 {"--pasta", pasta.caminho(), "--escuta", "127.0.0.1:0", "--confia-proxy",
                  "--auditoria", pasta.em("auditoria.log")});
  std::smatch m;
  const std::string primeira = servidor.proximaLinha(30);
  ASSERT_TRUE(std::regex_search(primeira, m, std::regex(R"(127\.0\.0\.1:(\d+)/)"))) << primeira;
  ASSERT_TRUE(servidor.linhaDeGeracao()) << servidor.saida();
  const auto porta = static_cast<std::uint16_t>(std::stoi(m[1]));
  const pid_t pid = servidor.processo().pid();
  const long rss_inicio = memoriaKb(pid, "VmRSS");

  std::vector<Cliente> clientes;
  for (int i = 0; i <= kDelegados; ++i)
    clientes.emplace_back(porta,
                          "10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1));
  const auto inicio = Relogio::now();
  const auto fim = inicio + kDuracao;
  std::vector<std::thread> fios;
  for (int i = 0; i < kDelegados; ++i)
    fios.emplace_back([&, i] { delegado(clientes[static_cast<std::size_t>(i)], i, fim); });
  std::set<std::string> aprovados;
  fios.emplace_back([&] { aprovados = administrador(clientes.back(), fim); });
  for (std::thread& f : fios) f.join();
  const double segundos = std::chrono::duration<double>(Relogio::now() - inicio).count();
  const long rss_fim = memoriaKb(pid, "VmRSS"), rss_pico = memoriaKb(pid, "VmHWM");

  std::map<std::string, std::vector<double>> por_tipo;
  std::vector<double> latencias;
  std::vector<std::string> falhas;
  for (Cliente& c : clientes) {
    for (const auto& [tipo, ms] : c.latencias) {
      por_tipo[tipo].insert(por_tipo[tipo].end(), ms.begin(), ms.end());
      latencias.insert(latencias.end(), ms.begin(), ms.end());
    }
    falhas.insert(falhas.end(), c.falhas.begin(), c.falhas.end());
  }
  const double p50 = percentil(latencias, 0.5), p99 = percentil(latencias, 0.99);
  std::printf(
      "%zu pedidos em %.1f s: %.0f por segundo; p50 %.1f ms, p99 %.1f ms; %zu aprovados; "
      "memoria %ld kB no inicio, %ld kB no fim, pico %ld kB\n",
      latencias.size(), segundos, static_cast<double>(latencias.size()) / segundos, p50, p99,
      aprovados.size(), rss_inicio, rss_fim, rss_pico);
  for (auto& [tipo, ms] : por_tipo)
    std::printf("  %s: %zu, p50 %.1f ms, p99 %.1f ms\n", tipo.c_str(), ms.size(),
                percentil(ms, 0.5), percentil(ms, 0.99));
  EXPECT_TRUE(falhas.empty()) << falhas.size() << " falhas, a primeira " << falhas.front();
  EXPECT_LT(p99, 10000.0);
  EXPECT_GT(aprovados.size(), 0u);
  EXPECT_LT(rss_pico, 256 * 1024L);
  EXPECT_TRUE(servidor.terminaBem().terminouBem());

  // Every approved result in the season once: those games, and only they,
  // have a result, of exactly the three sets sent.
  Campeonato campeonato;
  ASSERT_TRUE(leEpoca(pasta.caminho(), campeonato, erro)) << erro;
  std::size_t jogados = 0;
  for (const Jornada& jornada : campeonato.getJornadas())
    for (const Jogo& j : jornada.getJogos()) {
      if (j.getSetsCasa() == 0 && j.getSetsFora() == 0) continue;
      ++jogados;
      EXPECT_EQ(j.getSetsCasa(), 3);
      EXPECT_EQ(j.getSetsFora(), 0);
    }
  EXPECT_EQ(jogados, aprovados.size());
}

}  // namespace
