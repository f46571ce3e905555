// A plain HTTP/1.1 client over loopback for the server's tests: the request's
// bytes sent as given (so a test can send what no browser would), the answer
// read until the server closes or the time is up, and split into status,
// headers and body.
#ifndef VOLEI_TESTS_APOIO_HTTP_TESTE_H_
#define VOLEI_TESTS_APOIO_HTTP_TESTE_H_

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct RespostaTeste {
  int estado = 0;                                               // 0 when no status line came
  std::vector<std::pair<std::string, std::string>> cabecalhos;  // names in lower case
  std::string corpo;
  bool fechada = false;  // the server closed the connection within the time
  // The first header of that (lower-case) name; "" when none.
  std::string cabecalho(const std::string& nome) const;
};

// Sends bruto to 127.0.0.1:porta and reads the answer for at most prazo.
// The request should say "Connection: close" (pedido() does).
RespostaTeste enviaHttp(std::uint16_t porta, const std::string& bruto,
                        std::chrono::milliseconds prazo = std::chrono::seconds(10));

// A request's bytes: method, path, extra header lines (each "Name: value"),
// and a body (with its Content-Length when not empty or for POST).
std::string pedido(const std::string& metodo, const std::string& caminho,
                   const std::vector<std::string>& cabecalhos = {}, const std::string& corpo = "");

// The value of cookie nome in a Set-Cookie header value ("" when another).
std::string valorCookie(const std::string& set_cookie, const std::string& nome);

// The value of the hidden input named nome in an HTML page; "" when none.
std::string campoEscondido(const std::string& html, const std::string& nome);

#endif  // VOLEI_TESTS_APOIO_HTTP_TESTE_H_
