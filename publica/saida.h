// Output of volei-publica: everything is rendered first into memory, as a map
// of relative path -> content, and then written in one go through the folder
// writer of persistence/escrita.h (a temporary folder beside the target,
// renamed into place; the previous output stays whole when anything fails).
#ifndef VOLEI_PUBLICA_SAIDA_H_
#define VOLEI_PUBLICA_SAIDA_H_

#include <map>
#include <string>
#include <vector>

// Relative path (with "/" between folders) -> content.
using ConteudosSaida = std::map<std::string, std::string>;

// The file that marks a folder as volei-publica's output; only such a folder
// (or an empty one) is ever replaced.
inline constexpr const char* kMarcaSaida = ".volei-publica";

// Writes ficheiros, plus the mark, as folder destino, replacing it whole.
// Refuses (false, with the reason in Portuguese in erro, nothing written) a
// destino that is a file, that is or holds the season's folder pasta_epoca, or
// that is a folder neither empty nor marked as volei-publica's output.
// mantidas: subfolders of the previous output that the new one keeps as they
// are (escrevePasta's), moved rather than written again.
bool gravaSaida(const std::string& destino, const std::string& pasta_epoca,
                const ConteudosSaida& ficheiros, std::string& erro,
                const std::vector<std::string>& mantidas = {});
// The same, taking ficheiros over instead of copying them (an output of many
// megabytes, the posters', is then held once).
bool gravaSaida(const std::string& destino, const std::string& pasta_epoca,
                ConteudosSaida&& ficheiros, std::string& erro,
                const std::vector<std::string>& mantidas = {});

// The destino of a one-file output that means standard output.
inline constexpr const char* kSaidaPadrao = "-";

// Writes conteudo as file destino (kSaidaPadrao: standard output) through the
// one writer: a temporary file beside it, renamed into place, so destino keeps
// its previous content when anything fails. Refuses (false, with the reason in
// Portuguese in erro, nothing written) a destino that is a folder, whose folder
// does not exist, or that names one of the season's own files in pasta_epoca.
bool gravaFicheiroSaida(const std::string& destino, const std::string& pasta_epoca,
                        const std::string& conteudo, std::string& erro);

#endif  // VOLEI_PUBLICA_SAIDA_H_
