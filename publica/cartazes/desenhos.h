// Inside the posters: the drawing of each kind of poster, from the round it
// shows. Each returns the whole SVG document of one shape.
#ifndef VOLEI_PUBLICA_CARTAZES_DESENHOS_H_
#define VOLEI_PUBLICA_CARTAZES_DESENHOS_H_

#include <string>
#include <vector>

#include "model/volei.h"
#include "publica/cartazes/cartazes.h"
#include "publica/cartazes/moldura.h"
#include "publica/colunas_classificacao.h"

// The round's games: both teams, the sets each won, the set scores, the
// winner marked; a game without a result as "por jogar". A round of one game
// with its result (a final) has its two sides face to face above its card.
std::string cartazResultados(const FormatoCartaz& formato, const TopoCartaz& topo,
                             const std::vector<Jogo>& jogos);

// The league table (place, team, games, wins, defeats, points, then the
// columns of the regulation's criteria), the playoff and playout zones marked.
std::string cartazClassificacao(const FormatoCartaz& formato, const TopoCartaz& topo,
                                const std::vector<Equipa>& tabela,
                                const std::vector<ColunaCriterio>& criterios);

// The round's games still without a result, one card each: both teams, the
// game's day (its own, else the round's) and time when known, its venue.
std::string cartazProximos(const FormatoCartaz& formato, const TopoCartaz& topo,
                           const std::vector<Jogo>& jogos);

// The champion (campeao true) or the relegated team, equipa (one side of
// final), and the final that decided it, face to face.
std::string cartazDesfecho(const FormatoCartaz& formato, const TopoCartaz& topo, bool campeao,
                           const std::string& equipa, const Jogo& final);

#endif  // VOLEI_PUBLICA_CARTAZES_DESENHOS_H_
