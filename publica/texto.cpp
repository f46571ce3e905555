#include "publica/texto.h"

#include <utility>

#include <fmt/format.h>

namespace {

// U+FFFD, the replacement character.
constexpr const char* kSubstituto = "\xEF\xBF\xBD";

}  // namespace

namespace {

// A byte escapaHtml does not copy as it is: markup, a control character, or
// the lead byte of a C1 control's encoding (checked with the byte after it).
bool especialHtml(unsigned char c) {
  switch (c) {
    case '&':
    case '<':
    case '>':
    case '"':
    case '\'':
    case 0x7F:
    case 0xC2:
      return true;
    default:
      return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
  }
}

}  // namespace

Html escapaHtml(std::string_view texto) {
  std::string html;
  html.reserve(texto.size() + texto.size() / 8);
  std::size_t inicio = 0;  // the run of bytes copied as they are
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    if (!especialHtml(c)) continue;
    // U+0080 to U+009F, encoded C2 80 to C2 9F; any other C2 sequence stays.
    const bool c1 =
        c == 0xC2 && i + 1 < texto.size() && static_cast<unsigned char>(texto[i + 1]) <= 0x9F;
    if (c == 0xC2 && !c1) continue;
    html.append(texto.substr(inicio, i - inicio));
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      case '\'':
        html += "&#39;";
        break;
      default:
        html += kSubstituto;
        if (c1) ++i;
    }
    inicio = i + 1;
  }
  html.append(texto.substr(inicio));
  return Html::confiavel(std::move(html));
}

// The hyphen is encoded too, so "a-b" becomes "a%2Db" and a caller can join parts with "-".
// Unsigned bytes keep the hex at two digits: C3 gives "%C3".
std::string percentagem(std::string_view texto) {
  std::string r;
  for (unsigned char c : texto) {
    const bool simples = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '~';
    r += simples ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return r;
}

// The replacement is also three bytes long and matches neither searched character, so resuming at
// i cannot loop forever.
Xml escapaXml(std::string_view texto) {
  std::string xml = escapaHtml(texto).texto();
  for (const char* proibido : {"\xEF\xBF\xBE", "\xEF\xBF\xBF"})
    for (std::size_t i = xml.find(proibido); i != std::string::npos; i = xml.find(proibido, i))
      xml.replace(i, 3, kSubstituto);
  return Xml::confiavel(std::move(xml));
}
