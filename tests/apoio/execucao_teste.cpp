/*
 * Runs a program as a child process with its three streams on pipes, and separately runs one under
 * ptrace to kill it at a chosen system call. A Processo forks in its constructor; from then on all
 * traffic goes through bombeia, which writes queued input and collects output, and which envia,
 * fechaEntrada, esperaPor and termina call in turn. Nothing moves between those calls, as there is
 * no background thread. recolhe reaps the child once and records its status, and termina closes
 * the pipes and hands over the accumulated result. correPrograma is the whole sequence for input
 * known in advance.
 */
#include "apoio/execucao_teste.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "apoio/parado_teste.h"

namespace {

// Whether a system call changes a folder's entries: a rename, a removal, a
// new folder.
bool mudaEntradas(long long nr) {
  // Newer Linux architectures such as arm64 lack the older calls without "at", hence the guards.
  // Creating a file through open is not counted, so a step is a rename, a removal or a new folder.
  switch (nr) {
#ifdef SYS_rename
    case SYS_rename:
#endif
#ifdef SYS_unlink
    case SYS_unlink:
#endif
#ifdef SYS_mkdir
    case SYS_mkdir:
#endif
#ifdef SYS_rmdir
    case SYS_rmdir:
#endif
    case SYS_renameat:
    case SYS_renameat2:
    case SYS_unlinkat:
    case SYS_mkdirat:
      return true;
    default:
      return false;
  }
}

// Writing to a program that has already ended must fail with EPIPE rather
// than end the test process.
void ignoraSigpipe() {
  static std::once_flag feito;
  std::call_once(feito, [] { signal(SIGPIPE, SIG_IGN); });
}

// With n = 1500, a text of 2000 bytes gives "..." and its last 1500 bytes; one of 1500 or fewer
// comes back whole.
std::string cauda(const std::string& texto, size_t n) {
  return texto.size() <= n ? texto : "..." + texto.substr(texto.size() - n);
}

// Runs in the child between fork and exec: only async-signal-safe calls. With
// como, the binary is run from binario_fd, opened before the change of user.
[[noreturn]] void executaFilho(const char* binario, char* const* argv, int binario_fd,
                               const char* pasta, int entrada, int saida, int erros,
                               long long limite, const std::optional<Identidade>& como) {
  // The copies on 0, 1 and 2 stay open across exec, while the pipes' own descriptors are
  // close-on-exec. Otherwise the program would hold the writing end of its own input and never see
  // it end.
  dup2(entrada, 0);
  dup2(saida, 1);
  dup2(erros, 2);
  // The test process ignores SIGPIPE; the program starts with the defaults.
  signal(SIGPIPE, SIG_DFL);
  signal(SIGXFSZ, SIG_DFL);
  if (limite >= 0) {
    struct rlimit r;
    // Lowering the hard limit as well keeps an unprivileged program from raising it again.
    r.rlim_cur = r.rlim_max = static_cast<rlim_t>(limite);
    setrlimit(RLIMIT_FSIZE, &r);
  }
  if (chdir(pasta) != 0) _exit(126);
  if (como) {
    // The groups go first: once setuid has given up root, the process may no longer change them.
    // The exit states tell the failures apart: 125 for the change of user, 126 for the folder, 127
    // for the exec.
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
  // The time limit is tested first because a run that passed it was ended with SIGKILL and so
  // usually has a signal recorded too.
  if (esgotou)
    s << "passou o limite de tempo (" << segundos << " s)";
  else if (sinal != 0)
    s << "terminado pelo sinal " << sinal << " (" << strsignal(sinal) << ")";
  else
    s << "saiu com o estado " << estado;
  s << "; a ultima linha: " << ultimaLinha(saida) << "\n--- fim da saida ---\n"
    << cauda(saida, 1500) << "\n--- erros ---\n"
    << cauda(erros, 3000);
  return s.str();
}

Processo::Processo(const std::string& binario, const std::string& pasta,
                   const OpcoesExecucao& opcoes)
    : opcoes_(opcoes), inicio_(std::chrono::steady_clock::now()) {
  ignoraSigpipe();
  // A tool the tests run that is not installed fails here, by its name,
  // rather than as an empty output with status 127.
  if (access(binario.c_str(), opcoes.como ? R_OK : X_OK) != 0)
    throw std::runtime_error("falta " + binario + " (" + std::strerror(errno) +
                             "); scripts/testa.sh instala o que os testes usam");
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe2 falhou");
  const int binario_fd = opcoes.como ? open(binario.c_str(), O_RDONLY | O_CLOEXEC) : -1;
  if (opcoes.como && binario_fd < 0) throw std::runtime_error("nao abre " + binario);
  // argv is built before the fork: the child may only make async-signal-safe calls.
  std::vector<char*> argv;
  // exec wants non-const pointers but does not write through them. They point into binario and
  // opcoes_, which both outlive the fork.
  argv.push_back(const_cast<char*>(binario.c_str()));
  for (const std::string& a : opcoes_.argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork falhou");
  if (pid_ == 0)
    executaFilho(binario.c_str(), argv.data(), binario_fd, pasta.c_str(), in[0], out[1], err[1],
                 opcoes.limite_ficheiro, opcoes.como);
  if (binario_fd >= 0) close(binario_fd);
  // The parent must drop the child's ends: while it held a writing end of the outputs itself,
  // reading them would never report the end.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  entrada_ = in[1];
  saida_ = out[0];
  erros_ = err[0];
  // A blocking write could deadlock: the test stuck on a full input pipe while the program is
  // stuck on a full output pipe that nobody reads.
  fcntl(entrada_, F_SETFL, O_NONBLOCK);
}

// A child not yet reaped is killed and waited for, so a test that leaves early leaves no process
// or zombie behind. SIGKILL cannot be ignored, so the blocking wait ends.
Processo::~Processo() {
  if (!recolhido_) {
    kill(pid_, SIGKILL);
    recolhe(true);
  }
  fecha(entrada_);
  fecha(saida_);
  fecha(erros_);
}

// The -1 makes a second call harmless and tells bombeia to leave that stream out.
void Processo::fecha(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Only what the pipe takes at once is written here; the rest stays in pendente_ for later calls of
// bombeia.
void Processo::envia(const std::string& texto) {
  pendente_ += texto;
  bombeia(0);
}

// The input is closed only when pendente_ is empty, so text already queued still reaches the
// program.
void Processo::fechaEntrada() {
  fechar_entrada_ = true;
  bombeia(0);
}

// After the reaping the system may give the same pid to another process, so no signal is sent
// then.
void Processo::mata(int sinal) {
  if (!recolhido_) kill(pid_, sinal);
}

double Processo::segundosDesdeInicio() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio_).count();
}

void Processo::recolhe(bool bloqueia) {
  if (recolhido_) return;
  int estado = 0;
  rusage uso{};
  // wait4 gives the resource use of this child alone, with ru_maxrss in kilobytes on Linux.
  // Without bloqueia it returns 0 while the child runs, and nothing is recorded.
  const pid_t r = wait4(pid_, &estado, bloqueia ? 0 : WNOHANG, &uso);
  if (r != pid_) return;
  recolhido_ = true;
  resultado_.memoria_kb = uso.ru_maxrss;
  if (WIFEXITED(estado)) resultado_.estado = WEXITSTATUS(estado);
  if (WIFSIGNALED(estado)) resultado_.sinal = WTERMSIG(estado);
}

// Does one round of poll, waiting at most espera_ms, and returns whether an output is still open.
// Callers loop on it and check their own time limits between rounds.
bool Processo::bombeia(int espera_ms) {
  if (entrada_ >= 0 && pendente_.empty() && fechar_entrada_) fecha(entrada_);
  pollfd fds[3];
  int n = 0;
  if (saida_ >= 0) fds[n++] = {saida_, POLLIN, 0};
  if (erros_ >= 0) fds[n++] = {erros_, POLLIN, 0};
  // The input is polled only with text to send: an empty pipe is always writable, and poll would
  // return at once and make the callers spin.
  if (entrada_ >= 0 && !pendente_.empty()) fds[n++] = {entrada_, POLLOUT, 0};
  if (saida_ < 0 && erros_ < 0) return false;
  if (poll(fds, static_cast<nfds_t>(n), espera_ms) < 0) return errno == EINTR;
  char bloco[65536];
  for (int i = 0; i < n; ++i) {
    // Any event counts, not just POLLIN: a closed pipe may report only POLLHUP, and the read that
    // follows returns 0 and closes our end.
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
    // What exceeds maximo_saida is read and dropped, so the program never blocks on a full pipe.
    // With a maximum of 100 and 90 bytes held, a read of 30 appends 10.
    const size_t cabe =
        opcoes_.maximo_saida > destino.size() ? opcoes_.maximo_saida - destino.size() : 0;
    destino.append(bloco, std::min(cabe, static_cast<size_t>(r)));
  }
  if (entrada_ >= 0 && pendente_.empty() && fechar_entrada_) fecha(entrada_);
  return saida_ >= 0 || erros_ >= 0;
}

// Searches the output from offset desde, so a caller can skip a marker already seen. It fails on
// the first of three events: the time is up, both outputs are closed, or paragem finds the program
// stopped waiting for input.
testing::AssertionResult Processo::esperaPor(const std::string& marcador, double segundos,
                                             size_t desde) {
  const double fim = segundosDesdeInicio() + segundos;
  Paragem paragem(pid_);
  const auto encontrou = [&] {
    return resultado_.saida.size() >= desde &&
           resultado_.saida.find(marcador, desde) != std::string::npos;
  };
  while (true) {
    if (encontrou()) return testing::AssertionSuccess();
    if (segundosDesdeInicio() > fim)
      return falhaDeEspera(marcador, "passaram " + ::segundos(segundos), saida());
    if (!bombeia(5)) {
      if (encontrou()) return testing::AssertionSuccess();
      return falhaDeEspera(marcador, "o programa fechou a saida", saida());
    }
    if (paragem.parou(resultado_.saida.size() + resultado_.erros.size(), !pendente_.empty()))
      return falhaDeEspera(marcador,
                           "o programa parou a espera de entrada que o guiao ja nao tem (ha " +
                               ::segundos(paragem.segundosParado()) + ")",
                           saida());
  }
}

ResultadoExecucao Processo::termina() {
  fechar_entrada_ = true;
  bool esgotou = false;
  while (bombeia(10)) {
    if (segundosDesdeInicio() > opcoes_.limite_segundos) {
      esgotou = true;
      // Leaving the loop here matters: a process started by the program may still hold the outputs
      // open after the kill.
      kill(pid_, SIGKILL);
      break;
    }
  }
  // Both outputs closed (or the time ran out): reap, bounded as well.
  while (!recolhido_) {
    // A program may close its outputs and keep running, so the reaping polls under the same limit
    // instead of blocking.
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

testing::AssertionResult instalado(const std::string& caminho, const std::string& pacote) {
  if (access(caminho.c_str(), R_OK) == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "falta " << caminho << " (do pacote Debian " << pacote
                                     << ", que scripts/testa.sh instala)";
}

std::optional<Identidade> utilizadorSemPrivilegios() {
  // Without root there is no user to change to, and the tests already run unprivileged.
  if (geteuid() != 0) return std::nullopt;
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) throw std::runtime_error("sem o utilizador nobody");
  return Identidade{nobody->pw_uid, nobody->pw_gid};
}

// Returns how many entry-changing calls were seen, or -1 when the program could not be started.
// With passo 3, two such calls take effect and the third does not; a result below passo means the
// program ended by itself first.
int correAtePasso(const std::string& binario, const PastaTrabalho& pasta,
                  const std::string& entrada, int passo) {
  const std::string ficheiro_entrada = pasta.em(".entrada-do-teste");
  pasta.escreve(".entrada-do-teste", entrada);
  const pid_t filho = fork();
  if (filho < 0) return -1;
  if (filho == 0) {
    const int in = open(ficheiro_entrada.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    // The input file is unlinked once open, before tracing starts: the program still reads it, its
    // folder does not show it, and the removal is not counted as a step.
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0 ||
        chdir(pasta.caminho().c_str()) != 0 || unlink(ficheiro_entrada.c_str()) != 0)
      _exit(126);
    // The leak checker cannot run under a tracer.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    execl(binario.c_str(), binario.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int estado = 0;
  // A traced child stops with SIGTRAP on a successful exec; if it exited instead, its setup or the
  // exec failed.
  if (waitpid(filho, &estado, 0) != filho || !WIFSTOPPED(estado)) return -1;
  // TRACESYSGOOD sets bit 0x80 in the signal of system call stops, telling them from a real
  // SIGTRAP. EXITKILL ends the program if the test process dies.
  ptrace(PTRACE_SETOPTIONS, filho, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int chamadas = 0;
  int sinal = 0;
  while (ptrace(PTRACE_SYSCALL, filho, nullptr, sinal) == 0) {
    sinal = 0;
    if (waitpid(filho, &estado, 0) != filho || WIFEXITED(estado) || WIFSIGNALED(estado)) break;
    if (WSTOPSIG(estado) != (SIGTRAP | 0x80)) {
      // Other signals are handed to the program on the next resume, as they would arrive without a
      // tracer.
      if (WSTOPSIG(estado) != SIGTRAP) sinal = WSTOPSIG(estado);
      continue;
    }
    __ptrace_syscall_info info{};
    if (ptrace(PTRACE_GET_SYSCALL_INFO, filho, sizeof info, &info) <= 0) continue;
    // Each call stops at its entry and again at its exit; counting both would double the steps.
    // Killing at the entry means the call has not been carried out.
    if (info.op != PTRACE_SYSCALL_INFO_ENTRY || !mudaEntradas(info.entry.nr)) continue;
    if (++chamadas == passo) {
      kill(filho, SIGKILL);
      break;
    }
  }
  waitpid(filho, &estado, 0);
  return chamadas;
}
