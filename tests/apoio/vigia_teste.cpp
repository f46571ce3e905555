/*
 * Runs a watching program as a child process so that a test can change files in its folder and see
 * how it reacts. The Vigia constructor starts the process, proximaLinha hands out its output
 * through the cursor lido_, linhaDeGeracao judges the next of those lines, and terminaBem ends the
 * run. gravaJornadas makes a change, and esperaNaPasta waits for an effect on the folder's
 * entries.
 */
#include "apoio/vigia_teste.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <regex>

#include "persistence/escrita.h"
#include "persistence/ficheiros.h"

OpcoesExecucao opcoesVigia() {
  OpcoesExecucao o;
  o.limite_segundos = kComSanitizadores ? 1200 : 600;
  return o;
}

double msDaLinha(const std::string& linha) {
  std::smatch m;
  // The $ ties the match to the end of the line: " em 42 ms" there gives 42, while a failed
  // rebuild's line goes on after "ms" and gives -1.
  if (!std::regex_search(linha, m, std::regex(R"( em (\d+) ms$)"))) return -1;
  return std::stod(m[1]);
}

bool esperaNaPasta(const PastaTrabalho& pasta, const std::function<bool()>& pronto,
                   double segundos) {
  const int fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (fd < 0 || inotify_add_watch(fd, pasta.caminho().c_str(),
                                  IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_CLOSE_WRITE) < 0) {
    ADD_FAILURE() << "inotify em " << pasta.caminho();
    if (fd >= 0) close(fd);
    return false;
  }
  using Relogio = std::chrono::steady_clock;
  const Relogio::time_point fim =
      Relogio::now() + std::chrono::milliseconds(static_cast<long>(segundos * 1000));
  // Checked only after the inotify watch is in place, so a change made in between is queued and
  // wakes poll instead of being missed.
  bool feito = pronto();
  while (!feito && Relogio::now() < fim) {
    pollfd p{fd, POLLIN, 0};
    const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - Relogio::now());
    // The clamp to 0 matters once the deadline has passed, since poll takes a negative timeout as
    // no limit.
    if (poll(&p, 1, static_cast<int>(std::max<long>(falta.count(), 0))) <= 0) continue;
    char eventos[4096];
    while (read(fd, eventos, sizeof eventos) > 0) {
    }
    feito = pronto();
  }
  close(fd);
  return feito;
}

void gravaJornadas(const PastaTrabalho& pasta, const std::string& conteudo) {
  LoteGravacao lote;
  escreveFicheiro(pasta.em(ficheiros::kJornadas), conteudo);
  EXPECT_TRUE(lote.confirma());
}

Vigia::Vigia(const std::string& binario, const PastaTrabalho& pasta,
             const std::vector<std::string>& argumentos)
    : processo_(binario, pasta.caminho(), [&] {
        OpcoesExecucao o = opcoesVigia();
        o.argumentos = argumentos;
        return o;
      }()) {}

std::string Vigia::proximaLinha(double segundos) {
  if (!processo_.esperaPor("\n", segundos, lido_)) return "";
  // lido_ stands just past the last line end handed out, so no line is returned twice.
  const size_t fim = processo_.saida().find('\n', lido_);
  const std::string linha = processo_.saida().substr(lido_, fim - lido_);
  lido_ = fim + 1;
  return linha;
}

bool Vigia::linhaDeGeracao(double segundos) {
  const std::string linha = proximaLinha(segundos);
  const std::regex gerado(std::string(kHora) + " .+ em \\d+ ms");
  return std::regex_match(linha, gerado) && !std::regex_match(linha, std::regex(kLinhaFalhada));
}

ResultadoExecucao Vigia::terminaBem() {
  processo_.mata(SIGTERM);
  const ResultadoExecucao r = processo_.termina();
  EXPECT_TRUE(r.terminouBem()) << r.resumo();
  return r;
}
