#include "apoio/terminal_teste.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "apoio/parado_teste.h"

namespace {

using Relogio = std::chrono::steady_clock;

// The program's side of the terminal, opened as its controlling terminal.
[[noreturn]] void correFilho(const std::string& nome_escravo, const std::string& binario,
                             const std::string& pasta, const std::vector<std::string>& argumentos) {
  // A session leader without a controlling terminal acquires one by opening a terminal, so
  // setsid() has to come before an open() without O_NOCTTY.
  setsid();
  const int escravo = open(nome_escravo.c_str(), O_RDWR);
  if (escravo < 0) _exit(126);
  dup2(escravo, STDIN_FILENO);
  dup2(escravo, STDOUT_FILENO);
  dup2(escravo, STDERR_FILENO);
  if (escravo > STDERR_FILENO) close(escravo);
  // Ignored signals stay ignored across execv, so the defaults are restored in case the test
  // process ignores them.
  signal(SIGINT, SIG_DFL);
  signal(SIGPIPE, SIG_DFL);
  if (chdir(pasta.c_str()) != 0) _exit(126);
  std::vector<char*> argv = {const_cast<char*>(binario.c_str())};
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(binario.c_str(), argv.data());
  // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied from the
  // test process.
  _exit(127);
}

class Terminal {
 public:
  Terminal(int mestre, int escravo, pid_t pid, double segundos)
      : mestre_(mestre),
        escravo_(escravo),
        pid_(pid),
        limite_(Relogio::now() + std::chrono::milliseconds(static_cast<long>(segundos * 1000))) {}

  ~Terminal() {
    // Once the child has been reaped its pid may belong to another process, so it is killed only
    // while terminou_ is false.
    if (!terminou_) {
      kill(pid_, SIGKILL);
      espera(true);
    }
    close(mestre_);
    close(escravo_);
  }

  // Reads what the terminal shows until texto appears after desde (and, with
  // sem_eco, the echo is off); the position after it, or npos (the reason in
  // falha()) on timeout, exit, or the program waiting for other input.
  size_t esperaPor(const std::string& texto, size_t desde, bool sem_eco) {
    Paragem paragem(pid_);
    while (Relogio::now() < limite_) {
      const size_t pos = resultado_.ecra.find(texto, desde);
      if (pos != std::string::npos && (!sem_eco || !ecoLigado())) return pos + texto.size();
      if (terminou_) return falha(texto, "o programa terminou");
      if (paragem.parou(resultado_.ecra.size(), false))
        return falha(texto, "o programa parou a espera de outra entrada");
      le(20);
    }
    return falha(texto, "passou o limite de tempo");
  }

  void escreve(const std::string& texto) {
    size_t feito = 0;
    while (feito < texto.size()) {
      const ssize_t n = write(mestre_, texto.data() + feito, texto.size() - feito);
      // A write may take only part of the text, so the loop goes on from feito. An interrupted
      // write is repeated; another error drops the rest without a report.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      feito += static_cast<size_t>(n);
    }
  }

  // Waits for the program to end (not once a step has failed), then reads
  // what is left.
  ResultadoTerminal termina() {
    Paragem paragem(pid_);
    while (!terminou_ && resultado_.passos_cumpridos && Relogio::now() < limite_) {
      if (paragem.parou(resultado_.ecra.size(), false)) {
        falha("o fim do programa", "depois do ultimo passo parou a espera de entrada");
        break;
      }
      le(20);
    }
    if (!terminou_) {
      kill(pid_, SIGKILL);
      espera(true);
    }
    while (le(0)) {
    }
    resultado_.eco_no_fim = ecoLigado();
    return resultado_;
  }

  ResultadoTerminal& resultado() { return resultado_; }

 private:
  bool ecoLigado() const {
    termios modo;
    return tcgetattr(escravo_, &modo) == 0 && (modo.c_lflag & ECHO) != 0;
  }

  // One read of the terminal (waiting up to ms); false when nothing came.
  bool le(int ms) {
    pollfd p{mestre_, POLLIN, 0};
    bool leu = false;
    if (poll(&p, 1, ms) > 0 && (p.revents & POLLIN)) {
      char buf[4096];
      const ssize_t n = read(mestre_, buf, sizeof buf);
      if (n > 0) {
        resultado_.ecra.append(buf, static_cast<size_t>(n));
        leu = true;
      }
    }
    // The end is noticed here through waitpid and not through the terminal, since escravo_ is
    // still open on the test's side.
    if (!terminou_) espera(false);
    return leu;
  }

  // Records why the steps were not gone through (the first reason only).
  size_t falha(const std::string& esperado, const std::string& motivo) {
    if (resultado_.passos_cumpridos)
      resultado_.passos_cumpridos = falhaDeEspera(esperado, motivo, resultado_.ecra);
    return std::string::npos;
  }

  void espera(bool bloqueia) {
    int estado = 0;
    // With WNOHANG, waitpid returns 0 while the child runs, and nothing is recorded. Afterwards
    // either estado or sinal is set and the other keeps its default.
    if (waitpid(pid_, &estado, bloqueia ? 0 : WNOHANG) != pid_) return;
    terminou_ = true;
    if (WIFEXITED(estado)) resultado_.estado = WEXITSTATUS(estado);
    if (WIFSIGNALED(estado)) resultado_.sinal = WTERMSIG(estado);
  }

  int mestre_;
  int escravo_;  // kept open by the test so the terminal's mode can be read to the end
  pid_t pid_;
  Relogio::time_point limite_;
  bool terminou_ = false;
  ResultadoTerminal resultado_{};
};

}  // namespace

ResultadoTerminal correNoTerminal(const std::string& binario, const std::string& pasta,
                                  const std::vector<PassoTerminal>& passos, double segundos,
                                  const std::vector<std::string>& argumentos) {
  ResultadoTerminal falhou{};
  falhou.passos_cumpridos = testing::AssertionFailure() << "sem terminal para " << binario;
  const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
  if (mestre < 0 || grantpt(mestre) != 0 || unlockpt(mestre) != 0) return falhou;
  const std::string nome_escravo = ptsname(mestre);
  const int escravo = open(nome_escravo.c_str(), O_RDWR | O_NOCTTY);
  if (escravo < 0) {
    close(mestre);
    return falhou;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    close(mestre);
    close(escravo);
    return falhou;
  }
  if (pid == 0) {
    close(mestre);
    close(escravo);
    correFilho(nome_escravo, binario, pasta, argumentos);
  }
  Terminal terminal(mestre, escravo, pid, segundos);
  size_t desde = 0;
  for (const PassoTerminal& passo : passos) {
    desde = terminal.esperaPor(passo.espera, desde, passo.sem_eco);
    if (desde == std::string::npos) break;
    terminal.escreve(passo.escreve);
  }
  return terminal.termina();
}
