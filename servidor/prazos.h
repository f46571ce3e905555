// The time a request may take to arrive whole, which the HTTP library does
// not bound: its timeout counts inactivity, so a client sending a byte now
// and then would hold its connection for ever. Each connection of the
// library is known here from its opening to its closing (by the library's
// connection notices) with its socket; from its opening, and again from each
// answer's end, the next request must be whole within the limit. One that is
// not gets the answer 408 written on its socket (the library writes nothing
// while it is still reading a request) and the socket shut down, and the
// library then closes the connection as one its client left. While a request
// is being answered there is no limit (a slow reader of a large page is the
// inactivity timeout's). A thread of its own looks at the connections a few
// times a second. Thread-safe.
#ifndef VOLEI_SERVIDOR_PRAZOS_H_
#define VOLEI_SERVIDOR_PRAZOS_H_

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class PrazosPedidos {
 public:
  // resposta: the bytes of the 408 answer, whole (status line, headers, body).
  PrazosPedidos(std::chrono::milliseconds prazo, std::string resposta);
  ~PrazosPedidos();
  PrazosPedidos(const PrazosPedidos&) = delete;
  PrazosPedidos& operator=(const PrazosPedidos&) = delete;

  // Connection ligacao, on socket fd, opened: its first request's time starts.
  void abre(const void* ligacao, int fd);
  // Its request arrived whole: no limit while it is answered.
  void chegou(const void* ligacao);
  // Its answer ended: the next request's time starts.
  void respondida(const void* ligacao);
  // Closed (before the library closes its socket): forgotten.
  void fecha(const void* ligacao);

  // How many connections were cut for taking too long, so far.
  std::size_t cortadas() const;

 private:
  using Relogio = std::chrono::steady_clock;
  struct Estado {
    int fd = -1;
    Relogio::time_point desde;
    bool a_responder = false;
    bool cortada = false;
  };
  void vigia();

  const std::chrono::milliseconds prazo_;
  const std::string resposta_;
  mutable std::mutex mutex_;
  std::condition_variable acorda_;
  std::map<const void*, Estado> ligacoes_;
  std::size_t cortadas_ = 0;
  bool fim_ = false;
  std::thread fio_;
};

#endif  // VOLEI_SERVIDOR_PRAZOS_H_
