#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"
#include "persistence/escrita.h"

namespace {

const char* const kFicheiros[] = {"playoff.txt", "playoff2.txt", "playoff3.txt", "playout.txt",
                                  "playout2.txt"};

// Enters results in round r: 'C' the home team wins 3-0, 'F' the away team
// wins 3-0, any other character leaves the game as it is.
template <typename Ronda>
std::vector<Ronda> joga(std::vector<Ronda> rondas, size_t r, const std::string& resultados) {
  std::vector<Jogo> jogos = rondas.at(r).getJogos();
  for (size_t i = 0; i < jogos.size() && i < resultados.size(); ++i) {
    if (resultados[i] != 'C' && resultados[i] != 'F') continue;
    const bool casa = resultados[i] == 'C';
    jogos[i].setPtsCasa(casa ? std::vector<int>{25, 25, 25} : std::vector<int>{10, 10, 10});
    jogos[i].setPtsFora(casa ? std::vector<int>{10, 10, 10} : std::vector<int>{25, 25, 25});
    jogos[i].determinaResultado();
  }
  rondas[r].setJogos(jogos);
  return rondas;
}

// One season in a temporary directory: every start is a fresh championship
// loaded with the same teams and matchdays, as main does after reading them.
class Epoca : public ::testing::Test {
 protected:
  PastaTemporaria pasta;
  std::vector<Equipa> liga = ligaExemplo();
  std::vector<Jornada> jornadas;

  Campeonato arranca() {
    Campeonato c("2009/2010", liga, jornadas);
    c.verificaFase_Carrega();
    return c;
  }

  // Starts, applies muda to the championship, saves the knockout rounds.
  template <typename Muda>
  Campeonato arrancaEGrava(Muda muda) {
    Campeonato c = arranca();
    muda(c);
    EXPECT_TRUE(c.verificaFase_Grava());
    return c;
  }

  void jogaPlayoff(Campeonato& c, size_t r, const std::string& res) {
    c.setPlayoff(joga(c.getPlayoff(), r, res));
  }
  void jogaPlayout(Campeonato& c, size_t r, const std::string& res) {
    c.setPlayout(joga(c.getPlayout(), r, res));
  }
};

}  // namespace

TEST_F(Epoca, ComJogosPorJogarNaoLeNemConstroiEliminatorias) {
  jornadas = {Jornada(1, "d",
                      {jogoComSets(liga[0], liga[1], {{25, 1}, {25, 1}, {25, 1}}),
                       jogoPorJogar(liga[2], liga[3])})};
  pasta.escreve("playoff.txt", "[1|nodate|1]\nClube 01|Clube 02|3|0\n");
  pasta.escreve("playout.txt", "[1|nodate|1]\nClube 09|Clube 12|3|0\n");
  const Campeonato c = arranca();
  EXPECT_TRUE(c.getPlayoff().empty());
  EXPECT_TRUE(c.getPlayout().empty());
  EXPECT_FALSE(pasta.existe("playoff2.txt"));
}

TEST_F(Epoca, EpocaCompletaConstroiQuartosEPrimeiraRondaDoPlayout) {
  jornadas = {Jornada(1, "d", {jogoComSets(liga[0], liga[1], {{25, 1}, {25, 1}, {25, 1}})})};
  const Campeonato c = arranca();
  ASSERT_EQ(c.getPlayoff().size(), 1u);
  ASSERT_EQ(c.getPlayout().size(), 1u);
  EXPECT_EQ(paresDe(c.getPlayoff()[0]).front(), "Clube 01 - Clube 08");
  EXPECT_EQ(paresDe(c.getPlayout()[0]).front(), "Clube 09 - Clube 12");
  EXPECT_EQ(pasta.le("playoff.txt").substr(0, 13), "[1|nodate|4]\n");
  EXPECT_EQ(pasta.le("playout.txt").substr(0, 13), "[1|nodate|2]\n");
  for (const char* f : {"playoff2.txt", "playoff3.txt", "playout2.txt"})
    EXPECT_FALSE(pasta.existe(f)) << f;

  // Nothing played yet: the next start reads both files and builds nothing.
  const Campeonato depois = arranca();
  EXPECT_EQ(depois.getPlayoff().size(), 1u);
  EXPECT_EQ(depois.getPlayout().size(), 1u);
  EXPECT_EQ(paresDe(depois.getPlayoff()[0]), paresDe(c.getPlayoff()[0]));
}

TEST_F(Epoca, SemJornadasAEpocaContaComoCompleta) {
  const Campeonato c = arranca();
  EXPECT_EQ(c.getPlayoff().size(), 1u);
  EXPECT_EQ(c.getPlayout().size(), 1u);
}

TEST_F(Epoca, MeiasSoDepoisDosQuatroQuartos) {
  arranca();
  arrancaEGrava([&](Campeonato& c) { jogaPlayoff(c, 0, "CCF-"); });
  EXPECT_EQ(arranca().getPlayoff().size(), 1u);
  EXPECT_FALSE(pasta.existe("playoff2.txt"));

  arrancaEGrava([&](Campeonato& c) { jogaPlayoff(c, 0, "---F"); });
  const Campeonato c = arranca();
  ASSERT_EQ(c.getPlayoff().size(), 2u);
  EXPECT_EQ(paresDe(c.getPlayoff()[1]),
            (std::vector<std::string>{"Clube 01 - Clube 05", "Clube 02 - Clube 06"}));
  EXPECT_EQ(pasta.le("playoff2.txt").substr(0, 13), "[2|nodate|2]\n");
  EXPECT_EQ(c.getPlayout().size(), 1u);  // the playout waits for its own results
  EXPECT_FALSE(pasta.existe("playout2.txt"));

  // The semi-finals, once written, are read back and not built again.
  EXPECT_EQ(paresDe(arranca().getPlayoff()[1]), paresDe(c.getPlayoff()[1]));
}

TEST_F(Epoca, FinalDoPlayoutAntesDasMeiasDoPlayoff) {
  arranca();
  arrancaEGrava([&](Campeonato& c) { jogaPlayout(c, 0, "CF"); });
  const Campeonato c = arranca();
  EXPECT_EQ(c.getPlayoff().size(), 1u);
  ASSERT_EQ(c.getPlayout().size(), 2u);
  EXPECT_EQ(paresDe(c.getPlayout()[1]), (std::vector<std::string>{"Clube 12 - Clube 10"}));
  EXPECT_EQ(pasta.le("playout2.txt").substr(0, 13), "[2|nodate|1]\n");
}

TEST_F(Epoca, UmaRondaNovaPorChavePorArranqueAteAoCampeao) {
  arranca();
  arrancaEGrava([&](Campeonato& c) {
    jogaPlayoff(c, 0, "CCCC");
    jogaPlayout(c, 0, "CC");
  });
  arrancaEGrava([&](Campeonato& c) {
    ASSERT_EQ(c.getPlayoff().size(), 2u);        // semi-finals built at this start,
    EXPECT_FALSE(pasta.existe("playoff3.txt"));  // the final not yet
    jogaPlayoff(c, 1, "CF");
    jogaPlayout(c, 1, "C");
  });
  arrancaEGrava([&](Campeonato& c) {
    ASSERT_EQ(c.getPlayoff().size(), 3u);
    EXPECT_EQ(paresDe(c.getPlayoff()[2]), (std::vector<std::string>{"Clube 01 - Clube 03"}));
    EXPECT_EQ(c.getCampeao().getNome(), "nula");  // the final has no result yet
    jogaPlayoff(c, 2, "F");
  });
  const Campeonato c = arranca();
  EXPECT_EQ(c.getCampeao().getNome(), "Clube 03");
  EXPECT_EQ(c.getDespromovido().getNome(), "Clube 11");  // loser of Clube 12 - Clube 11
  EXPECT_EQ(c.getPlayoff().size(), 3u);
  EXPECT_EQ(c.getPlayout().size(), 2u);
}

// A folder holding one first round without the other (a kill between the two
// writes of earlier versions left it so): the start builds the missing one
// from the final table, as the first start built it, and the other bracket
// goes on from its files.
TEST_F(Epoca, SoUmDosFicheirosIniciaisExisteConstroiOOutro) {
  const Campeonato primeiro = arranca();
  arrancaEGrava([&](Campeonato& c) { jogaPlayoff(c, 0, "CCCC"); });
  std::filesystem::remove("playout.txt");
  const Campeonato c = arranca();
  EXPECT_EQ(c.getPlayoff().size(), 2u);
  ASSERT_EQ(c.getPlayout().size(), 1u);
  EXPECT_EQ(paresDe(c.getPlayout()[0]), paresDe(primeiro.getPlayout()[0]));
  EXPECT_TRUE(pasta.existe("playout.txt"));

  std::filesystem::remove("playoff.txt");
  std::filesystem::remove("playoff2.txt");
  const Campeonato d = arranca();
  ASSERT_EQ(d.getPlayoff().size(), 1u);
  EXPECT_EQ(paresDe(d.getPlayoff()[0]), paresDe(primeiro.getPlayoff()[0]));
  EXPECT_TRUE(pasta.existe("playoff.txt"));
  const std::string playout = pasta.le("playout.txt");
  EXPECT_EQ(arranca().getPlayout().size(), 1u);
  EXPECT_EQ(pasta.le("playout.txt"), playout) << "the playout read, not built again";
}

TEST_F(Epoca, NaoConstroiDeListasOuRondasCurtas) {
  liga.resize(11);
  Campeonato curta = arranca();
  EXPECT_TRUE(curta.getPlayoff().empty());
  EXPECT_TRUE(curta.getPlayout().empty());
  EXPECT_FALSE(pasta.existe("playoff.txt"));

  // Played rounds holding fewer games than the next round needs.
  liga = ligaExemplo();
  pasta.escreve("playoff.txt",
                "[1|nodate|3]\n"
                "Clube 01|Clube 08|3|0\nClube 02|Clube 07|3|0\nClube 03|Clube 06|3|0\n");
  pasta.escreve("playout.txt", "[1|nodate|0]\n");
  const Campeonato c = arranca();
  EXPECT_EQ(c.getPlayoff().size(), 1u);
  EXPECT_EQ(c.getPlayout().size(), 1u);
  EXPECT_FALSE(pasta.existe("playoff2.txt"));
  EXPECT_FALSE(pasta.existe("playout2.txt"));

  // A final with no game decides nothing.
  pasta.escreve("playoff.txt", "[1|nodate|0]\n");
  pasta.escreve("playoff2.txt", "[2|nodate|0]\n");
  pasta.escreve("playoff3.txt", "[3|nodate|0]\n");
  pasta.escreve("playout2.txt", "[2|nodate|0]\n");
  const Campeonato vazia = arranca();
  EXPECT_EQ(vazia.getPlayoff().size(), 3u);
  EXPECT_EQ(vazia.getCampeao().getNome(), "nula");
  EXPECT_EQ(vazia.getDespromovido().getNome(), "nula");
}

TEST_F(Epoca, GravarEscreveCadaRondaNoSeuFicheiro) {
  arranca();
  arrancaEGrava([&](Campeonato& c) { jogaPlayoff(c, 0, "CCCC"); });
  Campeonato c = arranca();
  ASSERT_EQ(c.getPlayoff().size(), 2u);
  std::filesystem::remove("playoff.txt");
  std::filesystem::remove("playoff2.txt");
  ASSERT_TRUE(c.verificaFase_Grava());
  EXPECT_EQ(pasta.le("playoff.txt").substr(0, 13), "[1|nodate|4]\n");
  EXPECT_EQ(pasta.le("playoff2.txt").substr(0, 13), "[2|nodate|2]\n");
  EXPECT_EQ(pasta.le("playoff2.txt").find("[", 1), std::string::npos);  // one round alone
  EXPECT_FALSE(pasta.existe("playoff3.txt"));
  // The rounds in memory keep no placeholder sets.
  for (const Jogo& j : c.getPlayoff()[1].getJogos()) EXPECT_TRUE(j.getPtsCasa().empty());
}

TEST_F(Epoca, GravarSemRondasNaoTocaEmNada) {
  pasta.escreve("playoff.txt", "antigo");
  Campeonato c("2009/2010", liga, {});
  EXPECT_TRUE(c.verificaFase_Grava());
  EXPECT_EQ(pasta.le("playoff.txt"), "antigo");
  EXPECT_FALSE(pasta.existe("playout.txt"));
}

TEST_F(Epoca, GravarFalhaSeUmFicheiroNaoPodeSerEscrito) {
  Campeonato c = arranca();
  std::filesystem::remove("playout.txt");
  std::filesystem::create_directory("playout.txt");
  bool ok = true;
  EXPECT_EQ(saidaDe("", [&] { ok = c.verificaFase_Grava(); }), "Ficheiro nao encontrado\n");
  EXPECT_FALSE(ok);
  EXPECT_EQ(pasta.le("playoff.txt").substr(0, 13), "[1|nodate|4]\n");
}

TEST_F(Epoca, NovaEpocaEsqueceAsEliminatoriasEApagaOsFicheiros) {
  arranca();
  arrancaEGrava([&](Campeonato& c) { jogaPlayoff(c, 0, "CCCC"); });
  Campeonato c = arranca();
  for (const char* f : kFicheiros) pasta.escreve(f, "velho");
  c.setCampeao(liga[0]);
  c.setDespromovido(liga[11]);

  c.esqueceEliminatorias();
  EXPECT_TRUE(c.getPlayoff().empty());
  EXPECT_TRUE(c.getPlayout().empty());
  EXPECT_EQ(c.getCampeao().getNome(), "nula");
  EXPECT_EQ(c.getDespromovido().getNome(), "nula");
  for (const char* f : kFicheiros) EXPECT_TRUE(pasta.existe(f)) << f;  // only at the save

  // A round in memory by then is written after the removals, in one batch.
  c.setPlayout({Playout(0, "nodate", {jogoPorJogar(liga[8], liga[11])})});
  {
    LoteGravacao lote;
    EXPECT_TRUE(c.verificaFase_Grava());
    EXPECT_TRUE(lote.confirma());
  }
  for (const char* f : {"playoff.txt", "playoff2.txt", "playoff3.txt", "playout2.txt"})
    EXPECT_FALSE(pasta.existe(f)) << f;
  EXPECT_EQ(pasta.le("playout.txt").substr(0, 13), "[1|nodate|1]\n");

  // A save whose batch is discarded (a failed save) removes nothing, and the
  // next save still removes the earlier season's files.
  pasta.escreve("playoff3.txt", "velho");
  {
    LoteGravacao lote;
    EXPECT_TRUE(c.verificaFase_Grava());
  }
  EXPECT_EQ(pasta.le("playoff3.txt"), "velho");
  EXPECT_TRUE(c.verificaFase_Grava());
  EXPECT_FALSE(pasta.existe("playoff3.txt"));
}

// A season walked to its end, with the read-only reading looked at after each
// save: it finds the rounds a start would read, decides what a start would
// decide, and never builds, writes or creates a file.
TEST_F(Epoca, LerEliminatoriasLeOQueUmArranqueLeSemConstruirNada) {
  struct Momento {
    const char* descricao;
    size_t rondas_playoff;
    size_t rondas_playout;
    const char* campeao;
  };
  const auto confere = [&](const Momento& m, const std::string& pasta_epoca) {
    std::map<std::string, std::string> antes;
    for (const auto& f : std::filesystem::directory_iterator(pasta.caminho()))
      antes[f.path().filename()] = pasta.le(f.path().filename());
    Campeonato c("2009/2010", liga, jornadas);
    c.lerEliminatorias(pasta_epoca);
    EXPECT_EQ(c.getPlayoff().size(), m.rondas_playoff) << m.descricao;
    EXPECT_EQ(c.getPlayout().size(), m.rondas_playout) << m.descricao;
    EXPECT_EQ(c.getCampeao().getNome(), m.campeao) << m.descricao;
    std::map<std::string, std::string> depois;
    for (const auto& f : std::filesystem::directory_iterator(pasta.caminho()))
      depois[f.path().filename()] = pasta.le(f.path().filename());
    EXPECT_EQ(depois, antes) << m.descricao;
  };

  confere({"epoca completa, sem ficheiros", 0, 0, "nula"}, "");
  arranca();  // builds the quarter-finals and the playout first round
  confere({"quartos por jogar", 1, 1, "nula"}, "");
  arrancaEGrava([&](Campeonato& c) {
    jogaPlayoff(c, 0, "CCCC");
    jogaPlayout(c, 0, "CC");
  });
  // A start would now build the semi-finals and the playout final.
  confere({"quartos jogados, meias por construir", 1, 1, "nula"}, "");
  arrancaEGrava([&](Campeonato& c) {
    jogaPlayoff(c, 1, "CF");
    jogaPlayout(c, 1, "C");
  });
  confere({"meias jogadas, final por construir", 2, 2, "nula"}, "");
  arrancaEGrava([&](Campeonato& c) { jogaPlayoff(c, 2, "F"); });
  confere({"epoca decidida", 3, 2, "Clube 03"}, "");

  // From another working directory, naming the season's folder.
  PastaTemporaria outra;
  confere({"epoca decidida, noutra pasta", 3, 2, "Clube 03"}, pasta.caminho());
  EXPECT_TRUE(std::filesystem::is_empty(outra.caminho()));

  // A regular season still under way reads no knockout file at all.
  jornadas = {Jornada(1, "d", {jogoPorJogar(liga[0], liga[1])})};
  confere({"epoca regular por acabar", 0, 0, "nula"}, pasta.caminho());
}

TEST(ExisteFicheiro, FicheirosRegularesQueSePodemLer) {
  PastaTemporaria pasta;
  pasta.escreve("a.txt", "");
  pasta.escreve("so_leitura.txt", "[1|nodate|0]\n");
  std::filesystem::permissions("so_leitura.txt", std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
  std::filesystem::create_directory("d.txt");
  const Campeonato c;
  EXPECT_TRUE(c.existeficheiro("a.txt"));
  EXPECT_TRUE(c.existeficheiro("so_leitura.txt"));  // read whatever its write permission
  EXPECT_FALSE(c.existeficheiro("b.txt"));
  EXPECT_FALSE(c.existeficheiro("d.txt"));
  EXPECT_FALSE(pasta.existe("b.txt"));  // asking does not create it
}
