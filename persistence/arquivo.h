// The archive of past seasons: before the first save of a new season replaces
// the season's files, they are kept, as they are on disk, in a folder of
// their own under arquivo/ named for the save's local time.
#ifndef VOLEI_PERSISTENCE_ARQUIVO_H_
#define VOLEI_PERSISTENCE_ARQUIVO_H_

#include <ctime>
#include <string>
#include <vector>

// The name of the folder of a season archived at instante (local time):
// "AAAA-MM-DD_HH-MM-SS".
std::string nomeArquivo(std::time_t instante);

// Copies, byte for byte, each season file of folder pasta that exists
// (ficheiros::kEpoca) into a new folder pasta/arquivo/<nomeArquivo(now)>, with
// a suffix -2, -3, ... when that name is taken, through escrevePastaNova:
// within an open LoteGravacao of pasta, the folder is put in place by the
// batch's one step or not at all. With none of those files but liga.toml (a
// new league's folder) nothing is archived, nor when an archived season holds exactly those files
// with those bytes. False when the archive could not be written or a season
// file could not be read, or when arquivo/ is a symbolic link (which would
// take the archive out of the league's folder): nothing is then written, and
// erro, when given, says why in the last case.
bool arquivaEpoca(const std::string& pasta = ".", std::string* erro = nullptr);

// The archived seasons of folder pasta: the names of the folders in
// pasta/arquivo/ (temporaries left out), oldest first; a folder holding the
// very files of an older one (a season archived twice by an earlier version)
// is left out. For the companion commands; the program never reads the
// archive.
std::vector<std::string> epocasArquivadas(const std::string& pasta);

// The name of the newest folder of pasta/arquivo/ (as epocasArquivadas
// orders them, none left out), "" when there is none: it changes at the first
// save of every new season that archives the one before, so it tells the
// season a record was made in from any later one.
std::string arquivoMaisRecente(const std::string& pasta);

#endif  // VOLEI_PERSISTENCE_ARQUIVO_H_
