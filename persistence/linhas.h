// Line-level pieces shared by the season's text files: reading one line (a
// CR LF line end reads as LF), taking fields between separators, the lenient
// integer conversion of every numeric field, and the round and game lines that
// the matchday file and the knockout files have in common.
#ifndef VOLEI_PERSISTENCE_LINHAS_H_
#define VOLEI_PERSISTENCE_LINHAS_H_

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "model/volei.h"

namespace linhas {

// Reads the next line without its line end; false at the end of the file.
bool proximaLinha(std::istream& in, std::string& linha);

// The integer at the start of campo: blanks skipped, an optional sign, then
// digits up to the first other character; 0 when there are no digits. Values
// beyond the range of int are clamped to it.
int inteiro(std::string_view campo);

// The text of texto from pos up to the next sep (or the end of texto); pos
// moves past that sep. Once texto is used up every further field is "".
std::string campo(std::string_view texto, std::size_t& pos, char sep);

// The same field as a view into texto, for fields that are only converted.
std::string_view vistaCampo(std::string_view texto, std::size_t& pos, char sep);

// inteiro(vistaCampo(texto, pos, sep)).
int inteiroCampo(std::string_view texto, std::size_t& pos, char sep);

// One round of a matchday-format file as it stands in the file: the number on
// its round line and the games that follow it.
struct RondaLida {
  int numero;
  std::string data;
  std::vector<Jogo> jogos;
};

// Reads every round of a matchday-format file, resolving team names in
// equipas as Campeonato::findEquipa does. A round line announcing more games
// than the file still holds keeps the games that are there.
std::vector<RondaLida> leRondas(std::istream& in, const std::vector<Equipa>& equipas);

// "[numero|data|jogos]" and a line end.
std::string linhaRonda(long long numero, const std::string& data, std::size_t jogos);

// The seventeen fields of a game and a line end; sets the game lacks up to five
// are written as 0|0.
std::string linhaJogo(const Jogo& jogo);

}  // namespace linhas

#endif  // VOLEI_PERSISTENCE_LINHAS_H_
