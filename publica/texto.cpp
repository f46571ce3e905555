#include "publica/texto.h"

#include <utility>

#include <fmt/format.h>

namespace {

// U+FFFD, the replacement character.
constexpr const char* kSubstituto = "\xEF\xBF\xBD";

}  // namespace

Html escapaHtml(std::string_view texto) {
  std::string html;
  html.reserve(texto.size() + texto.size() / 8);
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    switch (c) {
      case '&':
        html += "&amp;";
        continue;
      case '<':
        html += "&lt;";
        continue;
      case '>':
        html += "&gt;";
        continue;
      case '"':
        html += "&quot;";
        continue;
      case '\'':
        html += "&#39;";
        continue;
      default:
        break;
    }
    const bool c0 = (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
    // U+0080 to U+009F, encoded C2 80 to C2 9F.
    const bool c1 =
        c == 0xC2 && i + 1 < texto.size() && static_cast<unsigned char>(texto[i + 1]) <= 0x9F;
    if (c0 || c1) {
      html += kSubstituto;
      if (c1) ++i;
    } else {
      html += texto[i];
    }
  }
  return Html::confiavel(std::move(html));
}

std::string percentagem(std::string_view texto) {
  std::string r;
  for (unsigned char c : texto) {
    const bool simples = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '~';
    r += simples ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return r;
}

Xml escapaXml(std::string_view texto) {
  std::string xml = escapaHtml(texto).texto();
  for (const char* proibido : {"\xEF\xBF\xBE", "\xEF\xBF\xBF"})
    for (std::size_t i = xml.find(proibido); i != std::string::npos; i = xml.find(proibido, i))
      xml.replace(i, 3, kSubstituto);
  return Xml::confiavel(std::move(xml));
}
