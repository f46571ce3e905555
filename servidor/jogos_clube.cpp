#include "servidor/jogos_clube.h"

std::vector<JogoDoClube> jogosSemResultado(const Campeonato& campeonato,
                                           const std::string& equipa) {
  std::vector<JogoDoClube> jogos;
  for (const Jornada& jornada : campeonato.getJornadas())
    for (const Jogo& jogo : jornada.jogosRef()) {
      const std::string casa = jogo.nomeLado(0), fora = jogo.nomeLado(1);
      if ((casa == equipa || fora == equipa) && jogo.verificaFaltaJogo())
        jogos.push_back({jornada.getNumero(), jornada.getData(), casa, fora});
    }
  return jogos;
}
