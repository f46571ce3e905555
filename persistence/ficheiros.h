// The names of the season's files in its folder, written once: the program, the
// save, the season phase, volei-conta and the companion commands all take them
// from here.
#ifndef VOLEI_PERSISTENCE_FICHEIROS_H_
#define VOLEI_PERSISTENCE_FICHEIROS_H_

#include <array>

namespace ficheiros {

inline constexpr const char* kEquipas = "equipas.txt";
inline constexpr const char* kJornadas = "jornadas.txt";
// The real season a new season starts from.
inline constexpr const char* kEquipasReais = "equipas_reais.txt";
inline constexpr const char* kJornadasReais = "jornadas_reais.txt";
inline constexpr const char* kTextos = "textos.txt";
inline constexpr const char* kConta = "users.txt";

// One knockout round per file, in the order the rounds are played.
inline constexpr std::array<const char*, 3> kPlayoff = {"playoff.txt", "playoff2.txt",
                                                        "playoff3.txt"};
inline constexpr std::array<const char*, 2> kPlayout = {"playout.txt", "playout2.txt"};

// The season's own files, as a new season's first save keeps them in the
// archive (the account is not season data).
inline constexpr std::array<const char*, 7> kEpoca = {kEquipas,       kJornadas,      "playoff.txt",
                                                      "playoff2.txt", "playoff3.txt", "playout.txt",
                                                      "playout2.txt"};
// The folder of past seasons, one folder each; the program never reads it.
inline constexpr const char* kArquivo = "arquivo";
// Every file of a season's folder: what a companion command never writes over.
inline constexpr std::array<const char*, 11> kTodos = {
    kEquipas,    kJornadas,   kEquipasReais, kJornadasReais, kTextos,    kConta,
    kPlayoff[0], kPlayoff[1], kPlayoff[2],   kPlayout[0],    kPlayout[1]};

}  // namespace ficheiros

#endif  // VOLEI_PERSISTENCE_FICHEIROS_H_
