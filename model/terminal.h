// The console's text between the season's Latin-1 and a terminal that speaks
// UTF-8: shared by the console's input layer (ui/consola.h) and the companion
// commands that ask for the administrator's login.
//
// The season's files and every text the programs print are Latin-1. When
// standard input and output are both a terminal whose locale (LC_ALL, else
// LC_CTYPE, else LANG) is UTF-8, what is typed is decoded into Latin-1 before
// any prompt sees it and what is shown is encoded as UTF-8; anywhere else (a
// pipe, a file, a Latin-1 or ASCII locale) the bytes pass as they are.
#ifndef VOLEI_MODEL_TERMINAL_H_
#define VOLEI_MODEL_TERMINAL_H_

#include <string>
#include <string_view>

// What a typed character the season's Latin-1 cannot hold (past U+00FF, a C1
// control, or bytes that are no UTF-8) is read as: ASCII's substitute
// character, which no prompt accepts.
inline constexpr char kForaDoLatin1 = '\x1a';

// Whether standard input and output are a terminal in a UTF-8 locale. Decided
// once, on the first call.
bool terminalEmUtf8();

// Latin-1 text as UTF-8: each byte from 0x80 up becomes its two-byte sequence.
std::string latin1ParaUtf8(std::string_view latin1);

// UTF-8 text as Latin-1: every character up to U+00FF (C1 controls aside) as
// its byte; every other character, and every byte that starts no well-formed
// sequence, as one kForaDoLatin1.
std::string utf8ParaLatin1(std::string_view utf8);

// When terminalEmUtf8(), std::cin is read through the decoding from then on;
// otherwise nothing changes. Call once, before the first read.
void entradaDoTerminal();

// When terminalEmUtf8(), std::cout is written through the encoding from then
// on; otherwise nothing changes. Call once, before the first write. For a
// program whose output is the season's text and its own Latin-1 messages (a
// file's path, in the system's own bytes, would be encoded twice).
void saidaParaOTerminal();

#endif  // VOLEI_MODEL_TERMINAL_H_
