/*
 * Turns team names and round positions into the relative paths of the site's pages. A name is
 * folded byte by byte to plain ASCII, and the team list is then walked in order so that each
 * distinct name ends up with a path no other name has. Game sheets are named from their phase and
 * zero-based positions alone, so a page that links to a sheet and the code that writes it agree as
 * long as they pass the same numbers.
 */
#include "publica/site/nomes.h"

#include <set>

#include <fmt/format.h>

namespace {

// ASCII letters for U+00C0 to U+00FF ('-' where there is no letter: the
// multiplication and division signs); a few stand for two letters.
std::string_view semAcento(unsigned codigo) {
  // Indexed by codigo - 0xC0, so codigo must lie in 0xC0 to 0xFF; U+00E7 gives index 39, "c".
  static const char* const kLetras[64] = {
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
      "d", "n", "o", "o", "o", "o", "o",  "-", "o", "u", "u", "u", "u", "y", "th", "ss",
      "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
      "d", "n", "o", "o", "o", "o", "o",  "-", "o", "u", "u", "u", "u", "y", "th", "y"};
  return kLetras[codigo - 0xC0];
}

}  // namespace

std::string parteDeNome(std::string_view texto) {
  std::string parte;
  // A separator is only remembered here, and junta writes it just before the next letter. That is
  // why runs collapse and no "-" starts or ends the part: " São  João!" gives "sao-joao".
  bool separa = false;
  const auto junta = [&](std::string_view letras) {
    if (letras == "-") {
      separa = true;
      return;
    }
    if (separa && !parte.empty()) parte += '-';
    separa = false;
    parte += letras;
  };
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    if (c >= 'A' && c <= 'Z') {
      const char minuscula = static_cast<char>(c - 'A' + 'a');
      junta(std::string_view(&minuscula, 1));
    } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      junta(std::string_view(&texto[i], 1));
    } else if (c == 0xC3 && i + 1 < texto.size()) {
      // U+00C0 to U+00FF are C3 80 to C3 BF.
      junta(semAcento(0xC0 + (static_cast<unsigned char>(texto[++i]) & 0x3F)));
    } else {
      // Also reached by a C3 that ends the text, which has no second byte to fold.
      separa = true;
      if (c >= 0xC0)  // skip the rest of a multi-byte character
        while (i + 1 < texto.size() && (static_cast<unsigned char>(texto[i + 1]) & 0xC0) == 0x80)
          ++i;
    }
  }
  return parte.empty() ? "equipa" : parte;
}

std::map<std::string, std::string> paginasEquipas(const std::vector<Equipa>& equipas) {
  std::map<std::string, std::string> paginas;
  std::set<std::string> usadas;
  for (const Equipa& e : equipas) {
    const std::string nome = e.getNome();
    // A repeated name keeps its first path; going on would give it a suffixed one in its place.
    if (paginas.count(nome) > 0) continue;
    const std::string base = parteDeNome(nome);
    std::string parte = base;
    // Each candidate is checked too, since a suffixed part may be another team's own: "A", "A 2",
    // "Á" give "a", "a-2", "a-3".
    for (int n = 2; usadas.count(parte) > 0; ++n) parte = base + "-" + std::to_string(n);
    usadas.insert(parte);
    paginas[nome] = "equipas/" + parte + ".html";
  }
  return paginas;
}

std::string paginaFicha(Fase fase, std::size_t r, std::size_t g) {
  switch (fase) {
    case Fase::kRegular:
      return fmt::format("fichas/jornada-{:02}-jogo-{}.html", r + 1, g + 1);
    case Fase::kPlayoff:
      return fmt::format("fichas/playoff-{}-jogo-{}.html", r + 1, g + 1);
    default:
      return fmt::format("fichas/playout-{}-jogo-{}.html", r + 1, g + 1);
  }
}
