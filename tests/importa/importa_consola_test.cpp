// The season after an import is the season after typing the same through the
// console, byte for byte, files and visitor screens; a round trip through the
// exports changes nothing; a kill at any moment of an import leaves the season
// before or after it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"

namespace {

OpcoesExecucao opcoes() {
  OpcoesExecucao o;
  o.limite_segundos = kComSanitizadores ? 300 : 120;
  return o;
}

// The invented season (twelve teams of `jogadores` players, the double round
// robin dated and with referees), no result, the account admin / segredo.
std::vector<RondaLida> preparaEpoca(const PastaTrabalho& pasta, int jogadores = 12) {
  const std::vector<EquipaLida> equipas = equipasInventadas(jogadores);
  const std::vector<RondaLida> rondas = calendario(equipas);
  pasta.escreve("equipas.txt", textoEquipas(equipas));
  pasta.escreve("jornadas.txt", textoRondas(rondas));
  escreveConta(pasta, "admin", "segredo");
  return rondas;
}

struct JogoPlaneado {
  int jornada = 0;  // from 1
  int jogo = 0;     // from 1
  std::string casa, fora;
  Sets sets;
  std::vector<PontosJogador> pontos;
};

long long pontosDoLado(const Sets& sets, int lado) {
  long long t = 0;
  for (const auto& [a, b] : sets) t += lado == 1 ? a : b;
  return t;
}

// Random results for the first `jornadas` matchdays, and points for three
// players of each side, within the side's points.
std::vector<JogoPlaneado> planeia(const std::vector<RondaLida>& rondas, int jornadas,
                                  unsigned semente) {
  std::mt19937 rng(semente);
  std::vector<JogoPlaneado> plano;
  for (int j = 0; j < jornadas; ++j) {
    for (std::size_t g = 0; g < rondas[j].jogos.size(); ++g) {
      JogoPlaneado p;
      p.jornada = j + 1;
      p.jogo = static_cast<int>(g) + 1;
      p.casa = rondas[j].jogos[g].casa;
      p.fora = rondas[j].jogos[g].fora;
      p.sets = sorteiaResultado(rng, static_cast<int>(rng() % 3));
      for (int lado : {1, 2}) {
        const long long total = pontosDoLado(p.sets, lado);
        const int base = static_cast<int>(rng() % 5);
        p.pontos.push_back({lado, 1 + base, static_cast<int>(total / 4)});
        p.pontos.push_back({lado, 6 + base, static_cast<int>(total / 5)});
        p.pontos.push_back({lado, 12, static_cast<int>(rng() % 8)});
      }
      plano.push_back(p);
    }
  }
  return plano;
}

std::string teclasConsola(const std::vector<JogoPlaneado>& plano, int jornadas) {
  std::string s = teclasLogin() + "1\n3\n2\n";
  for (int j = 1; j <= jornadas; ++j) {
    s += std::to_string(j) + "\n";
    for (const JogoPlaneado& p : plano)
      if (p.jornada == j) s += teclasResultado(p.jogo, p.sets, p.pontos);
    s += "0\n";
  }
  return s + "0\n0\n" + teclasGravaESai();
}

std::string csvJogos(const std::vector<JogoPlaneado>& plano) {
  std::string s = "fase;ronda;casa;fora";
  for (int k = 1; k <= 5; ++k)
    s += ";set" + std::to_string(k) + "_casa;set" + std::to_string(k) + "_fora";
  s += "\r\n";
  for (const JogoPlaneado& p : plano) {
    s += "jornada;" + std::to_string(p.jornada) + ";" + p.casa + ";" + p.fora;
    for (std::size_t k = 0; k < 5; ++k)
      s += k < p.sets.size()
               ? ";" + std::to_string(p.sets[k].first) + ";" + std::to_string(p.sets[k].second)
               : ";;";
    s += "\r\n";
  }
  return s;
}

// The players' points as one jogadores.csv row per player that scored, the
// players numbered as in the squad (1, 2, ...).
std::string csvJogadores(const std::vector<JogoPlaneado>& plano, int jornadas) {
  std::map<std::pair<std::string, int>, std::map<int, int>> pontos;
  for (const JogoPlaneado& p : plano)
    for (const PontosJogador& e : p.pontos)
      pontos[{e.equipa == 1 ? p.casa : p.fora, e.jogador}][p.jornada] = e.pontos;
  std::string s = "equipa,numero";
  for (int j = 1; j <= jornadas; ++j) s += ",j" + std::to_string(j);
  s += "\n";
  for (const auto& [chave, por_jornada] : pontos) {
    s += chave.first + "," + std::to_string(chave.second);
    for (int j = 1; j <= jornadas; ++j)
      s += "," + (por_jornada.count(j) ? std::to_string(por_jornada.at(j)) : std::string("0"));
    s += "\n";
  }
  return s;
}

// Every visitor screen that shows results or points: the teams' sheets, the
// league table, the top scorers, the statistics, the results grid, a game.
const std::string kVisitante =
    "\n1\n1\n1\n\n2\n\n0\n3\n2\n\n3\n1\n\n2\n\n3\n1\n\n0\n0\n4\n\n1\n1\n1\n\n0\n0\n0\n0\n0\n";

TEST(ImportaConsola, ImportadoIgualAoEscritoNaConsola) {
  constexpr int kJornadas = 3;
  PastaTrabalho consola, importada;
  const std::vector<RondaLida> rondas = preparaEpoca(consola);
  preparaEpoca(importada);
  const std::vector<JogoPlaneado> plano = planeia(rondas, kJornadas, 17);

  const ResultadoExecucao escrita = correVolei(consola, teclasConsola(plano, kJornadas), opcoes());
  ASSERT_TRUE(escrita.terminouBem()) << escrita.resumo();
  ASSERT_NE(escrita.saida.find("Gravacao concluida com sucesso!"), std::string::npos);

  importada.escreve("jogos.csv", csvJogos(plano));
  importada.escreve("jogadores.csv", csvJogadores(plano, kJornadas));
  ResultadoExecucao r = correImporta(importada, {"jogos", "jogos.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(r.saida.find("Importacao gravada: 18 jogos alterados, 0 sem alteracoes."),
            std::string::npos)
      << r.saida;
  r = correImporta(importada, {"jogadores", "jogadores.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();

  for (const char* f : {"equipas.txt", "jornadas.txt"})
    EXPECT_EQ(importada.le(f), consola.le(f)) << f;
  // What was typed is there: the last game's sets and a scorer's points.
  const JogoLido ultimo = lerRondas(consola.le("jornadas.txt"))[kJornadas - 1].jogos.back();
  EXPECT_EQ(ultimo.jogados(), plano.back().sets);
  int marcados = 0;
  for (const EquipaLida& e : lerEquipas(consola.le("equipas.txt")))
    for (const JogadorLido& j : e.jogadores) marcados += j.pts[kJornadas - 1] > 0;
  EXPECT_GE(marcados, 12);
  const ResultadoExecucao ve_consola = correVolei(consola, kVisitante, opcoes());
  const ResultadoExecucao ve_importada = correVolei(importada, kVisitante, opcoes());
  ASSERT_TRUE(ve_consola.terminouBem()) << ve_consola.resumo();
  EXPECT_EQ(ve_importada.saida, ve_consola.saida);
  EXPECT_NE(ve_consola.saida.find("|Pos|  Equipa"), std::string::npos);
  EXPECT_NE(ve_consola.saida.find("Melhores marcadores"), std::string::npos);
}

// Export, import each file back, nothing changes: a played season whose
// regular part is over, with its knockout rounds, players' points and staff.
TEST(ImportaConsola, IdaEVoltaPelasExportacoesNaoMudaNada) {
  PastaTrabalho pasta;
  const std::vector<RondaLida> rondas = preparaEpoca(pasta);
  const std::vector<JogoPlaneado> plano = planeia(rondas, 22, 5);
  pasta.escreve("jogos.csv", csvJogos(plano));
  pasta.escreve("pontos.csv", csvJogadores(plano, 22));
  ASSERT_EQ(correImporta(pasta, {"jogos", "jogos.csv"}).estado, 0);
  // The regular season complete, the phase walked after the save built the
  // quarter-finals and the playout's first round, as the program's start does.
  ASSERT_TRUE(pasta.existe("playoff.txt") && pasta.existe("playout.txt"));
  ResultadoExecucao r = correImporta(pasta, {"jogadores", "pontos.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();

  ASSERT_EQ(correPublica(pasta, {"csv", "--separador", ";"}).estado, 0);
  const Fotografia antes = fotografa(pasta.caminho());
  for (const std::string sub : {"jogos", "jogadores", "tecnicos"}) {
    r = correImporta(pasta, {sub, "csv/" + sub + ".csv"});
    ASSERT_EQ(r.estado, 0) << sub << "\n" << r.resumo();
    EXPECT_EQ(r.saida.rfind("Nada a gravar: ", 0), 0u) << sub << "\n" << r.saida;
    EXPECT_NE(r.saida.find(" 0 "), std::string::npos) << r.saida;
  }
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
  EXPECT_NE(pasta.le("csv/jogos.csv").find("playoff;1;"), std::string::npos);
}

// Names a spreadsheet would take for formulas: the exports write them with an
// apostrophe in front, so the spreadsheet shows them as text, and the import
// reads them back as they were, changing nothing.
TEST(ImportaConsola, IdaEVoltaComNomesQueParecemFormulas) {
  PastaTrabalho pasta;
  std::vector<EquipaLida> equipas = equipasInventadas(3);
  equipas[0].nome = "=Equipa+1";
  equipas[0].estadio = "Pavilhao " + equipas[0].nome;
  equipas[1].jogadores[0].nome = "@SUM(A1)";
  equipas[2].jogadores[1].nome = "-Ze";
  equipas[3].staff.push_back("{+Rui{Fisioterapeuta{");
  std::vector<RondaLida> rondas = calendario(equipas);
  JogoLido& jogo = rondas[0].jogos[0];
  jogo.pares = cincoPares({{25, 20}, {25, 20}, {25, 20}});
  jogo.sets_casa = 3;
  jogo.arbitro = "=HYPERLINK(\"http://x.invalid/\",\"Clica\")";
  jogo.local = "\tLocal";
  pasta.escreve("equipas.txt", textoEquipas(equipas));
  pasta.escreve("jornadas.txt", textoRondas(rondas));
  escreveConta(pasta, "admin", "segredo");

  ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
  const std::string jogos = pasta.le("csv/jogos.csv");
  for (const std::string celula :
       {",'=Equipa+1,", ",\"'=HYPERLINK(\"\"http://x.invalid/\"\",\"\"Clica\"\")\",", ",'\tLocal,"})
    EXPECT_NE(jogos.find(celula), std::string::npos) << celula << "\n" << jogos;
  EXPECT_NE(pasta.le("csv/jogadores.csv").find(",'@SUM(A1),"), std::string::npos);
  EXPECT_NE(pasta.le("csv/jogadores.csv").find(",'-Ze,"), std::string::npos);
  EXPECT_NE(pasta.le("csv/tecnicos.csv").find(",'+Rui"), std::string::npos);
  EXPECT_NE(pasta.le("csv/classificacao.csv").find(",'=Equipa+1,"), std::string::npos);

  const Fotografia antes = fotografa(pasta.caminho());
  for (const std::string sub : {"jogos", "jogadores", "tecnicos"}) {
    const ResultadoExecucao r = correImporta(pasta, {sub, "csv/" + sub + ".csv"});
    ASSERT_EQ(r.estado, 0) << sub << "\n" << r.resumo();
    EXPECT_EQ(r.saida.rfind("Nada a gravar: ", 0), 0u) << sub << "\n" << r.saida;
  }
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
}

// Killed at random moments of an import of twenty matchdays of results: the
// season's files are all the previous ones or all the new ones, and the
// program starts on what was left.
TEST(ImportaConsola, MortoDuranteAImportacao) {
  PastaTrabalho base;
  const std::vector<RondaLida> rondas = preparaEpoca(base);
  base.escreve("jogos.csv", csvJogos(planeia(rondas, 20, 9)));
  const Fotografia antiga = fotografa(base.caminho());
  OpcoesExecucao o = opcoes();
  o.argumentos = {"jogos", "jogos.csv"};

  Fotografia nova;
  double duracao = 0;
  {
    PastaTrabalho p;
    p.copiaTudoDe(base.caminho());
    Processo prog(VOLEI_IMPORTA, p.caminho(), o);
    prog.envia("admin\nsegredo\n");
    prog.fechaEntrada();
    const ResultadoExecucao r = prog.termina();
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    duracao = r.segundos;
    nova = fotografa(p.caminho());
  }
  ASSERT_NE(nova.at("jornadas.txt"), antiga.at("jornadas.txt"));

  const long mortes = kComSanitizadores ? 8 : 25;
  std::mt19937 rng(4);
  int velhas = 0, novas = 0;
  for (long i = 0; i < mortes; ++i) {
    const double espera = std::uniform_real_distribution<double>(0, 1.2 * duracao)(rng);
    SCOPED_TRACE("morto " + std::to_string(espera * 1000) + " ms depois do arranque");
    PastaTrabalho p;
    p.copiaTudoDe(base.caminho());
    {
      Processo prog(VOLEI_IMPORTA, p.caminho(), o);
      prog.envia("admin\nsegredo\n");
      prog.fechaEntrada();
      std::this_thread::sleep_for(std::chrono::duration<double>(espera));
      prog.mata(SIGKILL);
      prog.termina();
    }
    // The program's start finishes a save killed after its record was written.
    const ResultadoExecucao inicio = correVolei(p, "\n0\n", opcoes());
    EXPECT_TRUE(inicio.terminouBem()) << inicio.resumo();
    const Fotografia depois = fotografa(p.caminho());
    bool so_velhas = true, so_novas = true;
    for (const char* f : {"equipas.txt", "jornadas.txt"}) {
      so_velhas = so_velhas && depois.at(f) == antiga.at(f);
      so_novas = so_novas && depois.at(f) == nova.at(f);
    }
    EXPECT_TRUE(so_velhas || so_novas) << "a mix of two seasons";
    for (const auto& [nome, conteudo] : depois)
      EXPECT_NE(nome[0], '.') << "a temporary left after the start: " << nome;
    velhas += so_velhas;
    novas += so_novas;
  }
  std::cout << mortes << " importacoes mortas (normal " << duracao * 1000 << " ms): " << velhas
            << " deixaram a epoca anterior, " << novas << " a nova\n";
}

}  // namespace
