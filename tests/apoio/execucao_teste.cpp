#include "apoio/execucao_teste.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// Writing to a program that has already ended must fail with EPIPE rather
// than end the test process.
void ignoraSigpipe() {
  static std::once_flag feito;
  std::call_once(feito, [] { signal(SIGPIPE, SIG_IGN); });
}

std::string cauda(const std::string& texto, size_t n) {
  return texto.size() <= n ? texto : "..." + texto.substr(texto.size() - n);
}

// Runs in the child between fork and exec: only async-signal-safe calls. With
// como, the binary is run from binario_fd, opened before the change of user.
[[noreturn]] void executaFilho(const char* binario, char* const* argv, int binario_fd,
                               const char* pasta, int entrada, int saida, int erros,
                               long long limite, const std::optional<Identidade>& como) {
  dup2(entrada, 0);
  dup2(saida, 1);
  dup2(erros, 2);
  // The test process ignores SIGPIPE; the program starts with the defaults.
  signal(SIGPIPE, SIG_DFL);
  signal(SIGXFSZ, SIG_DFL);
  if (limite >= 0) {
    struct rlimit r;
    r.rlim_cur = r.rlim_max = static_cast<rlim_t>(limite);
    setrlimit(RLIMIT_FSIZE, &r);
  }
  if (chdir(pasta) != 0) _exit(126);
  if (como) {
    if (setgroups(0, nullptr) != 0 || setgid(como->gid) != 0 || setuid(como->uid) != 0) _exit(125);
    fexecve(binario_fd, argv, environ);
  } else {
    execv(binario, argv);
  }
  _exit(127);
}

}  // namespace

std::string ResultadoExecucao::resumo() const {
  std::ostringstream s;
  if (esgotou)
    s << "passou o limite de tempo (" << segundos << " s)";
  else if (sinal != 0)
    s << "terminado pelo sinal " << sinal << " (" << strsignal(sinal) << ")";
  else
    s << "saiu com o estado " << estado;
  s << "\n--- fim da saida ---\n"
    << cauda(saida, 1500) << "\n--- erros ---\n"
    << cauda(erros, 3000);
  return s.str();
}

Processo::Processo(const std::string& binario, const std::string& pasta,
                   const OpcoesExecucao& opcoes)
    : opcoes_(opcoes), inicio_(std::chrono::steady_clock::now()) {
  ignoraSigpipe();
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe2 falhou");
  const int binario_fd = opcoes.como ? open(binario.c_str(), O_RDONLY | O_CLOEXEC) : -1;
  if (opcoes.como && binario_fd < 0) throw std::runtime_error("nao abre " + binario);
  // argv is built before the fork: the child may only make async-signal-safe calls.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(binario.c_str()));
  for (const std::string& a : opcoes_.argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork falhou");
  if (pid_ == 0)
    executaFilho(binario.c_str(), argv.data(), binario_fd, pasta.c_str(), in[0], out[1], err[1],
                 opcoes.limite_ficheiro, opcoes.como);
  if (binario_fd >= 0) close(binario_fd);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  entrada_ = in[1];
  saida_ = out[0];
  erros_ = err[0];
  fcntl(entrada_, F_SETFL, O_NONBLOCK);
}

Processo::~Processo() {
  if (!recolhido_) {
    kill(pid_, SIGKILL);
    recolhe(true);
  }
  fecha(entrada_);
  fecha(saida_);
  fecha(erros_);
}

void Processo::fecha(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

void Processo::envia(const std::string& texto) {
  pendente_ += texto;
  bombeia(0);
}

void Processo::fechaEntrada() {
  fechar_entrada_ = true;
  bombeia(0);
}

void Processo::mata(int sinal) {
  if (!recolhido_) kill(pid_, sinal);
}

double Processo::segundosDesdeInicio() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
}

void Processo::recolhe(bool bloqueia) {
  if (recolhido_) return;
  int estado = 0;
  const pid_t r = waitpid(pid_, &estado, bloqueia ? 0 : WNOHANG);
  if (r != pid_) return;
  recolhido_ = true;
  if (WIFEXITED(estado)) resultado_.estado = WEXITSTATUS(estado);
  if (WIFSIGNALED(estado)) resultado_.sinal = WTERMSIG(estado);
}

bool Processo::bombeia(int espera_ms) {
  if (entrada_ >= 0 && pendente_.empty() && fechar_entrada_) fecha(entrada_);
  pollfd fds[3];
  int n = 0;
  if (saida_ >= 0) fds[n++] = {saida_, POLLIN, 0};
  if (erros_ >= 0) fds[n++] = {erros_, POLLIN, 0};
  if (entrada_ >= 0 && !pendente_.empty()) fds[n++] = {entrada_, POLLOUT, 0};
  if (saida_ < 0 && erros_ < 0) return false;
  if (poll(fds, static_cast<nfds_t>(n), espera_ms) < 0) return errno == EINTR;
  char bloco[65536];
  for (int i = 0; i < n; ++i) {
    if (fds[i].revents == 0) continue;
    if (fds[i].fd == entrada_) {
      const ssize_t w = write(entrada_, pendente_.data(), pendente_.size());
      if (w > 0)
        pendente_.erase(0, static_cast<size_t>(w));
      else if (w < 0 && errno != EAGAIN && errno != EINTR) {
        pendente_.clear();  // the program closed its input: it has ended
        fecha(entrada_);
      }
      continue;
    }
    const ssize_t r = read(fds[i].fd, bloco, sizeof bloco);
    if (r <= 0) {
      if (r < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (fds[i].fd == saida_)
        fecha(saida_);
      else
        fecha(erros_);
      continue;
    }
    std::string& destino = fds[i].fd == saida_ ? resultado_.saida : resultado_.erros;
    const size_t cabe =
        opcoes_.maximo_saida > destino.size() ? opcoes_.maximo_saida - destino.size() : 0;
    destino.append(bloco, std::min(cabe, static_cast<size_t>(r)));
  }
  if (entrada_ >= 0 && pendente_.empty() && fechar_entrada_) fecha(entrada_);
  return saida_ >= 0 || erros_ >= 0;
}

bool Processo::esperaPor(const std::string& marcador, double segundos, size_t desde) {
  const double fim = segundosDesdeInicio() + segundos;
  while (true) {
    if (resultado_.saida.size() >= desde &&
        resultado_.saida.find(marcador, desde) != std::string::npos)
      return true;
    if (segundosDesdeInicio() > fim) return false;
    if (!bombeia(5)) return resultado_.saida.find(marcador, desde) != std::string::npos;
  }
}

ResultadoExecucao Processo::termina() {
  fechar_entrada_ = true;
  bool esgotou = false;
  while (bombeia(10)) {
    if (segundosDesdeInicio() > opcoes_.limite_segundos) {
      esgotou = true;
      kill(pid_, SIGKILL);
      break;
    }
  }
  // Both outputs closed (or the time ran out): reap, bounded as well.
  while (!recolhido_) {
    recolhe(false);
    if (recolhido_) break;
    if (!esgotou && segundosDesdeInicio() > opcoes_.limite_segundos) {
      esgotou = true;
      kill(pid_, SIGKILL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  fecha(entrada_);
  fecha(saida_);
  fecha(erros_);
  resultado_.esgotou = esgotou;
  resultado_.segundos = segundosDesdeInicio();
  return resultado_;
}

ResultadoExecucao correPrograma(const std::string& binario, const std::string& pasta,
                                const std::string& entrada, const OpcoesExecucao& opcoes) {
  Processo p(binario, pasta, opcoes);
  p.envia(entrada);
  return p.termina();
}

std::optional<Identidade> utilizadorSemPrivilegios() {
  if (geteuid() != 0) return std::nullopt;
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) throw std::runtime_error("sem o utilizador nobody");
  return Identidade{nobody->pw_uid, nobody->pw_gid};
}
