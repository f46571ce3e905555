// --vigia, for every subcommand of the table that writes an output: the
// output is made once, then made again after every change of the season's
// folder, until SIGINT, SIGTERM or SIGHUP. Changes that come in a burst (a
// save's files, saves in quick succession) make one rebuild, once the folder
// has been quiet for kSossego (or kEsperaMaxima after the burst began, if it
// goes on); while a save's record is in the folder (its renames under way)
// the rebuild waits for the record to go, or kEsperaMaxima for a save killed
// then. Each rebuild reads the season through the subcommand's own
// leEpoca, so it never sees a save half done: one in progress is waited for,
// and a folder holding a killed save's record is refused until the program's
// next start there finishes it.
//
// Each rebuild prints one line on standard output: the local time, the
// subcommand's own message, how long it took. A rebuild that fails leaves the
// previous output as it was (the one writer replaces it whole or not at all);
// the line then says so, and the reason goes to standard error after the time.
// The signals to end are only taken between rebuilds, so the writer always
// finishes (and removes its temporaries) first.
#ifndef VOLEI_PUBLICA_VIGIA_H_
#define VOLEI_PUBLICA_VIGIA_H_

#include <chrono>

#include <CLI/CLI.hpp>

#include "publica/subcomandos.h"

inline constexpr std::chrono::milliseconds kSossego{30};
inline constexpr std::chrono::milliseconds kEsperaMaxima{1000};

// --vigia on a subcommand that writes an output.
void registaVigia(CLI::App& comando, OpcoesComando& opcoes);

// Runs subcomando under --vigia. Returns kSucesso when ended by a signal,
// kUsoErrado for a wrong command line (--saida -, or what the first run finds
// wrong with it) and kFalha when the folder cannot be watched or stops
// existing. A first run that fails otherwise is reported, and the watch goes
// on.
int executaVigiando(const Subcomando& subcomando, const OpcoesComando& opcoes);

#endif  // VOLEI_PUBLICA_VIGIA_H_
