/*
 * Runs a libmicrohttpd daemon on a socket bound here and turns each request into a Pedido for
 * tratador_, whose Resposta goes back with the security headers added. The library calls atende
 * first with the headers, then with the blocks of the body, then once more with none; a Ligacao
 * hung on estado carries the body between those calls until termina frees it. The callbacks also
 * report to prazos_, which they share across the library's threads, so it must exist before the
 * daemon starts and outlast it.
 */
#include "servidor/http.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

// The state of one request between the library's calls.
struct ServidorHttp::Ligacao {
  std::string corpo;
  std::size_t recebido = 0;  // bytes of the body, kept or not

  static MHD_Result atende(void* cls, MHD_Connection* c, const char* url, const char* metodo,
                           const char* versao, const char* dados, size_t* tamanho, void** estado);
  static void termina(void* cls, MHD_Connection* c, void** estado,
                      MHD_RequestTerminationCode razao);
  static void nota(void* cls, MHD_Connection* c, void** contexto,
                   MHD_ConnectionNotificationCode tipo);
};

namespace {

// An absent header or cookie reads as "", since callers build a std::string or string_view from
// the result and neither may be built from null.
const char* valor(MHD_Connection* c, MHD_ValueKind tipo, const char* nome) {
  const char* v = MHD_lookup_connection_value(c, tipo, nome);
  return v != nullptr ? v : "";
}

// The address of the client's end of the connection.
std::string enderecoDe(MHD_Connection* c) {
  const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
  if (info == nullptr || info->client_addr == nullptr) return "";
  char texto[INET6_ADDRSTRLEN] = "";
  const sockaddr* sa = info->client_addr;
  if (sa->sa_family == AF_INET)
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(sa)->sin_addr, texto, sizeof texto);
  else if (sa->sa_family == AF_INET6)
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(sa)->sin6_addr, texto, sizeof texto);
  return texto;
}

// The last address of X-Forwarded-For: the one the proxy itself appended
// (those before it are what the client claimed).
std::string ultimoEncaminhado(std::string_view lista) {
  // "a, b" gives " b", trimmed to "b"; without a comma the whole text is taken, and an empty list
  // gives "".
  const std::size_t virgula = lista.rfind(',');
  std::string_view ultimo = virgula == std::string_view::npos ? lista : lista.substr(virgula + 1);
  while (!ultimo.empty() && ultimo.front() == ' ') ultimo.remove_prefix(1);
  while (!ultimo.empty() && ultimo.back() == ' ') ultimo.remove_suffix(1);
  return std::string(ultimo);
}

MHD_Result envia(MHD_Connection* c, const Resposta& r) {
  // The library must copy the body: r is gone once the handler returns, while the sending may go
  // on after it.
  MHD_Response* resposta = MHD_create_response_from_buffer(
      r.corpo.size(), const_cast<char*>(r.corpo.data()), MHD_RESPMEM_MUST_COPY);
  if (resposta == nullptr) return MHD_NO;
  MHD_add_response_header(resposta, "Content-Type", r.tipo.c_str());
  for (const auto& [nome, v] : ServidorHttp::cabecalhosSeguranca())
    MHD_add_response_header(resposta, nome.c_str(), v.c_str());
  for (const auto& [nome, v] : r.cabecalhos)
    MHD_add_response_header(resposta, nome.c_str(), v.c_str());
  const MHD_Result feito = MHD_queue_response(c, static_cast<unsigned>(r.estado), resposta);
  // Drops only this function's reference; a queued response keeps its own until it is sent.
  MHD_destroy_response(resposta);
  return feito;
}

// Closes the connection after the answer, because a refusal made from the headers leaves a body
// that was not read.
Resposta recusa(int estado, const char* texto) {
  Resposta r;
  r.estado = estado;
  r.tipo = "text/plain; charset=utf-8";
  r.corpo = std::string(texto) + "\n";
  r.cabecalhos.emplace_back("Connection", "close");
  return r;
}

// The 408 answer, whole, as it goes on the wire (written past the library).
std::string respostaLenta() {
  // Content-Length is counted from this text, 24 bytes with its newline, so the text can change
  // without touching the header.
  const std::string corpo = "Pedido demasiado lento.\n";
  std::string texto =
      "HTTP/1.1 408 Request Timeout\r\nContent-Type: text/plain; charset=utf-8\r\n"
      "Content-Length: " +
      std::to_string(corpo.size()) + "\r\nConnection: close\r\n";
  for (const auto& [nome, v] : ServidorHttp::cabecalhosSeguranca())
    texto += nome + ": " + v + "\r\n";
  return texto + "\r\n" + corpo;
}

// How many times the body's limit a chunked body may run to before its
// connection is closed.
constexpr std::size_t kVezesDescartadas = 16;

// The library hands the path as sent: this layer decides how it is decoded.
size_t semDescodificar(void*, MHD_Connection*, char* texto) { return std::strlen(texto); }

}  // namespace

std::vector<std::pair<std::string, std::string>> ServidorHttp::cabecalhosSeguranca() {
  // With default-src 'none' a page can run no script, and styles load only from files of the same
  // origin: an inline style or an outside image will not show.
  return {{"Content-Security-Policy",
           "default-src 'none'; style-src 'self'; img-src 'self'; form-action 'self'; "
           "frame-ancestors 'none'; base-uri 'none'"},
          {"X-Content-Type-Options", "nosniff"},
          {"Referrer-Policy", "same-origin"},
          {"X-Frame-Options", "DENY"}};
}

MHD_Result ServidorHttp::Ligacao::atende(void* cls, MHD_Connection* c, const char* url,
                                         const char* metodo, const char*, const char* dados,
                                         size_t* tamanho, void** estado) {
  ServidorHttp& servidor = *static_cast<ServidorHttp*>(cls);
  const LimitesHttp& limites = servidor.limites_;
  // The request is whole once it is answered: its time no longer runs.
  const auto envia = [&](MHD_Connection* ligacao, const Resposta& r) {
    // Hides the free envia on purpose of this call: an answer sent from atende by another way
    // would leave its request's time running.
    servidor.prazos_->chegou(ligacao);
    return ::envia(ligacao, r);
  };
  if (*estado == nullptr) {
    // The headers are in: what can be refused from them is refused before the
    // body is read.
    const int n = MHD_get_connection_values(c, MHD_HEADER_KIND, nullptr, nullptr);
    // With the default limit, 64 header lines pass and 65 are refused.
    if (n < 0 || static_cast<unsigned>(n) > limites.cabecalhos)
      return envia(c, recusa(431, "Demasiados cabecalhos."));
    const std::string_view tamanho_texto = valor(c, MHD_HEADER_KIND, "Content-Length");
    if (!tamanho_texto.empty()) {
      unsigned long long declarado = 0;
      const auto [fim, erro] = std::from_chars(
          tamanho_texto.data(), tamanho_texto.data() + tamanho_texto.size(), declarado);
      // A number too large for the type is a conversion error, so it gets the 413 as well.
      if (erro != std::errc() || declarado > limites.corpo)
        return envia(c, recusa(413, "Pedido demasiado grande."));
    }
    *estado = new Ligacao;
    // Returning without an answer asks the library for the body; the next call finds estado set
    // and skips the header checks.
    return MHD_YES;
  }
  Ligacao& ligacao = *static_cast<Ligacao*>(*estado);
  if (*tamanho > 0) {
    // A body sent in chunks has no length to check beforehand, and the
    // library takes no answer before the body's end: past the limit the rest
    // is read and dropped, and past a few times the limit the connection is
    // closed without an answer.
    ligacao.recebido += *tamanho;
    // A block that would pass the limit is dropped whole, so corpo never holds more than
    // limites.corpo bytes.
    if (ligacao.recebido <= limites.corpo) ligacao.corpo.append(dados, *tamanho);
    *tamanho = 0;
    // With the default limit of 65536 bytes, up to 16 * 65536 = 1048576 are read, and one more
    // closes the connection.
    return ligacao.recebido <= kVezesDescartadas * limites.corpo ? MHD_YES : MHD_NO;
  }
  if (ligacao.recebido > limites.corpo) return envia(c, recusa(413, "Pedido demasiado grande."));
  Pedido pedido;
  pedido.metodo = metodo;
  pedido.caminho = url;
  pedido.endereco = enderecoDe(c);
  // Without a proxy in front, any client could write these headers itself, so they are ignored and
  // https stays false.
  if (servidor.confia_proxy_) {
    const std::string encaminhado = ultimoEncaminhado(valor(c, MHD_HEADER_KIND, "X-Forwarded-For"));
    if (!encaminhado.empty()) pedido.endereco = encaminhado;
    pedido.https = std::string_view(valor(c, MHD_HEADER_KIND, "X-Forwarded-Proto")) == "https";
  }
  pedido.sessao = valor(c, MHD_COOKIE_KIND, kCookieSessao);
  pedido.tipo_conteudo = valor(c, MHD_HEADER_KIND, "Content-Type");
  // The body can be moved out because this is the request's last call to atende: only termina
  // touches the Ligacao afterwards.
  pedido.corpo = std::move(ligacao.corpo);
  return envia(c, servidor.tratador_(pedido));
}

void ServidorHttp::Ligacao::termina(void* cls, MHD_Connection* c, void** estado,
                                    MHD_RequestTerminationCode) {
  // Runs for a request cut short as well as for an answered one. It is null when the headers were
  // refused, and deleting null does nothing.
  delete static_cast<Ligacao*>(*estado);
  *estado = nullptr;
  static_cast<ServidorHttp*>(cls)->prazos_->respondida(c);
}

void ServidorHttp::Ligacao::nota(void* cls, MHD_Connection* c, void**,
                                 MHD_ConnectionNotificationCode tipo) {
  PrazosPedidos& prazos = *static_cast<ServidorHttp*>(cls)->prazos_;
  if (tipo == MHD_CONNECTION_NOTIFY_CLOSED) {
    prazos.fecha(c);
    return;
  }
  // The start of a connection: prazos_ gets its socket under the same key c that later calls use.
  const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
  if (info != nullptr) prazos.abre(c, info->connect_fd);
}

ServidorHttp::ServidorHttp(const std::string& endereco, std::uint16_t porta,
                           const LimitesHttp& limites, bool confia_proxy, Tratador tratador)
    : limites_(limites), confia_proxy_(confia_proxy), tratador_(std::move(tratador)) {
  sockaddr_storage sa{};
  socklen_t tamanho = 0;
  // Both pointers view the one zeroed sa, which is large enough for either family; its ss_family
  // tells later which view holds.
  auto* v4 = reinterpret_cast<sockaddr_in*>(&sa);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&sa);
  if (inet_pton(AF_INET, endereco.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(porta);
    tamanho = sizeof *v4;
  } else if (inet_pton(AF_INET6, endereco.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(porta);
    tamanho = sizeof *v6;
  } else {
    erro_ = "endereco invalido: " + endereco;
    return;
  }
  socket_ = socket(sa.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  const int sim = 1;
  // The chain stops at the first call that fails, so errno below is that call's. SO_REUSEADDR has
  // to come before bind to let a restart take a port whose old connections still linger.
  if (socket_ < 0 || setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim) != 0 ||
      bind(socket_, reinterpret_cast<sockaddr*>(&sa), tamanho) != 0 || listen(socket_, 128) != 0 ||
      getsockname(socket_, reinterpret_cast<sockaddr*>(&sa), &tamanho) != 0) {
    erro_ = std::string(std::strerror(errno));
    return;
  }
  // Read back from getsockname, so a requested port 0 becomes the one the system chose.
  porta_ = ntohs(sa.ss_family == AF_INET ? v4->sin_port : v6->sin6_port);
  prazos_ = std::make_unique<PrazosPedidos>(limites.pedido, respostaLenta());
  // The options are variadic and their types go unchecked: each value must have the type the
  // library reads, such as size_t for the memory limit and unsigned int for the timeout. The
  // callbacks keep this, so the object must stay where it is.
  daemon_ = MHD_start_daemon(
      MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL, 0, nullptr, nullptr, &Ligacao::atende, this,
      MHD_OPTION_LISTEN_SOCKET, socket_, MHD_OPTION_NOTIFY_COMPLETED, &Ligacao::termina, this,
      MHD_OPTION_NOTIFY_CONNECTION, &Ligacao::nota, this, MHD_OPTION_UNESCAPE_CALLBACK,
      &semDescodificar, nullptr, MHD_OPTION_CONNECTION_MEMORY_LIMIT, limites.memoria,
      MHD_OPTION_CONNECTION_TIMEOUT, limites.prazo_segundos, MHD_OPTION_CONNECTION_LIMIT,
      limites.ligacoes, MHD_OPTION_PER_IP_CONNECTION_LIMIT, limites.ligacoes_por_endereco,
      MHD_OPTION_THREAD_POOL_SIZE, limites.fios, MHD_OPTION_END);
  if (daemon_ == nullptr) erro_ = "a biblioteca de HTTP nao arrancou";
}

ServidorHttp::~ServidorHttp() {
  // Has to come first: it waits for the library's threads, whose callbacks use prazos_ and
  // tratador_ until they end.
  if (daemon_ != nullptr) MHD_stop_daemon(static_cast<MHD_Daemon*>(daemon_));
  if (socket_ >= 0) close(socket_);
}
