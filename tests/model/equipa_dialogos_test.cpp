/*
 * Drives the squad and staff dialogs of a team with scripted keyboard input, then checks both the
 * team left behind and the text printed. Each test builds a team, passes one dialog as a member
 * function pointer to a shared helper, and reads the captured session. A session that ran out of
 * input is told apart from one that returned normally, so a script has to answer every question,
 * including the zeros that go back. Several tests compare the exact text, which makes prompts,
 * messages and blank lines part of the expected behaviour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

// Every dialog starts after a menu option was typed, so the scripted input
// begins with the line end that option left behind.
Sessao correNaEquipa(Equipa& equipa, const std::string& entrada, void (Equipa::*dialogo)()) {
  // The dialog changes the caller's team, since it is captured by reference, so the tests inspect
  // that same object afterwards.
  return corre(entrada, [&] { (equipa.*dialogo)(); });
}

std::vector<std::string> nomes(const Equipa& e) {
  std::vector<std::string> v;
  for (const Jogador& j : e.getJogadores()) v.push_back(j.getNome());
  return v;
}

}  // namespace

// The squad already holds numbers 1 to 3. In the second case 0, 100, 7a and -5 are refused before
// 4 is taken; reading 7a as 7 would have accepted a free number and ended the questions early.
TEST(AdicionaJogador, AceitaSoNumerosLivresDe1a99) {
  const struct {
    const char* caso;
    std::string entrada;
    int numero;
    int invalidos;
    int repetidos;
  } casos[] = {
      {"99 aceite", "\nNovo Nome\n99\nLibero\n", 99, 0, 0},
      {"0, 100 e letras recusados", "\nNovo Nome\n0\n100\n7a\n-5\n4\nLibero\n", 4, 4, 0},
      {"numero de um colega", "\nNovo Nome\n2\n3\n50\nLibero\n", 50, 0, 2},
  };
  for (const auto& c : casos) {
    Equipa equipa = equipaExemplo("Leoes", 3);
    const Sessao s = correNaEquipa(equipa, c.entrada, &Equipa::adicionaJogador);
    ASSERT_FALSE(s.fim_entrada) << c.caso;
    const std::vector<Jogador> plantel = equipa.getJogadores();
    ASSERT_EQ(plantel.size(), 4u) << c.caso;
    const Jogador& novo = plantel.back();
    EXPECT_EQ(novo.getNumero(), c.numero) << c.caso;
    EXPECT_EQ(novo.getNome(), "Novo Nome") << c.caso;
    EXPECT_EQ(novo.getPosicao(), "Libero") << c.caso;
    // A new player starts with a zero for every matchday, not an empty list, so points can later
    // be stored by matchday index.
    EXPECT_EQ(novo.getPtsJogo(), std::vector<int>(kJornadasPorJogador, 0)) << c.caso;
    EXPECT_EQ(conta(s.saida, "Numero invalido!\n"), c.invalidos) << c.caso;
    // Adding says it without the final full stop that editing has.
    EXPECT_EQ(conta(s.saida, "Este numero ja existe. Escolha outro\n"), c.repetidos) << c.caso;
    // The question appears once, plus once for each refusal of either kind.
    EXPECT_EQ(conta(s.saida, "Numero do jogador: "), 1 + c.invalidos + c.repetidos) << c.caso;
  }
}

// Typed text is not part of the captured output, so the three prompts follow each other without
// line ends.
TEST(AdicionaJogador, PerguntasPelaOrdem) {
  Equipa equipa = equipaExemplo("Leoes", 0);
  const Sessao s = correNaEquipa(equipa, "\nRui Paz\n8\nCentral\n", &Equipa::adicionaJogador);
  EXPECT_EQ(s.saida, "Nome do jogador: Numero do jogador: Posicao do jogador: ");
}

// A refused answer repeats only its own question; what was accepted earlier is kept. The bar is
// refused in the name and in the position alike.
TEST(AdicionaJogador, RecusaBarraNoNomeENaPosicao) {
  Equipa equipa = equipaExemplo("Leoes", 0);
  const Sessao s =
      correNaEquipa(equipa, "\nRui|Paz\nRui Paz\n8\nCen|tral\nCentral\n", &Equipa::adicionaJogador);
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(s.saida,
            "Nome do jogador: Texto invalido!\nNome do jogador: Numero do jogador: "
            "Posicao do jogador: Texto invalido!\nPosicao do jogador: ");
  ASSERT_EQ(equipa.getJogadores().size(), 1u);
  EXPECT_EQ(equipa.getJogadores()[0].getNome(), "Rui Paz");
  EXPECT_EQ(equipa.getJogadores()[0].getPosicao(), "Central");
}

// Input ends while the number is still being asked, after a valid name and a refused 0. The squad
// must stay at two, with no half-filled player.
TEST(AdicionaJogador, FimDeEntradaNaoAcrescentaNada) {
  Equipa equipa = equipaExemplo("Leoes", 2);
  const Sessao s = correNaEquipa(equipa, "\nRui Paz\n0\n", &Equipa::adicionaJogador);
  EXPECT_TRUE(s.fim_entrada);
  EXPECT_EQ(equipa.getJogadores().size(), 2u);
}

// Staff texts refuse braces, one or a pair, and ask the same question again. The example team
// already has its coach, so the new member is at index 1.
TEST(AdicionaStaff, AceitaQualquerTextoSemChavetas) {
  Equipa equipa = equipaExemplo("Leoes", 0);
  const Sessao s = correNaEquipa(equipa, "\nAna {Sa}\nAna Sa\nFisio}\n\n", &Equipa::adicionaStaff);
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(s.saida, "Nome: Texto invalido!\nNome: Funcao: Texto invalido!\nFuncao: ");
  const std::vector<Staff> staff = equipa.getStaff();
  ASSERT_EQ(staff.size(), 2u);
  EXPECT_EQ(staff[1].getNome(), "Ana Sa");
  EXPECT_EQ(staff[1].getFuncao(), "");  // an empty role is accepted
}

// The choice is a position in the list, not a shirt number. With three players, 4 and x are
// refused, 2 removes the second, and 0 leaves. Positions then close up: J3 is listed as 2 but
// keeps number 3.
TEST(EliminaJogador, RemoveEListaDeNovo) {
  Equipa equipa = equipaExemplo("Leoes", 3);
  const Sessao s = correNaEquipa(equipa, "4\nx\n2\n0\n", &Equipa::eliminaJogador);
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(nomes(equipa), (std::vector<std::string>{"Leoes J1", "Leoes J3"}));
  const std::string lista3 =
      "1 -> Nome: Leoes J1; Numero: 1; Posicao: Oposto\n"
      "2 -> Nome: Leoes J2; Numero: 2; Posicao: Oposto\n"
      "3 -> Nome: Leoes J3; Numero: 3; Posicao: Oposto\n";
  const std::string lista2 =
      "1 -> Nome: Leoes J1; Numero: 1; Posicao: Oposto\n"
      "2 -> Nome: Leoes J3; Numero: 3; Posicao: Oposto\n";
  const std::string pergunta = "\nEscolha o jogador que pretende eliminar(0 - voltar): ";
  // The screen is cleared only once, at the start. A refused choice repeats just the question,
  // while a removal prints the shorter list before asking again.
  EXPECT_EQ(s.saida, std::string(12, '\n') + lista3 + pergunta + "Jogador Inexistente!\n" +
                         pergunta + "Jogador Inexistente!\n" + pergunta +
                         "\nJogador eliminado!\n\n" + lista2 + pergunta);
}

// With nobody to remove, 1 is already out of range; the dialog still opens and waits for 0.
TEST(EliminaJogador, PlantelVazioSoAceitaZero) {
  Equipa equipa = equipaExemplo("Leoes", 0);
  const Sessao s = correNaEquipa(equipa, "1\n0\n", &Equipa::eliminaJogador);
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(conta(s.saida, "Jogador Inexistente!\n"), 1);
}

TEST(EditaJogador, NumeroNovoTemDeEstarLivreIncluindoOProprio) {
  Equipa equipa = equipaExemplo("Leoes", 3);
  // Player 2: his own number, a team-mate's, 100, then 42; back twice.
  const Sessao s = correNaEquipa(equipa, "2\n2\n2\n3\n100\n42\n0\n0\n", &Equipa::editaJogador);
  ASSERT_FALSE(s.fim_entrada);
  EXPECT_EQ(equipa.getJogadores()[1].getNumero(), 42);
  EXPECT_EQ(conta(s.saida, "Este numero ja existe. Escolha outro.\n"), 2);
  EXPECT_EQ(conta(s.saida, "Numero invalido!\n"), 1);
  EXPECT_EQ(conta(s.saida, "Novo numero: "), 4);
  // The data is shown again with the new number before going back.
  EXPECT_NE(s.saida.find("\n1-Nome: Leoes J2\n2-Numero: 42\n3-Posicao: Oposto\n"
                         "Pretende editar(0 - voltar): "),
            std::string::npos);
}

// In order, the script tries a missing player (5), picks player 1, tries a missing field (4),
// gives a name with a bar and then a good one, changes the position, and goes back twice.
TEST(EditaJogador, NomeEPosicaoEOpcoesInvalidas) {
  Equipa equipa = equipaExemplo("Leoes", 2);
  const Sessao s = correNaEquipa(equipa, "5\n1\n4\n1\nZe|ca\nZeca Silva\n3\nPonta\n0\n0\n",
                                 &Equipa::editaJogador);
  ASSERT_FALSE(s.fim_entrada);
  const Jogador j = equipa.getJogadores()[0];
  EXPECT_EQ(j.getNome(), "Zeca Silva");
  EXPECT_EQ(j.getPosicao(), "Ponta");
  EXPECT_EQ(j.getNumero(), 1);
  EXPECT_EQ(conta(s.saida, "Jogador Inexistente!\n"), 1);
  EXPECT_EQ(conta(s.saida, "Opcao invalida!\n"), 1);
  EXPECT_EQ(conta(s.saida, "Novo nome: Texto invalido!\nNovo nome: "), 1);
  // The list is headed by the team's name and drawn on a cleared screen each time.
  EXPECT_EQ(conta(s.saida, std::string(12, '\n') + "####Leoes - Plantel####\n\n1 -> Nome: "), 2);
  // An invalid option shows the player's data again.
  EXPECT_EQ(conta(s.saida, "\n1-Nome: Leoes J1\n2-Numero: 1\n3-Posicao: Oposto\n"), 2);
}

// The only member is at position 1, so the opening 2 is refused. Option 3 does not exist here
// because staff have just two fields, and the name with braces is asked for again before the role
// is changed.
TEST(EditaStaff, MudaNomeEFuncao) {
  Equipa equipa = equipaExemplo("Leoes", 0);
  const Sessao s =
      correNaEquipa(equipa, "2\n1\n3\n1\nAna {}\nAna Sa\n2\nAdjunto\n0\n0\n", &Equipa::editaStaff);
  ASSERT_FALSE(s.fim_entrada);
  const Staff membro = equipa.getStaff()[0];
  EXPECT_EQ(membro.getNome(), "Ana Sa");
  EXPECT_EQ(membro.getFuncao(), "Adjunto");
  const std::string pergunta = "\nEscolha o elemento do staff que pretende editar(0 - voltar): ";
  const std::string lista =
      "####Leoes - Staff####\n\n1 - Nome: Treinador Leoes\n    Funcao: Treinador\n";
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // output begins with the given text.
  EXPECT_EQ(s.saida.rfind(std::string(12, '\n') + lista + pergunta + "Elemento inexistente!\n" +
                              pergunta + "\n1-Nome: ",
                          0),
            0u);
  // A bad option repeats only the question, not the member's data.
  EXPECT_NE(s.saida.find("\n1-Nome: Treinador Leoes\n2-Funcao: Treinador"
                         "\nPretende editar(0 - voltar): Opcao invalida!\n"
                         "\nPretende editar(0 - voltar): Novo nome: "),
            std::string::npos);
  EXPECT_EQ(conta(s.saida, "Texto invalido!\n"), 1);
  // Going back lists again without clearing the screen.
  EXPECT_EQ(conta(s.saida, std::string(12, '\n')), 1);
  // Both edits appear together in the member's data and in the list that follows, so they were
  // already in the team before the dialog ended.
  EXPECT_NE(s.saida.find("\n1-Nome: Ana Sa\n2-Funcao: Adjunto\nPretende editar(0 - voltar): "
                         "####Leoes - Staff####\n\n1 - Nome: Ana Sa\n    Funcao: Adjunto\n"),
            std::string::npos);
}

// The coach gets no special treatment: position 1 removes him even though another member remains,
// and Ana moves from position 2 to 1 in the next list. The opening 3 is one past the end and is
// refused.
TEST(EliminaStaff, RemoveOTreinadorComoOutroQualquer) {
  Equipa equipa = equipaExemplo("Leoes", 0);
  equipa.setStaff({Treinador("Rui"), Staff("Ana", "Fisio")});
  const Sessao s = correNaEquipa(equipa, "3\n1\n0\n", &Equipa::eliminaStaff);
  ASSERT_FALSE(s.fim_entrada);
  ASSERT_EQ(equipa.getStaff().size(), 1u);
  EXPECT_EQ(equipa.getStaff()[0].getNome(), "Ana");
  const std::string pergunta = "\nEscolha o elemento que pretende eliminar(0 - voltar): ";
  EXPECT_EQ(s.saida, std::string(12, '\n') +
                         "1 -> Nome: Rui; Funcao: Treinador\n2 -> Nome: Ana; Funcao: Fisio\n" +
                         pergunta + "Elemento Inexistente!\n" + pergunta +
                         "\nElemento eliminado!\n\n1 -> Nome: Ana; Funcao: Fisio\n" + pergunta);
}
