// What each team can still reach, in words and on the terminal:
// the shared texts, the terminal table byte for byte, and
// `volei-publica apuramento` as a user runs it.
#include "publica/apuramento.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/pasta_teste.h"
#include "apoio/programa_teste.h"
#include "persistence/epoca.h"
#include "publica/leitura.h"

namespace {

// Builds one row of the table with 20 points and the team "Clube Alfa". In vitorias, 0 and nullopt
// are different answers: 0 is expected to show as "0" (playoff already assured), nullopt as "-"
// (no number of wins assures it).
ApuramentoEquipa linha(int melhor, int pior, std::optional<int> vitorias, int jogos,
                       EstadoChaves estado = EstadoChaves::kEpocaRegular, int ronda = 0) {
  ApuramentoEquipa l;
  l.equipa = "Clube Alfa";
  // The current place is taken from the best place still possible, so a test that needs the two to
  // differ must set lugar afterwards.
  l.lugar = melhor;
  l.pontos = 20;
  l.jogos_em_falta = jogos;
  l.melhor_posicao = melhor;
  l.pior_posicao = pior;
  l.vitorias_para_playoff = vitorias;
  l.estado = estado;
  l.ronda = ronda;
  return l;
}

// The row under a regulation whose results give different points: the points
// that assure the playoff instead of the wins.
ApuramentoEquipa comPontos(ApuramentoEquipa l, int pontos) {
  // Meant for a row whose wins are nullopt: the wins text stays "-" and only the sentence changes,
  // as in "mais 7 pontos em 4 jogos".
  l.pontos_para_playoff = pontos;
  return l;
}

// Runs each row through the four text functions, so the short cells and the full sentence are
// checked against the same data. The expected marks put the line between playoff and playout after
// the 8th place: a team at 8.º-9.º has no mark, one at 9.º-12.º has "O".
TEST(ApuramentoTextos, LugaresMarcasVitoriasEFrase) {
  using E = EstadoChaves;
  struct Caso {
    const char* nome;
    ApuramentoEquipa linha;
    const char* lugares;
    const char* marcas;
    const char* vitorias;
    const char* frase;
  };
  // The rows come in variants that differ in one detail of the wording: singular and plural ("1
  // vitória em 1 jogo", "2 vitórias em 5 jogos"), equal best and worst places shown as one place
  // (4 and 4 give "4.º", not a range), and no games left against some. After the regular season
  // the state decides the sentence, while the places and marks are still expected.
  const Caso casos[] = {
      {"primeiro garantido", linha(1, 1, 0, 3), "1.º", "1 P", "0",
       "Já tem o primeiro lugar garantido."},
      {"playoff garantido com jogos de sobra", linha(2, 6, 0, 4), "2.º-6.º", "P", "0",
       "Já tem o playoff garantido; pode acabar entre o 2.º e o 6.º lugar."},
      {"playoff garantido e lugar decidido", linha(4, 4, 0, 1), "4.º", "P", "0",
       "Já tem o playoff garantido, em 4.º lugar."},
      {"precisa de duas vitorias", linha(3, 10, 2, 5), "3.º-10.º", "", "2",
       "Garante o playoff com mais 2 vitórias em 5 jogos; pode acabar entre o 3.º e o 10.º "
       "lugar."},
      {"precisa de uma", linha(7, 9, 1, 1), "7.º-9.º", "", "1",
       "Garante o playoff com mais 1 vitória em 1 jogo; pode acabar entre o 7.º e o 9.º lugar."},
      {"precisa de pontos (3-2-1-0)", comPontos(linha(3, 10, std::nullopt, 4), 7), "3.º-10.º", "",
       "-",
       "Garante o playoff com mais 7 pontos em 4 jogos; pode acabar entre o 3.º e o 10.º lugar."},
      {"nao garante por si", linha(8, 9, std::nullopt, 1), "8.º-9.º", "", "-",
       "Não garante o playoff por si: mesmo ganhando o jogo que falta, depende dos outros "
       "resultados; pode acabar entre o 8.º e o 9.º lugar."},
      {"nao garante por si, varios jogos", linha(5, 11, std::nullopt, 3), "5.º-11.º", "", "-",
       "Não garante o playoff por si: mesmo ganhando os 3 jogos que faltam, depende dos outros "
       "resultados; pode acabar entre o 5.º e o 11.º lugar."},
      {"ja sem jogos, depende dos outros", linha(8, 10, std::nullopt, 0), "8.º-10.º", "", "-",
       "Já não joga: o playoff depende dos outros resultados; pode acabar entre o 8.º e o 10.º "
       "lugar."},
      {"playout certo", linha(9, 12, std::nullopt, 2), "9.º-12.º", "O", "-",
       "Já não pode sair do playout; pode acabar entre o 9.º e o 12.º lugar."},
      {"playout certo e lugar decidido", linha(12, 12, std::nullopt, 1), "12.º", "O", "-",
       "Já não pode sair do playout: acaba em 12.º lugar."},
      {"no playoff depois da fase regular", linha(3, 3, 0, 0, E::kPlayoff), "3.º", "P", "0",
       "Acabou a fase regular em 3.º e está no playoff: ainda pode ser campeão."},
      {"eliminado nas meias", linha(2, 2, 0, 0, E::kEliminado, 1), "2.º", "P", "0",
       "Acabou a fase regular em 2.º e foi eliminado do playoff nas meias-finais."},
      {"campeao", linha(5, 5, 0, 0, E::kCampeao), "5.º", "P", "0", "Campeão."},
      {"no playout", linha(10, 10, std::nullopt, 0, E::kPlayout), "10.º", "O", "-",
       "Acabou a fase regular em 10.º e disputa o playout."},
      {"salvo", linha(12, 12, std::nullopt, 0, E::kSalvo), "12.º", "O", "-",
       "Ganhou um jogo do playout: está salvo."},
      {"despromovido", linha(9, 9, std::nullopt, 0, E::kDespromovido), "9.º", "O", "-",
       "Perdeu a final do playout: desce de divisão."},
  };
  for (const Caso& c : casos) {
    // Names the row in a failure message; the checks below are EXPECT, so a wrong text does not
    // hide the ones after it.
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(textoLugares(c.linha), c.lugares);
    EXPECT_EQ(textoMarcas(c.linha), c.marcas);
    EXPECT_EQ(textoVitorias(c.linha), c.vitorias);
    EXPECT_EQ(fraseApuramento(c.linha), c.frase);
  }
  // The same wording closes kLegenda below, there with a full stop, so a change to the marks'
  // legend has to be made in both.
  EXPECT_EQ(legendaMarcas(), "1: primeiro lugar garantido; P: playoff garantido; O: playout certo");
}

TEST(ApuramentoTextos, EstadoNasChaves) {
  using E = EstadoChaves;
  // The round matters in the kEliminado rows: 0 is the quarter-finals, 1 the semi-finals, 2 the
  // final. The other rows leave it at 0. During the regular season the text is empty.
  const std::pair<ApuramentoEquipa, const char*> casos[] = {
      {linha(1, 1, 0, 0, E::kEpocaRegular), ""},
      {linha(1, 1, 0, 0, E::kPlayoff), "No playoff"},
      {linha(1, 1, 0, 0, E::kEliminado, 0), "Eliminado nos quartos-de-final"},
      {linha(1, 1, 0, 0, E::kEliminado, 1), "Eliminado nas meias-finais"},
      {linha(1, 1, 0, 0, E::kEliminado, 2), "Eliminado na final"},
      {linha(1, 1, 0, 0, E::kCampeao), "Campeão"},
      {linha(9, 9, std::nullopt, 0, E::kPlayout), "No playout"},
      {linha(9, 9, std::nullopt, 0, E::kSalvo), "Salvo"},
      {linha(9, 9, std::nullopt, 0, E::kDespromovido), "Despromovido"},
  };
  for (const auto& [l, texto] : casos) EXPECT_EQ(textoEstadoChaves(l), texto);
}

// The text expected under both tables, the one in mid-season and the one after it, compared byte
// for byte including the two-space indent of the continued lines.
const char* const kLegenda =
    "Lugares: o mais alto e o mais baixo ainda possíveis; um empate em pontos conta\n"
    "  contra o que já está garantido e a favor do que ainda se pode alcançar.\n"
    "Faltam: jogos da fase regular por disputar.\n"
    "Vit. playoff: vitórias nos jogos que faltam que garantem o playoff (\"-\": nem\n"
    "  ganhando todos).\n"
    "Marcas: 1: primeiro lugar garantido; P: playoff garantido; O: playout certo.\n";

// Column widths follow the widest cell, counted in letters and not in bytes. In the first table
// "9.º-12.º" takes 8 columns, one more than its header "Lugares", so three spaces follow the
// header; in the second the header is the widest and two follow.
TEST(ApuramentoTabela, ColunasAlinhadasNomesDosFicheirosSeguros) {
  std::vector<ApuramentoEquipa> linhas = {linha(1, 1, 0, 2), linha(2, 9, 3, 2),
                                          linha(9, 12, std::nullopt, 2)};
  // 12 bytes but 10 columns, the same width as "Clube Alfa", so padding by bytes would shift this
  // row. The \x escapes take every hex digit after them, so a letter from a to f cannot directly
  // follow one in the literal.
  linhas[0].equipa = "Caf\xc3\xa9 Uni\xc3\xa3o";  // UTF-8, one column a letter
  // Only the escape byte is replaced, by U+FFFD (EF BF BD in the expected row); the "[2J" after it
  // stays as plain text, making a name 9 columns wide.
  linhas[1].equipa = "Clube\x1b[2J";              // a control character never reaches the terminal
  linhas[1].lugar = 2;
  // Shows that Pos prints the current place and not the best one: this row is expected as 3 with
  // places 9.º-12.º.
  linhas[2].lugar = 3;
  EXPECT_EQ(tabelaApuramento("2009/2010", linhas),
            std::string("Apuramento da época 2009/2010 (fase regular em curso)\n\n"
                        "Pos  Equipa      Pts  Faltam  Lugares   Marcas  Vit. playoff\n"
                        "  1  Café União   20       2  1.º       1 P                0\n"
                        "  2  Clube\xEF\xBF\xBD[2J    20       2  2.º-9.º                      3\n"
                        "  3  Clube Alfa   20       2  9.º-12.º  O                  -\n\n") +
                kLegenda);

  // With no games left and the teams in a bracket state, the heading changes to "terminada" and a
  // last column, Chaves, appears.
  const std::vector<ApuramentoEquipa> depois = {linha(1, 1, 0, 0, EstadoChaves::kCampeao),
                                                linha(9, 9, std::nullopt, 0, EstadoChaves::kSalvo)};
  EXPECT_EQ(tabelaApuramento("2009/2010", depois),
            std::string("Apuramento da época 2009/2010 (fase regular terminada)\n\n"
                        "Pos  Equipa      Pts  Faltam  Lugares  Marcas  Vit. playoff  Chaves\n"
                        "  1  Clube Alfa   20       0  1.º      1 P                0  Campeão\n"
                        "  9  Clube Alfa   20       0  9.º      O                  -  Salvo\n\n") +
                kLegenda);
}

// The table the command prints is the one of the season read as it reads it.
std::string tabelaDaPasta(const std::string& pasta) {
  Campeonato c;
  std::string erro;
  // On failure the message is returned in place of the table, so the comparison in the caller
  // fails and prints the reason.
  if (!leEpoca(pasta, c, erro)) return erro;
  // Must come before the table is built, since the names and the season go into it as text and the
  // command's output is compared byte for byte.
  epocaEmUtf8(c);
  return tabelaApuramento(c.getEpoca(), calculaApuramento(c));
}

// Compares the command with the library functions called directly, so it checks the reading,
// options and printing; the layout itself is fixed by the table test above.
TEST(ApuramentoComando, MostraATabelaENaoMexeNaEpoca) {
  for (bool jogadas : {false, true}) {
    SCOPED_TRACE(jogadas ? "fase regular terminada" : "fase regular por jogar");
    PastaTrabalho pasta;
    preparaEpocaPequena(pasta, jogadas);
    const Fotografia antes = fotografa(pasta.caminho());
    for (const std::vector<std::string>& argumentos :
         {std::vector<std::string>{"apuramento"},
          std::vector<std::string>{"apuramento", "--pasta", pasta.caminho()}}) {
      // With --pasta the command starts in "/", so the season can only be found through the
      // option; without it, the season is the current folder.
      const ResultadoExecucao r =
          correPublica(argumentos.size() > 1 ? "/" : pasta.caminho(), argumentos);
      EXPECT_EQ(r.estado, 0) << r.resumo();
      EXPECT_EQ(r.saida, tabelaDaPasta(pasta.caminho()));
      EXPECT_EQ(r.erros, "");
    }
    // Checks that the expected table is itself of the right stage, and not an error message
    // returned by tabelaDaPasta.
    EXPECT_NE(tabelaDaPasta(pasta.caminho()).find(jogadas ? "Chaves" : "em curso"),
              std::string::npos);
    EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
  }
}

// Expects status 0 for help, 2 for arguments that are wrong in themselves, and 1 for a well-formed
// command whose season cannot be used.
TEST(ApuramentoComando, AjudaEErros) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  PastaTrabalho sem_equipas;
  sem_equipas.escreve("equipas.txt", "");
  struct Caso {
    std::vector<std::string> argumentos;
    int estado;
    std::string na_saida, nos_erros;
  } casos[] = {
      {{"--help"}, 0, "apuramento", ""},
      {{"apuramento", "--help"}, 0, "--pasta PASTA", ""},
      {{"apuramento", "--saida", "x"}, 2, "", "argumentos inesperados: --saida x"},
      {{"apuramento", "--pasta"}, 2, "", "falta o valor de --pasta"},
      {{"apuramento", "--pasta", pasta.em("nao-existe")}, 1, "", "Pasta da epoca nao encontrada"},
      {{"apuramento", "--pasta", sem_equipas.caminho()}, 1, "", "a epoca nao tem equipas"},
  };
  // One snapshot covers all the cases, so the final comparison also shows whether a run created
  // the missing folder "nao-existe", whose path lies inside this one.
  const Fotografia antes = fotografa(pasta.caminho());
  for (const Caso& c : casos) {
    // The cases have no name of their own, so the joined arguments identify them in failure
    // messages.
    std::string nome;
    for (const std::string& a : c.argumentos) nome += " " + a;
    const ResultadoExecucao r = correPublica(pasta.caminho(), c.argumentos);
    EXPECT_EQ(r.estado, c.estado) << nome << "\n" << r.resumo();
    EXPECT_NE(r.saida.find(c.na_saida), std::string::npos) << nome << "\n" << r.saida;
    EXPECT_NE(r.erros.find(c.nos_erros), std::string::npos) << nome << "\n" << r.erros;
  }
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
}

}  // namespace
