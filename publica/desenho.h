// The drawing of the posters: an SVG canvas of fixed size in pixels, filled
// with rectangles and lines of text, every text in one named font family so
// that every machine with that font draws the same pixels. Texts come UTF-8
// (the season's as it was read for output) and are fitted to their box: their width is
// measured with that font through cairo, and a text too wide is drawn smaller,
// down to its least size, and then cut with an ellipsis, so that it never
// reaches past its box.
#ifndef VOLEI_PUBLICA_DESENHO_H_
#define VOLEI_PUBLICA_DESENHO_H_

#include <string>
#include <string_view>

#include "model/cor.h"
#include "persistence/emblema.h"
#include "publica/marcacao.h"

// The font family every text is drawn in (Debian's fonts-dejavu-core).
inline constexpr const char* kFamiliaLetra = "DejaVu Sans";

// "" when kFamiliaLetra is installed (fontconfig finds that family itself, in
// normal and bold weight, not a stand-in); otherwise why not, in Portuguese,
// as also when the drawing module cannot be loaded (publica/grafica.h).
std::string verificaLetra();

// A number as an SVG attribute: the shortest form, no exponent for pixels.
std::string numeroSvg(double v);
// The number numeroSvg writes, for a format string's "{:g}" (Marcacao::formata).
double arredondaSvg(double v);

// The width in pixels of a UTF-8 text in kFamiliaLetra at that size.
double larguraTexto(std::string_view utf8, double tamanho, bool negrito);

// The size of a text and its bounds: drawn at tamanho when it fits the width,
// else at the largest size down to minimo that does, else at minimo cut.
struct Letra {
  double tamanho = 40;
  double minimo = 40;
  bool negrito = false;
};

// A text fitted to a width: what is drawn (UTF-8) and at which size.
struct TextoAjustado {
  std::string texto;
  double tamanho = 0;
};

// The UTF-8 text fitted to largura as Letra says: the largest size
// from letra.tamanho down to letra.minimo (in steps of 1 px) at which it fits;
// when none does, at letra.minimo (or letra.tamanho, if smaller), cut after the longest run of
// whole characters that fits with "…" after it.
TextoAjustado ajustaTexto(std::string_view utf8, double largura, const Letra& letra);

enum class Alinhamento { kInicio, kMeio, kFim };

// Where a text goes: the box's left edge and width, the baseline, and how the
// text sits in the box.
struct CaixaTexto {
  double x = 0;
  double largura = 0;
  double linha_base = 0;
  Alinhamento alinhamento = Alinhamento::kInicio;
};

// An SVG document being drawn, later elements on top.
class Desenho {
 public:
  Desenho(int largura, int altura, std::string_view titulo);

  int largura() const { return largura_; }
  int altura() const { return altura_; }

  void rectangulo(double x, double y, double largura, double altura, Cor cor, double raio = 0);
  // The UTF-8 text fitted to the box (ajustaTexto) in colour cor.
  void texto(const CaixaTexto& caixa, std::string_view utf8, const Letra& letra, Cor cor);
  // A badge (checked: persistence/emblema.h) fitted into the square of side
  // lado whose top left corner is (x, y), its bytes inside the document.
  void imagem(double x, double y, double lado, const Emblema& emblema);
  // Any SVG element as it is (shapes drawn by the caller).
  void elemento(const Xml& svg);

  // The whole SVG document.
  std::string svg() const;

 private:
  int largura_;
  int altura_;
  Xml titulo_;
  Xml corpo_;
};

#endif  // VOLEI_PUBLICA_DESENHO_H_
