// A new season's save against what can stop it half-way: SIGKILL at moments
// spread over the save, a file-size limit and a full disk at several levels.
// Whatever happens, once the program has started again there is the old
// season with no archive of it or the new one with exactly one, and no
// temporary anywhere under the folder; a further new season's save then
// leaves exactly one archive of the old season.
//
// VOLEI_MORTES_ARQUIVO sets how many saves the kill test kills (300 by
// default, fewer in the sanitizer build). The full disk needs a tmpfs mount
// (root); the test is skipped where mounting is not permitted.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "apoio/arquivo_teste.h"
#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "apoio/teclas_teste.h"
#include "persistence/ficheiros.h"

namespace {

const std::string kBinario = VOLEI_BINARIO;
const std::string kFalhou = "Gravacao falhou!\n";

class Resistencia : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    grande_ = new PastaTrabalho();
    preparaEpocaJogada(kBinario, *grande_, kComSanitizadores ? 20 : 40);
    antiga_ = new Fotografia(daEpoca(fotografa(grande_->caminho())));
    PastaTrabalho p;
    p.copiaTudoDe(grande_->caminho());
    const ResultadoExecucao r = correPrograma(
        kBinario, p.caminho(), teclasNovaEpoca() + teclasGravaESai(), opcoesDeGravacao());
    nova_ = new Fotografia(daEpoca(fotografa(p.caminho())));
  }
  static void TearDownTestSuite() {
    delete grande_;
    delete antiga_;
    delete nova_;
  }
  void SetUp() override {
    ASSERT_TRUE(grande_->existe("playoff.txt")) << "the starting season could not be prepared";
    ASSERT_NE(*nova_, *antiga_);
  }

  // After the program's next start in p: the old season with no archive or
  // the new one with exactly one of the old, and no writer's leftovers. True
  // for the new season.
  static bool verificaInteira(const PastaTrabalho& p) {
    const Fotografia epoca = daEpoca(fotografa(p.caminho()));
    const bool e_nova = epoca == *nova_;
    EXPECT_TRUE(e_nova || epoca == *antiga_) << "a mix of seasons:\n"
                                             << diferencas(*antiga_, epoca);
    EXPECT_EQ(sobrasDoEscritor(p.caminho()), "");
    EXPECT_EQ(arquivadas(p).size(), e_nova ? 1u : 0u);
    EXPECT_EQ(arquivosDe(p, arquivavel(*antiga_)), e_nova ? 1 : 0);
    return e_nova;
  }

  // A further new season's save: exactly one archive of the old season.
  static void verificaSeguinte(const PastaTrabalho& p) {
    const ResultadoExecucao r = correPrograma(
        kBinario, p.caminho(), teclasNovaEpoca() + teclasGravaESai(), opcoesDeGravacao());
    ASSERT_NE(r.saida.find(kGravacaoConcluida), std::string::npos) << r.resumo();
    EXPECT_EQ(arquivosDe(p, arquivavel(*antiga_)), 1);
    EXPECT_EQ(sobrasDoEscritor(p.caminho()), "");
  }

  static PastaTrabalho* grande_;
  static Fotografia* antiga_;
  static Fotografia* nova_;
};

PastaTrabalho* Resistencia::grande_ = nullptr;
Fotografia* Resistencia::antiga_ = nullptr;
Fotografia* Resistencia::nova_ = nullptr;

TEST_F(Resistencia, MortaAMeioDaGravacaoDeUmaNovaEpoca) {
  // Saves that run to their end, timed from the key to the message; the
  // kills are spread over the median of three.
  std::vector<double> duracoes;
  for (int vez = 0; vez < 3; ++vez) {
    PastaTrabalho p;
    p.copiaTudoDe(grande_->caminho());
    Processo prog(kBinario, p.caminho(), opcoesDeGravacao());
    prog.envia(teclasNovaEpoca());
    ASSERT_TRUE(esperaMenuAdministrador(prog, 1, 60)) << prog.saida();
    const double t0 = prog.segundosDesdeInicio();
    prog.envia("4\n");
    ASSERT_TRUE(prog.esperaPor(kGravacaoConcluida, 60)) << prog.saida();
    duracoes.push_back(prog.segundosDesdeInicio() - t0);
    prog.envia(teclasSai());
    ASSERT_TRUE(prog.termina().terminouBem());
  }
  std::sort(duracoes.begin(), duracoes.end());
  const double duracao = duracoes[1];

  const char* pedidas = std::getenv("VOLEI_MORTES_ARQUIVO");
  const long mortes =
      pedidas != nullptr ? std::strtol(pedidas, nullptr, 10) : (kComSanitizadores ? 40 : 300);
  std::mt19937 rng(5);
  int velhas = 0, novas = 0, com_registo = 0, com_temporarios = 0, arquivos = 0;
  for (long i = 0; i < mortes; ++i) {
    // Spread evenly over the save and a little past it, each at a random
    // point of its slot.
    const double fatia = 1.2 * duracao / static_cast<double>(mortes);
    const double espera =
        fatia * (static_cast<double>(i) + std::uniform_real_distribution<double>(0, 1)(rng));
    SCOPED_TRACE("morta " + std::to_string(espera * 1000) + " ms depois da tecla");
    PastaTrabalho p;
    p.copiaTudoDe(grande_->caminho());
    {
      Processo prog(kBinario, p.caminho(), opcoesDeGravacao());
      prog.envia(teclasNovaEpoca());
      ASSERT_TRUE(esperaMenuAdministrador(prog, 1, 60)) << prog.saida();
      prog.envia("4\n");
      std::this_thread::sleep_for(std::chrono::duration<double>(espera));
      prog.mata(SIGKILL);
      prog.termina();
    }
    com_registo += p.existe(".volei-gravacao");
    com_temporarios += !sobrasDoEscritor(p.caminho()).empty();
    // The next start finishes or drops what the kill left.
    const ResultadoExecucao r = correPrograma(kBinario, p.caminho(), "\n0\n", opcoesDeGravacao());
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    const bool e_nova = verificaInteira(p);
    velhas += !e_nova;
    novas += e_nova;
    arquivos += static_cast<int>(arquivadas(p).size());
    verificaSeguinte(p);
  }
  std::cout << mortes << " gravacoes de uma nova epoca mortas (gravacao normal " << duracao * 1000
            << " ms): " << velhas << " deixaram a epoca anterior, " << novas << " a nova; "
            << com_registo << " deixaram o registo e " << com_temporarios
            << " temporarios, tudo tratado no arranque seguinte; " << arquivos
            << " arquivos depois do arranque, e um so da epoca anterior depois de mais uma "
               "nova epoca em cada pasta\n";
  EXPECT_EQ(arquivos, novas);
}

// A tmpfs of tamanho bytes mounted on a folder while the object lives; skips
// the test where mounting is not permitted.
class Montagem {
 public:
  Montagem(const std::string& pasta, long long tamanho) : pasta_(pasta) {
    const std::string dados = "size=" + std::to_string(tamanho) + ",mode=0755";
    montada_ = mount("tmpfs", pasta.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, dados.c_str()) == 0;
  }
  ~Montagem() {
    if (montada_) umount2(pasta_.c_str(), MNT_DETACH);
  }
  Montagem(const Montagem&) = delete;
  Montagem& operator=(const Montagem&) = delete;
  bool montada() const { return montada_; }

 private:
  std::string pasta_;
  bool montada_ = false;
};

long long livres(const std::string& pasta) {
  struct statvfs v;
  if (statvfs(pasta.c_str(), &v) != 0) return -1;
  return static_cast<long long>(v.f_bavail) * static_cast<long long>(v.f_frsize);
}

long long tamanhoDe(const Fotografia& f) {
  long long n = 0;
  for (const auto& [nome, conteudo] : f) n += static_cast<long long>(conteudo.size());
  return n;
}

// The save of a new season with a file-size limit, or on a disk with little
// space left, at several levels around what it needs (the new files and the
// archive of the old ones): it either saves whole or fails replacing nothing;
// the obstacle gone, the next new season's save archives the old season once.
TEST_F(Resistencia, SemEspacoNaGravacaoDeUmaNovaEpoca) {
  const long long precisa = tamanhoDe(*nova_) + tamanhoDe(arquivavel(*antiga_));
  long long maior_nova = 0;
  for (const auto& [nome, conteudo] : *nova_)
    maior_nova = std::max(maior_nova, static_cast<long long>(conteudo.size()));
  enum class Obstaculo { kLimite, kDisco };
  struct Caso {
    Obstaculo obstaculo;
    long long bytes;  // the file-size limit, or the space left on the disk
  };
  std::vector<Caso> casos;
  for (double fraccao : {0.5, 1.0, 1.5, 3.0, 10.0})
    casos.push_back({Obstaculo::kLimite, static_cast<long long>(fraccao * maior_nova)});
  for (double fraccao : {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0, 1.2, 1.5, 2.0, 4.0})
    casos.push_back({Obstaculo::kDisco, static_cast<long long>(fraccao * precisa)});
  int falhadas = 0, gravadas = 0, saltados = 0;
  std::string figuras;
  for (const Caso& c : casos) {
    const bool disco = c.obstaculo == Obstaculo::kDisco;
    SCOPED_TRACE(std::string(disco ? "disco com " : "limite de ") + std::to_string(c.bytes) +
                 " bytes");
    PastaTrabalho p;
    const Montagem montagem(p.caminho(), 4 * precisa + (1 << 20));
    if (disco && !montagem.montada()) {
      ++saltados;
      continue;
    }
    p.copiaTudoDe(grande_->caminho());
    if (disco) {
      // A filler takes all but the space asked for.
      const long long ocupa = livres(p.caminho()) - c.bytes;
      ASSERT_GT(ocupa, 0);
      p.escreve("enchimento", std::string(static_cast<std::size_t>(ocupa), 'x'));
    }
    const ResultadoExecucao r =
        correPrograma(kBinario, p.caminho(), teclasNovaEpoca() + teclasGravaESai(),
                      opcoesDeGravacao(disco ? -1 : c.bytes));
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    const bool gravou = r.saida.find(kGravacaoConcluida) != std::string::npos;
    EXPECT_NE(gravou, r.saida.find(kFalhou) != std::string::npos) << r.resumo();
    if (disco) removeTudo(p.em("enchimento"));
    // Nothing left to finish: the run's own save replaced nothing or all.
    EXPECT_EQ(verificaInteira(p), gravou) << r.resumo();
    falhadas += !gravou;
    gravadas += gravou;
    figuras += std::string(disco ? " disco " : " limite ") + std::to_string(c.bytes / 1024) +
               " KiB: " + (gravou ? "gravou" : "falhou") + ";";
    if (!gravou) verificaSeguinte(p);
  }
  std::cout << "nova epoca sem espaco (precisa de " << precisa / 1024 << " KiB):" << figuras << " "
            << falhadas << " falharam sem mudar nada, " << gravadas << " gravaram"
            << (saltados > 0 ? ", " + std::to_string(saltados) + " sem tmpfs" : "") << "\n";
  if (saltados > 0) GTEST_SKIP() << "mount tmpfs is not permitted here";
}

}  // namespace
