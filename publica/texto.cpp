/*
 * Converts the season's bytes to UTF-8 and escapes text for the published formats. paraUtf8 walks
 * the input with sequenciaUtf8, which decides at each position whether to copy a sequence or
 * convert a single byte. The escapers expect the result of that step, and escapaXml starts from
 * what escapaHtml produces, so a change to the HTML rules reaches XML too.
 */
#include "publica/texto.h"

#include <utility>

#include <fmt/format.h>

namespace {

// U+FFFD, the replacement character.
constexpr const char* kSubstituto = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when the
// bytes there are not one (ASCII counts as a sequence of 1).
std::size_t sequenciaUtf8(std::string_view s, std::size_t i) {
  // char may be signed, which would make bytes from 0x80 up negative and break the range checks
  // below.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t n;
  unsigned char min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte
  // C0 and C1 are left out because they could only begin overlong forms.
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) min2 = 0xA0;  // overlong
    if (b == 0xED) max2 = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) min2 = 0x90;  // overlong
    if (b == 0xF4) max2 = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  // Must precede the reads below, which would otherwise run past the end on a sequence cut short.
  if (i + n > s.size()) return 0;
  if (byte(i + 1) < min2 || byte(i + 1) > max2) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

}  // namespace

// Each turn consumes at least one byte, so any input ends the loop. Latin-1 bytes that happen to
// form a valid sequence, such as C3 A9, are kept as that one character.
std::string paraUtf8(std::string_view bytes) {
  std::string texto;
  texto.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = sequenciaUtf8(bytes, i);
    if (n > 0) {
      texto.append(bytes.substr(i, n));
      i += n;
      continue;
    }
    const unsigned char b = static_cast<unsigned char>(bytes[i++]);
    // Only bytes from 0x80 up get here, and two bytes hold them: E9 gives C3 (C0 | 3) and A9 (80 |
    // 29).
    texto += static_cast<char>(0xC0 | (b >> 6));
    texto += static_cast<char>(0x80 | (b & 0x3F));
  }
  return texto;
}

Html escapaHtml(std::string_view texto) {
  std::string html;
  html.reserve(texto.size() + texto.size() / 8);
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    switch (c) {
      // continue moves on to the next byte; a break would leave only the switch, and the raw
      // character would be appended after its reference.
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
    // A C1 control takes two bytes but yields one replacement, so the second is skipped or it
    // would remain as a stray byte. C2 A0 is above the range and is copied.
    if (c0 || c1) {
      html += kSubstituto;
      if (c1) ++i;
    } else {
      html += texto[i];
    }
  }
  return Html::confiavel(std::move(html));
}

std::string contagem(long long n, std::string_view singular, std::string_view plural) {
  return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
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
