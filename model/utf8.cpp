#include "model/utf8.h"

LeituraUtf8::LeituraUtf8(unsigned char primeiro) {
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

bool LeituraUtf8::junta(unsigned char byte) {
  if (faltam_ <= 0) return false;
  const unsigned char minimo = primeira_continuacao_ ? minimo_ : 0x80;
  const unsigned char maximo = primeira_continuacao_ ? maximo_ : 0xBF;
  if (byte < minimo || byte > maximo) return false;
  primeira_continuacao_ = false;
  --faltam_;
  ponto_ = (ponto_ << 6) | (byte & 0x3F);
  return true;
}

CaracterUtf8 leUtf8(std::string_view texto) {
  LeituraUtf8 leitura(static_cast<unsigned char>(texto[0]));
  if (!leitura.valida()) return {};
  std::size_t i = 1;
  while (!leitura.completa()) {
    if (i == texto.size() || !leitura.junta(static_cast<unsigned char>(texto[i]))) return {};
    ++i;
  }
  return {i, leitura.ponto()};
}

void juntaUtf8(std::string& saida, char32_t ponto) {
  if (ponto < 0x80) {
    saida += static_cast<char>(ponto);
    return;
  }
  if (ponto < 0x800) {
    saida += static_cast<char>(0xC0 | (ponto >> 6));
  } else {
    if (ponto < 0x10000) {
      saida += static_cast<char>(0xE0 | (ponto >> 12));
    } else {
      saida += static_cast<char>(0xF0 | (ponto >> 18));
      saida += static_cast<char>(0x80 | ((ponto >> 12) & 0x3F));
    }
    saida += static_cast<char>(0x80 | ((ponto >> 6) & 0x3F));
  }
  saida += static_cast<char>(0x80 | (ponto & 0x3F));
}
