// Copies of a team share its squad and staff until one of them changes: a change
// through any copy, by a setter or a roster dialog, never shows through another.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

// Everything the squad and the staff hold, as one text to compare.
std::string plantelEStaff(const Equipa& e) {
  // Every matchday's points are written out, not just their sum, so a change that keeps the total
  // still shows. Staff lines start with a brace, which keeps them apart from player lines.
  std::string texto;
  for (const Jogador& j : e.getJogadores()) {
    texto += std::to_string(j.getNumero()) + "|" + j.getNome() + "|" + j.getPosicao() + "|";
    for (int p : j.getPtsJogo()) texto += std::to_string(p) + ",";
    texto += "\n";
  }
  for (const Staff& s : e.getStaff()) texto += "{" + s.getNome() + "{" + s.getFuncao() + "\n";
  return texto;
}

// A team whose squad has points to lose and whose staff has two members.
Equipa leoes() {
  // The getters return copies, so the points have to be put back with setJogadores. They are 4 and
  // not 0 so that the case that zeroes them makes a visible change.
  Equipa e = equipaExemplo("Leoes", 3);
  std::vector<Jogador> plantel = e.getJogadores();
  plantel[0].setPtsJogo(std::vector<int>(kJornadasPorJogador, 4));
  e.setJogadores(plantel);
  e.setStaff({Treinador("Rui Lopes"), Staff("Ana Sa", "Fisio")});
  return e;
}

// One way to change a team, with the label printed when its check fails. The function takes the
// team by reference, so the caller chooses which copy is changed.
struct Mudanca {
  const char* caso;
  std::function<void(Equipa&)> muda;
};

// The script must lead the dialog all the way out; running out of input is a failure here. ASSERT
// leaves only this helper, so the calling test still goes on to its comparisons.
void porDialogo(Equipa& e, const std::string& entrada, void (Equipa::*dialogo)()) {
  const Sessao s = corre(entrada, [&] { (e.*dialogo)(); });
  ASSERT_FALSE(s.fim_entrada);
}

// Each entry must alter what plantelEStaff writes when applied to leoes(), or the first test
// rejects it. Scripts that add begin with a line end; the others begin with a list position. In an
// edit, "2, 2, 42, 0, 0" picks the second player, picks the number field, types 42, then goes back
// to the list and out.
const Mudanca kMudancas[] = {
    {"setJogadores",
     [](Equipa& e) {
       e.setJogadores({Jogador(9, "Novo", "Libero", {1, 2})});
     }},
    {"setStaff", [](Equipa& e) { e.setStaff({Staff("Outro", "Adjunto")}); }},
    {"ponto de um jogador pelo setter",
     [](Equipa& e) {
       std::vector<Jogador> plantel = e.getJogadores();
       plantel[0].setPtsJogo(std::vector<int>(kJornadasPorJogador, 0));
       e.setJogadores(plantel);
     }},
    {"adicionaJogador",
     [](Equipa& e) { porDialogo(e, "\nRui Paz\n8\nCentral\n", &Equipa::adicionaJogador); }},
    {"eliminaJogador", [](Equipa& e) { porDialogo(e, "1\n0\n", &Equipa::eliminaJogador); }},
    {"editaJogador: nome",
     [](Equipa& e) { porDialogo(e, "1\n1\nZeca\n0\n0\n", &Equipa::editaJogador); }},
    {"editaJogador: numero",
     [](Equipa& e) { porDialogo(e, "2\n2\n42\n0\n0\n", &Equipa::editaJogador); }},
    {"editaJogador: posicao",
     [](Equipa& e) { porDialogo(e, "3\n3\nPonta\n0\n0\n", &Equipa::editaJogador); }},
    {"adicionaStaff", [](Equipa& e) { porDialogo(e, "\nEva\nMedica\n", &Equipa::adicionaStaff); }},
    {"editaStaff: nome", [](Equipa& e) { porDialogo(e, "1\n1\nZe\n0\n0\n", &Equipa::editaStaff); }},
    {"editaStaff: funcao",
     [](Equipa& e) { porDialogo(e, "2\n2\nMassagista\n0\n0\n", &Equipa::editaStaff); }},
    {"eliminaStaff", [](Equipa& e) { porDialogo(e, "2\n0\n", &Equipa::eliminaStaff); }},
};

}  // namespace

// Requiring the copy to differ keeps the second check from passing just because a dialog did
// nothing. A fresh team per case stops one change from hiding another.
TEST(CopiaDeEquipa, MudarACopiaNaoMudaOOriginal) {
  for (const Mudanca& m : kMudancas) {
    const Equipa original = leoes();
    const std::string antes = plantelEStaff(original);
    Equipa copia = original;
    m.muda(copia);
    EXPECT_NE(plantelEStaff(copia), antes) << m.caso << ": the change did not happen";
    EXPECT_EQ(plantelEStaff(original), antes) << m.caso;
  }
}

// Covers three ways to come to share the data: copy construction, assignment over an existing
// team, and being stored in a game. All are made before the change, and the original is the one
// that detaches.
TEST(CopiaDeEquipa, MudarOOriginalNaoMudaAsCopias) {
  for (const Mudanca& m : kMudancas) {
    Equipa original = leoes();
    const std::string antes = plantelEStaff(original);
    const Equipa copia(original);
    Equipa atribuida;
    atribuida = original;
    // A game keeps its own copies of its two teams.
    const Jogo jogo = jogoPorJogar(original, original);
    m.muda(original);
    EXPECT_EQ(plantelEStaff(copia), antes) << m.caso;
    EXPECT_EQ(plantelEStaff(atribuida), antes) << m.caso;
    for (const Equipa& e : jogo.equipasRef()) EXPECT_EQ(plantelEStaff(e), antes) << m.caso;
  }
}

// Edits and removals on the returned lists must stay in those lists. A newly built leoes() serves
// as the reference, and the sizes confirm that the removed player is still in the team.
TEST(CopiaDeEquipa, OsGettersDaoCopias) {
  const Equipa equipa = leoes();
  std::vector<Jogador> plantel = equipa.getJogadores();
  plantel[0].setNome("Outro");
  plantel.pop_back();
  std::vector<Staff> staff = equipa.getStaff();
  staff[0].setNome("Outro");
  EXPECT_EQ(plantelEStaff(equipa), plantelEStaff(leoes()));
  EXPECT_EQ(equipa.jogadoresRef().size(), 3u);
  EXPECT_EQ(equipa.staffRef().size(), 2u);
}

// A default team must still give valid empty lists by reference, and emptying a full team must end
// in the same state.
TEST(CopiaDeEquipa, EquipaNulaTemPlantelEStaffVazios) {
  const Equipa nula;
  EXPECT_TRUE(nula.getJogadores().empty());
  EXPECT_TRUE(nula.jogadoresRef().empty());
  EXPECT_TRUE(nula.staffRef().empty());
  Equipa e = leoes();
  e.setJogadores({});
  e.setStaff({});
  EXPECT_TRUE(e.jogadoresRef().empty());
  EXPECT_TRUE(e.getStaff().empty());
}

// A dialog cut short by the end of input keeps the changes made before it.
TEST(CopiaDeEquipa, DialogoInterrompidoGuardaOQueJaMudou) {
  // Input ends after the new name, before the two zeros that would leave the dialog, so the change
  // cannot wait for a normal exit to be stored.
  Equipa e = leoes();
  const Sessao s = corre("1\n1\nZeca\n", [&] { e.editaJogador(); });
  EXPECT_TRUE(s.fim_entrada);
  EXPECT_EQ(e.getJogadores()[0].getNome(), "Zeca");

  // The first member is removed, then input ends at the repeated question; only the second member
  // remains.
  Equipa f = leoes();
  const Sessao t = corre("1\n", [&] { f.eliminaStaff(); });
  EXPECT_TRUE(t.fim_entrada);
  ASSERT_EQ(f.getStaff().size(), 1u);
  EXPECT_EQ(f.getStaff()[0].getNome(), "Ana Sa");
}
