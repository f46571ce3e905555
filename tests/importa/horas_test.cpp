// A game's time through volei-importa and back out of volei-publica csv:
// stored in the season's times file, exported in the column the import reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"

namespace {

TEST(HoraDoJogo, GuardadaExportadaEReimportada) {
  PastaTrabalho pasta;
  const PrimeirosJogos e = preparaEpocaInventada(pasta);
  ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
  // While no game has a time, the export leaves the hora column out altogether.
  EXPECT_EQ(pasta.le("csv/jogos.csv").find(",hora,"), std::string::npos);

  // The time is written with a leading space and a one-digit hour, " 9:05", to check that it is
  // stored and shown as 09:05.
  pasta.escreve("h.csv",
                "fase,ronda,casa,fora,hora\njornada,1," + e.casa2 + "," + e.fora2 + ", 9:05\n");
  ResultadoExecucao r = correImporta(pasta, {"jogos", "h.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(r.saida.find("jornada 1, " + e.casa2 + " - " + e.fora2 + ": hora 09:05\n"),
            std::string::npos)
      << r.saida;
  // The game is kept by its place in the matchday, 2 for the second pair of teams, not by the team
  // names.
  EXPECT_EQ(pasta.le("horarios.txt"), "jornada|1|2||09:05\n");

  ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
  const std::string jogos = pasta.le("csv/jogos.csv");
  EXPECT_EQ(jogos.rfind("fase,ronda,data,hora,casa,fora,", 0), 0u) << jogos;
  EXPECT_NE(jogos.find(",08/10/2009,09:05," + e.casa2 + "," + e.fora2 + ","), std::string::npos)
      << jogos;
  // One timed game brings the column in for every row, so the first game gets an empty cell
  // between its date and its home team.
  EXPECT_NE(jogos.find(",08/10/2009,," + e.casa + "," + e.fora + ","), std::string::npos) << jogos;

  // The export read back changes nothing.
  r = correImporta(pasta, {"jogos", "csv/jogos.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_EQ(r.saida.rfind("Nada a gravar: ", 0), 0u) << r.saida;
}

TEST(HoraDoJogo, RecusasComFicheiroELinha) {
  PastaTrabalho pasta;
  const PrimeirosJogos e = preparaEpocaInventada(pasta);
  // In turn: an hour past 23, a wrong separator, seconds, a one-digit minute and plain text. A
  // one-digit hour is accepted, as the test above shows, but "18:5" is not.
  for (const char* hora : {"24:00", "18h30", "18:30:15", "18:5", "tarde"}) {
    SCOPED_TRACE(hora);
    pasta.escreve("h.csv", "fase,ronda,casa,fora,hora\njornada,1," + e.casa + "," + e.fora +
                               ",18:00\njornada,1," + e.casa2 + "," + e.fora2 + "," + hora + "\n");
    const ResultadoExecucao r = correImporta(pasta, {"jogos", "h.csv"});
    EXPECT_EQ(r.estado, 1);
    EXPECT_NE(r.erros.find("h.csv:3 (hora): hora invalida '" + std::string(hora) +
                           "' (HH:MM, de 00:00 a 23:59)"),
              std::string::npos)
        << r.erros;
    // The valid 18:00 must not be stored either: one bad row refuses the whole file.
    EXPECT_FALSE(pasta.existe("horarios.txt"));
  }
}

}  // namespace
