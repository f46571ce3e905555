// Inside the posters: names fitted to their box in whole words. A name that
// does not fit wraps at a blank into the lines its row holds, then shrinks,
// every name of a poster at one size; only past the floor is it cut, after
// its last whole word that fits, with "…" (a first word wider than the box
// alone is cut inside it by Desenho::texto, rather than leave the name out).
#ifndef VOLEI_PUBLICA_CARTAZES_NOMES_H_
#define VOLEI_PUBLICA_CARTAZES_NOMES_H_

#include <string>
#include <string_view>
#include <vector>

#include "publica/cartazes/moldura.h"
#include "publica/desenho.h"

// The floor a team's name shrinks to, wrapped or not.
inline constexpr double kPisoNome = kMinimoNome;

// How many lines of a size fit a row of that height, at least 1 and at most
// maximo.
std::size_t linhasCabem(double altura, double tamanho, std::size_t maximo = 2);

// The lines a name is drawn in at tamanho, at most `linhas`, each within
// largura: its whole words, or (when they cannot all fit) the words that do,
// the last line ending in "…".
std::vector<std::string> linhasNome(const std::string& nome, double largura, double tamanho,
                                    bool negrito, std::size_t linhas);

// The one size for every name of a poster: the largest from maximo down to
// piso (1 px steps) at which each name fits its width, whole, in the lines a
// row of that height holds (at most `linhas`); piso when none does.
double tamanhoNomes(const std::vector<std::string>& nomes, double largura, double altura,
                    double maximo, bool negrito, double piso = kPisoNome, std::size_t linhas = 2);

// Where a name goes: the box's left edge and width, the middle of its row and
// the row's height, how its lines sit in the box, and the most lines it takes.
struct CaixaNome {
  double x = 0;
  double largura = 0;
  double meio = 0;
  double altura = 0;
  Alinhamento alinhamento = Alinhamento::kInicio;
  std::size_t linhas = 2;
};

// A name in its row at one size (letra.tamanho), in the lines linhasNome
// gives for the lines the row holds, centred on the row's middle as a block.
void desenhaNome(Desenho& d, const CaixaNome& caixa, const std::string& nome, const Letra& letra,
                 Cor cor);

// A text on one line of its box, at the largest size from letra.tamanho down
// to letra.minimo at which it fits whole; else at letra.minimo, cut after its
// last whole word that fits.
void textoInteiro(Desenho& d, const CaixaTexto& caixa, const std::string& texto, const Letra& letra,
                  Cor cor);

#endif  // VOLEI_PUBLICA_CARTAZES_NOMES_H_
