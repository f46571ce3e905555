#include "model/terminal.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>

#include "model/utf8.h"

namespace {

// The locale's name as the C library takes it from the environment.
std::string nomeDoLocale() {
  for (const char* variavel : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* valor = std::getenv(variavel);
    if (valor != nullptr && *valor != '\0') return valor;
  }
  return "";
}

// Whether the environment's locale speaks UTF-8: its character set as the C
// library knows it; for a locale not installed here, the ".UTF-8" (or
// ".utf8") its name ends in, since the terminal speaks it all the same.
bool localeEmUtf8() {
  const locale_t local = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (local != static_cast<locale_t>(0)) {
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, local), "UTF-8") == 0;
    freelocale(local);
    return utf8;
  }
  std::string nome = nomeDoLocale();
  nome = nome.substr(0, nome.find('@'));
  const size_t ponto = nome.find('.');
  if (ponto == std::string::npos) return false;
  std::string conjunto;
  for (char c : nome.substr(ponto + 1))
    if (c != '-') conjunto += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return conjunto == "utf8";
}

// One character of UTF-8 whose first byte, lead, is already taken, as its
// Latin-1 byte or kForaDoLatin1. The continuation bytes come from fonte,
// which gives the next byte without taking it (proximo(), -1 at the end) and
// takes it (avanca()); a byte that does not continue the sequence is left for
// the next character.
template <class Fonte>
char paraLatin1(unsigned char lead, Fonte& fonte) {
  LeituraUtf8 leitura(lead);
  if (!leitura.valida()) return kForaDoLatin1;
  while (!leitura.completa()) {
    const int c = fonte.proximo();
    if (c < 0 || !leitura.junta(static_cast<unsigned char>(c))) return kForaDoLatin1;
    fonte.avanca();
  }
  const char32_t ponto = leitura.ponto();
  return ponto < 0x80 || (ponto >= 0xA0 && ponto <= 0xFF) ? static_cast<char>(ponto)
                                                          : kForaDoLatin1;
}

// Standard input decoded: one Latin-1 character at a time from the UTF-8 of
// the stream buffer below it.
class EntradaUtf8 : public std::streambuf {
 public:
  explicit EntradaUtf8(std::streambuf* fonte) : fonte_(fonte) {}

  int proximo() { return fonte_->sgetc(); }
  void avanca() { fonte_->sbumpc(); }

 protected:
  int_type underflow() override {
    const int_type c = fonte_->sbumpc();
    if (traits_type::eq_int_type(c, traits_type::eof())) return c;
    caracter_ = paraLatin1(static_cast<unsigned char>(c), *this);
    setg(&caracter_, &caracter_, &caracter_ + 1);
    return traits_type::to_int_type(caracter_);
  }

 private:
  std::streambuf* fonte_;
  char caracter_ = 0;
};

// Standard output encoded: each Latin-1 byte written as UTF-8 to the stream
// buffer below it, which does the buffering.
class SaidaUtf8 : public std::streambuf {
 public:
  explicit SaidaUtf8(std::streambuf* destino) : destino_(destino) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::string utf8 = latin1ParaUtf8(std::string_view(s, static_cast<size_t>(n)));
    const auto tamanho = static_cast<std::streamsize>(utf8.size());
    return destino_->sputn(utf8.data(), tamanho) == tamanho ? n : 0;
  }
  int sync() override { return destino_->pubsync(); }

 private:
  std::streambuf* destino_;
};

}  // namespace

bool terminalEmUtf8() {
  static const bool utf8 = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && localeEmUtf8();
  return utf8;
}

std::string latin1ParaUtf8(std::string_view latin1) {
  std::string saida;
  saida.reserve(latin1.size());
  for (char c : latin1) juntaUtf8(saida, static_cast<unsigned char>(c));
  return saida;
}

std::string utf8ParaLatin1(std::string_view utf8) {
  struct Fonte {
    std::string_view resto;
    int proximo() const { return resto.empty() ? -1 : static_cast<unsigned char>(resto[0]); }
    void avanca() { resto.remove_prefix(1); }
  } fonte{utf8};
  std::string saida;
  while (!fonte.resto.empty()) {
    const auto lead = static_cast<unsigned char>(fonte.resto[0]);
    fonte.avanca();
    saida += paraLatin1(lead, fonte);
  }
  return saida;
}

// The converting buffers live as long as the program: std::cin and std::cout
// are used until its very end.
void entradaDoTerminal() {
  if (terminalEmUtf8()) std::cin.rdbuf(new EntradaUtf8(std::cin.rdbuf()));
}

void saidaParaOTerminal() {
  if (terminalEmUtf8()) std::cout.rdbuf(new SaidaUtf8(std::cout.rdbuf()));
}
