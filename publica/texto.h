// Text on its way into published output. The season's files hold bytes: the
// program's own texts use Latin-1, a file edited elsewhere may hold UTF-8.
// Every output of volei-publica is UTF-8, and the decision is made once, when
// the season is read for output (epocaEmUtf8, publica/leitura.h, through
// paraUtf8 of comum/texto.h, which this header brings with it: every valid
// UTF-8 sequence kept, every other byte read as Latin-1), so every renderer
// takes UTF-8 text and decides nothing. Each
// output format escapes through one function of its own; the HTML one is
// escapaHtml, the XML one (posters, feed) escapaXml, each giving that
// format's markup type (publica/marcacao.h).
#ifndef VOLEI_PUBLICA_TEXTO_H_
#define VOLEI_PUBLICA_TEXTO_H_

#include <string>
#include <string_view>

#include "comum/texto.h"
#include "publica/marcacao.h"

// UTF-8 text (the season's as epocaEmUtf8 left it) as HTML character data or
// a quoted attribute value: & < > " ' as character references, and control
// characters other than tab, line feed and carriage return (which HTML does
// not allow) as U+FFFD.
Html escapaHtml(std::string_view texto);

// Every byte outside letters, digits and "._~" as %XX: a part of an
// identifier (a calendar's UID, a feed's id) that cannot run into the next.
std::string percentagem(std::string_view texto);

// UTF-8 text as XML character data or attribute value (the posters' SVG, the
// feed): escapaHtml, and also the two characters XML does not allow that HTML
// does, U+FFFE and U+FFFF, as U+FFFD.
Xml escapaXml(std::string_view texto);

#endif  // VOLEI_PUBLICA_TEXTO_H_
