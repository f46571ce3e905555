// The import's core on a season in a temporary folder that is not the working
// directory: what it returns, what it writes there, and that it writes nothing
// when it refuses, simulates or has nothing to change.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "apoio/pasta_teste.h"
#include "importa/jogadores.h"
#include "importa/jogos.h"
#include "importa/nucleo.h"
#include "persistence/ficheiros.h"

namespace {

constexpr const char* kCabecalho =
    "fase,ronda,casa,fora,set1_casa,set1_fora,set2_casa,set2_fora,set3_casa,set3_fora,"
    "set4_casa,set4_fora,set5_casa,set5_fora,sets_casa,sets_fora,arbitro,local\n";

// A jogos.csv row of a regular-season game won 3-0 at home (25-20 each set),
// or 25-24 in the first set when invalido.
std::string linha(int jornada, const JogoLido& jogo, bool invalido = false) {
  return "jornada," + std::to_string(jornada) + "," + jogo.casa + "," + jogo.fora +
         (invalido ? ",25,24" : ",25,20") + ",25,20,25,20,,,,,,,,\n";
}

// The season of the folder: twelve invented teams, every game played but the
// last of the last matchday when quase_toda, else none; the account admin.
std::vector<RondaLida> preparaEpoca(const PastaTrabalho& pasta, bool quase_toda) {
  std::vector<EquipaLida> equipas = equipasInventadas(2);
  std::vector<RondaLida> rondas = calendario(equipas);
  if (quase_toda) {
    std::mt19937 rng(7);
    jogaTudo(rondas, equipas, rng);
    JogoLido& ultimo = rondas.back().jogos.back();
    ultimo.pares = cincoPares({});
    ultimo.sets_casa = ultimo.sets_fora = 0;
  }
  pasta.escreve(ficheiros::kEquipas, textoEquipas(equipas));
  pasta.escreve(ficheiros::kJornadas, textoRondas(rondas));
  return rondas;
}

ResultadoImportacao aplica(const PastaTrabalho& pasta, const std::string& csv,
                           OpcoesNucleo opcoes = {}) {
  return aplicaImportacao(pasta.caminho(), leCsv(csv), importaJogos, opcoes);
}

TEST(NucleoImportacao, GravaNaPastaDadaEDevolveOResumo) {
  PastaTrabalho pasta;
  const std::vector<RondaLida> rondas = preparaEpoca(pasta, false);
  const JogoLido& jogo = rondas[0].jogos[0];
  const ResultadoImportacao r = aplica(pasta, kCabecalho + linha(1, jogo));
  ASSERT_EQ(r.desfecho, Desfecho::kGravada) << r.erro;
  EXPECT_TRUE(r.recusas.empty());
  ASSERT_EQ(r.resumo.size(), 1u);
  EXPECT_NE(r.resumo[0].find(jogo.casa), std::string::npos) << r.resumo[0];
  EXPECT_NE(r.contagem.find("1 jogo alterado"), std::string::npos) << r.contagem;
  const JogoLido lido = lerRondas(pasta.le(ficheiros::kJornadas))[0].jogos[0];
  EXPECT_EQ(lido.sets_casa, 3);
  EXPECT_EQ(lido.jogados(), (Sets{{25, 20}, {25, 20}, {25, 20}}));
  EXPECT_FALSE(PastaTrabalho().existe(ficheiros::kEquipas));
}

// The last result of the regular season: the phase walked in the folder
// builds and writes both brackets' first rounds there, as the program's start
// would.
TEST(NucleoImportacao, OUltimoResultadoConstroiAsPrimeirasRondasNaPasta) {
  PastaTrabalho pasta;
  const std::vector<RondaLida> rondas = preparaEpoca(pasta, true);
  const ResultadoImportacao r = aplica(
      pasta, kCabecalho + linha(static_cast<int>(rondas.size()), rondas.back().jogos.back()));
  ASSERT_EQ(r.desfecho, Desfecho::kGravada) << r.erro;
  EXPECT_TRUE(pasta.existe(ficheiros::kPlayoff[0]));
  EXPECT_TRUE(pasta.existe(ficheiros::kPlayout[0]));
  EXPECT_FALSE(pasta.existe(ficheiros::kPlayoff[1]));
}

// Refused, simulated, unchanged or unreadable: the folder as it was, and the
// reason in the result.
TEST(NucleoImportacao, SemGravarOFicheiroFicaComoEstava) {
  PastaTrabalho pasta;
  const std::vector<RondaLida> rondas = preparaEpoca(pasta, false);
  const JogoLido& jogado = rondas[0].jogos[0];
  ASSERT_EQ(aplica(pasta, kCabecalho + linha(1, jogado)).desfecho, Desfecho::kGravada);
  const std::string jornadas = pasta.le(ficheiros::kJornadas);
  const JogoLido& outro = rondas[0].jogos[1];
  struct Caso {
    const char* nome;
    std::string csv;
    OpcoesNucleo opcoes;
    Desfecho desfecho;
    std::vector<int> linhas_recusadas;
  } casos[] = {
      {"um set invalido e, antes no ficheiro, um caracter fora do Latin-1: por linha",
       std::string(kCabecalho) + "jornada,1,\xE2\x82\xAC,x\n" + linha(1, outro, true),
       {},
       Desfecho::kRecusada,
       {2, 3}},
      {"simulacao", kCabecalho + linha(1, outro), {true, false}, Desfecho::kSimulada, {}},
      {"o resultado que ja la esta", kCabecalho + linha(1, jogado), {}, Desfecho::kNadaAGravar, {}},
  };
  for (const Caso& c : casos) {
    const ResultadoImportacao r = aplica(pasta, c.csv, c.opcoes);
    EXPECT_EQ(r.desfecho, c.desfecho) << c.nome;
    // The lines refused, in the order given, each once.
    std::vector<int> linhas;
    for (const Recusa& recusa : r.recusas)
      if (linhas.empty() || linhas.back() != recusa.linha) linhas.push_back(recusa.linha);
    EXPECT_EQ(linhas, c.linhas_recusadas) << c.nome;
    EXPECT_EQ(pasta.le(ficheiros::kJornadas), jornadas) << c.nome;
  }
  const ResultadoImportacao r =
      aplicaImportacao(pasta.em("nao-existe"), leCsv(kCabecalho), importaJogos, {});
  EXPECT_EQ(r.desfecho, Desfecho::kEpocaIlegivel);
  EXPECT_NE(r.erro.find(pasta.em("nao-existe")), std::string::npos) << r.erro;
}

// A game's row then its players' points, checked one after the other against
// the one reading (the points need the result of the file before) and saved
// once: the second file refused, nothing of the first is saved either.
TEST(NucleoImportacao, VariosFicheirosGravadosDeUmaVezOuNenhum) {
  const struct {
    const char* caso;
    const char* pontos;  // of the home side's #1 in matchday 1 (75 points: 3 x 25)
    Desfecho desfecho;
  } casos[] = {{"aceites", "30", Desfecho::kGravada}, {"pontos a mais", "76", Desfecho::kRecusada}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PastaTrabalho pasta;
    const std::vector<RondaLida> rondas = preparaEpoca(pasta, false);
    const JogoLido& jogo = rondas[0].jogos[0];
    const std::string jornadas = pasta.le(ficheiros::kJornadas);
    const FolhaCsv resultado = leCsv(kCabecalho + linha(1, jogo));
    const FolhaCsv pontos = leCsv("equipa,numero,j1\n" + jogo.casa + ",1," + c.pontos + "\n");
    EXPECT_EQ(aplicaImportacao(pasta.caminho(), pontos, importaJogadores, {}).desfecho,
              Desfecho::kRecusada);  // alone: the game has no result yet
    const ResultadoImportacao r = aplicaImportacoes(
        pasta.caminho(), {{&resultado, importaJogos}, {&pontos, importaJogadores}}, {});
    EXPECT_EQ(r.desfecho, c.desfecho);
    if (c.desfecho == Desfecho::kGravada) {
      EXPECT_EQ(lerRondas(pasta.le(ficheiros::kJornadas))[0].jogos[0].sets_casa, 3);
      EXPECT_NE(r.contagem.find("sem alteracoes; 0 jogadores adicionados, 1 alterado"),
                std::string::npos)
          << r.contagem;
      EXPECT_EQ(r.resumo.size(), 2u);
    } else {
      EXPECT_EQ(r.folha, 1u);
      EXPECT_EQ(pasta.le(ficheiros::kJornadas), jornadas);
    }
  }
}

}  // namespace
