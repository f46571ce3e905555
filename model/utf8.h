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

#endif  // VOLEI_MODEL_UTF8_H_
