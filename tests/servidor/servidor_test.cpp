// The server over loopback, in this process: the library's limits and this
// layer's, the site served without leaving its folder, and the sign-in's
// security table (sessions, CSRF, the attempts' limit, the same answer for an
// unknown name, markup in a name, the audit log).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apoio/http_teste.h"
#include "apoio/pasta_teste.h"
#include "apoio/programa_teste.h"
#include "model/senha.h"
#include "persistence/delegados.h"
#include "servidor/aplicacao.h"
#include "servidor/auditoria.h"
#include "servidor/http.h"

namespace {

using std::chrono::milliseconds;
using Relogio = std::chrono::steady_clock;

// The account's name holds markup, which every page must show escaped.
const std::string kConta = "<b>Secretaria</b>";
const std::string kSenha = "s3nha certa";
const std::string kDelegado = "Delegada <i>";
const std::string kSenhaDelegado = "do clube";

std::string codifica(const std::string& texto) {
  std::string feito;
  for (unsigned char c : texto) {
    if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.') {
      feito += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      feito += hex;
    }
  }
  return feito;
}

class ServidorTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    preparaEpocaPequena(liga_);
    escreveConta(liga_, kConta, kSenha);
    ASSERT_TRUE(gravaDelegados(liga_.caminho(),
                               {{kDelegado, hashPassword(kSenhaDelegado), equipasPequenas()[1]}}));
    ASSERT_EQ(mkdir(liga_.em("site").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(liga_.em("site/equipas").c_str(), 0755), 0);
    liga_.escreve("site/index.html", "<p>inicio</p>");
    liga_.escreve("site/estilo.css", "body{}");
    liga_.escreve("site/equipas/alfa.html", "<p>alfa</p>");
    liga_.escreve("site/.volei-saida", "marca");
    ASSERT_EQ(symlink("../users.txt", liga_.em("site/conta.html").c_str()), 0);
    ASSERT_EQ(symlink("index.html", liga_.em("site/ligacao.html").c_str()), 0);
    ASSERT_EQ(symlink("/etc", liga_.em("site/etc").c_str()), 0);
    ASSERT_EQ(mkfifo(liga_.em("site/fila.html").c_str(), 0644), 0);
    arranca(false);
  }

  void arranca(bool confia_proxy) {
    servidor_.reset();
    aplicacao_.reset();
    auditoria_ = std::make_unique<Auditoria>(registo_.em("auditoria.log"));
    OpcoesAplicacao opcoes;
    opcoes.pasta = liga_.caminho();
    opcoes.pasta_site = liga_.em("site");
    aplicacao_ = std::make_unique<Aplicacao>(opcoes, *auditoria_);
    LimitesHttp limites;
    limites.corpo = 1024;
    limites.cabecalhos = 20;
    limites.memoria = 8 * 1024;
    limites.prazo_segundos = 1;
    limites.pedido = milliseconds(1500);
    limites.fios = 2;
    servidor_ =
        std::make_unique<ServidorHttp>("127.0.0.1", 0, limites, confia_proxy,
                                       [this](const Pedido& p) { return aplicacao_->responde(p); });
    ASSERT_EQ(servidor_->erro(), "");
  }

  RespostaTeste envia(const std::string& bruto, milliseconds prazo = std::chrono::seconds(10)) {
    return enviaHttp(servidor_->porta(), bruto, prazo);
  }

  // A session's cookie and the token of its sign-in form.
  struct Formulario {
    std::string cookie;
    std::string csrf;
  };
  Formulario abreEntrada(const std::vector<std::string>& cabecalhos = {}) {
    const RespostaTeste r = envia(pedido("GET", "/entrar", cabecalhos));
    EXPECT_EQ(r.estado, 200);
    return {valorCookie(r.cabecalho("set-cookie"), kCookieSessao), campoEscondido(r.corpo, "csrf")};
  }
  RespostaTeste entra(const Formulario& f, const std::string& nome, const std::string& senha,
                      std::vector<std::string> cabecalhos = {}) {
    cabecalhos.push_back("Content-Type: application/x-www-form-urlencoded");
    if (!f.cookie.empty())
      cabecalhos.push_back(std::string("Cookie: ") + kCookieSessao + "=" + f.cookie);
    return envia(pedido(
        "POST", "/entrar", cabecalhos,
        "csrf=" + codifica(f.csrf) + "&nome=" + codifica(nome) + "&senha=" + codifica(senha)));
  }

  PastaTrabalho liga_;
  PastaTrabalho registo_;
  std::unique_ptr<Auditoria> auditoria_;
  std::unique_ptr<Aplicacao> aplicacao_;
  std::unique_ptr<ServidorHttp> servidor_;
};

TEST_F(ServidorTeste, SiteSemSairDaPastaNemListarPastas) {
  struct Caso {
    std::string caminho;
    int estado;
    std::string corpo;  // "" when not checked
  } casos[] = {
      {"/", 200, "<p>inicio</p>"},
      {"/index.html", 200, "<p>inicio</p>"},
      {"/index.html?x=1", 200, "<p>inicio</p>"},
      {"/equipas/alfa.html", 200, "<p>alfa</p>"},
      {"/equipas/%61lfa.html", 200, "<p>alfa</p>"},
      {"/equipas", 301, ""},
      {"/equipas/", 404, ""},  // no index: no listing either
      {"/nada.html", 404, ""},
      {"/../users.txt", 404, ""},
      {"/equipas/../../users.txt", 404, ""},
      {"/%2e%2e/users.txt", 404, ""},
      {"/equipas%2f..%2f..%2fusers.txt", 404, ""},
      {"/..%5cusers.txt", 404, ""},
      {"/conta.html", 404, ""},    // a link out of the folder
      {"/ligacao.html", 404, ""},  // a link, even inside
      {"/etc/passwd", 404, ""},    // a linked folder
      {"/fila.html", 404, ""},     // not a plain file (and never waited on)
      {"/.volei-saida", 404, ""},
      {"//etc/passwd", 404, ""},
      {"/index.html%00.css", 404, ""},
  };
  for (const Caso& c : casos) {
    const RespostaTeste r = envia(pedido("GET", c.caminho), std::chrono::seconds(5));
    EXPECT_EQ(r.estado, c.estado) << c.caminho;
    if (!c.corpo.empty()) {
      EXPECT_EQ(r.corpo, c.corpo) << c.caminho;
    }
    EXPECT_EQ(r.corpo.find("segredo"), std::string::npos) << c.caminho;
    EXPECT_EQ(r.corpo.find("$y$"), std::string::npos) << c.caminho;
    // Every answer carries the security headers.
    EXPECT_NE(r.cabecalho("content-security-policy").find("frame-ancestors 'none'"),
              std::string::npos)
        << c.caminho;
    EXPECT_EQ(r.cabecalho("content-security-policy").find("unsafe-inline"), std::string::npos);
    EXPECT_EQ(r.cabecalho("x-content-type-options"), "nosniff") << c.caminho;
    EXPECT_EQ(r.cabecalho("referrer-policy"), "same-origin") << c.caminho;
  }
  EXPECT_EQ(envia(pedido("GET", "/equipas")).cabecalho("location"), "/equipas/");
  EXPECT_EQ(envia(pedido("GET", "/estilo.css")).cabecalho("content-type"),
            "text/css; charset=utf-8");
  EXPECT_EQ(envia(pedido("DELETE", "/index.html")).estado, 405);
  EXPECT_EQ(envia(pedido("POST", "/index.html")).estado, 405);
}

TEST_F(ServidorTeste, LimitesDoPedido) {
  std::vector<std::string> muitos;
  for (int i = 0; i < 30; ++i) muitos.push_back("X-Cabecalho-" + std::to_string(i) + ": a");
  std::string em_pedacos =
      "POST /entrar HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (int i = 0; i < 4; ++i) em_pedacos += "200\r\n" + std::string(0x200, 'a') + "\r\n";
  em_pedacos += "0\r\n\r\n";
  struct Caso {
    const char* caso;
    std::string bruto;
    int estado;
  } casos[] = {
      {"corpo declarado grande", pedido("POST", "/entrar", {"Content-Length: 1000000"}), 413},
      {"corpo em pedacos grande", em_pedacos, 413},
      {"cabecalhos demais", pedido("GET", "/", muitos), 431},
      {"um cabecalho enorme", pedido("GET", "/", {"X-Grande: " + std::string(20000, 'a')}), 431},
      {"endereco enorme", pedido("GET", "/" + std::string(20000, 'a')), 414},
  };
  for (const Caso& c : casos) EXPECT_EQ(envia(c.bruto).estado, c.estado) << c.caso;
}

TEST_F(ServidorTeste, UmClienteLentoNaoPrendeOServidor) {
  // Connections that send half a request and then nothing, more than the
  // threads.
  std::vector<int> lentos;
  for (int i = 0; i < 8; ++i) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(servidor_->porta());
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
    const std::string metade = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Len";
    ASSERT_EQ(send(fd, metade.data(), metade.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(metade.size()));
    lentos.push_back(fd);
  }
  const Relogio::time_point inicio = Relogio::now();
  EXPECT_EQ(envia(pedido("GET", "/"), milliseconds(900)).estado, 200);
  EXPECT_LT(Relogio::now() - inicio, milliseconds(900));
  // Idle past the timeout (1 s here), each is closed by the server.
  for (int fd : lentos) {
    const RespostaTeste r = [&] {
      timeval espera{5, 0};
      setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
      char c;
      RespostaTeste lida;
      lida.fechada = recv(fd, &c, 1, 0) == 0;
      return lida;
    }();
    EXPECT_TRUE(r.fechada) << "a ligacao lenta continua aberta ao fim de 5 s";
    close(fd);
  }
}

// A client that sends its request a byte at a time, never idle for the
// inactivity timeout (1 s here), is answered 408 once the request's time
// (1.5 s) is over, and its connection closed.
TEST_F(ServidorTeste, UmPedidoAUmByteDeCadaVezRecebe408) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(servidor_->porta());
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
  timeval espera{0, 200 * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
  const std::string inicio = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Lento: ";
  ASSERT_EQ(send(fd, inicio.data(), inicio.size(), MSG_NOSIGNAL),
            static_cast<ssize_t>(inicio.size()));
  const Relogio::time_point comeco = Relogio::now();
  std::string lido;
  bool fechada = false;
  while (!fechada && Relogio::now() - comeco < std::chrono::seconds(6)) {
    send(fd, "a", 1, MSG_NOSIGNAL);  // fails once the server shut the connection
    char bloco[512];
    const ssize_t n = recv(fd, bloco, sizeof bloco, 0);
    if (n > 0) lido.append(bloco, static_cast<std::size_t>(n));
    fechada = n == 0;
  }
  const auto passado = Relogio::now() - comeco;
  close(fd);
  EXPECT_TRUE(fechada) << "a ligacao continua aberta ao fim de 6 s";
  EXPECT_EQ(lido.substr(0, 12), "HTTP/1.1 408") << lido;
  EXPECT_NE(lido.find("X-Content-Type-Options: nosniff"), std::string::npos) << lido;
  EXPECT_GE(passado, milliseconds(1400));
  // A request sent whole is still answered at once on a fresh connection.
  EXPECT_EQ(envia(pedido("GET", "/")).estado, 200);
}

TEST_F(ServidorTeste, TabelaDeAtaquesAEntrada) {
  const Formulario minha = abreEntrada();
  const Formulario outra = abreEntrada();
  ASSERT_EQ(minha.cookie.size(), 32u);
  ASSERT_EQ(minha.csrf.size(), 32u);
  struct Caso {
    const char* caso;
    Formulario formulario;
  } casos[] = {
      {"sem cookie", {"", minha.csrf}},
      {"sem token", {minha.cookie, ""}},
      {"o token de outra sessao", {minha.cookie, outra.csrf}},
      {"uma sessao inventada", {std::string(32, 'a'), minha.csrf}},
      {"o token como cookie", {minha.csrf, minha.csrf}},
  };
  // The right name and password, refused for want of the right token.
  for (const Caso& c : casos) {
    const RespostaTeste r = entra(c.formulario, kConta, kSenha);
    EXPECT_EQ(r.estado, 403) << c.caso;
    EXPECT_EQ(r.cabecalho("set-cookie"), "") << c.caso;
  }
  // A form that is not one.
  EXPECT_EQ(envia(pedido("POST", "/entrar",
                         {"Content-Type: text/plain",
                          std::string("Cookie: ") + kCookieSessao + "=" + minha.cookie},
                         "csrf=" + minha.csrf + "&nome=x&senha=y"))
                .estado,
            403);
}

TEST_F(ServidorTeste, EntradaRenovaASessaoESaidaTermina) {
  const Formulario f = abreEntrada();
  const RespostaTeste antes = envia(pedido("GET", "/admin/"));
  EXPECT_EQ(antes.estado, 303);
  EXPECT_EQ(antes.cabecalho("location"), "/entrar");

  const RespostaTeste entrada = entra(f, kConta, kSenha);
  ASSERT_EQ(entrada.estado, 303);
  EXPECT_EQ(entrada.cabecalho("location"), "/admin/");
  const std::string cookie = entrada.cabecalho("set-cookie");
  const std::string sessao = valorCookie(cookie, kCookieSessao);
  EXPECT_EQ(sessao.size(), 32u);
  EXPECT_NE(sessao, f.cookie);
  for (const char* atributo : {"; HttpOnly", "; SameSite=Strict", "; Path=/"})
    EXPECT_NE(cookie.find(atributo), std::string::npos) << atributo;
  EXPECT_EQ(cookie.find("Secure"), std::string::npos);  // plain http, no proxy

  const std::string com_sessao = std::string("Cookie: ") + kCookieSessao + "=" + sessao;
  const RespostaTeste admin = envia(pedido("GET", "/admin/", {com_sessao}));
  ASSERT_EQ(admin.estado, 200);
  EXPECT_NE(admin.corpo.find("&lt;b&gt;Secretaria&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(admin.corpo.find("<b>Secretaria"), std::string::npos);
  EXPECT_EQ(admin.cabecalho("cache-control"), "no-store");
  EXPECT_EQ(admin.corpo.find("<script"), std::string::npos);
  // The id from before the sign-in is no longer a session.
  const std::string velha = std::string("Cookie: ") + kCookieSessao + "=" + f.cookie;
  EXPECT_EQ(envia(pedido("GET", "/admin/", {velha})).estado, 303);

  const std::string csrf = campoEscondido(admin.corpo, "csrf");
  const std::string forma = "Content-Type: application/x-www-form-urlencoded";
  EXPECT_EQ(envia(pedido("POST", "/sair", {com_sessao, forma}, "csrf=" + f.csrf)).estado, 403);
  const RespostaTeste saida = envia(pedido("POST", "/sair", {com_sessao, forma}, "csrf=" + csrf));
  EXPECT_EQ(saida.estado, 303);
  EXPECT_NE(saida.cabecalho("set-cookie").find("Max-Age=0"), std::string::npos);
  EXPECT_EQ(envia(pedido("GET", "/admin/", {com_sessao})).estado, 303);

  // The audit log: each event with its address, never the password.
  auditoria_.reset();
  const std::string registo = registo_.le("auditoria.log");
  EXPECT_NE(registo.find("endereco=127.0.0.1 evento=entrada conta=\"<b>Secretaria</b>\""),
            std::string::npos)
      << registo;
  EXPECT_NE(registo.find("evento=saida-sem-csrf"), std::string::npos) << registo;
  EXPECT_NE(registo.find("evento=saida conta="), std::string::npos) << registo;
  EXPECT_EQ(registo.find(kSenha), std::string::npos);
  EXPECT_EQ(registo.find(codifica(kSenha)), std::string::npos);
}

TEST_F(ServidorTeste, DelegadoSoVeAsPaginasEOsJogosDoSeuClube) {
  const std::string equipa = equipasPequenas()[1];
  const RespostaTeste entrada = entra(abreEntrada(), kDelegado, kSenhaDelegado);
  ASSERT_EQ(entrada.estado, 303);
  EXPECT_EQ(entrada.cabecalho("location"), "/clube/");
  const std::string delegado = std::string("Cookie: ") + kCookieSessao + "=" +
                               valorCookie(entrada.cabecalho("set-cookie"), kCookieSessao);
  const RespostaTeste clube = envia(pedido("GET", "/clube/", {delegado}));
  ASSERT_EQ(clube.estado, 200);
  EXPECT_NE(clube.corpo.find("Delegada &lt;i&gt;, delegado de " + equipa), std::string::npos)
      << clube.corpo;
  // Every game of the table is the team's, and every one of the team's
  // games (none played yet) is there.
  const std::string tabela = clube.corpo.substr(clube.corpo.find("<tbody>"));
  int linhas = 0;
  for (std::size_t i = tabela.find("<tr>"); i != std::string::npos;
       i = tabela.find("<tr>", i + 1)) {
    ++linhas;
    const std::string linha = tabela.substr(i, tabela.find("</tr>", i) - i);
    EXPECT_NE(linha.find("<td>" + equipa + "</td>"), std::string::npos) << linha;
  }
  std::string jornadas = liga_.le("jornadas.txt");
  int esperadas = 0;
  for (std::size_t i = jornadas.find(equipa); i != std::string::npos;
       i = jornadas.find(equipa, i + 1))
    ++esperadas;
  EXPECT_EQ(linhas, esperadas);
  EXPECT_GT(linhas, 0);

  // Each kind of account only on its own pages.
  const RespostaTeste admin_entrada = entra(abreEntrada(), kConta, kSenha);
  const std::string administrador =
      std::string("Cookie: ") + kCookieSessao + "=" +
      valorCookie(admin_entrada.cabecalho("set-cookie"), kCookieSessao);
  EXPECT_EQ(envia(pedido("GET", "/admin/", {delegado})).estado, 403);
  EXPECT_EQ(envia(pedido("GET", "/clube/", {administrador})).estado, 403);
  EXPECT_EQ(envia(pedido("GET", "/clube/")).cabecalho("location"), "/entrar");
  EXPECT_EQ(envia(pedido("GET", "/clube")).cabecalho("location"), "/clube/");

  // A save with every game played: nothing left to show.
  liga_.escreve("jornadas.txt", ficheiroJornadasPequeno(true));
  EXPECT_NE(
      envia(pedido("GET", "/clube/", {delegado})).corpo.find("A equipa nao tem jogos por jogar."),
      std::string::npos);
  // Removed from delegados.txt, the delegate is signed out at its next page.
  ASSERT_TRUE(gravaDelegados(liga_.caminho(), {}));
  EXPECT_EQ(envia(pedido("GET", "/clube/", {delegado})).cabecalho("location"), "/entrar");
  EXPECT_EQ(envia(pedido("GET", "/admin/", {delegado})).cabecalho("location"), "/entrar");
  auditoria_.reset();
  const std::string registo = registo_.le("auditoria.log");
  EXPECT_NE(registo.find("evento=entrada-delegado conta=\"Delegada <i>\""), std::string::npos);
  EXPECT_NE(registo.find("evento=saida-delegado-removido"), std::string::npos);
}

TEST_F(ServidorTeste, CincoSenhasErradasAdiamAEntrada) {
  const Formulario f = abreEntrada();
  for (int i = 0; i < 5; ++i) {
    const RespostaTeste r = entra(f, kConta, "errada" + std::to_string(i));
    if (i < kTentativasLivres) {
      EXPECT_EQ(r.estado, 200) << i;
      EXPECT_NE(r.corpo.find(kEntradaErrada), std::string::npos) << i;
    } else {
      EXPECT_EQ(r.estado, 429) << i;
      EXPECT_EQ(r.cabecalho("retry-after"), "1") << i;
    }
  }
  // The right password too waits its turn.
  EXPECT_EQ(entra(f, kConta, kSenha).estado, 429);
  auditoria_.reset();
  const std::string registo = registo_.le("auditoria.log");
  EXPECT_NE(registo.find("evento=entrada-falhada conta=\"<b>Secretaria</b>\""), std::string::npos);
  EXPECT_NE(registo.find("evento=entrada-adiada"), std::string::npos);
  EXPECT_EQ(registo.find("errada"), std::string::npos);
}

TEST_F(ServidorTeste, NomeDesconhecidoESenhaErradaSaoIguais) {
  // Behind a proxy each attempt comes from its own address, so the attempts'
  // limit stays out of the measure.
  arranca(true);
  int endereco = 1;
  const auto tenta = [&](const std::string& nome) {
    const std::string de = "X-Forwarded-For: 10.0.0." + std::to_string(endereco++);
    const Formulario f = abreEntrada({de});
    const Relogio::time_point inicio = Relogio::now();
    RespostaTeste r = entra(f, nome, "errada", {de});
    const auto tempo = Relogio::now() - inicio;
    EXPECT_EQ(r.estado, 200) << nome;
    EXPECT_NE(r.corpo.find(kEntradaErrada), std::string::npos) << nome;
    // The page but for its token.
    const std::string token = campoEscondido(r.corpo, "csrf");
    r.corpo.replace(r.corpo.find(token), token.size(), "TOKEN");
    return std::make_pair(r.corpo, tempo);
  };
  // The administrator's name, a delegate's and unknown ones, each with a
  // wrong password. The hash's time dominates each; their fastest within a
  // factor of two. The machine is shared: the fastest is the least disturbed,
  // and a round that a burst of load upset is measured again (a new server,
  // so its attempts' limit starts afresh), four rounds at most.
  const auto proximos = [](double a, double b) { return a / b < 2.0 && b / a < 2.0; };
  double menor[3] = {1e9, 1e9, 1e9};
  for (int ronda = 0; ronda < 4; ++ronda) {
    if (ronda > 0) arranca(true);
    std::string paginas[3];
    for (int i = 0; i < kTentativasLivres; ++i) {
      const std::string nomes[3] = {kConta, kDelegado, "ninguem" + std::to_string(i)};
      for (int n = 0; n < 3; ++n) {
        auto [pagina, tempo] = tenta(nomes[n]);
        paginas[n] = pagina;
        menor[n] = std::min(menor[n], std::chrono::duration<double>(tempo).count());
      }
    }
    EXPECT_EQ(paginas[0], paginas[2]);
    EXPECT_EQ(paginas[1], paginas[2]);
    if (proximos(menor[0], menor[2]) && proximos(menor[1], menor[2])) break;
  }
  for (int n = 0; n < 2; ++n)
    EXPECT_TRUE(proximos(menor[n], menor[2])) << menor[n] << " s contra " << menor[2] << " s";
}

TEST_F(ServidorTeste, AtrasDeUmProxyHttps) {
  arranca(true);
  const std::vector<std::string> proxy = {"X-Forwarded-For: 1.2.3.4, 203.0.113.7",
                                          "X-Forwarded-Proto: https"};
  const RespostaTeste r = envia(pedido("GET", "/entrar", proxy));
  EXPECT_NE(r.cabecalho("set-cookie").find("; Secure"), std::string::npos);
  const Formulario f{valorCookie(r.cabecalho("set-cookie"), kCookieSessao),
                     campoEscondido(r.corpo, "csrf")};
  EXPECT_EQ(entra(f, "ninguem", "x", proxy).estado, 200);
  auditoria_.reset();
  // The address the proxy appended, not the one the client claimed.
  EXPECT_NE(registo_.le("auditoria.log").find("endereco=203.0.113.7 evento=entrada-falhada"),
            std::string::npos)
      << registo_.le("auditoria.log");
}

}  // namespace
