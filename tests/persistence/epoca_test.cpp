#include "persistence/epoca.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"
#include "persistence/escrita.h"
#include "persistence/registo.h"

namespace {

namespace fs = std::filesystem;

// Every file of a folder with its bytes and modification time.
std::map<std::string, std::pair<std::string, fs::file_time_type>> retrato(
    const PastaTemporaria& p) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> r;
  for (const auto& f : fs::directory_iterator(p.caminho())) {
    const std::string nome = f.path().filename();
    r[nome] = {p.le(nome), fs::last_write_time(f.path())};
  }
  return r;
}

// A season whose regular season is over and whose brackets are not built: a
// start of the program would build and write the first knockout rounds.
void escreveEpocaAcabada() {
  std::vector<Equipa> liga = ligaExemplo();
  std::vector<Jogo> jogos;
  for (int i = 0; i < 12; i += 2)
    jogos.push_back(jogoComSets(liga[i + 1], liga[i], {{25, 10}, {25, 10}, {25, 10}}));
  Campeonato c("2009/2010", liga, {Jornada(1, "10/10/2009", jogos)});
  ASSERT_TRUE(c.gravarEquipas("equipas.txt"));
  ASSERT_TRUE(c.gravarJornadas("jornadas.txt"));
}

}  // namespace

TEST(LeEpoca, LeSemEscreverNemImprimirNada) {
  PastaTemporaria pasta;
  escreveEpocaAcabada();
  const auto antes = retrato(pasta);
  Campeonato c;
  std::string erro;
  bool ok = false;
  PastaTemporaria outra;  // the companion runs from anywhere
  EXPECT_EQ(saidaDe("", [&] { ok = leEpoca(pasta.caminho(), c, erro); }), "");
  ASSERT_TRUE(ok) << erro;
  EXPECT_EQ(retrato(pasta), antes);
  EXPECT_TRUE(fs::is_empty(outra.caminho()));
  EXPECT_TRUE(c.getPlayoff().empty());   // no round is built
  EXPECT_EQ(c.getEpoca(), "2009/2010");  // the name the program gives it

  // The table as the console shows it: recounted from the results and ordered
  // (the away teams won every game).
  const std::vector<Equipa> tabela = c.getEquipas();
  ASSERT_EQ(tabela.size(), 12u);
  EXPECT_EQ(tabela[0].getNome(), "Clube 02");
  EXPECT_EQ(tabela[0].getPontos(), 2);
  EXPECT_EQ(tabela[11].getNome(), "Clube 11");
  EXPECT_EQ(tabela[11].getPontos(), 1);
}

TEST(LeEpoca, SemFicheiroDeJornadasNaoHaJornadas) {
  PastaTemporaria pasta;
  escreveEpocaAcabada();
  fs::remove("jornadas.txt");
  Campeonato c("2009/2010", {}, {Jornada(1, "d", {})});
  std::string erro;
  EXPECT_EQ(saidaDe("", [&] { EXPECT_TRUE(leEpoca(".", c, erro)); }), "");
  EXPECT_TRUE(c.getJornadas().empty());
  EXPECT_EQ(c.getEquipas().size(), 12u);
}

TEST(LeEpoca, PastaOuFicheiroDeEquipasQueNaoSeLe) {
  PastaTemporaria pasta;
  escreveEpocaAcabada();
  fs::create_directory("sem_equipas");
  fs::create_directory("equipas_pasta");
  fs::create_directory("equipas_pasta/equipas.txt");
  struct Caso {
    std::string pasta;
    std::string erro;
  };
  const Caso casos[] = {
      {"nao_existe", "Pasta da epoca nao encontrada: nao_existe"},
      {"equipas.txt", "Pasta da epoca nao encontrada: equipas.txt"},
      {"sem_equipas",
       "a pasta sem_equipas nao e a de uma liga (nao tem equipas.txt); uma liga nova cria-se com: "
       "volei-conta --nova-pasta PASTA"},
      {"equipas_pasta", "Nao foi possivel ler equipas_pasta/equipas.txt"},
  };
  for (const Caso& caso : casos) {
    Campeonato c;
    std::string erro;
    EXPECT_EQ(saidaDe("", [&] { EXPECT_FALSE(leEpoca(caso.pasta, c, erro)); }), "") << caso.pasta;
    EXPECT_EQ(erro, caso.erro);
  }
}

// A save killed after its record was written leaves the folder holding parts of
// two saves until the program's next start finishes it: the companion reads
// nothing then, and touches neither the record nor its temporaries. A record
// that did not reach its end is no save, and is read past.
TEST(LeEpoca, GravacaoPorConcluirNaoSeLe) {
  PastaTemporaria pasta;
  escreveEpocaAcabada();
  pasta.escreve(".equipas.txt.tmp.AbC123", "novo");
  const std::string completo =
      "volei-gravacao 1\nR\t.equipas.txt.tmp.AbC123\tequipas.txt\nfim\t1\n";
  pasta.escreve(".volei-gravacao", completo);
  // A living save's record lasts for its renames only: an old one is a
  // killed save's.
  fs::last_write_time(".volei-gravacao", fs::file_time_type::clock::now() - std::chrono::hours(1));
  const auto antes = retrato(pasta);
  Campeonato c;
  std::string erro;
  EXPECT_EQ(saidaDe("", [&] { EXPECT_FALSE(leEpoca(".", c, erro)); }), "");
  EXPECT_EQ(erro, "Gravacao por concluir em .: inicie o volei nessa pasta para a terminar");
  EXPECT_EQ(retrato(pasta), antes);

  pasta.escreve(".volei-gravacao", completo.substr(0, completo.size() - 7));
  EXPECT_TRUE(leEpoca(".", c, erro)) << erro;
  EXPECT_EQ(c.getEquipas().size(), 12u);
}

// A save in another process is never waited for, nor does it wait: a writer
// holding the folder does not hold up the reading, and saves made one after
// the other while the reading goes on are each seen whole or not at all.
TEST(LeEpoca, NaoEsperaPorQuemGravaENuncaMisturaDuasGravacoes) {
  PastaTemporaria pasta;
  escreveEpocaAcabada();
  int canal[2];
  ASSERT_EQ(pipe(canal), 0);
  const pid_t filho = fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    // Holds the folder a while, then saves over and over: save k has 11 + k
    // % 2 teams and its one matchday is dated k % 2.
    bool ok = true;
    {
      const registo::Trinco trinco(".");
      ok = write(canal[1], "1", 1) == 1;
      usleep(1500 * 1000);
    }
    for (int k = 0; k < 100 && ok; ++k) {
      const std::vector<Equipa> liga = ligaExemplo(11 + k % 2);
      Campeonato c("2009/2010", liga,
                   {Jornada(1, std::to_string(k % 2),
                            {jogoComSets(liga[0], liga[1], {{25, 10}, {25, 10}, {25, 10}})})});
      LoteGravacao lote;
      ok = c.gravarEquipas("equipas.txt") && c.gravarJornadas("jornadas.txt") && lote.confirma();
    }
    _exit(ok ? 0 : 1);
  }
  char c;
  ASSERT_EQ(read(canal[0], &c, 1), 1);  // the other process holds the folder
  const auto inicio = std::chrono::steady_clock::now();
  Campeonato lido;
  std::string erro;
  EXPECT_TRUE(leEpoca(".", lido, erro)) << erro;
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(500));
  EXPECT_EQ(lido.getEquipas().size(), 12u);
  int lidas = 0, mistas = 0;
  while (waitpid(filho, nullptr, WNOHANG) == 0) {
    Campeonato e;
    if (!leEpoca(".", e, erro) || e.getJornadas().size() != 1) continue;
    const std::string data = e.getJornadas()[0].getData();
    if (data != "0" && data != "1") continue;  // the first season's, before the saves
    ++lidas;
    mistas += e.getEquipas().size() != 11u + (data == "1" ? 1 : 0);
  }
  EXPECT_GT(lidas, 0);
  EXPECT_EQ(mistas, 0) << "de " << lidas << " leituras";
  close(canal[0]);
  close(canal[1]);
}

namespace {

// Sets a file's modification (and access) time to segundos after the epoch.
void poeHora(const std::string& nome, std::time_t segundos) {
  const timeval horas[2] = {{segundos, 0}, {segundos, 0}};
  ASSERT_EQ(utimes(nome.c_str(), horas), 0) << nome;
}

std::vector<std::string> nomesDe(const std::vector<Equipa>& equipas) {
  std::vector<std::string> nomes;
  for (const Equipa& e : equipas) nomes.push_back(e.getNome());
  return nomes;
}

}  // namespace

// The team file's order (the ties' order) and the time stamp come from the
// reading that gave the season: the order as the team file was read, before
// the table was ordered, and the latest modification time of the season's
// files alone (not of the banners, the account or the archive).
TEST(LeEpoca, OrdemDoFicheiroECarimboDaLeitura) {
  PastaTemporaria pasta;
  escreveEpocaAcabada();
  pasta.escreve("textos.txt", "x");
  fs::create_directory("arquivo");
  poeHora("equipas.txt", 1000000000);
  poeHora("jornadas.txt", 1200000000);
  poeHora("textos.txt", 1300000000);
  poeHora("arquivo", 1300000000);
  EpocaLida lida;
  std::string erro;
  ASSERT_TRUE(leEpoca(".", lida, erro)) << erro;
  const std::vector<std::string> ficheiro = nomesDe(ligaExemplo());
  EXPECT_EQ(lida.ordem_ficheiro, ficheiro);
  // The table's order is another (the away teams won every game).
  EXPECT_NE(nomesDe(lida.campeonato.getEquipas()), ficheiro);
  EXPECT_EQ(lida.campeonato.getEquipas()[0].getNome(), "Clube 02");
  EXPECT_EQ(lida.carimbo, 1200000000);

  // A knockout file is one of the season's files.
  pasta.escreve("playoff.txt", "");
  poeHora("playoff.txt", 1250000000);
  ASSERT_TRUE(leEpoca(".", lida, erro)) << erro;
  EXPECT_EQ(lida.carimbo, 1250000000);
}

// A save that replaces the team file while the season is being read makes the
// reading start again: the order and the time stamp returned are those of the
// reading that gave the season, the new file's, never the first reading's.
TEST(LeEpoca, OrdemECarimboDaMesmaGravacaoQueAEpoca) {
  PastaTemporaria pasta;
  escreveEpocaAcabada();
  poeHora("equipas.txt", 1000000000);
  poeHora("jornadas.txt", 1000000000);
  std::vector<Equipa> invertida = ligaExemplo();
  std::reverse(invertida.begin(), invertida.end());
  int leituras = 0;
  EpocaLida lida;
  std::string erro;
  ASSERT_TRUE(leEpoca(".", lida, erro, [&] {
    if (leituras++ > 0) return;
    Campeonato nova("2009/2010", invertida, {});
    ASSERT_TRUE(nova.gravarEquipas("equipas.txt"));
    poeHora("equipas.txt", 1100000000);
  })) << erro;
  EXPECT_EQ(leituras, 2);
  EXPECT_EQ(lida.ordem_ficheiro, nomesDe(invertida));
  EXPECT_EQ(lida.carimbo, 1100000000);
}

// The form that gives only the season (volei-importa's) reads the same.
TEST(LeEpoca, SoAEpocaComoNaLeituraInteira) {
  PastaTemporaria pasta;
  escreveEpocaAcabada();
  EpocaLida lida;
  Campeonato c;
  std::string erro;
  ASSERT_TRUE(leEpoca(".", lida, erro)) << erro;
  ASSERT_TRUE(leEpoca(".", c, erro)) << erro;
  EXPECT_EQ(nomesDe(c.getEquipas()), nomesDe(lida.campeonato.getEquipas()));
  EXPECT_EQ(c.getJornadas().size(), lida.campeonato.getJornadas().size());
}
