/*
 * Builds a poster as SVG text. Each drawing method of Desenho appends an element to one body
 * string, so the order of calls is the stacking order, and svg() wraps that body in the document's
 * header and title. Text takes a longer path: it is measured through the drawing module's
 * functions, shrunk or cut to its box, and only then escaped and written. Measuring throws when
 * the module cannot be loaded, so verificaLetra comes before any drawing.
 */
#include "publica/desenho.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "publica/grafica.h"
#include "publica/texto.h"

namespace {

constexpr const char* kReticencias = "\xE2\x80\xA6";  // "…"

// Where the UTF-8 character before position i starts.
std::size_t inicioAnterior(std::string_view s, std::size_t i) {
  // Needs i > 0, since the step back comes before the test. Continuation bytes (10xxxxxx) are
  // skipped: after the two bytes of "é", i goes from 2 to 0.
  do --i;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80);
  return i;
}

// The text-anchor attribute of an alignment; none for the start, SVG's own.
Xml ancora(Alinhamento a) {
  switch (a) {
    case Alinhamento::kInicio:
      return Xml();
    case Alinhamento::kMeio:
      return " text-anchor=\"middle\"";
    case Alinhamento::kFim:
      return " text-anchor=\"end\"";
  }
  return Xml();
}

// Must agree with ancora: for a box at x 100 and 200 wide, start, middle and end give 100, 200 and
// 300.
double xDaAncora(const CaixaTexto& c) {
  switch (c.alinhamento) {
    case Alinhamento::kInicio:
      return c.x;
    case Alinhamento::kMeio:
      return c.x + c.largura / 2;
    case Alinhamento::kFim:
      return c.x + c.largura;
  }
  return c.x;
}

}  // namespace

std::string verificaLetra() {
  std::string erro;
  const FuncoesGraficas* grafica = funcoesGraficas(erro);
  if (grafica == nullptr) return erro;
  if (grafica->letra_instalada(kFamiliaLetra, false) &&
      grafica->letra_instalada(kFamiliaLetra, true))
    return "";
  return std::string("a letra ") + kFamiliaLetra +
         " nao esta instalada (pacote fonts-dejavu-core); os cartazes precisam dela";
}

// Rounding also turns tiny values into 0, which "{:g}" would otherwise write with an exponent.
double arredondaSvg(double v) { return std::round(v * 100) / 100; }

std::string numeroSvg(double v) { return fmt::format("{:g}", arredondaSvg(v)); }

double larguraTexto(std::string_view utf8, double tamanho, bool negrito) {
  std::string erro;
  const FuncoesGraficas* grafica = funcoesGraficas(erro);
  // verificaLetra, which every drawing run asks first, has said why.
  if (grafica == nullptr) throw std::runtime_error(erro);
  return grafica->largura_texto(kFamiliaLetra, utf8, tamanho, negrito);
}

TextoAjustado ajustaTexto(std::string_view utf8, double largura, const Letra& letra) {
  const std::string texto(utf8);
  // With tamanho 20 and minimo 40 this gives 20, so the loop still tries that one size.
  const double minimo = std::min(letra.minimo, letra.tamanho);
  for (double t = letra.tamanho; t >= minimo; t -= 1)
    if (larguraTexto(texto, t, letra.negrito) <= largura) return {texto, t};
  std::size_t fim = texto.size();
  // The whole text has already failed, so a character goes before each measure. The last try is
  // the ellipsis alone; if even that is too wide, the result is empty.
  while (fim > 0) {
    fim = inicioAnterior(texto, fim);
    std::string cortado = texto.substr(0, fim);
    while (!cortado.empty() && cortado.back() == ' ') cortado.pop_back();
    cortado += kReticencias;
    if (larguraTexto(cortado, minimo, letra.negrito) <= largura) return {cortado, minimo};
  }
  return {"", minimo};
}

Desenho::Desenho(int largura, int altura, std::string_view titulo)
    : largura_(largura), altura_(altura), titulo_(escapaXml(titulo)) {}

void Desenho::rectangulo(double x, double y, double largura, double altura, Cor cor, double raio) {
  const Xml rx = raio > 0 ? Xml::formata(" rx=\"{:g}\"", arredondaSvg(raio)) : Xml();
  corpo_ += Xml::formata(
      "<rect x=\"{:g}\" y=\"{:g}\" width=\"{:g}\" height=\"{:g}\"{} fill=\"{}\"/>\n",
      arredondaSvg(x), arredondaSvg(y), arredondaSvg(largura), arredondaSvg(altura), rx, cor);
}

void Desenho::texto(const CaixaTexto& caixa, std::string_view utf8, const Letra& letra, Cor cor) {
  // Fitting works on the raw text: escaping first would measure the entities' letters and could
  // cut one in half.
  const TextoAjustado ajustado = ajustaTexto(utf8, caixa.largura, letra);
  if (ajustado.texto.empty()) return;
  corpo_ += Xml::formata(
      "<text x=\"{:g}\" y=\"{:g}\" font-size=\"{:g}\"{}{} fill=\"{}\">{}</text>\n",
      arredondaSvg(xDaAncora(caixa)), arredondaSvg(caixa.linha_base),
      arredondaSvg(ajustado.tamanho), letra.negrito ? Xml(" font-weight=\"bold\"") : Xml(),
      ancora(caixa.alinhamento), cor, escapaXml(ajustado.texto));
}

namespace {

// Bytes in base64 (RFC 4648, with padding), as a data: address carries them.
std::string base64(std::string_view bytes) {
  static constexpr char kLetras[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  r.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    unsigned bloco = 0;
    for (std::size_t k = 0; k < 3; ++k)
      bloco = bloco << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    // A group of n bytes gives n + 1 letters, then padding: the single byte 0x4D becomes "TQ==".
    for (std::size_t k = 0; k < 4; ++k) r += k <= n ? kLetras[(bloco >> (18 - 6 * k)) & 0x3F] : '=';
  }
  return r;
}

}  // namespace

void Desenho::imagem(double x, double y, double lado, const Emblema& emblema) {
  // Numbers, a media type of the code and base64's letters: nothing to escape.
  corpo_ += Xml::confiavel(
      fmt::format("<image x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" "
                  "preserveAspectRatio=\"xMidYMid meet\" href=\"data:{};base64,{}\"/>\n",
                  numeroSvg(x), numeroSvg(y), numeroSvg(lado), numeroSvg(lado),
                  mimeEmblema(emblema.tipo), base64(emblema.bytes)));
}

void Desenho::elemento(const Xml& svg) { corpo_ += svg + "\n"; }

std::string Desenho::svg() const {
  // The viewBox equals the pixel size, so one unit is one pixel. Text elements inherit the font
  // family from the root, which must stay the one larguraTexto measures with.
  return fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" "
      "viewBox=\"0 0 {0} {1}\" font-family=\"{2}\">\n<title>{3}</title>\n{4}</svg>\n",
      largura_, altura_, kFamiliaLetra, titulo_, corpo_);
}
