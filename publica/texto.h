// Text from the season's files on its way into published output. The files
// hold bytes: the program's own texts use Latin-1, a file edited elsewhere may
// hold UTF-8. Every output of volei-publica is UTF-8, and the decision is made
// here once: paraUtf8 keeps every valid UTF-8 sequence and reads every other
// byte as Latin-1. Each output format escapes through one function of its own;
// the HTML one is escapaHtml, the XML one (posters, feed) escapaXml, each
// giving that format's markup type (publica/marcacao.h).
#ifndef VOLEI_PUBLICA_TEXTO_H_
#define VOLEI_PUBLICA_TEXTO_H_

#include <string>
#include <string_view>

#include "publica/marcacao.h"

// The bytes as UTF-8: well-formed UTF-8 sequences (no overlong forms, no
// surrogates, nothing past U+10FFFF) are copied; any other byte b becomes the
// character U+00b (Latin-1).
std::string paraUtf8(std::string_view bytes);

// File text as HTML character data or a quoted attribute value: paraUtf8, then
// & < > " ' as character references, and control characters other than tab,
// line feed and carriage return (which HTML does not allow) as U+FFFD.
Html escapaHtml(std::string_view bytes);

// A count with its noun, the singular for one: "1 jogo", "0 jogos", "3 jogos".
std::string contagem(long long n, std::string_view singular, std::string_view plural);

// Every byte outside letters, digits and "._~" as %XX: a part of an
// identifier (a calendar's UID, a feed's id) that cannot run into the next.
std::string percentagem(std::string_view texto);

// File text as XML character data or attribute value (the posters' SVG, the
// feed): escapaHtml, and also the two characters XML does not allow that HTML
// does, U+FFFE and U+FFFF, as U+FFFD.
Xml escapaXml(std::string_view bytes);

#endif  // VOLEI_PUBLICA_TEXTO_H_
