/*
 * Builds a small fixed season in memory, with no files and no random draws, so that expected
 * output can be written out by hand. The two helpers make teams with zero totals and games from
 * their set scores; epocaPublica joins them and then has the standings worked out from the games.
 */
#include "apoio/epoca_publica_teste.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The first player has 7 + 3 = 10 points over two matchdays and the second has none, so both a
// scorer and a blank record are present.
Equipa equipa(const std::string& nome, const std::string& estadio) {
  std::vector<int> pontos(kJornadasPorJogador, 0);
  pontos[0] = 7;
  pontos[1] = 3;
  return Equipa(nome,
                {Jogador(1, nome + " Um", "Oposto", pontos),
                 Jogador(2, nome + " Dois", "Libero", std::vector<int>(kJornadasPorJogador, 0))},
                {Treinador("Treinador " + nome)}, estadio, 0, 0, 0, 0);
}

Jogo jogo(const Equipa& casa, const Equipa& fora, const std::vector<std::pair<int, int>>& sets,
          int espectadores) {
  Jogo j({casa, fora}, 0, 0, {}, {}, "Rui Sa", casa.getEstadio(), espectadores);
  // The sets go in before the result is determined from them; an unplayed game passes none.
  for (const auto& [a, b] : sets) j.adicionaPontosSet(a, b);
  j.determinaResultado();
  return j;
}

}  // namespace

Campeonato epocaPublica() {
  const Equipa alfa = equipa("Clube Alfa", "Pavilhao Alfa");
  const Equipa beta = equipa("Clube Beta", "Pavilhao Beta");
  const Equipa sporting = equipa("Sporting, \"B\"", "Nave; Sul");
  const Equipa cafe = equipa("Caf\xe9 Uni\xe3o", "Pavilh\xe3o do Caf\xe9");
  Campeonato c("2009/2010", {alfa, beta, sporting, cafe},
               {Jornada(1, "10/10/2009",
                        {jogo(alfa, beta, {{25, 20}, {18, 25}, {25, 23}, {25, 10}}, 450),
                         jogo(sporting, cafe, {}, 0)}),
                Jornada(2, "NoDate",
                        {jogo(beta, sporting, {{25, 20}, {25, 18}, {25, 23}}, 120),
                         jogo(cafe, alfa, {}, 0)})});
  // The recount comes before the ordering, since the teams start with zero totals and would
  // otherwise be ordered on those.
  c.actualizaEquipas();
  c.ordenaEquipas();
  c.adicionaPlayoff(Playoff(0, "1/1/2010", {jogo(beta, alfa, {}, 0)}));
  return c;
}
