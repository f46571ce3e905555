// A matchday's game dialogs: the visitor reads a game's sheet, the
// administrator changes its result, venue, referee and spectators.
#include <iostream>
#include <string>

#include "model/volei.h"
#include "ui/consola.h"

namespace {

// "|" separates the fields of a game in the matchday file.
constexpr const char* kProibidosJogo = "|";

constexpr const char* kMenuJogo =
    "1 - Editar Resultado\n2 - Editar Local\n3 - Editar Arbitro\n4 - Editar Espectadores\n"
    "0 - Sair\n";

// Lists the round and reads a game number; 0 leaves, a number above the game
// count is for the caller to ignore.
int escolheJogo(const Jornada& jornada, const std::string& pergunta) {
  std::cout << "\n\n\nJornada " << jornada.getNumero() << "\n\n";
  jornada.imprimeTituloJogos();
  return leNaoNegativo<NumeroInvalido>(pergunta, "Numero invalido!");
}

void editaDetalhes(Jogo& jogo, int opcao, int numero) {
  switch (opcao) {
    case 1:
      jogo.addScore(numero);
      break;
    case 2:
      jogo.setInfo(leTextoSeguro("Insira o nome do novo local: ", kProibidosJogo, true));
      break;
    case 3:
      jogo.setArbitro(leTextoSeguro("Insira o nome do novo arbitro: ", kProibidosJogo, true));
      break;
    case 4:
      jogo.setEspectadores(leNaoNegativo<NumeroInvalido>("Insira o n\xfamero de espectadores: ",
                                                         "Numero invalido!"));
      break;
    default:
      break;
  }
}

}  // namespace

void Jornada::consultaJogo() const {
  while (true) {
    const int escolha =
        escolheJogo(*this, "Seleccione o jogo que pretende consultar (0 para sair): ");
    if (escolha == 0) return;
    if (escolha > static_cast<int>(jogos.size())) continue;
    std::cout << "\n\n";
    jogos[static_cast<std::size_t>(escolha - 1)].imprime(numero);
    std::cout << "\n\n";
    pausa();
  }
}

void Jornada::editaJogo() {
  // Only the sets played are shown and edited: a 0-0 pair is a placeholder.
  for (Jogo& jogo : jogos) jogo.apagaZeroZero();
  while (true) {
    const int escolha = escolheJogo(*this, "Seleccione o jogo que pretende editar (0 para sair): ");
    if (escolha == 0) return;
    if (escolha > static_cast<int>(jogos.size())) continue;
    Jogo& jogo = jogos[static_cast<std::size_t>(escolha - 1)];
    espacos();
    jogo.imprime(numero);
    std::cout << kMenuJogo;
    const int opcao = leNumero<OpcaoInvalida>("Deseja: ", 0, 4, "Opcao invalida");
    editaDetalhes(jogo, opcao, numero);
  }
}
