/*
 * Walks a Campeonato in its own order and copies what matches into plain structs, so the lists
 * stay valid after the Campeonato changes or goes.
 */
#include "servidor/jogos_clube.h"

#include <utility>

std::vector<JogoDoClube> jogosSemResultado(const Campeonato& campeonato,
                                           const std::string& equipa) {
  std::vector<JogoDoClube> jogos;
  for (const Jornada& jornada : campeonato.getJornadas())
    for (const Jogo& jogo : jornada.jogosRef()) {
      const std::string casa = jogo.nomeLado(0), fora = jogo.nomeLado(1);
      // The team may be on either side, and its name must match exactly.
      if ((casa == equipa || fora == equipa) && jogo.verificaFaltaJogo())
        jogos.push_back({jornada.getNumero(), jornada.getData(), casa, fora});
    }
  return jogos;
}

std::vector<JogadorDoJogo> jogadoresDoJogo(const Campeonato& campeonato, const std::string& casa,
                                           const std::string& fora) {
  std::vector<JogadorDoJogo> jogadores;
  const std::vector<Equipa> equipas = campeonato.getEquipas();
  // The order of the two pairs puts the home squad first; a name for which equipaDeNome gives null
  // adds no players.
  for (const auto& [lado, nome] : {std::pair{"casa", casa}, std::pair{"fora", fora}})
    if (const Equipa* e = equipaDeNome(equipas, nome))
      for (const Jogador& j : e->jogadoresRef())
        jogadores.push_back({lado, nome, j.getNumero(), j.getNome()});
  return jogadores;
}
