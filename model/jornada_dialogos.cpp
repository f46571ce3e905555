// A matchday's game dialogs: the visitor reads a game's sheet, the
// administrator changes its result, venue, referee and spectators.
#include <iostream>
#include <string>

#include "model/volei.h"
#include "ui/consola.h"

namespace {

// Lists the round and reads a game number; 0 leaves, a number above the game
// count is for the caller to ignore.
int escolheJogo(const Jornada& jornada, const std::string& pergunta) {
  std::cout << "\n\n\nJornada " << jornada.getNumero() << "\n\n";
  jornada.imprimeTituloJogos();
  return leNaoNegativo<NumeroInvalido>(pergunta, "Numero invalido!");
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

void Jornada::editaJogo(bool horario) {
  // Only the sets played are shown and edited: a 0-0 pair is a placeholder.
  for (Jogo& jogo : jogos) jogo.apagaZeroZero();
  while (true) {
    const int escolha = escolheJogo(*this, "Seleccione o jogo que pretende editar (0 para sair): ");
    if (escolha == 0) return;
    if (escolha > static_cast<int>(jogos.size())) continue;
    Jogo& jogo = jogos[static_cast<std::size_t>(escolha - 1)];
    espacos();
    jogo.imprime(numero);
    jogo.editaDetalhes({numero, "Opcao invalida", "Insira o n\xfamero de espectadores: ", horario});
  }
}
