// Played seasons for the companion's tests, written as the program writes
// them: twelve invented teams (one with a name full of markup, one with a
// Latin-1 accent), a double round robin, results and players' points, and the
// knockout rounds as far as the stage asks.
#ifndef VOLEI_TESTS_PUBLICA_EPOCA_PUBLICADA_H_
#define VOLEI_TESTS_PUBLICA_EPOCA_PUBLICADA_H_

#include <string>

#include "apoio/execucao_teste.h"

enum class Etapa {
  kRegularAMeio,   // the first eleven matchdays played
  kEliminatorias,  // regular season over; quarter-finals half played, playout first round done
  kTerminada,      // champion and relegated team decided
};

// The team whose name is markup, and the one whose name has a Latin-1 byte.
inline const std::string kEquipaMarcacao = "<script>alert(1)</script> & Filhos";
inline const std::string kEquipaLatin1 = "Acad\xE9mica";

// Writes equipas.txt, jornadas.txt and the knockout files of the stage into
// pasta, with textos.txt and an account, so that the program can run there too.
void escreveEpocaJogada(const PastaTrabalho& pasta, Etapa etapa, unsigned semente = 2009);

// Writes a season of the stage, as escreveEpocaJogada does, into pasta's
// archive as the program keeps it (arquivo/nome/, the season's files only).
void arquivaEpocaJogada(const PastaTrabalho& pasta, const std::string& nome, Etapa etapa,
                        unsigned semente);

// Renames team de to para in every season file of pasta, for names the season
// above does not carry (a CSV separator or a quote).
void renomeiaEquipa(const PastaTrabalho& pasta, const std::string& de, const std::string& para);

#endif  // VOLEI_TESTS_PUBLICA_EPOCA_PUBLICADA_H_
