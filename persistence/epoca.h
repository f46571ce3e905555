// A season read for the companion commands: the program's own readers and
// recount, so every figure is the one the console shows, without writing,
// building or printing anything.
#ifndef VOLEI_PERSISTENCE_EPOCA_H_
#define VOLEI_PERSISTENCE_EPOCA_H_

#include <ctime>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "model/volei.h"
#include "persistence/registo.h"

// The season's files (ficheiros::kEpoca) of a folder as a writer read them:
// its save compares them, under the folder's lock, with the files there, and
// writes nothing when another process replaced or removed any of them
// meanwhile (gravaEpoca).
struct VersaoEpoca {
  std::vector<registo::Identidade> ficheiros;
  bool operator==(const VersaoEpoca& o) const { return ficheiros == o.ficheiros; }
};
// The one line a companion says in a folder that holds no team file: it is
// no league's folder, and how one is made; "" when pasta holds one (or is no
// folder at all, which the caller says in its own words).
std::string pastaSemLiga(const std::string& pasta);

// The season's files of folder pasta as they are now.
VersaoEpoca versaoEpoca(const std::string& pasta);

// A season as one reading of its folder gave it (leEpoca): everything the
// companions' outputs take from the folder, all from the same save, so that
// no output opens, stats or decodes a file. Filled whole by leEpoca.
struct EpocaLida {
  // The season, its table recounted and ordered as the console shows it.
  Campeonato campeonato;
  // The teams' names in the team file's order, as that reading read the file
  // (before the table was ordered): the table's and the chart's ties break in
  // it.
  std::vector<std::string> ordem_ficheiro;
  // The latest modification time of the season's files (ficheiros::kEpoca)
  // as that reading found them; 0 when there is none. The calendars' DTSTAMP
  // and the feed's time stamp: the same files give the same bytes.
  std::time_t carimbo = 0;
  // The season's files that reading read.
  VersaoEpoca versao;
};

// Reads the season in folder pasta into lida (replacing what it held):
// its league's file (liga.toml: the names and the regulation), its teams and matchdays, the
// knockout rounds that count (Campeonato::lerEliminatorias), then the recount
// and order of the league table and the players' points as the championship
// menu shows them. A missing matchday file reads as no matchdays, as at the
// program's start.
//
// The reading is always one save's files, never a mix of two, and it takes no
// lock, so a save in pasta never waits for it (a stopped reader included):
// it takes the identities of the season's files (ficheiros::kEpoca), waits
// while a save is renaming its files (its record is there), reads, and reads
// again whenever a save replaced or removed any of those files, or changed
// the archive's entries (ficheiros::kArquivo), meanwhile
// (registo::leSemMistura). What it returns is therefore the season as one
// completed save (or start-up) left it. tambem, when given, reads more of
// pasta in the same reading (after the season's files, and again with them),
// so that it comes from the same save (the site's archived seasons); it must
// leave its results whole on every run.
//
// False, with a message in erro, when pasta is not a folder that can be read,
// it holds no team file (pastaSemLiga's message), its team file cannot be read, its league's file
// is refused, it holds a save killed half-way (which the program's next start there finishes), or
// saves followed each other through every one of registo::kTentativas readings.
bool leEpoca(const std::string& pasta, EpocaLida& lida, std::string& erro,
             const std::function<void()>& tambem = nullptr);
// The same reading when only the season is wanted (volei-importa): campeonato
// is lida.campeonato, and is left as it was on failure.
bool leEpoca(const std::string& pasta, Campeonato& campeonato, std::string& erro,
             const std::function<void()>& tambem = nullptr);

// The season of folder pasta ("." for the current one) as the program's start
// loads it, under the league campeonato already holds (setLiga): a save killed
// part-way finished (or its leftovers cleared) first, then the teams and
// matchdays read, the table ordered by the counters read (recounted from the
// games first under any regulation but the default), and the phase walked
// (Campeonato::verificaFase_Carrega), which builds and writes a knockout round
// that is now due. All of it under the folder's lock, so that the season's
// files it returns are the ones it read, its own writes included. What the
// start prints there (a file not found, a round's failed write) goes to
// avisos.
VersaoEpoca arrancaEpoca(const std::string& pasta, Campeonato& campeonato, std::ostream& avisos);

#endif  // VOLEI_PERSISTENCE_EPOCA_H_
