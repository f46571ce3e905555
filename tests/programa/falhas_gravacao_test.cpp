// Saving when the disk says no: a file that cannot be replaced, a file-size
// limit reached in the middle of a write, and the program killed while it
// saves. Whatever happens, every data file holds either its previous content
// or its complete new content; a save that fails before its renames leaves
// the whole previous season and no temporary file, and says that it failed.
//
// VOLEI_MORTES sets how many times the kill test kills a save (fewer by
// default in the sanitizer build).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"

namespace {

const std::string kBinario = VOLEI_BINARIO;
const char* const kFicheirosDados[] = {"equipas.txt", "jornadas.txt", "users.txt",
                                       "playoff.txt", "playoff2.txt", "playoff3.txt",
                                       "playout.txt", "playout2.txt"};

const std::string kEpocaAlterada =
    "A epoca foi alterada por outro programa depois de a ler: nada foi gravado. Saia e volte a "
    "entrar para ver as alteracoes.\n";

// Each run's time bound: generous, since the runs here are short.
OpcoesExecucao opcoes(long long limite_ficheiro = -1) {
  OpcoesExecucao o;
  o.limite_segundos = kComSanitizadores ? 120 : 30;
  o.limite_ficheiro = limite_ficheiro;
  return o;
}

// What the administrator does before saving; the input stops at the
// administrator's menu, shown `menus` times by then.
struct Cenario {
  const char* nome;
  std::string teclas;
  int menus;
};

// A new season with the real fixture list: every file of the season changes,
// and the old knockout files go.
Cenario novaEpocaReal() { return {"nova epoca real", teclasLogin() + "2\n1\n", 1}; }

// The first quarter-final and the first playout game get their results.
Cenario resultadosEliminatorias() {
  const Sets quartos = {{25, 20}, {23, 25}, {27, 25}, {25, 18}};
  const Sets playout = {{20, 25}, {25, 22}, {25, 23}, {21, 25}, {16, 14}};
  return {"resultados nas eliminatorias",
          teclasLogin() + "1\n3\n" + teclasEliminatoria(6, 1, {quartos}) +
              teclasEliminatoria(7, 1, {playout}) + "0\n",
          2};
}

// A season whose regular part is over, with its first knockout rounds.
void preparaEpoca(const PastaTrabalho& p, int jogadores) {
  ASSERT_TRUE(preparaEpocaJogada(kBinario, p, jogadores));
}

// The season files written by a save that went well.
std::vector<std::string> escritosPor(const Fotografia& nova) {
  std::vector<std::string> r;
  for (const char* f : kFicheirosDados)
    if (nova.count(f) != 0) r.push_back(f);
  return r;
}

// The program must say which files it could not write, then that the save failed.
void confirmaAviso(const ResultadoExecucao& r, const std::set<std::string>& falhados) {
  EXPECT_EQ(r.saida.find("Gravacao concluida com sucesso!"), std::string::npos) << r.resumo();
  const size_t falhou = r.saida.find("Gravacao falhou!");
  ASSERT_NE(falhou, std::string::npos) << r.resumo();
  std::set<std::string> ditos;
  for (size_t p = r.saida.find("Erro ao gravar "); p != std::string::npos && p < falhou;
       p = r.saida.find("Erro ao gravar ", p + 1)) {
    const size_t fim = r.saida.find("!\n", p);
    ditos.insert(r.saida.substr(p + 15, fim - p - 15));
  }
  EXPECT_EQ(ditos, falhados);
}

class FalhasGravacao : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    base_ = new PastaTrabalho();
    preparaEpoca(*base_, 14);
  }
  static void TearDownTestSuite() {
    delete base_;
    base_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(base_, nullptr);
    ASSERT_TRUE(base_->existe("playoff.txt")) << "the starting season could not be prepared";
    antiga_ = fotografa(base_->caminho());
  }

  // The files as a save of the scenario leaves them when nothing goes wrong.
  Fotografia gravacaoNormal(const Cenario& c) {
    PastaTrabalho p;
    p.copiaTudoDe(base_->caminho());
    const ResultadoExecucao r =
        correPrograma(kBinario, p.caminho(), c.teclas + teclasGravaESai(), opcoes());
    EXPECT_TRUE(r.terminouBem()) << r.resumo();
    EXPECT_NE(r.saida.find("Gravacao concluida com sucesso!"), std::string::npos) << r.resumo();
    Fotografia nova = fotografa(p.caminho());
    EXPECT_NE(nova, antiga_) << "the scenario must change the season";
    return nova;
  }

  static PastaTrabalho* base_;
  Fotografia antiga_;
};

PastaTrabalho* FalhasGravacao::base_ = nullptr;

TEST_F(FalhasGravacao, FicheiroQueNaoPodeSerSubstituido) {
  // A directory where the file should be: the save cannot replace it even as
  // root. It is put there once the administrator is about to save. In place
  // of one of the season's files it is another program's change, which the
  // save refuses before it writes anything.
  const struct {
    Cenario cenario;
    const char* ficheiro;
  } casos[] = {
      {novaEpocaReal(), "equipas.txt"},
      {novaEpocaReal(), "jornadas.txt"},
      {novaEpocaReal(), "users.txt"},
      {resultadosEliminatorias(), "playoff.txt"},
      {resultadosEliminatorias(), "playout.txt"},
      {resultadosEliminatorias(), "jornadas.txt"},
      {resultadosEliminatorias(), "users.txt"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.cenario.nome) + ", " + caso.ficheiro);
    PastaTrabalho p;
    p.copiaTudoDe(base_->caminho());
    Processo prog(kBinario, p.caminho(), opcoes());
    prog.envia(caso.cenario.teclas);
    ASSERT_TRUE(esperaMenuAdministrador(prog, caso.cenario.menus, 60)) << prog.saida();
    ASSERT_EQ(unlink(p.em(caso.ficheiro).c_str()), 0);
    ASSERT_EQ(mkdir(p.em(caso.ficheiro).c_str(), 0755), 0);
    prog.envia(teclasGravaESai());
    const ResultadoExecucao r = prog.termina();
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    if (std::string(caso.ficheiro) == "users.txt") {
      confirmaAviso(r, {caso.ficheiro});
    } else {
      EXPECT_NE(r.saida.find(kEpocaAlterada), std::string::npos) << r.resumo();
      EXPECT_EQ(r.saida.find("Gravacao falhou!"), std::string::npos) << r.resumo();
      EXPECT_EQ(r.saida.find("Gravacao concluida"), std::string::npos) << r.resumo();
    }
    Fotografia esperada = antiga_;
    esperada[caso.ficheiro] = kDirectorio;
    EXPECT_EQ(diferencas(esperada, fotografa(p.caminho())), "")
        << "the whole previous season must stay";
  }
}

TEST_F(FalhasGravacao, LimiteDeTamanhoAMeioDaEscrita) {
  for (const Cenario& cenario : {novaEpocaReal(), resultadosEliminatorias()}) {
    SCOPED_TRACE(cenario.nome);
    const Fotografia nova = gravacaoNormal(cenario);
    const std::vector<std::string> escritos = escritosPor(nova);
    size_t maior = 0;
    for (const std::string& f : escritos) maior = std::max(maior, nova.at(f).size());
    // No byte at all; half the largest file; the largest one byte short.
    for (const size_t limite : {size_t{0}, maior / 2, maior - 1}) {
      SCOPED_TRACE("limite " + std::to_string(limite));
      std::set<std::string> falhados;
      for (const std::string& f : escritos)
        if (nova.at(f).size() > limite) falhados.insert(f);
      PastaTrabalho p;
      p.copiaTudoDe(base_->caminho());
      const ResultadoExecucao r =
          correPrograma(kBinario, p.caminho(), cenario.teclas + teclasGravaESai(),
                        opcoes(static_cast<long long>(limite)));
      ASSERT_TRUE(r.terminouBem()) << "the program must not die of the limit: " << r.resumo();
      confirmaAviso(r, falhados);
      EXPECT_EQ(diferencas(antiga_, fotografa(p.caminho())), "")
          << "the whole previous season must stay";
    }
  }
}

// Killed at random moments of a save: each file is old or new, never cut.
TEST_F(FalhasGravacao, MortoDuranteAGravacao) {
  PastaTrabalho grande;
  ASSERT_NO_FATAL_FAILURE(preparaEpoca(grande, kComSanitizadores ? 30 : 90));
  const Fotografia antiga = fotografa(grande.caminho());
  const Cenario cenario = novaEpocaReal();

  // A save that runs to its end, timed from the key to the message.
  Fotografia nova;
  double duracao = 0;
  {
    PastaTrabalho p;
    p.copiaTudoDe(grande.caminho());
    Processo prog(kBinario, p.caminho(), opcoes());
    prog.envia(cenario.teclas);
    ASSERT_TRUE(esperaMenuAdministrador(prog, cenario.menus, 60)) << prog.saida();
    const double t0 = prog.segundosDesdeInicio();
    prog.envia("4\n");
    ASSERT_TRUE(prog.esperaPor("Gravacao concluida com sucesso!", 60)) << prog.saida();
    duracao = prog.segundosDesdeInicio() - t0;
    prog.envia(teclasSai());
    ASSERT_TRUE(prog.termina().terminouBem());
    nova = fotografa(p.caminho());
  }

  const char* pedidas = std::getenv("VOLEI_MORTES");
  const long mortes =
      pedidas != nullptr ? std::strtol(pedidas, nullptr, 10) : (kComSanitizadores ? 8 : 20);
  std::mt19937 rng(3);
  int velhas = 0, novas = 0, misturadas = 0, com_temporarios = 0;
  for (long i = 0; i < mortes; ++i) {
    const double espera = std::uniform_real_distribution<double>(0, 1.3 * duracao)(rng);
    SCOPED_TRACE("morto " + std::to_string(espera * 1000) + " ms depois da tecla");
    PastaTrabalho p;
    p.copiaTudoDe(grande.caminho());
    {
      Processo prog(kBinario, p.caminho(), opcoes());
      prog.envia(cenario.teclas);
      ASSERT_TRUE(esperaMenuAdministrador(prog, cenario.menus, 60)) << prog.saida();
      prog.envia("4\n");
      std::this_thread::sleep_for(std::chrono::duration<double>(espera));
      prog.mata(SIGKILL);
      prog.termina();
    }
    const Fotografia depois = fotografa(p.caminho());
    bool so_velhas = true, so_novas = true, temporarios = false;
    for (const auto& [nome, conteudo] : depois) {
      if (antiga.count(nome) == 0 && nova.count(nome) == 0) {
        // A killed save may leave its hidden temporary files behind.
        EXPECT_EQ(nome[0], '.') << "unexpected file " << nome;
        temporarios = true;
      }
    }
    for (const char* f : kFicheirosDados) {
      const auto estado = [f](const Fotografia& foto) {
        return foto.count(f) != 0 ? foto.at(f) : std::string("<ausente>");
      };
      const std::string agora = estado(depois);
      EXPECT_TRUE(agora == estado(antiga) || agora == estado(nova))
          << f << " is neither its previous nor its new content (" << agora.size() << " bytes)";
      so_velhas = so_velhas && agora == estado(antiga);
      so_novas = so_novas && agora == estado(nova);
    }
    velhas += so_velhas;
    novas += so_novas && !so_velhas;
    misturadas += !so_velhas && !so_novas;
    com_temporarios += temporarios;
    // Whatever was left, the program starts on it.
    const ResultadoExecucao r = correPrograma(kBinario, p.caminho(), "\n0\n", opcoes());
    EXPECT_TRUE(r.terminouBem()) << r.resumo();
  }
  std::cout << mortes << " gravacoes mortas (gravacao normal " << duracao * 1000
            << " ms): " << velhas << " deixaram a epoca anterior, " << novas << " a nova, "
            << misturadas << " uma mistura de "
            << "ficheiros inteiros; " << com_temporarios << " deixaram temporarios\n";
}

}  // namespace
