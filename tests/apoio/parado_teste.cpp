/*
 * Detects that a process, or one of its descendants, sits reading standard input while its output
 * stays quiet, and words the failure of a wait. Paragem::parou is called repeatedly with the
 * current output size; it keeps the time of the last activity and consults esperaEntrada, which
 * reads /proc. falhaDeEspera builds the message from the expected text, the reason and the end of
 * the output, with citado making control bytes visible.
 */
#include "apoio/parado_teste.h"

#include <sys/syscall.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

// /proc/PID/syscall: the number of the call the process is blocked in and its
// arguments, or "running".
bool leEntradaPadrao(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
  long long numero = -1;
  std::string ficheiro;
  // "running" does not parse as a number, so a process that is not blocked gives false, as does a
  // file that cannot be read. The first argument must be descriptor 0.
  return f >> numero >> ficheiro && numero == SYS_read && ficheiro == "0x0";
}

// Each process's parent, from /proc/PID/stat (the field after the command's
// name, which may hold spaces and parentheses).
std::multimap<pid_t, pid_t> filhosDosProcessos() {
  std::multimap<pid_t, pid_t> filhos;
  std::error_code erro;
  for (const auto& e : std::filesystem::directory_iterator("/proc", erro)) {
    const std::string nome = e.path().filename();
    if (nome.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream f(e.path() / "stat");
    std::string linha;
    if (!std::getline(f, linha)) continue;
    // Searching for the last parenthesis copes with names that hold one: "7 (a) b) S 1" leaves " S
    // 1", state S and parent 1.
    const size_t fim_nome = linha.rfind(')');
    if (fim_nome == std::string::npos) continue;
    std::istringstream resto(linha.substr(fim_nome + 1));
    char estado = 0;
    pid_t pai = 0;
    if (resto >> estado >> pai) filhos.emplace(pai, static_cast<pid_t>(std::stol(nome)));
  }
  return filhos;
}

// The text with its line ends and other control bytes spelled out.
std::string citado(const std::string& texto) {
  std::string r = "\"";
  // Taken as unsigned so that bytes from 0x80 up, as in UTF-8 letters, pass through and are not
  // mistaken for control bytes.
  for (const unsigned char c : texto) {
    if (c == '\n') {
      r += "\\n";
    } else if (c == '\r') {
      r += "\\r";
    } else if (c < 0x20 || c == 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      r += hex;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + "\"";
}

}  // namespace

bool esperaEntrada(pid_t pid) {
  if (leEntradaPadrao(pid)) return true;
  // The parent table is read once and the descendants are walked from that snapshot with a stack,
  // since the reader may be a grandchild.
  const std::multimap<pid_t, pid_t> filhos = filhosDosProcessos();
  std::vector<pid_t> porVer = {pid};
  while (!porVer.empty()) {
    const pid_t p = porVer.back();
    porVer.pop_back();
    const auto [de, ate] = filhos.equal_range(p);
    for (auto i = de; i != ate; ++i) {
      if (leEntradaPadrao(i->second)) return true;
      porVer.push_back(i->second);
    }
  }
  return false;
}

bool Paragem::parou(size_t tamanho_saida, bool entrada_pendente) {
  const Relogio::time_point agora = Relogio::now();
  // New output or input still to be sent counts as activity and restarts the quiet period.
  if (tamanho_saida != tamanho_ || entrada_pendente) {
    tamanho_ = tamanho_saida;
    desde_ = agora;
    return false;
  }
  // /proc is read a few times a second, and only once the output is quiet.
  if (agora - verificado_ < std::chrono::milliseconds(100)) return false;
  verificado_ = agora;
  // A check that finds no one reading also restarts the period, so every check during it must have
  // found a reader.
  if (!esperaEntrada(pid_)) {
    desde_ = agora;
    return false;
  }
  return segundosParado() >= kParadoSegundos;
}

double Paragem::segundosParado() const {
  return std::chrono::duration<double>(Relogio::now() - desde_).count();
}

std::string ultimaLinha(const std::string& saida) {
  const size_t fim = saida.find_last_not_of("\r\n");
  if (fim == std::string::npos) return citado("");
  // Searches back from the last character that is not a line end: "a\nb> \n" gives "b> ", keeping
  // the prompt's trailing blank.
  const size_t depois = saida.find_last_of('\n', fim);
  const size_t inicio = depois == std::string::npos ? 0 : depois + 1;
  return citado(saida.substr(inicio, fim - inicio + 1));
}

std::string segundos(double s) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.1f s", s);
  return texto;
}

testing::AssertionResult falhaDeEspera(const std::string& esperado, const std::string& motivo,
                                       const std::string& saida) {
  // Only the last 1500 bytes are shown, with "..." marking the cut.
  const std::string cauda =
      saida.size() <= 1500 ? saida : "..." + saida.substr(saida.size() - 1500);
  return testing::AssertionFailure()
         << "esperava " << citado(esperado) << ", mas " << motivo
         << "; a ultima linha: " << ultimaLinha(saida) << "\n--- fim da saida ---\n"
         << cauda << "\n--- ---";
}
