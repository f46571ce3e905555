// Text helpers the companion commands share: the season's bytes as UTF-8 for
// a terminal or an output, and a count with its noun. The publisher's
// escapes, which give its markup types, are its own (publica/texto.h).
#ifndef VOLEI_COMUM_TEXTO_H_
#define VOLEI_COMUM_TEXTO_H_

#include <string>
#include <string_view>

// The bytes as UTF-8: well-formed UTF-8 sequences (no overlong forms, no
// surrogates, nothing past U+10FFFF) are copied; any other byte b becomes the
// character U+00b (Latin-1).
std::string paraUtf8(std::string_view bytes);

// A count with its noun, the singular for one: "1 jogo", "0 jogos", "3 jogos".
std::string contagem(long long n, std::string_view singular, std::string_view plural);

#endif  // VOLEI_COMUM_TEXTO_H_
