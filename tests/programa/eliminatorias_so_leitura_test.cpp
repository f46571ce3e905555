// Knockout files made read-only: a start reads them like any others and never
// builds their rounds again, and a save that cannot write one in place fails
// and leaves it as it was. The program runs as a user whom file permissions
// bind (nobody when the tests run as root), so that read-only means read-only.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"

namespace {

// A knockout game won 3-0 by the home team.
JogoLido vitoriaCasa(int casa, int fora) {
  JogoLido j;
  j.casa = equipasPequenas()[casa];
  j.fora = equipasPequenas()[fora];
  j.sets_casa = 3;
  j.pares = cincoPares({{25, 20}, {25, 21}, {25, 22}});
  j.arbitro = "Arbitro Teste";
  j.local = "Pavilhao " + j.casa;
  j.espectadores = 300;
  return j;
}

std::string ronda(int numero, const std::vector<JogoLido>& jogos) {
  return textoRondas({{numero, "nodate", jogos}});
}

struct Ficheiro {
  const char* nome;
  std::string texto;
};

// Every round of both brackets, each home team winning: team 0 is the
// champion, team 10 (the away side of the playout final) goes down.
const std::vector<Ficheiro>& eliminatorias() {
  static const std::vector<Ficheiro> f = {
      {"playoff.txt",
       ronda(1, {vitoriaCasa(0, 7), vitoriaCasa(1, 6), vitoriaCasa(2, 5), vitoriaCasa(3, 4)})},
      {"playoff2.txt", ronda(2, {vitoriaCasa(0, 3), vitoriaCasa(1, 2)})},
      {"playoff3.txt", ronda(3, {vitoriaCasa(0, 1)})},
      {"playout.txt", ronda(1, {vitoriaCasa(8, 11), vitoriaCasa(9, 10)})},
      {"playout2.txt", ronda(2, {vitoriaCasa(11, 10)})},
  };
  return f;
}

// The visitor's tour: the playoff and playout brackets, then out.
const std::string kVisitanteChaves = "\n1\n3\n5\n2\n\n0\n6\n2\n\n0\n0\n0\n0\n";

class EliminatoriasSoLeitura : public ::testing::Test {
 protected:
  void SetUp() override {
    preparaEpocaPequena(pasta_, true);
    for (const Ficheiro& f : eliminatorias()) pasta_.escreve(f.nome, f.texto);
    opcoes_.limite_segundos = kComSanitizadores ? 120 : 30;
    opcoes_.como = utilizadorSemPrivilegios();
    if (opcoes_.como) pasta_.entregaA(*opcoes_.como);
  }
  void TearDown() override {
    // The folder goes with the test, whatever its mode was made.
    chmod(pasta_.caminho().c_str(), 0700);
  }

  void soLeitura(const char* nome) { ASSERT_EQ(chmod(pasta_.em(nome).c_str(), 0444), 0); }
  void todasSoLeitura() {
    for (const Ficheiro& f : eliminatorias()) soLeitura(f.nome);
  }

  ResultadoExecucao corre(const std::string& entrada) {
    return correVolei(pasta_, entrada, opcoes_);
  }

  PastaTrabalho pasta_;
  OpcoesExecucao opcoes_;
};

void confirmaChaves(const std::string& saida) {
  for (const Ficheiro& f : eliminatorias()) {
    const std::vector<RondaLida> rondas = lerRondas(f.texto);
    for (const JogoLido& j : rondas.at(0).jogos) {
      EXPECT_NE(saida.find(linhaChave(j.casa, 3, 0, j.fora) + "\n"), std::string::npos)
          << f.nome << ": " << j.casa << " - " << j.fora;
    }
  }
  EXPECT_NE(saida.find("Campeao: " + equipasPequenas()[0] + "\n"), std::string::npos);
  EXPECT_NE(saida.find("Equipa despromovida: " + equipasPequenas()[10] + "\n"), std::string::npos);
}

TEST_F(EliminatoriasSoLeitura, VisitanteVeAsRondasEOCampeao) {
  const struct {
    const char* nome;
    bool pasta_so_leitura;
  } casos[] = {{"ficheiros 0444, pasta com escrita", false}, {"pasta tambem so de leitura", true}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    ASSERT_NO_FATAL_FAILURE(todasSoLeitura());
    ASSERT_EQ(chmod(pasta_.caminho().c_str(), caso.pasta_so_leitura ? 0555 : 0755), 0);
    const Fotografia antes = fotografa(pasta_.caminho());
    const ResultadoExecucao r = corre(kVisitanteChaves);
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    EXPECT_EQ(r.saida.find("Ficheiro nao encontrado"), std::string::npos) << r.resumo();
    confirmaChaves(r.saida);
    EXPECT_EQ(diferencas(antes, fotografa(pasta_.caminho())), "") << "a visitor changes no file";
    for (const Ficheiro& f : eliminatorias()) {
      struct stat info;
      ASSERT_EQ(stat(pasta_.em(f.nome).c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, 0444u) << f.nome;
    }
    ASSERT_EQ(chmod(pasta_.caminho().c_str(), 0755), 0);
  }
}

TEST_F(EliminatoriasSoLeitura, GravacaoSobreFicheiroSoDeLeituraFalha) {
  // The administrator changes the quarter-finals' date, so that a save that
  // went through would rewrite playoff.txt; that file alone is read-only.
  ASSERT_NO_FATAL_FAILURE(soLeitura("playoff.txt"));
  struct stat antes_info;
  ASSERT_EQ(stat(pasta_.em("playoff.txt").c_str(), &antes_info), 0);
  const Fotografia antes = fotografa(pasta_.caminho());
  const ResultadoExecucao r =
      corre(teclasLogin() + "1\n3\n6\n2\n2\n1\n01/05/2010\n0\n0\n0\n0\n" + teclasGravaESai());
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  const size_t aviso = r.saida.find("Ficheiro nao encontrado\n");
  ASSERT_NE(aviso, std::string::npos) << r.resumo();
  EXPECT_NE(r.saida.find("Erro ao gravar playoff.txt!\nGravacao falhou!\n", aviso),
            std::string::npos)
      << r.resumo();
  EXPECT_EQ(r.saida.find("Gravacao concluida com sucesso!"), std::string::npos);
  EXPECT_EQ(diferencas(antes, fotografa(pasta_.caminho())), "")
      << "a failed save leaves the whole season as it was";
  struct stat info;
  ASSERT_EQ(stat(pasta_.em("playoff.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_ino, antes_info.st_ino) << "playoff.txt was replaced";
  EXPECT_EQ(info.st_mode & 07777, 0444u);
}

}  // namespace
