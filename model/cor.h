// A colour as its three bytes of red, green and blue: a team's colour from
// liga.toml, the posters' and the pages' palette. Made only from "#rrggbb"
// (a literal of the code, checked when it compiles, or text checked by
// deTexto), and written only as "#rrggbb", so no other text can reach a style
// attribute or an SVG through it.
#ifndef VOLEI_MODEL_COR_H_
#define VOLEI_MODEL_COR_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Cor {
 public:
  // A literal of the code, "#rrggbb": any other text does not compile.
  consteval Cor(const char* literal)  // NOLINT: implicit on purpose
      : Cor(deTexto(literal).value()) {}

  // The colour "#rrggbb" (hex digits in either case) names; none for any other
  // text.
  static constexpr std::optional<Cor> deTexto(std::string_view texto) {
    if (texto.size() != 7 || texto[0] != '#') return std::nullopt;
    std::uint8_t canais[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
      const int alto = digito(texto[1 + 2 * i]), baixo = digito(texto[2 + 2 * i]);
      if (alto < 0 || baixo < 0) return std::nullopt;
      canais[i] = static_cast<std::uint8_t>(alto * 16 + baixo);
    }
    return Cor(canais[0], canais[1], canais[2]);
  }

  // "#rrggbb", lower case.
  std::string texto() const;
  // The WCAG relative luminance (0 black, 1 white).
  double luminancia() const;

  std::uint8_t vermelho() const { return r_; }
  std::uint8_t verde() const { return g_; }
  std::uint8_t azul() const { return b_; }

  friend constexpr bool operator==(const Cor&, const Cor&) = default;

 private:
  constexpr Cor(std::uint8_t r, std::uint8_t g, std::uint8_t b) : r_(r), g_(g), b_(b) {}
  static constexpr int digito(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  std::uint8_t r_, g_, b_;
};

inline constexpr Cor kPreto = "#000000";
inline constexpr Cor kBranco = "#ffffff";

// The WCAG contrast ratio of two colours (1 to 21).
double razaoContraste(Cor a, Cor b);

// The text colour that reads on fundo: black or white, whichever has the
// higher WCAG contrast with it (white on a tie). Either gives at least 4.58:1
// on any background.
Cor textoSobre(Cor fundo);

#endif  // VOLEI_MODEL_COR_H_
