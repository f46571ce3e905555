/*
 * Sends raw request bytes over an IPv4 loopback socket, gathers the reply until the peer ends the
 * connection or the deadline passes, and parses what came. enviaHttp does the socket work, hands
 * the collected bytes to separa and then records how the reading ended. pedido builds a request
 * that asks for the connection to be closed, which lets the reading loop finish before its
 * deadline. The last two functions cut single values out of header and page text.
 */
#include "apoio/http_teste.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

// The match is exact and separa stores names in lower case, so asking for "Set-Cookie" finds
// nothing.
std::string RespostaTeste::cabecalho(const std::string& nome) const {
  for (const auto& [n, v] : cabecalhos)
    if (n == nome) return v;
  return "";
}

namespace {

using Relogio = std::chrono::steady_clock;

RespostaTeste separa(const std::string& bruto) {
  RespostaTeste r;
  // Without a blank line the position is npos: everything received is taken as headers and the
  // body stays empty.
  const std::size_t fim_cabecalhos = bruto.find("\r\n\r\n");
  const std::string cabeca = bruto.substr(0, fim_cabecalhos);
  if (fim_cabecalhos != std::string::npos) r.corpo = bruto.substr(fim_cabecalhos + 4);
  std::size_t inicio = 0;
  bool primeira = true;
  while (inicio < cabeca.size()) {
    std::size_t fim = cabeca.find("\r\n", inicio);
    if (fim == std::string::npos) fim = cabeca.size();
    const std::string linha = cabeca.substr(inicio, fim - inicio);
    inicio = fim + 2;
    if (primeira) {
      primeira = false;
      // In "HTTP/1.1 200 OK" the status digits are characters 9 to 11, hence the minimum length of
      // 12.
      if (linha.rfind("HTTP/1.", 0) == 0 && linha.size() >= 12)
        r.estado = std::stoi(linha.substr(9, 3));
      continue;
    }
    const std::size_t dois = linha.find(':');
    if (dois == std::string::npos) continue;
    std::string nome = linha.substr(0, dois);
    std::transform(nome.begin(), nome.end(), nome.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t v = dois + 1;
    while (v < linha.size() && linha[v] == ' ') ++v;
    r.cabecalhos.emplace_back(nome, linha.substr(v));
  }
  return r;
}

}  // namespace

RespostaTeste enviaHttp(std::uint16_t porta, const std::string& bruto,
                        std::chrono::milliseconds prazo) {
  const Relogio::time_point fim = Relogio::now() + prazo;
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(porta);
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  RespostaTeste vazia;
  if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
    if (fd >= 0) close(fd);
    return vazia;
  }
  std::size_t enviado = 0;
  while (enviado < bruto.size()) {
    // send may take only part of the bytes, so the loop resumes at enviado. MSG_NOSIGNAL turns a
    // closed peer into an error return; otherwise SIGPIPE could end the test process.
    const ssize_t n = send(fd, bruto.data() + enviado, bruto.size() - enviado, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server may answer and close before reading it all
    enviado += static_cast<std::size_t>(n);
  }
  std::string lido;
  bool fechada = false;
  for (;;) {
    // Recomputed each round from one fixed end time, so a reply that trickles in cannot stretch
    // the wait.
    const auto falta =
        std::chrono::duration_cast<std::chrono::milliseconds>(fim - Relogio::now()).count();
    if (falta <= 0) break;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(falta)) <= 0) break;
    char bloco[65536];
    const ssize_t n = recv(fd, bloco, sizeof bloco, 0);
    // Both an orderly close (0) and an error such as a reset (negative) count as closed; running
    // out of time does not.
    if (n <= 0) {
      fechada = true;
      break;
    }
    lido.append(bloco, static_cast<std::size_t>(n));
  }
  close(fd);
  RespostaTeste r = separa(lido);
  r.fechada = fechada;
  return r;
}

std::string pedido(const std::string& metodo, const std::string& caminho,
                   const std::vector<std::string>& cabecalhos, const std::string& corpo) {
  std::string texto =
      metodo + " " + caminho + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  for (const std::string& c : cabecalhos) texto += c + "\r\n";
  if (!corpo.empty() || metodo == "POST")
    texto += "Content-Length: " + std::to_string(corpo.size()) + "\r\n";
  return texto + "\r\n" + corpo;
}

std::string valorCookie(const std::string& set_cookie, const std::string& nome) {
  // Including "=" in the prefix keeps "sid" from matching "sid2=x".
  if (set_cookie.rfind(nome + "=", 0) != 0) return "";
  const std::string resto = set_cookie.substr(nome.size() + 1);
  // "sid=abc; Path=/" gives "abc"; with no semicolon, the whole rest is the value.
  return resto.substr(0, resto.find(';'));
}

std::string campoEscondido(const std::string& html, const std::string& nome) {
  const std::string marca = "name=\"" + nome + "\" value=\"";
  const std::size_t i = html.find(marca);
  if (i == std::string::npos) return "";
  const std::size_t inicio = i + marca.size();
  return html.substr(inicio, html.find('"', inicio) - inicio);
}
