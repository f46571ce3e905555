// volei-publica --vigia: the output follows the saves made in the season's
// folder (through the console, or the writer directly), one rebuild for a
// burst, never a save half done, the previous output kept when a rebuild
// fails, and a clean end on a signal.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "apoio/arquivo_teste.h"
#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "apoio/vigia_teste.h"
#include "persistence/ficheiros.h"

namespace {

using Relogio = std::chrono::steady_clock;

double msDesde(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// From the administrator's menu: matchday 1, game 2 (Castelo Novo - Dunas SC)
// won 3-0 by the home team, saved; the administrator's menu follows.
std::string teclasVitoriaGravada() {
  return "1\n3\n2\n1\n" + teclasResultado(2, {{25, 20}, {25, 18}, {25, 22}}) + "0\n0\n0\n4\n";
}

// The small season with every referee, venue and date given: an unknown
// referee is drawn at random as the season is read, and two builds of the
// same files must then be the same.
std::string jornadasFixas(bool jogadas) {
  std::string texto = ficheiroJornadasPequeno(jogadas);
  const std::pair<std::string, std::string> trocas[] = {
      {"Arbitro Desconhecido", "Duarte Lobo"},
      {"Local Desconhecido", "Pavilhao Central"},
      {"[1|NoDate|", "[1|10/10/2009|"},
      {"[2|NoDate|", "[2|17/10/2009|"},
  };
  for (const auto& [de, para] : trocas)
    for (size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i))
      texto.replace(i, de.size(), para);
  return texto;
}

void preparaEpocaFixa(const PastaTrabalho& pasta) {
  preparaEpocaPequena(pasta);
  pasta.escreve(ficheiros::kJornadas, jornadasFixas(false));
}

constexpr const char* kGravou = "Gravacao concluida com sucesso!";
// The results grid: a played game shows its score there.
constexpr const char* kGrelha = "site/resultados.html";

TEST(Vigia, GravacaoNaConsolaChegaAoSiteEmPoucoTempo) {
  PastaTrabalho pasta;
  preparaEpocaFixa(pasta);
  Vigia vigia(VOLEI_PUBLICA, pasta, {"site", "--vigia"});
  ASSERT_TRUE(vigia.linhaDeGeracao()) << vigia.saida();
  ASSERT_EQ(pasta.le(kGrelha).find("3-0"), std::string::npos);

  OpcoesExecucao opcoes;
  opcoes.limite_segundos = 120;
  Processo volei(VOLEI_BINARIO, pasta.caminho(), opcoes);
  volei.envia(teclasLogin() + teclasVitoriaGravada());
  ASSERT_TRUE(volei.esperaPor(kGravou, 60)) << volei.saida();
  // From the save's end (its message) to the site holding the result.
  const Relogio::time_point gravado = Relogio::now();
  esperaNaPasta(
      pasta, [&] { return pasta.le(kGrelha).find("3-0") != std::string::npos; }, 30);
  const double atraso = msDesde(gravado);
  const std::string linha = vigia.proximaLinha(30);
  volei.envia(teclasSai());
  EXPECT_TRUE(volei.termina().terminouBem());

  ASSERT_NE(pasta.le(kGrelha).find("3-0"), std::string::npos) << vigia.saida();
  const double geracao = msDaLinha(linha);
  std::cout << "Atraso da gravacao ao site novo: " << atraso << " ms (a geracao: " << geracao
            << " ms)" << std::endl;
  // Past the build, what the watch adds is its quiet period and the wake-up.
  EXPECT_LT(atraso - geracao, kComSanitizadores ? 2000 : 500) << linha;
  vigia.terminaBem();
}

// For each subcommand: its own output never starts a rebuild, a save does, a
// burst of saves makes one rebuild (or very few), and what stays is what a
// single run on the last save writes. The season starts played, so that
// every output has its file from the first build (the posters have none
// before a result). One test per subcommand, so that they run side by side.
struct Subcomando {
  const char* subcomando;
  const char* ficheiro;  // a file of its output, by default inside the season's folder
  const char* saida;     // --saida of the run to compare with
  const char* ficheiro_comparado;
};

void PrintTo(const Subcomando& c, std::ostream* os) { *os << c.subcomando; }

class VigiaDeCadaSubcomando : public ::testing::TestWithParam<Subcomando> {};

TEST_P(VigiaDeCadaSubcomando, SegueAsGravacoesENaoASiMesmo) {
  const Subcomando& c = GetParam();
  PastaTrabalho pasta;
  preparaEpocaFixa(pasta);
  pasta.escreve(ficheiros::kJornadas, jornadasFixas(true));
  Vigia vigia(VOLEI_PUBLICA, pasta, {c.subcomando, "--vigia"});
  const std::string primeira = vigia.proximaLinha(kComSanitizadores ? 120 : 30);
  ASSERT_GE(msDaLinha(primeira), 0) << vigia.saida();
  // Long enough to see a rebuild that should not have started: the quiet
  // period, then a build as long as the first (the posters' PNG take the
  // longest).
  const double calma = 0.3 + 2 * msDaLinha(primeira) / 1000;
  const std::string antes = pasta.le(c.ficheiro);
  ASSERT_NE(antes, "");
  EXPECT_EQ(vigia.proximaLinha(calma), "") << "its own output started a rebuild";

  gravaJornadas(pasta, jornadasFixas(false));
  ASSERT_TRUE(vigia.linhaDeGeracao()) << vigia.saida();
  EXPECT_NE(pasta.le(c.ficheiro), antes);
  EXPECT_EQ(vigia.proximaLinha(calma), "") << "one save, one rebuild";

  constexpr int kRajada = 20;
  for (int i = 0; i < kRajada; ++i) gravaJornadas(pasta, jornadasFixas(i % 2 == 1));
  int reconstrucoes = 0;
  while (!vigia.proximaLinha(std::max(kComSanitizadores ? 3.0 : 1.0, calma)).empty())
    ++reconstrucoes;
  EXPECT_GE(reconstrucoes, 1);
  // One when the machine is idle; a loaded one may split the burst.
  EXPECT_LE(reconstrucoes, kRajada / 4) << "a burst of " << kRajada << " saves";
  ASSERT_TRUE(correPublica(pasta, {c.subcomando, "--saida", pasta.em(c.saida)}).terminouBem());
  EXPECT_EQ(pasta.le(c.ficheiro), pasta.le(c.ficheiro_comparado));
  vigia.terminaBem();
}

INSTANTIATE_TEST_SUITE_P(
    Saidas, VigiaDeCadaSubcomando,
    ::testing::Values(Subcomando{"site", "site/resultados.html", "ref", "ref/resultados.html"},
                      Subcomando{"csv", "csv/jogos.csv", "ref", "ref/jogos.csv"},
                      Subcomando{"json", "epoca.json", "ref.json", "ref.json"},
                      Subcomando{"ical", "jogos.ics", "ref.ics", "ref.ics"},
                      Subcomando{"cartazes", "cartazes/jornada-01-resultados-quadrado.png", "ref",
                                 "ref/jornada-01-resultados-quadrado.png"}),
    [](const ::testing::TestParamInfo<Subcomando>& i) { return i.param.subcomando; });

// Kills the console's save of the result in pasta (under ptrace) at the first
// change of a folder entry after which the save's record stands and some of
// the season's files are new: the state a watch must never publish. Each
// earlier try is undone (the season's files back, the record gone); the
// program's next start clears what else it left. False when ptrace is not
// available here or no such step was found.
bool mataAMeioDaGravacao(const PastaTrabalho& pasta) {
  const std::string equipas = pasta.le(ficheiros::kEquipas);
  const std::string jornadas = pasta.le(ficheiros::kJornadas);
  for (int passo = 1; passo < 60; ++passo) {
    if (correAtePasso(VOLEI_BINARIO, pasta, teclasLogin() + teclasVitoriaGravada(), passo) != passo)
      return false;
    const bool novos =
        pasta.le(ficheiros::kEquipas) != equipas || pasta.le(ficheiros::kJornadas) != jornadas;
    if (novos && pasta.existe(".volei-gravacao")) return true;
    removeTudo(pasta.em(".volei-gravacao"));
    if (novos) {
      pasta.escreve(ficheiros::kEquipas, equipas);
      pasta.escreve(ficheiros::kJornadas, jornadas);
    }
  }
  return false;
}

// A rebuild that cannot read the season leaves the site as it was and says
// why, with the time; once the folder is whole again the next rebuild
// publishes it. A save killed half-way, with its record in the folder, is
// never published: only the program's next start there finishes it. One test
// per way of breaking the season, so that they run side by side.
struct Estrago {
  const char* nome;
  // Breaks the season, from a state where a result was entered and not
  // saved yet; false when the case cannot run here.
  bool (*estraga)(const PastaTrabalho&);
  void (*repara)(const PastaTrabalho&);
  const char* porque;  // on standard error
};

void PrintTo(const Estrago& c, std::ostream* os) { *os << c.nome; }

class VigiaComAEpocaEstragada : public ::testing::TestWithParam<Estrago> {};

TEST_P(VigiaComAEpocaEstragada, ReconstrucaoFalhadaMantemOSiteAnterior) {
  const Estrago& c = GetParam();
  PastaTrabalho pasta;
  preparaEpocaFixa(pasta);
  Vigia vigia(VOLEI_PUBLICA, pasta, {"site", "--vigia"});
  ASSERT_TRUE(vigia.linhaDeGeracao()) << vigia.saida();
  const std::string grelha = pasta.le(kGrelha);
  const std::string inicio = pasta.le("site/index.html");
  if (!c.estraga(pasta)) GTEST_SKIP() << "ptrace is not available here";

  // Rebuilds of the same season may come first (the kill's input file
  // comes and goes in the folder, earlier tries are undone); then the one
  // that fails.
  std::string linha;
  do linha = vigia.proximaLinha(30);
  while (!linha.empty() && !std::regex_match(linha, std::regex(kLinhaFalhada)));
  ASSERT_NE(linha, "") << vigia.saida();
  EXPECT_EQ(vigia.proximaLinha(0.3), "");
  EXPECT_EQ(pasta.le(kGrelha), grelha);
  EXPECT_EQ(pasta.le("site/index.html"), inicio);

  c.repara(pasta);
  EXPECT_TRUE(vigia.linhaDeGeracao()) << vigia.saida();
  EXPECT_NE(pasta.le(kGrelha).find("3-0"), std::string::npos);
  const ResultadoExecucao fim = vigia.terminaBem();
  // The reason, after the time, on standard error.
  EXPECT_TRUE(
      std::regex_search(fim.erros, std::regex(std::string(kHora) + " volei-publica: " + c.porque)))
      << fim.erros;
}

INSTANTIATE_TEST_SUITE_P(
    Estragos, VigiaComAEpocaEstragada,
    ::testing::Values(
        Estrago{"gravacao_morta_a_meio", mataAMeioDaGravacao,
                [](const PastaTrabalho& p) { EXPECT_TRUE(correVolei(p, "\n0\n").terminouBem()); },
                "Gravacao por concluir em"},
        Estrago{
            "ficheiro_das_equipas_desaparecido",
            [](const PastaTrabalho& p) {
              EXPECT_EQ(rename(p.em(ficheiros::kEquipas).c_str(), p.em("equipas.fora").c_str()), 0);
              return true;
            },
            [](const PastaTrabalho& p) {
              gravaJornadas(p, jornadasFixas(true));
              EXPECT_EQ(rename(p.em("equipas.fora").c_str(), p.em(ficheiros::kEquipas).c_str()), 0);
            },
            "a pasta actual nao e a de uma liga"}),
    [](const ::testing::TestParamInfo<Estrago>& i) { return i.param.nome; });

// SIGINT or SIGTERM, between rebuilds or in the middle of one, ends the
// watch with status 0, the site whole and no temporary of the writer left.
TEST(Vigia, SinalTerminaSemDeixarTemporarios) {
  for (const int sinal : {SIGINT, SIGTERM}) {
    for (const int atraso_ms : {0, 5, 20, 60}) {
      SCOPED_TRACE(std::string(strsignal(sinal)) + " " + std::to_string(atraso_ms) + " ms");
      PastaTrabalho pasta;
      ASSERT_TRUE(preparaDadosReais(pasta, VOLEI_RAIZ));
      Vigia vigia(VOLEI_PUBLICA, pasta, {"site", "--vigia"});
      ASSERT_TRUE(vigia.linhaDeGeracao()) << vigia.saida();
      // A change, then the signal as the rebuild it starts may be running.
      gravaJornadas(pasta, pasta.le(ficheiros::kJornadas) + "\n");
      std::this_thread::sleep_for(std::chrono::milliseconds(30 + atraso_ms));
      vigia.processo().mata(sinal);
      const ResultadoExecucao r = vigia.processo().termina();
      EXPECT_TRUE(r.terminouBem()) << r.resumo();
      EXPECT_EQ(sobrasDoEscritor(pasta.caminho()), "");
      EXPECT_NE(pasta.le("site/index.html"), "");
    }
  }
}

// The season's folder removed or renamed (or a folder above it renamed, seen
// at the next change): the watch ends with its failure status and says why,
// so that a service manager can start it again at the path.
TEST(Vigia, PastaQueDeixaDeExistirTerminaComFalha) {
  namespace fs = std::filesystem;
  // Each case is given the folder that holds the season's, epoca/.
  const struct {
    const char* nome;
    void (*perde)(const std::string& acima);
  } casos[] = {
      {"removida", [](const std::string& acima) { fs::remove_all(acima + "/epoca"); }},
      {"renomeada",
       [](const std::string& acima) { fs::rename(acima + "/epoca", acima + "/outra"); }},
      {"acima renomeada",
       [](const std::string& acima) {
         fs::rename(acima, acima + "-acima");
         std::ofstream(acima + "-acima/epoca/jornadas.txt", std::ios::app) << "\n";
       }},
  };
  PastaTrabalho semente;
  preparaEpocaPequena(semente);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    PastaTrabalho acima;
    fs::copy(semente.caminho(), acima.em("epoca"), fs::copy_options::recursive);
    Vigia vigia(VOLEI_PUBLICA, acima, {"csv", "--vigia", "--pasta", acima.em("epoca")});
    ASSERT_TRUE(vigia.linhaDeGeracao()) << vigia.saida();
    caso.perde(acima.caminho());
    const ResultadoExecucao r = vigia.processo().termina();
    EXPECT_EQ(r.estado, 1) << r.resumo();
    EXPECT_NE(r.erros.find("deixou de existir ou mudou de lugar"), std::string::npos) << r.erros;
    if (fs::exists(acima.caminho() + "-acima"))
      fs::rename(acima.caminho() + "-acima", acima.caminho());
  }
}

TEST(Vigia, LinhasDeComandosRecusadas) {
  struct Caso {
    std::vector<std::string> argumentos;
    int estado;
    std::string mensagem;
  } casos[] = {
      {{"json", "--vigia", "--saida", "-"}, 2, "--vigia escreve num ficheiro"},
      {{"ical", "--vigia", "--saida", "-"}, 2, "--vigia escreve num ficheiro"},
      {{"apuramento", "--vigia"}, 2, "argumentos inesperados: --vigia"},
      {{"site", "--vigia", "--destaque", "Ninguem"}, 2, "nenhuma equipa da epoca se chama"},
      {{"site", "--vigia", "--pasta", "nao_existe"}, 1, "Pasta da epoca nao encontrada"},
  };
  PastaTrabalho pasta;
  preparaEpocaFixa(pasta);
  for (const Caso& c : casos) {
    const ResultadoExecucao r = correPublica(pasta, c.argumentos);
    EXPECT_EQ(r.estado, c.estado) << c.argumentos[0] << "\n" << r.resumo();
    EXPECT_NE(r.erros.find(c.mensagem), std::string::npos) << r.erros;
  }
  for (const char* subcomando : {"site", "csv", "json", "ical", "cartazes"})
    EXPECT_NE(correPublica(pasta, {subcomando, "--help"}).saida.find("--vigia"), std::string::npos)
        << subcomando;
}

}  // namespace
