// Text that is already markup of one format (HTML, XML, iCalendar) as a type
// of its own,
// so that file text reaches an output only through that format's escaping
// function. A std::string never converts to it: passing a raw name where
// markup is expected does not compile. The makers are the escaping function
// (publica/texto.h), markup written in the code (string literals, formata's
// format strings with numbers and colours, model/cor.h) and the concatenation
// of markup of the same format.
#ifndef VOLEI_PUBLICA_MARCACAO_H_
#define VOLEI_PUBLICA_MARCACAO_H_

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "model/cor.h"

// What formata may put into markup besides markup: numbers, which never need
// escaping. Characters and bools are left out (a char may be any byte; a bool
// would print "true").
template <typename T>
concept NumeroMarcacao =
    std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
    !std::same_as<T, signed char> && !std::same_as<T, unsigned char> && !std::same_as<T, char8_t> &&
    !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>;

// What formata may put into markup besides markup and numbers: a colour,
// whose text is only ever "#rrggbb".
template <typename T>
concept ParteMarcacao = NumeroMarcacao<T> || std::same_as<T, Cor>;

// Markup of the format Formato (a tag type). Holds the bytes as written to the
// output; texto() gives them.
template <typename Formato>
class Marcacao {
 public:
  Marcacao() = default;
  // Markup written in the code: a string literal.
  template <std::size_t N>
  Marcacao(const char (&literal)[N]) : texto_(literal) {}  // NOLINT: implicit on purpose

  // The markup a format string of the code makes from markup, numbers and
  // colours.
  template <typename... Partes>
  requires((std::same_as<Partes, Marcacao> || ParteMarcacao<Partes>)&&...) static Marcacao
      formata(fmt::format_string<const Partes&...> forma, const Partes&... partes) {
    return Marcacao(fmt::format(forma, partes...));
  }

  // Markup the caller vouches for: built by the format's own code from parts
  // that need no escaping (the site's paths, a document's own elements).
  // Never file text: that goes through the escaping function.
  static Marcacao confiavel(std::string marcacao) { return Marcacao(std::move(marcacao)); }

  const std::string& texto() const { return texto_; }
  bool empty() const { return texto_.empty(); }

  Marcacao& operator+=(const Marcacao& outra) {
    texto_ += outra.texto_;
    return *this;
  }
  friend Marcacao operator+(Marcacao a, const Marcacao& b) {
    a += b;
    return a;
  }
  friend bool operator==(const Marcacao&, const Marcacao&) = default;

 private:
  explicit Marcacao(std::string texto) : texto_(std::move(texto)) {}
  std::string texto_;
};

struct FormatoHtml {};
struct FormatoXml {};
struct FormatoIcal {};

// HTML: the site's pages (an inline chart's SVG included, as HTML reads it).
using Html = Marcacao<FormatoHtml>;
// XML: the posters' SVG documents and the Atom feed.
using Xml = Marcacao<FormatoXml>;
// An iCalendar content line before folding (publica/dados/ical.h).
using Ical = Marcacao<FormatoIcal>;

template <typename Formato>
struct fmt::formatter<Marcacao<Formato>> : fmt::formatter<std::string_view> {
  template <typename Contexto>
  auto format(const Marcacao<Formato>& m, Contexto& ctx) const {
    return fmt::formatter<std::string_view>::format(m.texto(), ctx);
  }
};

template <>
struct fmt::formatter<Cor> : fmt::formatter<std::string_view> {
  template <typename Contexto>
  auto format(const Cor& cor, Contexto& ctx) const {
    return fmt::formatter<std::string_view>::format(cor.texto(), ctx);
  }
};

#endif  // VOLEI_PUBLICA_MARCACAO_H_
