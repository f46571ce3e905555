// UTF-8, the one codec of every program: what a well-formed sequence is (no
// overlong forms, no surrogates, nothing past U+10FFFF, nothing cut short),
// read a byte at a time (a stream) or from a string, and a character written.
// What each user makes of a byte that is no UTF-8 (Latin-1, a refusal, a
// substitute) is its own: the terminal's layer (model/terminal.h), the
// season's bytes as UTF-8 (comum/texto.h), the CSV reader (importa/).
#ifndef VOLEI_MODEL_UTF8_H_
#define VOLEI_MODEL_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>

// One character being read a byte at a time, from its first byte on.
class LeituraUtf8 {
 public:
  explicit LeituraUtf8(unsigned char primeiro);

  // Whether the first byte begins a sequence (ASCII is one of one byte).
  bool valida() const { return faltam_ >= 0; }
  // Whether the character is whole.
  bool completa() const { return faltam_ == 0; }
  // Takes byte as the sequence's next one; false, and nothing taken, when it
  // cannot continue it (the character is then not well-formed).
  bool junta(unsigned char byte);
  // The code point, once complete.
  char32_t ponto() const { return ponto_; }

 private:
  int faltam_ = -1;  // continuation bytes still to come; -1 for none possible
  bool primeira_continuacao_ = true;
  unsigned char minimo_ = 0x80, maximo_ = 0xBF;  // the first continuation's range
  char32_t ponto_ = 0;
};

struct CaracterUtf8 {
  std::size_t bytes = 0;  // its length; 0 when texto begins with no well-formed one
  char32_t ponto = 0;
};

// The character texto begins with (texto not empty).
CaracterUtf8 leUtf8(std::string_view texto);

// Appends the UTF-8 of code point ponto (at most U+10FFFF, no surrogate).
void juntaUtf8(std::string& saida, char32_t ponto);

// Inline: every non-ASCII character of a season's text is read through them.
inline LeituraUtf8::LeituraUtf8(unsigned char primeiro) {
  if (primeiro < 0x80) {
    faltam_ = 0;
    ponto_ = primeiro;
    return;
  }
  if (primeiro >= 0xC2 && primeiro <= 0xDF) {
    faltam_ = 1;
  } else if (primeiro >= 0xE0 && primeiro <= 0xEF) {
    faltam_ = 2;
    if (primeiro == 0xE0) minimo_ = 0xA0;  // overlong
    if (primeiro == 0xED) maximo_ = 0x9F;  // surrogates
  } else if (primeiro >= 0xF0 && primeiro <= 0xF4) {
    faltam_ = 3;
    if (primeiro == 0xF0) minimo_ = 0x90;  // overlong
    if (primeiro == 0xF4) maximo_ = 0x8F;  // past U+10FFFF
  } else {
    return;  // a continuation byte, C0 and C1 (overlong), F5 and up
  }
  ponto_ = primeiro & (0x3F >> faltam_);
}

inline bool LeituraUtf8::junta(unsigned char byte) {
  if (faltam_ <= 0) return false;
  const unsigned char minimo = primeira_continuacao_ ? minimo_ : 0x80;
  const unsigned char maximo = primeira_continuacao_ ? maximo_ : 0xBF;
  if (byte < minimo || byte > maximo) return false;
  primeira_continuacao_ = false;
  --faltam_;
  ponto_ = (ponto_ << 6) | (byte & 0x3F);
  return true;
}

inline CaracterUtf8 leUtf8(std::string_view texto) {
  LeituraUtf8 leitura(static_cast<unsigned char>(texto[0]));
  if (!leitura.valida()) return {};
  std::size_t i = 1;
  while (!leitura.completa()) {
    if (i == texto.size() || !leitura.junta(static_cast<unsigned char>(texto[i]))) return {};
    ++i;
  }
  return {i, leitura.ponto()};
}

#endif  // VOLEI_MODEL_UTF8_H_
