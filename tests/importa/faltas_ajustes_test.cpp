// Forfeits and point adjustments through volei-importa and back out of
// volei-publica csv: stored in the season's facts file, counted in the table
// under the league's regulation, exported in the columns the import reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"

namespace {

// Only set 1 has columns here, and a forfeit row leaves both cells empty: ",,,fora" after the
// teams is two empty set cells and then the absent side.
constexpr const char* kCabecalho =
    "fase,ronda,casa,fora,set1_casa,set1_fora,falta_de_comparencia\n";

// The classificacao.csv row of team nome, without its place.
std::string linhaDaTabela(const std::string& csv, const std::string& nome) {
  // The commas on both sides keep a name from matching inside a longer one. The row returned
  // starts at the name and stops before the '\r', so callers cut e.casa.size() characters to reach
  // the figures. For a team not found it is "", and that cut then throws std::out_of_range, which
  // fails the test.
  const std::size_t i = csv.find("," + nome + ",");
  if (i == std::string::npos) return "";
  return csv.substr(i + 1, csv.find('\r', i) - i - 1);
}

TEST(FaltaDeComparencia, GuardadaContadaExportadaEReimportada) {
  PastaTrabalho pasta;
  const PrimeirosJogos e = preparaEpocaInventada(pasta);
  // The league sets its own points so that the table shows the regulation being read: a forfeit
  // costs the absent side 1 point where a lost 3-0 would give 0.
  pasta.escreve("liga.toml",
                "[pontos]\n\"3-0\" = [3, 0]\n\"3-1\" = [3, 0]\n\"3-2\" = [2, 1]\n"
                "[falta_de_comparencia]\npontos = -1\n");
  pasta.escreve("f.csv",
                std::string(kCabecalho) + "jornada,1," + e.casa + "," + e.fora + ",,,fora\n");
  ResultadoExecucao r = correImporta(pasta, {"jogos", "f.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(r.saida.find("jornada 1, " + e.casa + " - " + e.fora +
                         ": resultado 3-0 (25-0 25-0 25-0), falta de comparencia de " + e.fora),
            std::string::npos)
      << r.saida;
  // One record per forfeit: matchday 1, game 1 and the side that was absent, without the sets.
  EXPECT_EQ(pasta.le("ocorrencias.txt"), "F|1|1|fora\n");

  ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
  const std::string tabela = pasta.le("csv/classificacao.csv");
  // 3 points for the 3-0, -1 for the side that did not show up.
  EXPECT_EQ(linhaDaTabela(tabela, e.casa).substr(e.casa.size()), ",1,1,0,3,0,3,3");
  // The absent side still counts a game played and lost, with sets 0-3 and a difference of -3;
  // only its points come from the forfeit rule.
  EXPECT_EQ(linhaDaTabela(tabela, e.fora).substr(e.fora.size()), ",1,0,1,0,3,-3,-1");
  const std::string jogos = pasta.le("csv/jogos.csv");
  EXPECT_NE(jogos.find(",espectadores,falta_de_comparencia\r\n"), std::string::npos) << jogos;
  // The forfeit is exported as a full result, 3-0 in sets and 25-0 three times, with the four
  // cells of sets 4 and 5 empty.
  EXPECT_NE(jogos.find("," + e.casa + "," + e.fora + ",3,0,25,0,25,0,25,0,,,,,"),
            std::string::npos);
  EXPECT_NE(jogos.find(",fora\r\n"), std::string::npos);

  // The export read back changes nothing: the forfeit's own sets are its.
  r = correImporta(pasta, {"jogos", "csv/jogos.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  // rfind with position 0 can match only at the start of the output, so this checks the prefix and
  // leaves the rest of the message free.
  EXPECT_EQ(r.saida.rfind("Nada a gravar: ", 0), 0u) << r.saida;

  // A result typed over it takes its place (with --substituir) and clears the
  // mark, and the facts file goes with the last mark.
  pasta.escreve("g.csv", std::string("fase,ronda,casa,fora,set1_casa,set1_fora,set2_casa,"
                                     "set2_fora,set3_casa,set3_fora\njornada,1,") +
                             e.casa + "," + e.fora + ",25,20,25,20,25,20\n");
  // g.csv has no falta_de_comparencia column, so the 25-20 sets alone replace the forfeit.
  r = correImporta(pasta, {"jogos", "g.csv", "--substituir"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_FALSE(pasta.existe("ocorrencias.txt"));
}

TEST(FaltaDeComparencia, Recusas) {
  PastaTrabalho pasta;
  const PrimeirosJogos e = preparaEpocaInventada(pasta);
  const std::string jogo = "jornada,1," + e.casa2 + "," + e.fora2;
  struct Caso {
    std::string linha, mensagem;
  } casos[] = {
      {jogo + ",,,ninguem",
       "f.csv:2 (falta_de_comparencia): falta de comparencia invalida 'ninguem' (casa, fora ou "
       "vazio)"},
      {jogo + ",25,20,casa",
       "f.csv:2 (falta_de_comparencia): uma falta de comparencia e 25-0 em tres sets; deixe os "
       "sets vazios"},
  };
  for (const Caso& c : casos) {
    pasta.escreve("f.csv", kCabecalho + c.linha + "\n");
    const ResultadoExecucao r = correImporta(pasta, {"jogos", "f.csv"});
    EXPECT_EQ(r.estado, 1) << c.linha;
    EXPECT_NE(r.erros.find(c.mensagem), std::string::npos) << r.erros;
    // The cases share one folder, so a refusal that stored anything would also spoil the cases
    // after it.
    EXPECT_FALSE(pasta.existe("ocorrencias.txt"));
  }
}

TEST(Ajustes, AcrescentadosSubstituidosEExportados) {
  PastaTrabalho pasta;
  const PrimeirosJogos e = preparaEpocaInventada(pasta);
  // The first reason holds a comma, so it is quoted in the CSV; the quotes must not reach the
  // facts file, whose separator is '|'.
  pasta.escreve("a.csv", "equipa,pontos,motivo\n" + e.casa +
                             ",-3,\"Inscricao irregular, jogo 4\"\n" + e.fora +
                             ",2,Recurso aceite\n");
  ResultadoExecucao r = correImporta(pasta, {"ajustes", "a.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  // The message shows a gain with its sign, +2, while the facts file and the export keep a plain
  // 2.
  EXPECT_EQ(r.saida, e.casa + ": -3 (Inscricao irregular, jogo 4) acrescentado\n" + e.fora +
                         ": +2 (Recurso aceite) acrescentado\n"
                         "Importacao gravada: 2 ajustes acrescentados, 0 sem alteracoes.\n");
  EXPECT_EQ(pasta.le("ocorrencias.txt"),
            "A|" + e.casa + "|-3|Inscricao irregular, jogo 4\nA|" + e.fora + "|2|Recurso aceite\n");
  ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
  // Adjustments add to the points only.
  EXPECT_EQ(linhaDaTabela(pasta.le("csv/classificacao.csv"), e.casa).substr(e.casa.size()),
            ",0,0,0,0,0,0,-3");
  // The export has to quote the reason with the comma again, or reading it back below would split
  // it into two cells.
  EXPECT_EQ(pasta.le("csv/ajustes.csv"), "equipa,pontos,motivo\r\n" + e.casa +
                                             ",-3,\"Inscricao irregular, jogo 4\"\r\n" + e.fora +
                                             ",2,Recurso aceite\r\n");
  r = correImporta(pasta, {"ajustes", "csv/ajustes.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_EQ(r.saida.rfind("Nada a gravar: ", 0), 0u) << r.saida;

  // With --substituir the file is the whole list of adjustments: the home team's -3 is missing
  // from b.csv and is withdrawn, while the away team's identical row counts as unchanged.
  pasta.escreve("b.csv", "equipa,pontos,motivo\n" + e.fora + ",2,Recurso aceite\n");
  r = correImporta(pasta, {"ajustes", "b.csv", "--substituir"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_EQ(r.saida, e.casa +
                         ": -3 (Inscricao irregular, jogo 4) retirado\n"
                         "Importacao gravada: 0 ajustes acrescentados, 1 retirado, 1 sem "
                         "alteracoes.\n");
  EXPECT_EQ(pasta.le("ocorrencias.txt"), "A|" + e.fora + "|2|Recurso aceite\n");
}

TEST(Ajustes, Recusas) {
  PastaTrabalho pasta;
  const PrimeirosJogos e = preparaEpocaInventada(pasta);
  struct Caso {
    std::string linhas, mensagem;
  } casos[] = {
      {"Clube Nenhum,-1,x\n", "a.csv:2 (equipa): equipa desconhecida 'Clube Nenhum'"},
      {e.casa + ",tres,x\n", "a.csv:2 (pontos): pontos invalidos 'tres'"},
      {e.casa + ",0,x\n", "a.csv:2 (pontos): pontos invalidos '0'"},
      {e.casa + ",-1,\n", "a.csv:2 (motivo): motivo invalido: vazio"},
      {e.casa + ",-1,x\n" + e.casa + ",-1,x\n", "a.csv:3: ajuste repetido (ja na linha 2)"},
  };
  for (const Caso& c : casos) {
    pasta.escreve("a.csv", "equipa,pontos,motivo\n" + c.linhas);
    const ResultadoExecucao r = correImporta(pasta, {"ajustes", "a.csv"});
    EXPECT_EQ(r.estado, 1) << c.linhas;
    EXPECT_NE(r.erros.find(c.mensagem), std::string::npos) << r.erros;
    // The repeated case has a valid first row, so this also checks that one bad row keeps the
    // whole file from being stored.
    EXPECT_FALSE(pasta.existe("ocorrencias.txt"));
  }
}

}  // namespace
