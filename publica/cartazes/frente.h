// Inside the posters: a game with its result as its two sides face to face,
// the way a final is shown.
#ifndef VOLEI_PUBLICA_CARTAZES_FRENTE_H_
#define VOLEI_PUBLICA_CARTAZES_FRENTE_H_

#include "model/volei.h"
#include "publica/desenho.h"

// Draws jogo across the poster's width between topo and fundo: the home side
// on the left, the away side on the right, each its name (whole words, up to
// four lines, one size for both) over the sets it won in large figures, the
// winner's in gold, a dash between them.
void desenhaFrenteAFrente(Desenho& d, const Jogo& jogo, double topo, double fundo);

#endif  // VOLEI_PUBLICA_CARTAZES_FRENTE_H_
