#include "importa/leitor_csv.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comum/celula_csv.h"
#include "model/utf8.h"

namespace {

// Windows-1252's characters at bytes 0x80 to 0x9F (0 where it has none).
constexpr std::array<std::uint16_t, 32> kWindows1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The length of the well-formed UTF-8 character at the start of s and its
// code point (leUtf8); 0 when there is none.
std::size_t sequenciaUtf8(std::string_view s, char32_t& ponto) {
  const CaracterUtf8 c = leUtf8(s);
  ponto = c.ponto;
  return c.bytes;
}

bool eUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    char32_t ponto;
    const std::size_t n = sequenciaUtf8(s.substr(i), ponto);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// U+XXXX, as a refusal names a character.
std::string nomePonto(char32_t ponto) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (int d = ponto > 0xFFFFF ? 5 : ponto > 0xFFFF ? 4 : 3; d >= 0; --d)
    hex += kHex[(ponto >> (4 * d)) & 0xF];
  return "U+" + hex;
}

// The refusal of a character the season's files cannot hold.
Recusa recusaCaracter(char32_t ponto, int linha) {
  return {linha, "",
          "caracter " + nomePonto(ponto) + " que os ficheiros da epoca (Latin-1) nao guardam"};
}

bool foraDoLatin1(char32_t ponto) { return ponto > 0xFF || (ponto >= 0x80 && ponto <= 0x9F); }

// The file's text in Latin-1, every character that Latin-1 cannot hold refused
// and replaced by '?'.
std::string paraLatin1(std::string_view bytes, std::vector<Recusa>& recusas) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  const bool bom = bytes.substr(0, kBom.size()) == kBom;
  if (bom) bytes.remove_prefix(kBom.size());
  const bool utf8 = bom || eUtf8(bytes);
  std::string texto;
  texto.reserve(bytes.size());
  int linha = 1;
  const auto recusa = [&](char32_t ponto) {
    recusas.push_back(recusaCaracter(ponto, linha));
    texto += '?';
  };
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t ponto = static_cast<unsigned char>(bytes[i]);
    std::size_t n = 1;
    if (utf8) {
      n = sequenciaUtf8(bytes.substr(i), ponto);
      if (n == 0) {  // only after a byte-order mark: a byte that is not UTF-8
        ponto = 0xFFFD;
        n = 1;
      }
    } else if (ponto >= 0x80 && ponto <= 0x9F) {
      ponto = kWindows1252[ponto - 0x80] != 0 ? kWindows1252[ponto - 0x80] : 0xFFFD;
    }
    const bool cr_so = ponto == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n');
    if (ponto == '\n' || cr_so) ++linha;
    if (foraDoLatin1(ponto))
      recusa(ponto);
    else
      texto += static_cast<char>(ponto);
    i += n;
  }
  return texto;
}

// Splits Latin-1 text into records of fields.
class Partidor {
 public:
  Partidor(std::string_view texto, char separador) : texto_(texto), separador_(separador) {}

  bool fim() const { return pos_ >= texto_.size(); }
  int linha() const { return linha_; }

  // The next record, from the current position; false at the end of the text.
  bool proximo(RegistoCsv& registo, std::vector<Recusa>& recusas) {
    if (fim()) return false;
    registo = {linha_, {}};
    std::string campo;
    while (true) {
      if (fim()) {
        registo.campos.push_back(std::move(campo));
        return true;
      }
      const char c = texto_[pos_];
      if (c == '"' && campo.empty()) {
        leAspas(campo, recusas);
        continue;
      }
      if (c == separador_) {
        ++pos_;
        registo.campos.push_back(std::move(campo));
        campo.clear();
        continue;
      }
      if (c == '\r' || c == '\n') {
        fimDeLinha();
        registo.campos.push_back(std::move(campo));
        return true;
      }
      campo += c;
      ++pos_;
    }
  }

  // Skips one line end (CR LF, LF or CR) at the current position.
  void fimDeLinha() {
    if (texto_[pos_] == '\r' && pos_ + 1 < texto_.size() && texto_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++linha_;
  }

 private:
  // A quoted field, from its opening quote to its closing one; what follows the
  // closing quote up to the separator is kept as well, as spreadsheets read it.
  void leAspas(std::string& campo, std::vector<Recusa>& recusas) {
    const int inicio = linha_;
    ++pos_;
    while (true) {
      if (fim()) {
        recusas.push_back({inicio, "", "aspas abertas e nunca fechadas"});
        return;
      }
      const char c = texto_[pos_];
      if (c == '"') {
        if (pos_ + 1 < texto_.size() && texto_[pos_ + 1] == '"') {
          campo += '"';
          pos_ += 2;
          continue;
        }
        ++pos_;
        return;
      }
      if (c == '\n' || (c == '\r' && (pos_ + 1 >= texto_.size() || texto_[pos_ + 1] != '\n')))
        ++linha_;
      campo += c;
      ++pos_;
    }
  }

  std::string_view texto_;
  char separador_;
  std::size_t pos_ = 0;
  int linha_ = 1;
};

// The separator of a header row: the commonest of ',', ';' and tab outside
// quotes (',' on a tie or when there is none).
char separadorDe(std::string_view texto) {
  int virgulas = 0, pontos_virgula = 0, tabs = 0;
  bool aspas = false;
  for (char c : texto) {
    if (c == '"') aspas = !aspas;
    if (aspas) continue;
    if (c == '\n' || c == '\r') break;
    virgulas += c == ',';
    pontos_virgula += c == ';';
    tabs += c == '\t';
  }
  if (pontos_virgula > virgulas && pontos_virgula >= tabs) return ';';
  if (tabs > virgulas && tabs > pontos_virgula) return '\t';
  return ',';
}

bool vazio(const std::vector<std::string>& campos) {
  for (const std::string& c : campos)
    if (!c.empty()) return false;
  return true;
}

void tiraVaziosNoFim(std::vector<std::string>& campos) {
  while (!campos.empty() && campos.back().empty()) campos.pop_back();
}

// Excel's first line naming the separator: "sep=;" (any case).
bool linhaSep(std::string_view texto, char& separador) {
  if (texto.size() < 5) return false;
  const std::string_view inicio = texto.substr(0, 4);
  if (inicio != "sep=" && inicio != "SEP=" && inicio != "Sep=") return false;
  const std::size_t depois = texto.size() > 5 ? 5 : texto.size();
  if (depois < texto.size() && texto[depois] != '\r' && texto[depois] != '\n') return false;
  separador = texto[4];
  return separador != '"' && separador != '\r' && separador != '\n';
}

}  // namespace

std::string textoEmLatin1(std::string_view utf8, int linha, std::vector<Recusa>& recusas) {
  std::string texto;
  texto.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t ponto;
    std::size_t n = sequenciaUtf8(utf8.substr(i), ponto);
    if (n == 0) ponto = 0xFFFD, n = 1;
    if (foraDoLatin1(ponto)) {
      recusas.push_back(recusaCaracter(ponto, linha));
      texto += '?';
    } else {
      texto += static_cast<char>(ponto);
    }
    i += n;
  }
  return texto;
}

FolhaCsv leCsv(std::string_view bytes) {
  FolhaCsv folha;
  const std::string texto = paraLatin1(bytes, folha.recusas);
  const bool sep = linhaSep(texto, folha.separador);
  if (!sep) folha.separador = separadorDe(texto);
  Partidor partidor(texto, folha.separador);
  if (sep) {
    RegistoCsv linha_sep;
    partidor.proximo(linha_sep, folha.recusas);
  }
  RegistoCsv registo;
  while (partidor.proximo(registo, folha.recusas)) {
    if (vazio(registo.campos)) continue;
    tiraVaziosNoFim(registo.campos);
    if (folha.linha_cabecalho == 0) {
      folha.linha_cabecalho = registo.linha;
      folha.cabecalho = std::move(registo.campos);
    } else {
      // A text the exports wrote with an apostrophe against formulas reads
      // back as it was.
      for (std::string& campo : registo.campos) campo = textoDaCelula(campo);
      folha.registos.push_back(std::move(registo));
    }
  }
  return folha;
}
