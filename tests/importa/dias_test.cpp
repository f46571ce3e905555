// A game's own day through volei-importa jogos: the data column gives each
// game its day, the round's date is its earliest game's, and a game off that
// date is kept in the season's times file; the export reads back unchanged.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"

namespace {

// Twelve invented teams, the double round robin not played, matchday 1 on
// 08/10/2009; the account is admin / segredo. Returns matchday 1's games.
std::vector<JogoLido> preparaEpoca(const PastaTrabalho& pasta) {
  std::vector<EquipaLida> equipas = equipasInventadas(3);
  std::vector<RondaLida> rondas = calendario(equipas);
  pasta.escreve("equipas.txt", textoEquipas(equipas));
  pasta.escreve("jornadas.txt", textoRondas(rondas));
  escreveConta(pasta, "admin", "segredo");
  return rondas[0].jogos;
}

// The rows of matchday 1's games, the n-th with the n-th day ("" for none).
std::string ficheiro(const std::vector<JogoLido>& jogos, const std::vector<std::string>& dias) {
  std::string t = "fase,ronda,data,casa,fora\n";
  for (std::size_t g = 0; g < dias.size(); ++g)
    t += "jornada,1," + dias[g] + "," + jogos[g].casa + "," + jogos[g].fora + "\n";
  return t;
}

TEST(DiaDoJogo, DiasDeUmaRonda) {
  const std::string sab = "10/10/2009", dom = "11/10/2009";
  struct Caso {
    const char* nome;
    std::vector<std::string> dias;
    std::string data_ronda;  // matchday 1's date in jornadas.txt
    std::string horarios;    // "" for no times file
    std::string resumo;      // a line the summary holds
  };
  const std::vector<Caso> casos = {
      {"um dia por ronda, noutra forma",
       {"2009-10-10", "2009-10-10", "10-10-2009", sab, sab, sab},
       sab,
       "",
       "jornada 1: data 10/10/2009\n"},
      {"sabado e domingo",
       {sab, sab, sab, dom, dom, dom},
       sab,
       "jornada|1|4|11/10/2009|\njornada|1|5|11/10/2009|\njornada|1|6|11/10/2009|\n",
       ": dia 11/10/2009\n"},
      {"o domingo primeiro na folha",
       {dom, sab, sab, sab, sab, sab},
       sab,
       "jornada|1|1|11/10/2009|\n",
       ": dia 11/10/2009\n"},
      {"um jogo adiado para outra semana",
       {"08/10/2009", "08/10/2009", "08/10/2009", "08/10/2009", "08/10/2009", "15/10/2009"},
       "08/10/2009",
       "jornada|1|6|15/10/2009|\n",
       ": dia 15/10/2009\n"},
      {"so um jogo com data leva a ronda",
       {"", "09/10/2009"},
       "09/10/2009",
       "",
       "jornada 1: data 09/10/2009\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTrabalho pasta;
    const std::vector<JogoLido> jogos = preparaEpoca(pasta);
    pasta.escreve("d.csv", ficheiro(jogos, c.dias));
    ResultadoExecucao r = correImporta(pasta, {"jogos", "d.csv"});
    ASSERT_EQ(r.estado, 0) << r.resumo();
    EXPECT_NE(r.saida.find(c.resumo), std::string::npos) << r.saida;
    EXPECT_EQ(lerRondas(pasta.le("jornadas.txt"))[0].data, c.data_ronda);
    EXPECT_EQ(pasta.existe("horarios.txt") ? pasta.le("horarios.txt") : "", c.horarios);

    // Each game's day in the export; read back, it changes nothing.
    ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
    const std::string exportado = pasta.le("csv/jogos.csv");
    for (std::size_t g = 0; g < c.dias.size(); ++g) {
      const std::string& dado = c.dias[g];
      const std::string dia =
          dado.empty() || dado.find('-') != std::string::npos ? c.data_ronda : dado;
      EXPECT_NE(exportado.find("jornada,1," + dia + "," + jogos[g].casa + "," + jogos[g].fora),
                std::string::npos)
          << g << "\n"
          << exportado;
    }
    const Fotografia antes = fotografa(pasta.caminho());
    r = correImporta(pasta, {"jogos", "csv/jogos.csv"});
    ASSERT_EQ(r.estado, 0) << r.resumo();
    EXPECT_EQ(r.saida.rfind("Nada a gravar: ", 0), 0u) << r.saida;
    EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
  }
}

// A game moved back to its round's day loses its own day, and the file goes
// with the last one.
TEST(DiaDoJogo, DeVoltaAoDiaDaRonda) {
  PastaTrabalho pasta;
  const std::vector<JogoLido> jogos = preparaEpoca(pasta);
  pasta.escreve("d.csv", ficheiro(jogos, {"08/10/2009", "09/10/2009"}));
  ASSERT_EQ(correImporta(pasta, {"jogos", "d.csv"}).estado, 0);
  EXPECT_EQ(pasta.le("horarios.txt"), "jornada|1|2|09/10/2009|\n");
  pasta.escreve("d.csv", ficheiro(jogos, {"", "08/10/2009"}));
  const ResultadoExecucao r = correImporta(pasta, {"jogos", "d.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(r.saida.find(jogos[1].fora + ": dia 08/10/2009\n"), std::string::npos) << r.saida;
  EXPECT_FALSE(pasta.existe("horarios.txt"));
  EXPECT_EQ(lerRondas(pasta.le("jornadas.txt"))[0].data, "08/10/2009");
}

TEST(DiaDoJogo, DataInvalidaComFicheiroELinha) {
  PastaTrabalho pasta;
  const std::vector<JogoLido> jogos = preparaEpoca(pasta);
  for (const char* dia : {"31/02/2010", "10/10/09", "sabado"}) {
    SCOPED_TRACE(dia);
    pasta.escreve("d.csv", ficheiro(jogos, {"10/10/2009", dia}));
    const Fotografia antes = fotografa(pasta.caminho());
    const ResultadoExecucao r = correImporta(pasta, {"jogos", "d.csv"});
    EXPECT_EQ(r.estado, 1);
    EXPECT_NE(r.erros.find("d.csv:3 (data): data invalida '" + std::string(dia) +
                           "' (dd/mm/aaaa, aaaa-mm-dd, dd-mm-aaaa ou o numero de serie"),
              std::string::npos)
        << r.erros;
    EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
  }
}

}  // namespace
