// The archive of past seasons, through the console. The first save after "2 -
// Comecar nova epoca" keeps the previous season's files, byte for byte, in
// arquivo/<date_time>/ before it replaces them; later saves keep nothing more;
// a save whose archive cannot be written fails whole, and the next one tries
// again; a save killed at each of its steps in turn (stopped there under
// ptrace) leaves, once the program starts again, the previous season with no
// archive of it or the new one with exactly one. The random kills, the full
// disk and the stopped reader are in arquivo_resistencia_test.cpp.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "apoio/arquivo_teste.h"
#include "apoio/consola_teste.h"
#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "persistence/ficheiros.h"

namespace {

const std::string kBinario = VOLEI_BINARIO;
const std::string kFalhaArquivo = "Erro ao arquivar a epoca anterior!\nGravacao falhou!\n";

class Arquivo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    base_ = new PastaTrabalho();
    preparaEpocaJogada(kBinario, *base_, 14);
    // A fresh folder: the real season, the banners and the account, no
    // season yet. A new season saved there is the reference new season.
    nova_ = new PastaTrabalho();
    for (const char* f : {ficheiros::kEquipasReais, ficheiros::kJornadasReais, ficheiros::kConta})
      nova_->copiaDe(base_->em(f), f);
  }
  static void TearDownTestSuite() {
    delete base_;
    delete nova_;
    base_ = nova_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(base_->existe("playoff.txt")) << "the starting season could not be prepared";
    antiga_ = fotografa(base_->caminho());
  }

  static PastaTrabalho* base_;
  static PastaTrabalho* nova_;
  Fotografia antiga_;
};

PastaTrabalho* Arquivo::base_ = nullptr;
PastaTrabalho* Arquivo::nova_ = nullptr;

TEST_F(Arquivo, NovaEpocaGuardaAAnteriorUmaSoVez) {
  // From a fresh folder there is nothing to keep.
  const ResultadoExecucao fresca = correPrograma(
      kBinario, nova_->caminho(), teclasNovaEpoca() + teclasGravaESai(), opcoesDeGravacao());
  ASSERT_TRUE(fresca.terminouBem()) << fresca.resumo();
  ASSERT_NE(fresca.saida.find(kGravacaoConcluida), std::string::npos) << fresca.resumo();
  EXPECT_FALSE(nova_->existe(ficheiros::kArquivo));
  const Fotografia epoca_nova = daEpoca(fotografa(nova_->caminho()));

  PastaTrabalho p;
  p.copiaTudoDe(base_->caminho());
  const ResultadoExecucao r = correPrograma(
      kBinario, p.caminho(), teclasNovaEpoca() + "4\n" + teclasGravaESai(), opcoesDeGravacao());
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  // Both saves print what a save prints, and nothing else.
  EXPECT_EQ(conta(r.saida, "Deseja: " + kGravacaoConcluida), 2) << r.resumo();
  EXPECT_EQ(r.saida.find("Erro"), std::string::npos) << r.resumo();

  const std::vector<std::string> guardadas = arquivadas(p);
  ASSERT_EQ(guardadas.size(), 1u) << "the second save must archive nothing more";
  EXPECT_TRUE(std::regex_match(guardadas[0], std::regex(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)")))
      << guardadas[0];
  const Fotografia arquivo = fotografa(p.em(std::string(ficheiros::kArquivo) + "/" + guardadas[0]));
  EXPECT_EQ(diferencas(arquivavel(antiga_), arquivo), "") << "the archive holds the old files";
  // The new season in place, the old knockout files gone from the folder.
  EXPECT_EQ(diferencas(epoca_nova, daEpoca(fotografa(p.caminho()))), "");
  EXPECT_EQ(sobrasDoEscritor(p.caminho()), "");

  // The program never reads arquivo/: the same screens with it and without.
  PastaTrabalho sem;
  sem.copiaTudoDe(p.caminho());
  const std::string visitante = "\n1\n3\n1\n\n0\n0\n0\n";
  const ResultadoExecucao com_arquivo =
      correPrograma(kBinario, p.caminho(), visitante, opcoesDeGravacao());
  const ResultadoExecucao sem_arquivo =
      correPrograma(kBinario, sem.caminho(), visitante, opcoesDeGravacao());
  ASSERT_TRUE(com_arquivo.terminouBem()) << com_arquivo.resumo();
  EXPECT_EQ(com_arquivo.saida, sem_arquivo.saida);
}

TEST_F(Arquivo, ArquivoQueNaoSePodeEscreverFalhaAGravacaoInteira) {
  // Limit the file size to what the new season needs, below the old season's
  // largest file: the new files are written, the archive is not.
  size_t maior_nova = 0, maior_antiga = 0;
  {
    PastaTrabalho ref;
    ref.copiaTudoDe(base_->caminho());
    const ResultadoExecucao r = correPrograma(
        kBinario, ref.caminho(), teclasNovaEpoca() + teclasGravaESai(), opcoesDeGravacao());
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    for (const auto& [nome, conteudo] : daEpoca(fotografa(ref.caminho())))
      maior_nova = std::max(maior_nova, conteudo.size());
    for (const auto& [nome, conteudo] : arquivavel(antiga_))
      maior_antiga = std::max(maior_antiga, conteudo.size());
    ASSERT_LT(maior_nova, maior_antiga) << "the old season must have a file larger than the new";
  }
  // What stands in the archive's way; the first two are put right while the
  // program runs, the limit holds for its whole run.
  // A link would take the archive out of the league's folder: refused, and
  // its target left as it was.
  enum class Obstaculo { kFicheiro, kPastaSemEscrita, kLimite, kLigacao };
  const struct {
    const char* caso;
    Obstaculo obstaculo;
    std::string falha = kFalhaArquivo;
  } casos[] = {
      {"arquivo e um ficheiro", Obstaculo::kFicheiro},
      {"arquivo e uma pasta onde nao se pode escrever", Obstaculo::kPastaSemEscrita},
      {"limite de tamanho dos ficheiros", Obstaculo::kLimite},
      {"arquivo e uma ligacao simbolica para fora da pasta", Obstaculo::kLigacao,
       "Erro ao arquivar a epoca anterior: arquivo e uma ligacao simbolica; o arquivo tem de ser "
       "uma pasta dentro da pasta da epoca!\nGravacao falhou!\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PastaTrabalho p;
    p.copiaTudoDe(base_->caminho());
    OpcoesExecucao o = opcoesDeGravacao(
        c.obstaculo == Obstaculo::kLimite ? static_cast<long long>(maior_nova) : -1);
    const std::string arquivo = p.em(ficheiros::kArquivo);
    if (c.obstaculo == Obstaculo::kFicheiro) p.escreve(ficheiros::kArquivo, "no caminho");
    PastaTrabalho fora;
    // What the link's target holds, a temporary-like name of someone else's
    // included, stays as it was.
    fora.escreve(".alheio.tmp.ABC123", "de outro");
    const Fotografia de_fora = fotografa(fora.caminho());
    if (c.obstaculo == Obstaculo::kLigacao) {
      ASSERT_EQ(symlink(fora.caminho().c_str(), arquivo.c_str()), 0);
    }
    if (c.obstaculo == Obstaculo::kPastaSemEscrita) {
      // Root writes anywhere: the program then runs as a user bound by modes.
      ASSERT_EQ(mkdir(arquivo.c_str(), 0755), 0);
      o.como = utilizadorSemPrivilegios();
      if (o.como) p.entregaA(*o.como);
      ASSERT_EQ(chmod(arquivo.c_str(), 0555), 0);
    }
    const Fotografia antes = fotografa(p.caminho());
    {
      Processo prog(kBinario, p.caminho(), o);
      prog.envia(teclasNovaEpoca());
      ASSERT_TRUE(esperaMenuAdministrador(prog, 1, 60)) << prog.saida();
      prog.envia("4\n");
      ASSERT_TRUE(prog.esperaPor("Gravacao falhou!\n", 60)) << prog.saida();
      EXPECT_NE(prog.saida().find("Deseja: " + c.falha), std::string::npos) << prog.saida();
      EXPECT_EQ(diferencas(de_fora, fotografa(fora.caminho())), "")
          << "nothing written or removed through the link";
      EXPECT_EQ(diferencas(antes, fotografa(p.caminho())), "") << "nothing replaced or removed";
      if (c.obstaculo != Obstaculo::kLimite) {
        // Out of the way, the next save of the same run archives and saves.
        const int tirado = c.obstaculo == Obstaculo::kPastaSemEscrita ? chmod(arquivo.c_str(), 0755)
                                                                      : unlink(arquivo.c_str());
        ASSERT_EQ(tirado, 0);
        prog.envia("4\n");
        ASSERT_TRUE(prog.esperaPor(kGravacaoConcluida, 60)) << prog.saida();
      }
      prog.envia(teclasSai());
      const ResultadoExecucao r = prog.termina();
      ASSERT_TRUE(r.terminouBem()) << r.resumo();
      EXPECT_EQ(r.saida.find("Erro ao gravar"), std::string::npos) << r.resumo();
    }
    if (c.obstaculo == Obstaculo::kLimite) {
      // The limit lifted, a later run saves, archiving first.
      EXPECT_TRUE(arquivadas(p).empty());
      const ResultadoExecucao r = correPrograma(
          kBinario, p.caminho(), teclasNovaEpoca() + teclasGravaESai(), opcoesDeGravacao());
      ASSERT_NE(r.saida.find(kGravacaoConcluida), std::string::npos) << r.resumo();
    }
    const std::vector<std::string> guardadas = arquivadas(p);
    ASSERT_EQ(guardadas.size(), 1u);
    EXPECT_EQ(diferencas(arquivavel(antiga_),
                         fotografa(p.em(std::string(ficheiros::kArquivo) + "/" + guardadas[0]))),
              "");
    EXPECT_FALSE(p.existe("playoff.txt"));
  }
}

// Killed at each step of a new season's save in turn (every rename, removal
// and new folder it makes), then started again.
TEST_F(Arquivo, MortaEmCadaPassoDaGravacao) {
  const std::string teclas = teclasNovaEpoca() + teclasGravaESai();
  Fotografia nova;
  int passos = 0;
  {
    PastaTrabalho p;
    p.copiaTudoDe(base_->caminho());
    passos = correAtePasso(kBinario, p, teclas, 0);
    if (passos < 0) GTEST_SKIP() << "ptrace is not available here";
    nova = daEpoca(fotografa(p.caminho()));
    ASSERT_EQ(arquivadas(p).size(), 1u);
  }
  const Fotografia antiga = daEpoca(antiga_);
  ASSERT_NE(nova, antiga);
  // The archive's folders and file, the record, the renames and removals.
  ASSERT_GE(passos, 10);
  int velhas = 0, novas = 0;
  for (int passo = 1; passo <= passos; ++passo) {
    SCOPED_TRACE("morta antes do passo " + std::to_string(passo) + " de " + std::to_string(passos));
    PastaTrabalho p;
    p.copiaTudoDe(base_->caminho());
    ASSERT_EQ(correAtePasso(kBinario, p, teclas, passo), passo);
    const ResultadoExecucao r = correPrograma(kBinario, p.caminho(), "\n0\n", opcoesDeGravacao());
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    const Fotografia depois = fotografa(p.caminho());
    const Fotografia epoca = daEpoca(depois);
    EXPECT_TRUE(epoca == antiga || epoca == nova) << "a mix of seasons:\n"
                                                  << diferencas(antiga, epoca);
    EXPECT_EQ(sobrasDoEscritor(p.caminho()), "");
    // The old season with no archive of it, or the new one with exactly one.
    const std::vector<std::string> guardadas = arquivadas(p);
    ASSERT_EQ(guardadas.size(), epoca == nova ? 1u : 0u);
    if (!guardadas.empty()) {
      const std::string pasta = std::string(ficheiros::kArquivo) + "/" + guardadas[0];
      EXPECT_EQ(diferencas(arquivavel(antiga), fotografa(p.em(pasta))), "");
    }
    velhas += epoca == antiga;
    novas += epoca == nova;
  }
  std::cout << passos << " passos da gravacao, morta antes de cada um: " << velhas
            << " deixaram a epoca anterior, " << novas << " a nova\n";
}

}  // namespace
