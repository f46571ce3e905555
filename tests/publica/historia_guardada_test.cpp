// An archived season's site is rendered once and kept by the builds after it
// while its archive is unchanged: a rebuild over the previous output moves it
// into the new output, and the output is byte for byte what a build into an
// empty folder writes. Anything that changes what it would render, or an
// output that is no longer the one the kept site went into, renders again.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "persistence/ficheiros.h"
#include "publica/epoca_publicada.h"

namespace fs = std::filesystem;

namespace {

const char* const kA = "2025-05-01_10-00-00";
const char* const kB = "2026-05-01_10-00-00";
const char* const kC = "2026-06-01_10-00-00";

void arquiva(const PastaTrabalho& pasta, const std::string& nome, unsigned semente) {
  PastaTrabalho epoca;
  escreveEpocaJogada(epoca, Etapa::kTerminada, semente);
  const fs::path destino = fs::path(pasta.caminho()) / ficheiros::kArquivo / nome;
  fs::create_directories(destino);
  for (const char* f : ficheiros::kEpoca)
    if (epoca.existe(f))
      fs::copy_file(epoca.em(f), destino / f, fs::copy_options::overwrite_existing);
}

std::map<std::string, std::string> arvore(const std::string& pasta) {
  std::map<std::string, std::string> r;
  for (const auto& e : fs::recursive_directory_iterator(pasta)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    r[fs::relative(e.path(), pasta).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return r;
}

// What tells a kept archived season's site from one rendered again: its
// front page's inode and modification time. The inode alone does not, since
// a file system may give a new file the number of one just removed.
struct MarcaDaPagina {
  ino_t inode = 0;
  timespec modificado{};
  bool operator==(const MarcaDaPagina& o) const {
    return inode == o.inode && modificado.tv_sec == o.modificado.tv_sec &&
           modificado.tv_nsec == o.modificado.tv_nsec;
  }
};

MarcaDaPagina identidade(const std::string& pasta) {
  struct stat info;
  if (stat((pasta + "/index.html").c_str(), &info) != 0) return {};
  return {info.st_ino, info.st_mtim};
}

std::string pastaDe(const std::string& nome) {
  return std::string("site/") + ficheiros::kArquivo + "/" + nome;
}

}  // namespace

TEST(HistoriaGuardada, ReconstrucaoMantemSoAsArquivadasQueNaoMudaram) {
  const struct {
    const char* caso;
    std::function<void(const PastaTrabalho&)> muda;  // between the two builds
    std::vector<std::string> argumentos;             // of the second build
    std::vector<std::string> mantidas;               // folders the second build kept
    std::vector<std::string> refeitas;               // and those it rendered again
  } casos[] = {
      {"nada mudou", [](const PastaTrabalho&) {}, {}, {kA, kB}, {}},
      {"uma arquivada com outros ficheiros",
       [](const PastaTrabalho& p) { arquiva(p, kA, 7); },
       {},
       {kB},
       {kA}},
      {"uma arquivada tocada (outra data nas paginas)",
       [](const PastaTrabalho& p) {
         fs::last_write_time(p.em(std::string(ficheiros::kArquivo) + "/" + kB + "/jornadas.txt"),
                             fs::file_time_type::clock::now());
       },
       {},
       {kA},
       {kB}},
      {"uma arquivada nova", [](const PastaTrabalho& p) { arquiva(p, kC, 5); }, {}, {kA, kB}, {kC}},
      {"uma arquivada apagada",
       [](const PastaTrabalho& p) {
         fs::remove_all(p.em(std::string(ficheiros::kArquivo) + "/" + kA));
       },
       {},
       {kB},
       {}},
      {"outro endereco do site",
       [](const PastaTrabalho&) {},
       {"--url", "https://liga.pt/"},
       {},
       {kA, kB}},
      {"a saida substituida por uma copia",
       [](const PastaTrabalho& p) {
         fs::copy(p.em("site"), p.em("copia"), fs::copy_options::recursive);
         fs::remove_all(p.em("site"));
         fs::rename(p.em("copia"), p.em("site"));
       },
       {},
       {},
       {kA, kB}},
      {"a nota ilegivel",
       [](const PastaTrabalho& p) {
         p.escreve(".site.arquivadas", "volei-publica arquivadas 1\n9");
       },
       {},
       {},
       {kA, kB}},
  };
  for (const auto& c : casos) {
    PastaTrabalho pasta;
    escreveEpocaJogada(pasta, Etapa::kTerminada);
    arquiva(pasta, kA, 3);
    arquiva(pasta, kB, 4);
    ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0) << c.caso;
    std::map<std::string, MarcaDaPagina> antes;
    for (const char* nome : {kA, kB}) antes[nome] = identidade(pasta.em(pastaDe(nome)));
    // A page rendered again then has a later modification time, even on a
    // coarse clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    c.muda(pasta);
    std::vector<std::string> argumentos = {"site"};
    argumentos.insert(argumentos.end(), c.argumentos.begin(), c.argumentos.end());
    const ResultadoExecucao r = correPublica(pasta, argumentos);
    ASSERT_EQ(r.estado, 0) << c.caso << "\n" << r.resumo();
    for (const std::string& nome : c.mantidas)
      EXPECT_TRUE(identidade(pasta.em(pastaDe(nome))) == antes[nome]) << c.caso << ": " << nome;
    for (const std::string& nome : c.refeitas) {
      EXPECT_TRUE(pasta.existe(pastaDe(nome))) << c.caso << ": " << nome;
      EXPECT_FALSE(identidade(pasta.em(pastaDe(nome))) == antes[nome]) << c.caso << ": " << nome;
    }
    // Byte for byte a build from nothing, with the same count of files.
    argumentos.insert(argumentos.end(), {"--saida", pasta.em("do-zero")});
    const ResultadoExecucao zero = correPublica(pasta, argumentos);
    ASSERT_EQ(zero.estado, 0) << c.caso;
    EXPECT_EQ(arvore(pasta.em("site")), arvore(pasta.em("do-zero"))) << c.caso;
    const auto contagem = [](const std::string& s) { return s.substr(s.find('(')); };
    EXPECT_EQ(contagem(r.saida), contagem(zero.saida)) << c.caso;
  }
}

// Builds into one output at the same time: the kept sites travel with
// whichever output is in place, every build succeeds and the output is a
// whole one.
TEST(HistoriaGuardada, ConstrucoesAoMesmoTempoTodasConseguem) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  arquiva(pasta, kA, 3);
  arquiva(pasta, kB, 4);
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);
  ASSERT_EQ(correPublica(pasta, {"site", "--saida", pasta.em("do-zero")}).estado, 0);
  for (int ronda = 0; ronda < 3; ++ronda) {
    std::vector<ResultadoExecucao> r(4);
    std::vector<std::thread> fios;
    for (ResultadoExecucao& um : r)
      fios.emplace_back([&pasta, &um] { um = correPublica(pasta, {"site"}); });
    for (std::thread& t : fios) t.join();
    for (const ResultadoExecucao& um : r) EXPECT_EQ(um.estado, 0) << ronda << "\n" << um.resumo();
    EXPECT_EQ(arvore(pasta.em("site")), arvore(pasta.em("do-zero"))) << ronda;
  }
}
