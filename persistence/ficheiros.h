// The names of the season's files in its folder, written once: the program, the
// save, the season phase, volei-conta and the companion commands all take them
// from here.
#ifndef VOLEI_PERSISTENCE_FICHEIROS_H_
#define VOLEI_PERSISTENCE_FICHEIROS_H_

#include <array>
#include <cstddef>
#include <string>

#include "model/volei.h"

namespace ficheiros {

inline constexpr const char* kEquipas = "equipas.txt";
inline constexpr const char* kJornadas = "jornadas.txt";
// The real season a new season starts from.
inline constexpr const char* kEquipasReais = "equipas_reais.txt";
inline constexpr const char* kJornadasReais = "jornadas_reais.txt";
inline constexpr const char* kTextos = "textos.txt";
inline constexpr const char* kConta = "users.txt";
// The clubs' delegates' accounts (persistence/delegados.h).
inline constexpr const char* kDelegados = "delegados.txt";
// The league's name, season and regulation (persistence/liga.h); none gives
// the defaults.
inline constexpr const char* kLiga = "liga.toml";
// The season's forfeits and point adjustments (ocorrencias_ficheiro.cpp);
// absent when there are none.
inline constexpr const char* kOcorrencias = "ocorrencias.txt";
// The games' own days and times (horarios_ficheiro.cpp); absent when no game
// has either. The real season's, which a new season from the real matchdays
// takes.
inline constexpr const char* kHorarios = "horarios.txt";
inline constexpr const char* kHorariosReais = "horarios_reais.txt";

// One knockout round per file, in the order the rounds are played, as the
// brackets' description names them.
namespace detalhe {
template <std::size_t N>
constexpr std::array<const char*, N> ficheirosDaChave(const DescricaoChave& chave) {
  std::array<const char*, N> nomes{};
  for (std::size_t i = 0; i < N; ++i) nomes[i] = chave.rondas[i].ficheiro;
  return nomes;
}
// The names of several lists, one after the other.
template <std::size_t... N>
constexpr std::array<const char*, (N + ...)> junta(const std::array<const char*, N>&... partes) {
  std::array<const char*, (N + ...)> todos{};
  std::size_t i = 0;
  auto copia = [&](const auto& parte) {
    for (const char* nome : parte) todos[i++] = nome;
  };
  (copia(partes), ...);
  return todos;
}
}  // namespace detalhe

inline constexpr auto kPlayoff =
    detalhe::ficheirosDaChave<kChavePlayoff.rondas.size()>(kChavePlayoff);
inline constexpr auto kPlayout =
    detalhe::ficheirosDaChave<kChavePlayout.rondas.size()>(kChavePlayout);

// The season's own files, as a new season's first save keeps them in the
// archive (the account is not season data; the league's file is archived with
// the season it ruled, and stays for the next).
inline constexpr auto kEpoca =
    detalhe::junta(std::array<const char*, 5>{kEquipas, kJornadas, kOcorrencias, kHorarios, kLiga},
                   kPlayoff, kPlayout);
// The folder of past seasons, one folder each; the program never reads it.
inline constexpr const char* kArquivo = "arquivo";
// The results the clubs sent from the web (volei-servidor), waiting for the
// administrator: they belong to the season they were sent for, and a new
// season's first save removes the folder with everything in it.
inline constexpr const char* kSubmissoes = "submissoes";
// Every file of a season's folder: what a companion command never writes over.
inline constexpr auto kTodos = detalhe::junta(
    std::array<const char*, 10>{kEquipas, kJornadas, kOcorrencias, kHorarios, kLiga, kEquipasReais,
                                kJornadasReais, kHorariosReais, kTextos, kConta},
    kPlayoff, kPlayout);

// File nome of the season's folder pasta: the bare name for the current
// folder ("" or "."), so what the program writes and says there stays as
// it was.
inline std::string naPasta(const std::string& pasta, const std::string& nome) {
  return pasta.empty() || pasta == "." ? nome : pasta + "/" + nome;
}

}  // namespace ficheiros

#endif  // VOLEI_PERSISTENCE_FICHEIROS_H_
