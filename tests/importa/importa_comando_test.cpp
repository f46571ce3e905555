// volei-importa as a user runs it: the command line, the login, every refusal
// with its message and the season untouched, --simula, --substituir, and files
// as spreadsheets write them.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"

namespace {

// A small season: twelve invented teams of three players, the double round
// robin dated and with referees; matchday 1's first game already 3-0 (25-20
// in each set), its home player 1 with 10 points there. The account is admin /
// segredo.
struct Epoca {
  std::string casa, fora;    // matchday 1, game 1 (played)
  std::string casa2, fora2;  // matchday 1, game 2 (not played)
};

// Builds the season in memory, plants the one result and scorer, and only then turns the vectors
// into text, so the files already hold both. The names returned come from the generated calendar,
// so the tests need not know which teams it pairs first.
Epoca preparaEpoca(const PastaTrabalho& pasta) {
  std::vector<EquipaLida> equipas = equipasInventadas(3);
  std::vector<RondaLida> rondas = calendario(equipas);
  JogoLido& jogo = rondas[0].jogos[0];
  // The pairs and the set count are two separate fields of the game, so both are set and must
  // agree: three sets won 25-20 by the home side are 3-0, and each side's points are 75 and 60.
  // The refusals on points below rest on that 60.
  jogo.pares = cincoPares({{25, 20}, {25, 20}, {25, 20}});
  jogo.sets_casa = 3;
  // The home team is looked up by name, since its place among the teams need not be its place in
  // the calendar. Its first player is the one the tests call number 1, and his 10 points fit
  // within the side's 75.
  for (EquipaLida& e : equipas)
    if (e.nome == jogo.casa) e.jogadores[0].pts[0] = 10;
  pasta.escreve("equipas.txt", textoEquipas(equipas));
  pasta.escreve("jornadas.txt", textoRondas(rondas));
  escreveConta(pasta, "admin", "segredo");
  return {jogo.casa, jogo.fora, rondas[0].jogos[1].casa, rondas[0].jogos[1].fora};
}

// A jogos.csv record (in kCabecalhoJogos's columns) of matchday 1: the set
// fields from sets(), then the referee and the venue.
std::string linhaJogo(const std::string& casa, const std::string& fora, const std::string& sets,
                      const std::string& resto = ",") {
  // The row has 4 identifying fields, 12 from sets() and 2 from resto, which makes the 18 columns
  // of the header. The default resto is a lone comma, two empty fields. Nothing is quoted here, so
  // a caller whose value holds a comma, a quote or a line break must write the quotes itself.
  return "jornada,1," + casa + "," + fora + "," + sets + "," + resto + "\n";
}

// The column order must stay that of linhaJogo() and sets(), which write by position. It is a
// plain character pointer, so + works with a std::string beside it; the one case that goes on with
// a literal wraps it in std::string first.
constexpr const char* kCabecalhoJogos =
    "fase,ronda,casa,fora,set1_casa,set1_fora,set2_casa,set2_fora,set3_casa,set3_fora,"
    "set4_casa,set4_fora,set5_casa,set5_fora,sets_casa,sets_fora,arbitro,local\n";

// Sets are written as given, with no check, so that the tests can also build impossible ones. Both
// sides' points of a set are neighbours, so a set missing in the middle is written as two empty
// fields, as in 25,20,,,25,20.
std::string sets(const std::string& pares, const std::string& contagem = ",") {
  // pares: up to five "a,b" pairs joined by ","; the rest of the ten set
  // fields empty; then sets_casa and sets_fora.
  std::string campos = pares;
  // Ten fields need nine commas. For 25,20,25,20,25,20 there are 5, so the loop runs from 6 to 9
  // and adds 4; for five full pairs there are 9 and it adds none. An empty argument gets all nine.
  int virgulas = 0;
  for (char c : pares) virgulas += c == ',';
  for (int i = pares.empty() ? 1 : virgulas + 1; i < 10; ++i) campos += ",";
  return campos + "," + contagem;
}

// Statuses checked here: 0 for help, 2 for a command line that cannot be understood, 1 for a
// well-formed one whose file cannot be read. The runs share one folder, which is compared once
// after the loop.
TEST(ImportaComando, AjudaEEstadosDaLinhaDeComandos) {
  PastaTrabalho pasta;
  preparaEpoca(pasta);
  struct Caso {
    std::vector<std::string> argumentos;
    int estado;
    // Both are texts to look for, not whole outputs. A blank one is found at the start of any
    // output, so it makes no check on that stream.
    std::string na_saida, nos_erros;
  } casos[] = {
      {{"--help"}, 0, "Uso: volei-importa", ""},
      {{"jogos", "--help"}, 0, "--substituir", ""},
      {{"tecnicos", "--help"}, 0, "--simula", ""},
      {{}, 2, "", "falta o subcomando"},
      {{"nada"}, 2, "", "subcomando desconhecido: nada"},
      {{"jogos"}, 2, "", "falta uma opcao obrigatoria"},
      {{"tecnicos", "t.csv", "--substituir"}, 2, "", "argumentos inesperados: --substituir"},
      {{"jogos", "nao-existe.csv"}, 1, "", "nao foi possivel ler nao-existe.csv"},
  };
  // The staff file exists, so the refusal of --substituir for tecnicos comes from the option and
  // not from a file that cannot be read. It is written before the snapshot, or it would show up as
  // a difference.
  pasta.escreve("t.csv", "equipa,funcao,nome\n");
  const Fotografia antes = fotografa(pasta.caminho());
  for (const Caso& c : casos) {
    std::string nome;
    // Joins the arguments into the label of a failure, as the cases have no name of their own.
    for (const std::string& a : c.argumentos) nome += " " + a;
    const ResultadoExecucao r = correImporta(pasta, c.argumentos);
    EXPECT_EQ(r.estado, c.estado) << nome << "\n" << r.resumo();
    EXPECT_NE(r.saida.find(c.na_saida), std::string::npos) << nome << "\n" << r.saida;
    EXPECT_NE(r.erros.find(c.nos_erros), std::string::npos) << nome << "\n" << r.erros;
  }
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
  // Outside a league's folder, one line before the login says so and how one
  // is made.
  PastaTrabalho vazia;
  // The file to import is there and only the season is absent, so the message has to be about the
  // folder.
  vazia.escreve("t.csv", "equipa,funcao,nome\n");
  const ResultadoExecucao r = correImporta(vazia, {"tecnicos", "t.csv"});
  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.saida, "");
  // The whole of standard error is compared, so a login prompt or a second message there would
  // fail the test.
  EXPECT_EQ(
      r.erros,
      "volei-importa: a pasta actual nao e a de uma liga (nao tem equipas.txt); uma liga nova "
      "cria-se com: volei-conta --nova-pasta PASTA\n");
}

// Each refused file: the refusal's text on standard error (file, line,
// column, reason), status 1, nothing on standard output and the season's
// folder exactly as it was.
TEST(ImportaComando, CadaRecusaComAMensagemEAEpocaIntacta) {
  PastaTrabalho pasta;
  const Epoca e = preparaEpoca(pasta);
  const std::string cab_jogadores = "equipa,numero,nome,j1,j2,total\n";
  struct Caso {
    const char* nome;
    const char* subcomando;
    std::string ficheiro;
    // A part of standard error, so a long message may be cut short here. It is a std::string
    // because several are put together from the names of the generated teams.
    std::string mensagem;
  } casos[] = {
      {"set a 25 sem dois de diferenca", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,24,25,20,25,20")),
       "r.csv:2 (set1_casa): set 1 invalido (25-24): um set acaba aos 25 com dois pontos de "
       "diferenca"},
      {"set prolongado sem dois de diferenca", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,20,27,26,25,20")),
       "r.csv:2 (set2_casa): set 2 invalido (27-26)"},
      {"set abaixo de 25", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,20,24,20,25,20,25,20")),
       "r.csv:2 (set2_casa): set 2 invalido (24-20)"},
      {"quinto set", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,20,20,25,25,20,20,25,15,14")),
       "r.csv:2 (set5_casa): set 5 invalido (15-14): o quinto set acaba aos 15 com dois pontos "
       "de diferenca"},
      {"3-3", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,20,20,25,25,20,20,25,15,10", "3,3")),
       "r.csv:2 (sets_casa): resultado 3-3 impossivel: so uma equipa pode ganhar 3 sets"},
      {"dois sets", "jogos", kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,20,25,20")),
       "r.csv:2 (set2_casa): resultado incompleto (2-0): uma equipa tem de ganhar 3 sets"},
      {"set depois do jogo decidido", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,20,25,20,25,20,25,20")),
       "r.csv:2 (set4_casa): set 4 (25-20) depois de o jogo estar decidido (3-0)"},
      {"sets que nao batem certo", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,20,25,20,25,20", "3,1")),
       "r.csv:2 (sets_casa): sets_casa e sets_fora (3-1) nao batem certo com os sets (3-0)"},
      {"set em falta no meio", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,20,,,25,20,25,20")),
       "r.csv:2 (set3_casa): set 3 sem o set 2"},
      {"equipa desconhecida", "jogos",
       kCabecalhoJogos + linhaJogo("Clube Nenhum", e.fora2, sets("")),
       "r.csv:2 (casa): equipa desconhecida 'Clube Nenhum'"},
      {"jogo inexistente", "jogos", kCabecalhoJogos + linhaJogo(e.fora2, e.casa2, sets("")),
       "r.csv:2: jogo inexistente: " + e.fora2 + " - " + e.casa2 + " na jornada 1"},
      {"ronda inexistente", "jogos",
       std::string(kCabecalhoJogos) + "playoff,1," + e.casa + "," + e.fora + "," + sets("") +
           ",,\n",
       "r.csv:2 (ronda): ronda inexistente: playoff 1"},
      {"linha repetida", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("")) +
           linhaJogo(e.casa2, e.fora2, sets("")),
       "r.csv:3: jogo repetido (ja na linha 2)"},
      {"resultado mudado sem --substituir", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa, e.fora, sets("25,20,25,20,25,22")),
       "r.csv:2 (sets_casa): o jogo ja tem o resultado 3-0 (25-20 25-20 25-20), diferente; use "
       "--substituir para o substituir"},
      {"arbitro com o separador do ficheiro", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets(""), "Rui|Sa,"),
       "r.csv:2 (arbitro): arbitro invalido: o caracter '|' nao pode ser usado"},
      {"quebra de linha entre aspas no local", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets(""), ",\"Pavilhao\nNovo\""),
       "r.csv:2 (local): local invalido: caracter de controlo"},
      {"coluna desconhecida", "jogos", "fase,ronda,casa,fora,golos\n",
       "r.csv:1 (golos): coluna desconhecida"},
      {"coluna obrigatoria em falta", "jogos", "fase,casa,fora\n",
       "r.csv:1 (ronda): falta a coluna"},
      {"caracter fora do Latin-1", "jogos",
       kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets(""), "Jo\xe2\x82\xac,"),
       "r.csv:2: caracter U+20AC que os ficheiros da epoca (Latin-1) nao guardam"},
      {"numero de camisola 0", "jogadores", cab_jogadores + e.casa + ",0,Novo,,,\n",
       "r.csv:2 (numero): numero invalido '0': de 1 a 99"},
      {"numero de camisola 100", "jogadores", cab_jogadores + e.casa + ",100,Novo,,,\n",
       "r.csv:2 (numero): numero invalido '100': de 1 a 99"},
      {"pontos acima dos da equipa", "jogadores",
       cab_jogadores + e.fora + ",1,,40,,\n" + e.fora + ",2,,21,,\n",
       "r.csv:3 (j1): os pontos dos jogadores de " + e.fora +
           " na jornada 1 (61) excedem os 60 pontos da equipa no jogo"},
      {"pontos numa jornada por jogar", "jogadores", cab_jogadores + e.casa + ",2,,,5,\n",
       "r.csv:2 (j2): pontos na jornada 2, em que " + e.casa + " nao tem jogo jogado"},
      {"pontos mudados sem --substituir", "jogadores", cab_jogadores + e.casa + ",1,,12,,\n",
       "r.csv:2 (j1): o jogador ja tem 10 pontos na jornada 1; use --substituir"},
      {"total errado", "jogadores", cab_jogadores + e.fora + ",1,,7,,8\n",
       "r.csv:2 (total): total 8 diferente da soma das jornadas (7)"},
      {"jogador repetido", "jogadores", cab_jogadores + e.fora + ",1,,7,,\n" + e.fora + ",1,,7,,\n",
       "r.csv:3 (numero): jogador repetido (ja na linha 2)"},
      {"jogador novo sem nome", "jogadores", cab_jogadores + e.fora + ",77,,,,\n",
       "r.csv:2 (nome): falta o nome do jogador novo"},
      {"equipa desconhecida nos jogadores", "jogadores", cab_jogadores + "Clube Nenhum,7,X,,,\n",
       "r.csv:2 (equipa): equipa desconhecida 'Clube Nenhum'"},
      {"nome mudado sem --substituir", "jogadores", cab_jogadores + e.casa + ",1,Atleta Um,,,\n",
       "r.csv:2 (nome): o jogador #1 de " + e.casa + " chama-se 'Atleta 1 " + e.casa.substr(6) +
           "'; use --substituir para lhe mudar o nome"},
      {"equipa a uma letra de distancia", "jogadores",
       cab_jogadores + e.casa.substr(0, e.casa.size() - 1) + ",7,X,,,\n",
       "r.csv:2 (equipa): equipa desconhecida '" + e.casa.substr(0, e.casa.size() - 1) +
           "'; quis dizer '" + e.casa + "'?"},
      {"data de dois algarismos no ano", "jogos",
       "fase,ronda,casa,fora,data\njornada,1," + e.casa2 + "," + e.fora2 + ",24/10/09\n",
       "r.csv:2 (data): data invalida '24/10/09' (dd/mm/aaaa, aaaa-mm-dd, dd-mm-aaaa ou o numero "
       "de serie da folha de calculo)"},
      {"data com hora", "jogos",
       "fase,ronda,casa,fora,data\njornada,1," + e.casa2 + "," + e.fora2 + ",24/10/2009 18:30\n",
       "r.csv:2 (data): data invalida '24/10/2009 18:30' (dd/mm/aaaa"},
      {"espectadores com virgula de milhares", "jogos",
       "fase,ronda,casa,fora,espectadores\njornada,1," + e.casa2 + "," + e.fora2 + ",\"1,250\"\n",
       "r.csv:2 (espectadores): numero de espectadores invalido '1,250' (um numero inteiro, como "
       "1250, 1.250, 1 250 ou 1250,0)"},
      {"staff com chaveta", "tecnicos", "equipa,funcao,nome\n" + e.casa + ",Treinador,Rui {Sa}\n",
       "r.csv:2 (nome): nome invalido: o caracter '{' nao pode ser usado"},
      {"staff sem funcao", "tecnicos", "equipa,funcao,nome\n" + e.casa + ",,Rui Sa\n",
       "r.csv:2 (funcao): funcao invalido: vazio"},
  };
  // The cases share one season. That works because a refusal leaves it as it was; a case that got
  // through would write to it and could make the later ones fail too.
  for (const Caso& c : casos) {
    pasta.escreve("r.csv", c.ficheiro);
    // Taken after r.csv is written, since that file lies in the season's folder and differs from
    // case to case. Taken earlier, the snapshot would report r.csv itself as a change.
    const Fotografia com_ficheiro = fotografa(pasta.caminho());
    const ResultadoExecucao r = correImporta(pasta, {c.subcomando, "r.csv"});
    EXPECT_EQ(r.estado, 1) << c.nome << "\n" << r.resumo();
    EXPECT_NE(r.erros.find(c.mensagem), std::string::npos) << c.nome << "\n" << r.erros;
    // The closing line is looked for apart from the reason, so a file refused with the right
    // reason but without saying that nothing was saved still fails.
    EXPECT_NE(r.erros.find("nada foi gravado"), std::string::npos) << c.nome;
    EXPECT_EQ(r.saida, "") << c.nome;
    EXPECT_EQ(diferencas(com_ficheiro, fotografa(pasta.caminho())), "") << c.nome;
  }
}

// Reading goes on after a refused row, so one run reports the three problems in file order, one
// line for each, and then the count. The comparison is exact, so an extra message or another order
// fails.
TEST(ImportaComando, TodasAsRecusasDeUmaVez) {
  PastaTrabalho pasta;
  const Epoca e = preparaEpoca(pasta);
  // The rows fail in different ways: a set ending 25-24, an unknown away team, and a set count
  // with no set points. The last gives the 3-0 the game already has and is refused all the same,
  // because the count alone is not enough.
  pasta.escreve("r.csv", kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,24,25,20,25,20")) +
                             linhaJogo(e.casa2, "Clube Nenhum", sets("")) +
                             linhaJogo(e.casa, e.fora, sets("", "3,0")));
  const ResultadoExecucao r = correImporta(pasta, {"jogos", "r.csv"});
  EXPECT_EQ(r.estado, 1);
  EXPECT_EQ(r.erros,
            "r.csv:2 (set1_casa): set 1 invalido (25-24): um set acaba aos 25 com dois pontos de "
            "diferenca\n"
            "r.csv:3 (fora): equipa desconhecida 'Clube Nenhum'\n"
            "r.csv:4 (sets_casa): sets_casa e sets_fora sem os pontos dos sets\n"
            "volei-importa: 3 recusas; nada foi gravado\n");
}

// The account file the login checks: a link to one elsewhere is refused, one
// others may read is used after a warning.
TEST(ImportaComando, ContaQueNaoEUmFicheiroNormalOuQueOutrosLeem) {
  const struct {
    const char* nome;
    // The lambdas capture nothing, so they convert to this plain function pointer. An ASSERT
    // inside one leaves only the lambda: the failure is recorded but the test goes on with that
    // case.
    void (*prepara)(const PastaTrabalho& pasta, const PastaTrabalho& fora);
    int estado;
    // The whole of standard error, compared exactly. In the case that is accepted the warning must
    // therefore be the one line there.
    std::string erro;
  } casos[] = {
      {"ligacao simbolica",
       [](const PastaTrabalho& p, const PastaTrabalho& fora) {
         // The linked file is a proper account in a second folder, so the login would work if the
         // link were followed. What is refused is the link, not the account.
         escreveConta(fora, "admin", "segredo");
         // symlink() fails when the name is already taken, so the account written by
         // preparaEpoca() has to go first.
         std::remove(p.em("users.txt").c_str());
         ASSERT_EQ(symlink(fora.em("users.txt").c_str(), p.em("users.txt").c_str()), 0);
       },
       1,
       "volei-importa: users.txt nao e um ficheiro normal (uma ligacao simbolica?); nada foi "
       "importado\n"},
      {"lida por outros",
       [](const PastaTrabalho& p, const PastaTrabalho&) {
         // Mode 0644 lets the group and others read the file. It draws a warning and no more: the
         // import still ends with status 0.
         ASSERT_EQ(chmod(p.em("users.txt").c_str(), 0644), 0);
       },
       0,
       "volei-importa: aviso: users.txt pode ser lido por outros utilizadores (chmod 600 "
       "users.txt)\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // New folders for each case, because the preparation changes the account file and the accepted
    // import changes the season.
    PastaTrabalho pasta, fora;
    const Epoca e = preparaEpoca(pasta);
    c.prepara(pasta, fora);
    pasta.escreve("r.csv",
                  kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,20,25,20,25,20")));
    const ResultadoExecucao r = correImporta(pasta, {"jogos", "r.csv"});
    EXPECT_EQ(r.estado, c.estado) << r.resumo();
    EXPECT_EQ(r.erros, c.erro);
  }
}

// A file refused in every one of many rows lists the first 100 and counts the
// rest.
TEST(ImportaComando, MuitasRecusasListaAsPrimeiras) {
  PastaTrabalho pasta;
  const Epoca e = preparaEpoca(pasta);
  std::string ficheiro = kCabecalhoJogos;
  for (int i = 0; i < 250; ++i) ficheiro += linhaJogo(e.casa2, "Clube Nenhum", sets(""));
  pasta.escreve("r.csv", ficheiro);
  const ResultadoExecucao r = correImporta(pasta, {"jogos", "r.csv"});
  EXPECT_EQ(r.estado, 1);
  const std::string recusa = "r.csv:101 (fora): equipa desconhecida 'Clube Nenhum'\n";
  EXPECT_NE(r.erros.find(recusa + "volei-importa: mais 150 recusas por listar\n"
                                  "volei-importa: 250 recusas; nada foi gravado\n"),
            std::string::npos)
      << r.erros;
  EXPECT_EQ(r.erros.find("r.csv:102"), std::string::npos);
}

TEST(ImportaComando, SimulaMostraEGravaDepoisComAsContagens) {
  PastaTrabalho pasta;
  const Epoca e = preparaEpoca(pasta);
  // The first row repeats the result already stored, so it needs no --substituir. The second game
  // stands at 1-1 (25-20, 18-25) with the third set blank, so nobody has won 3 sets. That one row
  // is enough to refuse the file.
  pasta.escreve("r.csv", std::string("fase,ronda,data,casa,fora,set1_casa,set1_fora,set2_casa,"
                                     "set2_fora,set3_casa,set3_fora,arbitro,espectadores\n") +
                             "jornada,1,," + e.casa + "," + e.fora + ",25,20,25,20,25,20,,\n" +
                             "jornada,1,12/10/2009," + e.casa2 + "," + e.fora2 +
                             ",25,20,18,25,,,Rui Sa,350\n");
  // The second game has two sets only: refused; with a third it goes in.
  ResultadoExecucao r = correImporta(pasta, {"jogos", "r.csv", "--simula"}, "");
  EXPECT_EQ(r.estado, 1) << r.resumo();
  pasta.escreve("r.csv", std::string("fase,ronda,data,casa,fora,set1_casa,set1_fora,set2_casa,"
                                     "set2_fora,set3_casa,set3_fora,set4_casa,set4_fora,arbitro,"
                                     "espectadores\n") +
                             "jornada,1,," + e.casa + "," + e.fora + ",25,20,25,20,25,20,,,,\n" +
                             "jornada,1,12/10/2009," + e.casa2 + "," + e.fora2 +
                             ",25,20,18,25,25,23,26,24,Rui Sa,350\n");
  // Taken after the corrected r.csv is in place, so the comparison after the simulation sees only
  // what the program itself wrote.
  const Fotografia antes = fotografa(pasta.caminho());
  // Shared by the simulation and the real import, which must describe the same changes. The date
  // gets a line of its own because it belongs to the matchday, and it does not count as a changed
  // game: the first game, in the same matchday, is still reported as unchanged.
  const std::string resumo = "jornada 1: data 12/10/2009\njornada 1, " + e.casa2 + " - " + e.fora2 +
                             ": arbitro Rui Sa; espectadores 350; resultado 3-1 (25-20 18-25 "
                             "25-23 26-24)\n";
  r = correImporta(pasta, {"jogos", "r.csv", "--simula"}, "");
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_EQ(r.saida, resumo + "Simulacao, nada foi gravado: 1 jogo alterado, 1 sem alteracoes.\n");
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");

  // The same file and folder as the simulation. Had the simulation saved something, the program
  // would find nothing left to do here and the summary would differ.
  r = correImporta(pasta, {"jogos", "r.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_EQ(r.saida, resumo + "Importacao gravada: 1 jogo alterado, 1 sem alteracoes.\n");
  const std::vector<RondaLida> rondas = lerRondas(pasta.le("jornadas.txt"));
  EXPECT_EQ(rondas[0].data, "12/10/2009");
  const JogoLido& jogo = rondas[0].jogos[1];
  // The sets 25-20, 18-25, 25-23 and 26-24 give the home side the first, third and fourth. The
  // file has no count columns, so 3-1 was worked out from the points.
  EXPECT_EQ(jogo.sets_casa, 3);
  EXPECT_EQ(jogo.sets_fora, 1);
  EXPECT_EQ(jogo.arbitro, "Rui Sa");
  EXPECT_EQ(jogo.espectadores, 350);
  // The table is recounted as the championship menu recounts it.
  const std::vector<EquipaLida> equipas = lerEquipas(pasta.le("equipas.txt"));
  for (const EquipaLida& eq : equipas)
    if (eq.nome == e.casa2) {
      EXPECT_EQ(eq.v, 1);
    }

  // The same file again changes nothing, and says so.
  r = correImporta(pasta, {"jogos", "r.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_EQ(r.saida, "Nada a gravar: 0 jogos alterados, 2 sem alteracoes.\n");
}

// Dates in every form a spreadsheet writes, and counts as a Portuguese one
// writes them, stored in the one form the outputs read: the calendar has an
// event on each of those days.
TEST(ImportaComando, DatasENumerosDasFolhasFicamNaFormaDasSaidas) {
  PastaTrabalho pasta;
  preparaEpoca(pasta);
  const std::vector<RondaLida> rondas = lerRondas(pasta.le("jornadas.txt"));
  // One matchday for each form, because the date is stored once for the whole matchday: two forms
  // in the same one would compete for the same field.
  const struct {
    // The forms are day first with slashes, year first, day first with dashes, and a spreadsheet's
    // serial number: 40131 days after 30/12/1899 is 14/11/2009. Days of one digit are stored with
    // two, so 7-11-2009 becomes 07/11/2009.
    const char* data;
    // A dot or a space groups thousands and a comma starts the decimals, which must be zeros:
    // 12.345,0 is 12345. The values with a comma are quoted because the comma also separates the
    // fields.
    const char* espectadores;
    const char* guardada;
    const char* ical;
    int publico;
  } casos[] = {
      {"24/10/2009", "1.250", "24/10/2009", "20091024", 1250},
      {"2009-10-31", "\"2 300\"", "31/10/2009", "20091031", 2300},
      {"7-11-2009", "\"900,00\"", "07/11/2009", "20091107", 900},
      {"40131", "75", "14/11/2009", "20091114", 75},
      {"5/12/2009", "\"12.345,0\"", "05/12/2009", "20091205", 12345},
  };
  std::string csv = "fase,ronda,casa,fora,data,espectadores\n";
  // Matchdays count from 1 in the file and from 0 in the vector, hence i + 1 beside rondas[i]. The
  // team names come from the season as read before the import.
  for (std::size_t i = 0; i < std::size(casos); ++i)
    csv += "jornada," + std::to_string(i + 1) + "," + rondas[i].jogos[0].casa + "," +
           rondas[i].jogos[0].fora + "," + casos[i].data + "," + casos[i].espectadores + "\n";
  pasta.escreve("r.csv", csv);
  const ResultadoExecucao r = correImporta(pasta, {"jogos", "r.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  const std::vector<RondaLida> depois = lerRondas(pasta.le("jornadas.txt"));
  // With - as its destination the calendar goes to standard output, where the test reads it. It is
  // made from the saved files, so it shows that the stored form of the dates is one the other
  // program understands.
  const ResultadoExecucao ical = correPublica(pasta, {"ical", "--saida", "-"});
  ASSERT_EQ(ical.estado, 0) << ical.resumo();
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(casos[i].data);
    EXPECT_EQ(depois[i].data, casos[i].guardada);
    EXPECT_EQ(depois[i].jogos[0].espectadores, casos[i].publico);
    EXPECT_NE(ical.saida.find(std::string("DTSTART;VALUE=DATE:") + casos[i].ical),
              std::string::npos);
  }
  // The same days in other forms change nothing.
  pasta.escreve("r.csv", "fase,ronda,casa,fora,data\njornada,1," + rondas[0].jogos[0].casa + "," +
                             rondas[0].jogos[0].fora + ",2009-10-24\n");
  EXPECT_EQ(correImporta(pasta, {"jogos", "r.csv"}).saida,
            "Nada a gravar: 0 jogos alterados, 1 sem alteracoes.\n");
}

TEST(ImportaComando, SubstituirMudaUmResultadoJaRegistado) {
  PastaTrabalho pasta;
  const Epoca e = preparaEpoca(pasta);
  pasta.escreve("r.csv",
                kCabecalhoJogos + linhaJogo(e.casa, e.fora, sets("20,25,25,20,25,20,25,21")));
  // The refusal without the option is part of the test and must come first: had this run saved the
  // result, the next one would have nothing to replace. The same file then goes through with
  // --substituir alone added.
  ASSERT_EQ(correImporta(pasta, {"jogos", "r.csv"}).estado, 1);
  const ResultadoExecucao r = correImporta(pasta, {"jogos", "r.csv", "--substituir"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(r.saida.find("resultado 3-1 (20-25 25-20 25-20 25-21) em vez de 3-0 (25-20 25-20 "
                         "25-20)"),
            std::string::npos)
      << r.saida;
  // Kept as a copy, because the vector it comes from is a temporary that is gone at the end of the
  // statement; a reference would be left dangling.
  const JogoLido jogo = lerRondas(pasta.le("jornadas.txt"))[0].jogos[0];
  // The home side has 3 sets in the old result and in the new one, so the away side's count is
  // what tells 3-1 from 3-0.
  EXPECT_EQ(jogo.sets_fora, 1);
}

TEST(ImportaComando, SoOAdministradorGrava) {
  PastaTrabalho pasta;
  const Epoca e = preparaEpoca(pasta);
  pasta.escreve("r.csv", kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,20,25,20,25,20")));
  const Fotografia antes = fotografa(pasta.caminho());
  struct Caso {
    const char* nome;
    // What is typed at the login, a name and a password to each try. The first case has a correct
    // fourth pair after three wrong ones, which must not be reached. The second makes one wrong
    // try and then ends, so the message is about the input ending and not about the number of
    // tries.
    std::string entrada;
    int estado;
    std::string mensagem;
  } casos[] = {
      {"tres passwords erradas", "admin\nx\nadmin\ny\nadmin\nz\nadmin\nsegredo\n", 1,
       "3 tentativas erradas; nada foi importado"},
      {"nome errado", "outro\nsegredo\n", 1, "a entrada terminou antes do login"},
      {"sem entrada", "", 1, "a entrada terminou antes do login"},
  };
  // The snapshot is taken once, before the loop, so a refused login that changed the season would
  // show in its own case and in those after it.
  for (const Caso& c : casos) {
    const ResultadoExecucao r = correImporta(pasta, {"jogos", "r.csv"}, c.entrada);
    EXPECT_EQ(r.estado, c.estado) << c.nome << "\n" << r.resumo();
    EXPECT_NE(r.erros.find(c.mensagem), std::string::npos) << c.nome << "\n" << r.erros;
    EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "") << c.nome;
  }
  // Right at the third try.
  const ResultadoExecucao r =
      correImporta(pasta, {"jogos", "r.csv"}, "admin\nx\nadmin\ny\nadmin\nsegredo\n");
  // Two wrong tries do not count against a correct third. The folder is the one used by the
  // refused logins, so they left nothing behind that blocks a later import.
  EXPECT_EQ(r.estado, 0) << r.resumo();
  EXPECT_EQ(lerRondas(pasta.le("jornadas.txt"))[0].jogos[1].sets_casa, 3);
  // Without an account nobody imports.
  PastaTrabalho sem_conta;
  preparaEpoca(sem_conta);
  sem_conta.escreve("users.txt", "");
  // The same file was imported just above, so its contents cannot be the reason for the refusal
  // here.
  sem_conta.escreve("r.csv", pasta.le("r.csv"));
  const ResultadoExecucao s = correImporta(sem_conta, {"jogos", "r.csv"});
  EXPECT_EQ(s.estado, 1);
  EXPECT_NE(s.erros.find("sem conta de administrador"), std::string::npos) << s.erros;
}

// A file as a spreadsheet set up for Portuguese saves it: Excel's sep= line,
// semicolons, Windows-1252, CR LF, quoted fields (one holding the separator
// and doubled quotes), empty trailing columns, the columns in another order.
TEST(ImportaComando, FicheiroDeFolhaDeCalculo) {
  PastaTrabalho pasta;
  const Epoca e = preparaEpoca(pasta);
  // The header is written with capitals, so column names are matched without regard to case. The
  // quotes in the referee's field are plain characters, as the field does not begin with one; the
  // venue does, so its quotes enclose it, its semicolon is text and each doubled quote stands for
  // one. The last row has nothing but empty fields and is skipped instead of refused.
  pasta.escreve("r.csv",
                "sep=;\r\nCasa;Fora;Fase;Ronda;set1_casa;set1_fora;set2_casa;set2_fora;"
                "set3_casa;set3_fora;Arbitro;Local;;\r\n" +
                    e.casa2 + ";" + e.fora2 +
                    ";jornada;1;25;20;25;20;25;20;Jos\xe9 \"Z\xe9\" Lima;\"Nave; "
                    "\"\"Sul\"\"\";;\r\n;;;;;;;;;;;;;\r\n");
  const ResultadoExecucao r = correImporta(pasta, {"jogos", "r.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  // The summary is UTF-8; the season's file keeps Latin-1.
  EXPECT_NE(r.saida.find("arbitro Jos\xc3\xa9 \"Z\xc3\xa9\" Lima; local Nave; \"Sul\""),
            std::string::npos)
      << r.saida;
  const JogoLido jogo = lerRondas(pasta.le("jornadas.txt"))[0].jogos[1];
  // Read back as the raw bytes of the file: é is the single byte E9, where the summary above shows
  // it as the two bytes C3 A9.
  EXPECT_EQ(jogo.arbitro, "Jos\xe9 \"Z\xe9\" Lima");
  EXPECT_EQ(jogo.local, "Nave; \"Sul\"");
  EXPECT_EQ(jogo.sets_casa, 3);
}

// volei-importa writes the season back in the bytes it was read in: the
// companions' UTF-8 read for output is not its reading, so Latin-1 text it
// does not change stays Latin-1 in the files.
TEST(ImportaComando, TextoLatin1QueNaoMudaFicaEmLatin1) {
  PastaTrabalho pasta;
  const Epoca e = preparaEpoca(pasta);
  std::vector<EquipaLida> equipas = lerEquipas(pasta.le("equipas.txt"));
  std::vector<RondaLida> rondas = lerRondas(pasta.le("jornadas.txt"));
  // Accented text goes into both files before the import, in fields the import does not touch. A
  // result also updates the teams' table, so equipas.txt is rewritten as well as jornadas.txt.
  for (EquipaLida& equipa : equipas) equipa.estadio = "Pavilh\xE3o " + equipa.nome;
  rondas[0].jogos[0].arbitro = "Jo\xE3o Ara\xFAjo";
  pasta.escreve("equipas.txt", textoEquipas(equipas));
  pasta.escreve("jornadas.txt", textoRondas(rondas));
  pasta.escreve("r.csv", kCabecalhoJogos + linhaJogo(e.casa2, e.fora2, sets("25,20,25,20,25,20")));
  const ResultadoExecucao r = correImporta(pasta, {"jogos", "r.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  const std::vector<RondaLida> depois = lerRondas(pasta.le("jornadas.txt"));
  // Without this check a refused import would pass the comparisons below, since the files would
  // not have been rewritten.
  EXPECT_EQ(depois[0].jogos[1].sets_casa, 3);  // the import went through
  EXPECT_EQ(depois[0].jogos[0].arbitro, "Jo\xE3o Ara\xFAjo");
  for (const EquipaLida& equipa : lerEquipas(pasta.le("equipas.txt")))
    EXPECT_EQ(equipa.estadio, "Pavilh\xE3o " + equipa.nome);
}

TEST(ImportaComando, JogadoresETecnicos) {
  PastaTrabalho pasta;
  const Epoca e = preparaEpoca(pasta);
  // The byte order mark is a literal of its own because a hex escape takes in as many hex digits
  // as follow it, and the e of equipa is one. Row 1 leaves j1 blank and gives a total of 10, which
  // agrees with the points already stored; row 3 gives no new value, so it counts as unchanged.
  pasta.escreve("j.csv",
                "\xef\xbb\xbf"
                "equipa,numero,nome,posicao,j1,total\r\n" +
                    e.casa + ",1,Capit\xc3\xa3o,,,10\r\n" + e.casa +
                    ",77,Refor\xc3\xa7o,Libero,20,20\r\n" + e.fora + ",2,,,,\r\n");
  // Player 1's new name is meant, so --substituir.
  ResultadoExecucao r = correImporta(pasta, {"jogadores", "j.csv", "--substituir"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(r.saida.find(": nome 'Atleta 1 "), std::string::npos) << r.saida;
  EXPECT_NE(r.saida.find("#77 Refor\xc3\xa7o: adicionado (Libero); pontos j1 20"),
            std::string::npos)
      << r.saida;
  EXPECT_NE(r.saida.find("Importacao gravada: 1 jogador adicionado, 1 alterado, 1 sem alteracoes."),
            std::string::npos)
      << r.saida;
  for (const EquipaLida& eq : lerEquipas(pasta.le("equipas.txt"))) {
    if (eq.nome != e.casa) continue;
    // The three players of the invented squad and the new one. An ASSERT, because the checks below
    // index the fourth place and must not run on a shorter list.
    ASSERT_EQ(eq.jogadores.size(), 4u);
    // The file imported is UTF-8 but the season keeps Latin-1, so the two bytes C3 A3 have become
    // the single byte E3.
    EXPECT_EQ(eq.jogadores[0].nome, "Capit\xe3o");
    // The blank j1 cell left the stored 10 alone: an empty field means no change, not zero.
    EXPECT_EQ(eq.jogadores[0].pts[0], 10);
    EXPECT_EQ(eq.jogadores[3].nome, "Refor\xe7o");
    EXPECT_EQ(eq.jogadores[3].pts[0], 20);
  }
  // The second row has to match a staff member that equipasInventadas() already gave the team,
  // name built from the team's name without its first six characters. If that naming changes, the
  // row would count as an addition and the 1 sem alteracoes expected below would no longer hold.
  pasta.escreve("t.csv", "equipa;funcao;nome\n" + e.casa + ";Treinador;Rui Sa\n" + e.casa +
                             ";Fisioterapeuta;Fisio " + e.casa.substr(6) + "\n");
  r = correImporta(pasta, {"tecnicos", "t.csv"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_EQ(r.saida, e.casa +
                         ": Rui Sa (Treinador) adicionado\n"
                         "Importacao gravada: 1 membro adicionado, 1 sem alteracoes.\n");
  // The team's coach line keeps its first coach; the second is a staff line.
  EXPECT_NE(pasta.le("equipas.txt").find("{Rui Sa{Treinador{"), std::string::npos);
}

}  // namespace
