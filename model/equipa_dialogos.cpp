// Roster dialogs: add, edit and remove a team's players and staff members.
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "model/volei.h"
#include "ui/consola.h"

namespace {

// The numbers shown start at 1 and are the ones lePosicao expects back, which leaves 0 free for
// going back.
std::string listaJogadores(const std::vector<Jogador>& jogadores) {
  std::string lista;
  for (std::size_t i = 0; i < jogadores.size(); ++i) {
    const Jogador& j = jogadores[i];
    lista += std::to_string(i + 1) + " -> Nome: " + j.getNome() +
             "; Numero: " + std::to_string(j.getNumero()) + "; Posicao: " + j.getPosicao() + "\n";
  }
  return lista;
}

// One line per member, as the removal dialog lists them.
std::string listaStaff(const std::vector<Staff>& staff) {
  std::string lista;
  for (std::size_t i = 0; i < staff.size(); ++i) {
    lista += std::to_string(i + 1) + " -> Nome: " + staff[i].getNome() +
             "; Funcao: " + staff[i].getFuncao() + "\n";
  }
  return lista;
}

// Two lines per member, as the editing dialog lists them.
std::string listaStaffDuasLinhas(const std::vector<Staff>& staff) {
  std::string lista;
  for (std::size_t i = 0; i < staff.size(); ++i) {
    lista += std::to_string(i + 1) + " - Nome: " + staff[i].getNome() +
             "\n    Funcao: " + staff[i].getFuncao() + "\n";
  }
  return lista;
}

// Compares with the whole list, with no exception for a player being edited.
bool numeroUsado(const std::vector<Jogador>& jogadores, int numero) {
  for (const Jogador& j : jogadores) {
    if (j.getNumero() == numero) return true;
  }
  return false;
}

// A shirt number from 1 to 99 that nobody in the squad wears yet.
int leNumeroCamisola(const std::string& pergunta, const std::vector<Jogador>& jogadores,
                     const std::string& repetido) {
  // Asks until a number passes both checks. They throw so that a number out of range ends in the
  // same handler as a NumeroInvalido coming out of opcaoValida: 0 and 100 both print the message
  // and ask again.
  while (true) {
    std::cout << pergunta;
    try {
      const int numero = opcaoValida(lePalavra());
      if (numero < 1 || numero > 99) throw NumeroInvalido();
      // Checked after the range, so a number outside 1 to 99 is reported as invalid and not as
      // repeated.
      if (numeroUsado(jogadores, numero)) throw NumeroRepetido();
      return numero;
    } catch (const NumeroInvalido&) {
      std::cout << "Numero invalido!\n";
    } catch (const NumeroRepetido&) {
      std::cout << repetido << '\n';
    }
  }
}

// Position in a list counting from 1, or 0 to leave.
template <class Erro>
std::size_t lePosicao(const std::string& pergunta, std::size_t tamanho,
                      const std::string& mensagem) {
  // The upper bound is the list's size, so an empty list leaves 0 as the only choice. Callers must
  // test for 0 before subtracting 1: on an unsigned value that would wrap to a huge index.
  return static_cast<std::size_t>(leNumero<Erro>(pergunta, 0, static_cast<int>(tamanho), mensagem));
}

// Shows one player's data and changes it until the user goes back. Each change
// is made on a copy of the squad and stored back whole.
void editaUmJogador(Equipa& equipa, std::size_t indice) {
  while (true) {
    // A fresh copy on each turn shows the change stored by the turn before. The index is not
    // checked here: it must be below the squad's size, and it stays valid because editing does not
    // change how many players there are.
    std::vector<Jogador> jogadores = equipa.getJogadores();
    // Refers into the local copy, so the setters below do not reach the team until the copy is
    // stored.
    Jogador& j = jogadores[indice];
    std::cout << "\n1-Nome: " << j.getNome() << "\n2-Numero: " << j.getNumero()
              << "\n3-Posicao: " << j.getPosicao();
    const std::optional<int> opcao = pedeOpcaoUmaVez("\nPretende editar(0 - voltar): ", 3);
    // No usable answer: the data is shown again and nothing is stored.
    if (!opcao) continue;
    if (*opcao == 0) return;
    if (*opcao == 1) {
      j.setNome(leTextoSeguro("Novo nome: ", kProibidosJogador, true));
    } else if (*opcao == 2) {
      // The player's own number counts as taken too.
      const int numero =
          leNumeroCamisola("Novo numero: ", jogadores, "Este numero ja existe. Escolha outro.");
      descartaCaracter();
      j.setNumero(numero);
    } else {
      j.setPosicao(leTextoSeguro("Nova posicao: ", kProibidosJogador, true));
    }
    // Must come last in the turn: the vector is moved away here, and j with it.
    equipa.setJogadores(std::move(jogadores));
  }
}

// Shows one member's data and changes it until the user goes back, storing the
// whole staff back after each change.
void editaUmStaff(Equipa& equipa, std::size_t indice) {
  // Same scheme as editaUmJogador: edit a copy, store it whole, read it again. Leaving with 0
  // returns before the store, so that turn's copy is simply dropped.
  while (true) {
    std::vector<Staff> staff = equipa.getStaff();
    Staff& membro = staff[indice];
    std::cout << "\n1-Nome: " << membro.getNome() << "\n2-Funcao: " << membro.getFuncao();
    const int opcao = pedeOpcao("\nPretende editar(0 - voltar): ", 2);
    if (opcao == 0) return;
    if (opcao == 1) {
      membro.setNome(leTextoSeguro("Novo nome: ", kProibidosStaff, true));
    } else {
      membro.setFuncao(leTextoSeguro("Nova funcao: ", kProibidosStaff, true));
    }
    equipa.setStaff(std::move(staff));
  }
}

}  // namespace

// The number is compared with the squad as it stands before the new player joins. Nothing is
// stored until all three answers are in, and the player then goes to the end of the list.
void Equipa::adicionaJogador() {
  const std::string nome_jogador = leTextoSeguro("Nome do jogador: ", kProibidosJogador, true);
  const int numero = leNumeroCamisola("Numero do jogador: ", jogadoresRef(),
                                      "Este numero ja existe. Escolha outro");
  const std::string posicao = leTextoSeguro("Posicao do jogador: ", kProibidosJogador, true);
  acrescentaJogador(numero, nome_jogador, posicao);
}

// Unlike for players, no duplicate check is made: two members may share a name and a role.
void Equipa::adicionaStaff() {
  const std::string nome_membro = leTextoSeguro("Nome: ", kProibidosStaff, true);
  const std::string funcao = leTextoSeguro("Funcao: ", kProibidosStaff, false);
  acrescentaStaff(nome_membro, funcao);
}

// The list is printed again after each removal because the positions shift: with three players,
// removing 2 makes the former third the new 2.
void Equipa::eliminaJogador() {
  espacos();
  while (true) {
    std::cout << listaJogadores(jogadoresRef());
    const std::size_t escolha = lePosicao<JogadorInexistente>(
        "\nEscolha o jogador que pretende eliminar(0 - voltar): ", jogadoresRef().size(),
        "Jogador Inexistente!");
    if (escolha == 0) return;
    // The stored squad is constant and may be shared with copies of this team, so the removal is
    // made on a separate copy. Those other copies keep the removed player.
    std::vector<Jogador> plantel = getJogadores();
    plantel.erase(plantel.begin() + static_cast<std::ptrdiff_t>(escolha - 1));
    // Removing the last player stores null; the next turn then lists nothing.
    setJogadores(std::move(plantel));
    std::cout << "\nJogador eliminado!\n\n";
  }
}

void Equipa::editaJogador() {
  while (true) {
    espacos();
    std::cout << "####" << nome << " - Plantel####\n\n" << listaJogadores(jogadoresRef());
    const std::size_t escolha = lePosicao<JogadorInexistente>(
        "\nEscolha o jogador que pretende editar(0 - voltar): ", jogadoresRef().size(),
        "Jogador Inexistente!");
    if (escolha == 0) return;
    // Passes the team itself, so each change is already stored when the call returns, and the next
    // turn lists the new data. The choice counts from 1 and the index from 0: choice 3 edits index
    // 2.
    editaUmJogador(*this, escolha - 1);
  }
}

// Members take two lines each here, but the number to type is still the member's place in the
// list, not the line's.
void Equipa::editaStaff() {
  espacos();
  while (true) {
    std::cout << "####" << nome << " - Staff####\n\n" << listaStaffDuasLinhas(staffRef());
    const std::size_t escolha = lePosicao<StaffInexistente>(
        "\nEscolha o elemento do staff que pretende editar(0 - voltar): ", staffRef().size(),
        "Elemento inexistente!");
    if (escolha == 0) return;
    editaUmStaff(*this, escolha - 1);
  }
}

void Equipa::eliminaStaff() {
  espacos();
  while (true) {
    std::cout << listaStaff(staffRef());
    const std::size_t escolha = lePosicao<StaffInexistente>(
        "\nEscolha o elemento que pretende eliminar(0 - voltar): ", staffRef().size(),
        "Elemento Inexistente!");
    if (escolha == 0) return;
    // As with players, the removal is made on a copy and stored whole; staffRef is read again on
    // the next turn, so the upper bound shrinks with the list.
    std::vector<Staff> membros = getStaff();
    membros.erase(membros.begin() + static_cast<std::ptrdiff_t>(escolha - 1));
    setStaff(std::move(membros));
    std::cout << "\nElemento eliminado!\n\n";
  }
}
