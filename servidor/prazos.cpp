#include "servidor/prazos.h"

#include <sys/socket.h>

#include <algorithm>
#include <utility>

PrazosPedidos::PrazosPedidos(std::chrono::milliseconds prazo, std::string resposta)
    : prazo_(prazo), resposta_(std::move(resposta)), fio_([this] { vigia(); }) {}

PrazosPedidos::~PrazosPedidos() {
  {
    const std::lock_guard<std::mutex> vez(mutex_);
    fim_ = true;
  }
  acorda_.notify_all();
  fio_.join();
}

void PrazosPedidos::abre(const void* ligacao, int fd) {
  const std::lock_guard<std::mutex> vez(mutex_);
  ligacoes_[ligacao] = Estado{fd, Relogio::now(), false, false};
}

void PrazosPedidos::chegou(const void* ligacao) {
  const std::lock_guard<std::mutex> vez(mutex_);
  const auto l = ligacoes_.find(ligacao);
  if (l != ligacoes_.end()) l->second.a_responder = true;
}

void PrazosPedidos::respondida(const void* ligacao) {
  const std::lock_guard<std::mutex> vez(mutex_);
  const auto l = ligacoes_.find(ligacao);
  if (l == ligacoes_.end()) return;
  l->second.a_responder = false;
  l->second.desde = Relogio::now();
}

void PrazosPedidos::fecha(const void* ligacao) {
  const std::lock_guard<std::mutex> vez(mutex_);
  ligacoes_.erase(ligacao);
}

std::size_t PrazosPedidos::cortadas() const {
  const std::lock_guard<std::mutex> vez(mutex_);
  return cortadas_;
}

void PrazosPedidos::vigia() {
  // A tenth of the limit between looks (at most a quarter of a second): a
  // connection is cut at most that much past its time.
  const auto passo =
      std::clamp(prazo_ / 10, std::chrono::milliseconds(10), std::chrono::milliseconds(250));
  std::unique_lock<std::mutex> vez(mutex_);
  while (!fim_) {
    acorda_.wait_for(vez, passo);
    const Relogio::time_point agora = Relogio::now();
    for (auto& [ligacao, e] : ligacoes_) {
      if (e.a_responder || e.cortada || agora - e.desde < prazo_) continue;
      // The socket stays open while it is listed: the library closes it only
      // after fecha, which waits for this lock.
      send(e.fd, resposta_.data(), resposta_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      shutdown(e.fd, SHUT_RDWR);
      e.cortada = true;
      ++cortadas_;
    }
  }
}
