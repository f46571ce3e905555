#include "publica/vigia.h"

#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

#include "publica/saida.h"
#include "publica/vigia_pasta.h"

namespace {

using Relogio = std::chrono::steady_clock;

// The signals that end the watch, blocked and read from a descriptor, so that
// they arrive only where the loop waits. They stay blocked until the process
// ends: a second one, sent while the first is handled, then changes nothing.
class SinaisDeFim {
 public:
  SinaisDeFim() {
    sigset_t sinais;
    sigemptyset(&sinais);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&sinais, s);
    sigprocmask(SIG_BLOCK, &sinais, nullptr);
    fd_ = signalfd(-1, &sinais, SFD_CLOEXEC);
  }
  ~SinaisDeFim() {
    if (fd_ >= 0) close(fd_);
  }
  SinaisDeFim(const SinaisDeFim&) = delete;
  SinaisDeFim& operator=(const SinaisDeFim&) = delete;
  int descritor() const { return fd_; }

 private:
  int fd_ = -1;
};

// The local time, for the lines of each rebuild.
std::string horaLocal() {
  const std::time_t agora = std::time(nullptr);
  std::tm partes{};
  localtime_r(&agora, &partes);
  char texto[32];
  std::strftime(texto, sizeof texto, "%Y-%m-%d %H:%M:%S", &partes);
  return texto;
}

// A stream's output sent into a string for the object's lifetime.
class Desvio {
 public:
  Desvio(std::ostream& fluxo, std::ostringstream& destino)
      : fluxo_(fluxo), anterior_(fluxo.rdbuf(destino.rdbuf())) {}
  ~Desvio() { fluxo_.rdbuf(anterior_); }
  Desvio(const Desvio&) = delete;
  Desvio& operator=(const Desvio&) = delete;

 private:
  std::ostream& fluxo_;
  std::streambuf* anterior_;
};

// Prints each line of texto on standard error after the time.
void comHora(const std::string& hora, const std::string& texto) {
  std::istringstream linhas(texto);
  for (std::string linha; std::getline(linhas, linha);) std::cerr << hora << " " << linha << "\n";
  std::cerr << std::flush;
}

// The lines of texto as one, joined by "; ".
std::string numaLinha(const std::string& texto) {
  std::istringstream linhas(texto);
  std::string junta;
  for (std::string linha; std::getline(linhas, linha);)
    junta += (junta.empty() ? "" : "; ") + linha;
  return junta;
}

// One run of the subcommand, what it printed taken into the rebuild's lines.
int constroi(const Subcomando& subcomando, const OpcoesComando& opcoes) {
  const Relogio::time_point inicio = Relogio::now();
  std::ostringstream saida, erros;
  int estado = kFalha;
  {
    const Desvio desvio_saida(std::cout, saida);
    const Desvio desvio_erros(std::cerr, erros);
    estado = subcomando.executa(opcoes);
  }
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(Relogio::now() - inicio).count();
  const std::string hora = horaLocal();
  comHora(hora, erros.str());
  if (estado == kSucesso)
    std::cout << hora << " " << numaLinha(saida.str()) << " em " << ms << " ms" << std::endl;
  else
    std::cout << hora << " Falhou em " << ms << " ms; a saida anterior fica como estava"
              << std::endl;
  // The rendered output is gone: its memory goes back to the system, so a
  // watch of months stays at one build's size.
  malloc_trim(0);
  return estado;
}

}  // namespace

void registaVigia(CLI::App& comando, OpcoesComando& opcoes) {
  comando.add_flag("--vigia", opcoes.vigia,
                   "Depois de gerar, fica a vigiar a pasta da epoca e gera de novo apos cada "
                   "gravacao (termina com Ctrl+C ou SIGTERM)");
}

int executaVigiando(const Subcomando& subcomando, const OpcoesComando& opcoes) {
  const std::string destino = destinoSaida(opcoes, subcomando.saida_por_omissao);
  if (destino == kSaidaPadrao) {
    mensagemErro("--vigia escreve num ficheiro: indique-o com --saida em vez de -");
    return kUsoErrado;
  }
  const SinaisDeFim sinais;
  VigiaPasta pasta(opcoes.pasta, destino);
  if (!pasta.erro().empty()) {
    mensagemErro(pasta.erro());
    return kFalha;
  }
  if (constroi(subcomando, opcoes) == kUsoErrado) return kUsoErrado;
  bool pendente = false;
  Relogio::time_point primeira, ultima;  // of the pending changes
  // While a save's record is there its renames are under way: the rebuild
  // waits for its end (the record's removal), unless it was killed.
  const auto prazo = [&] {
    const Relogio::time_point limite = primeira + kEsperaMaxima;
    return pasta.gravacaoEmCurso() ? limite : std::min(ultima + kSossego, limite);
  };
  for (;;) {
    int espera = -1;
    if (pendente) {
      const auto falta = std::chrono::ceil<std::chrono::milliseconds>(prazo() - Relogio::now());
      espera = static_cast<int>(std::max<long long>(0, falta.count()));
    }
    pollfd fds[] = {{sinais.descritor(), POLLIN, 0}, {pasta.descritor(), POLLIN, 0}};
    if (poll(fds, 2, espera) < 0 && errno != EINTR) {
      mensagemErro(std::string("erro a esperar por alteracoes: ") + std::strerror(errno));
      return kFalha;
    }
    if (fds[0].revents & POLLIN) return kSucesso;
    const Relogio::time_point agora = Relogio::now();
    if (fds[1].revents & POLLIN) {
      const VigiaPasta::Eventos eventos = pasta.leEventos();
      if (eventos.mudou && !pendente) primeira = agora;
      pendente = pendente || eventos.mudou;
      // A save still writing its temporaries delays a pending rebuild too.
      if (eventos.mudou || eventos.escrita) ultima = agora;
    }
    if (!pasta.erro().empty()) {
      comHora(horaLocal(), programaDasMensagens() + ": " + pasta.erro());
      return kFalha;
    }
    if (pendente && agora >= prazo()) {
      pendente = false;
      constroi(subcomando, opcoes);
    }
  }
}
