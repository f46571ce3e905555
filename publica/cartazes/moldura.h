// Inside the posters: what every kind of poster shares, its palette, its
// margins and its frame (the background, the league, the season, the round
// and its date, the title).
#ifndef VOLEI_PUBLICA_CARTAZES_MOLDURA_H_
#define VOLEI_PUBLICA_CARTAZES_MOLDURA_H_

#include <string>

#include "model/cor.h"
#include "publica/cartazes/cartazes.h"
#include "publica/desenho.h"

// What every poster names at its top: the league (UTF-8; "" when it names
// none, and the top is then the season alone), the season, the round, its
// date ("" for none).
struct TopoCartaz {
  std::string epoca;
  std::string titulo;
  std::string data;
  std::string liga;
  const Emblema* emblema = nullptr;  // the league's badge, top right; none for nullptr
};

// The palette: light text on a dark blue, the gold of what stands out.
inline constexpr Cor kFundo = "#0b1f3a";
inline constexpr Cor kCartao = "#15325e";
inline constexpr Cor kFaixa = "#102a50";
inline constexpr Cor kTexto = "#ffffff";
inline constexpr Cor kSuave = "#c5d3e6";
inline constexpr Cor kDestaque = "#ffc23d";
inline constexpr Cor kZonaPlayoff = "#3ccf7f";
inline constexpr Cor kZonaPlayout = "#ff7b7b";

// The least size of a team's name: large enough to read on a phone.
inline constexpr double kMinimoNome = 36;
inline constexpr double kMargem = 48;
inline constexpr double kTopoConteudo = 216;  // where the content starts, below the top
inline constexpr double kFundoConteudo = 40;  // the margin below the content

// The baseline of a line of text whose middle is at meio, for a size.
inline double linhaBase(double meio, double tamanho) { return meio + tamanho * 0.36; }

// A poster of that shape with its frame drawn: the background, the league's
// name when it has one, the season, the round's date when known, and the
// round's title with the poster's subject. Its content goes from
// kTopoConteudo down to kFundoConteudo above the bottom.
Desenho comTopo(const FormatoCartaz& formato, const TopoCartaz& topo, const std::string& assunto);

#endif  // VOLEI_PUBLICA_CARTAZES_MOLDURA_H_
