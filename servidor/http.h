// The server's HTTP side, on libmicrohttpd (docs/servidor.md says why): the
// library parses every request and keeps each connection within its limits
// (memory for the request line and headers, an inactivity timeout, the
// number of connections, in all and per address), with one event loop per
// thread of a small pool, so a slow client holds a connection, never a
// thread. This layer adds what the library leaves to its user: the limits on
// the body (413), on the number of headers (431) and on the time a request
// takes to arrive whole (408, servidor/prazos.h), the client's address and
// scheme (from a trusted reverse proxy's X-Forwarded-For and
// X-Forwarded-Proto when asked), the session cookie, and the security headers
// every answer carries. What a request means is the tratador's question.
#ifndef VOLEI_SERVIDOR_HTTP_H_
#define VOLEI_SERVIDOR_HTTP_H_

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "servidor/prazos.h"

inline constexpr const char* kCookieSessao = "volei_sessao";

struct Pedido {
  std::string metodo;         // "GET", "HEAD", "POST", ...
  std::string caminho;        // as sent: still %-encoded, without the query
  std::string endereco;       // the client's address
  bool https = false;         // the client came through https (a trusted proxy said so)
  std::string sessao;         // the session cookie's value; "" when none
  std::string tipo_conteudo;  // Content-Type
  std::string corpo;
};

struct Resposta {
  int estado = 200;
  std::string tipo = "text/html; charset=utf-8";
  std::string corpo;
  std::vector<std::pair<std::string, std::string>> cabecalhos;  // Set-Cookie, Location, ...
};

struct LimitesHttp {
  std::size_t corpo = 64 * 1024;    // bytes of a request's body (413 beyond)
  unsigned cabecalhos = 64;         // header lines (431 beyond)
  std::size_t memoria = 32 * 1024;  // request line and headers, per connection
  unsigned prazo_segundos = 10;     // a connection idle this long is closed
  // A request not whole this long after its connection opened or its
  // previous answer ended (a client sending a byte now and then) gets 408.
  std::chrono::milliseconds pedido{30000};
  unsigned ligacoes = 1024;             // open connections in all
  unsigned ligacoes_por_endereco = 64;  // from one address (0: no limit, behind a proxy)
  unsigned fios = 4;                    // threads, each with its event loop (at most)
};

class ServidorHttp {
 public:
  using Tratador = std::function<Resposta(const Pedido&)>;

  // Listens on endereco (an IPv4 or IPv6 address, without brackets) and porta
  // (0: any free one) and answers every request with tratador, from the
  // library's threads (tratador must be thread-safe). With confia_proxy,
  // the address and scheme are the ones a reverse proxy forwarded.
  ServidorHttp(const std::string& endereco, std::uint16_t porta, const LimitesHttp& limites,
               bool confia_proxy, Tratador tratador);
  // Stops: no new connection, the open ones closed.
  ~ServidorHttp();
  ServidorHttp(const ServidorHttp&) = delete;
  ServidorHttp& operator=(const ServidorHttp&) = delete;

  // Why it is not serving; "" while it is.
  const std::string& erro() const { return erro_; }
  // The port it listens on.
  std::uint16_t porta() const { return porta_; }

  // What Resposta becomes on the wire: the security headers added to its own.
  static std::vector<std::pair<std::string, std::string>> cabecalhosSeguranca();

 private:
  struct Ligacao;
  friend struct Ligacao;
  void* daemon_ = nullptr;  // MHD_Daemon
  int socket_ = -1;
  std::uint16_t porta_ = 0;
  std::string erro_;
  LimitesHttp limites_;
  bool confia_proxy_;
  Tratador tratador_;
  std::unique_ptr<PrazosPedidos> prazos_;  // outlives the library's daemon
};

#endif  // VOLEI_SERVIDOR_HTTP_H_
