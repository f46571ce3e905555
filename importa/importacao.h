// What the three imports have in common: the outcome of checking a file
// against the season, and the checks of one value.
//
// Each import (jogos.h, jogadores.h, tecnicos.h) checks every record of its
// file against the season in memory and the console's rules before it changes
// anything; only when nothing is refused does it make the changes, in memory,
// through the model's own operations. Writing is the caller's.
#ifndef VOLEI_IMPORTA_IMPORTACAO_H_
#define VOLEI_IMPORTA_IMPORTACAO_H_

#include <map>
#include <string>
#include <vector>

#include "importa/leitor_csv.h"
#include "model/volei.h"

struct Importacao {
  std::vector<Recusa> recusas;      // empty when the changes were made
  std::vector<std::string> resumo;  // one line per record that changes something
  std::string contagem;             // "2 jogos alterados, 130 sem alteracoes"
  bool altera = false;              // whether anything changes
  // The changes set the season's start (the teams, the calendar): the files a
  // new season starts from are to be saved as the season then is.
  bool inicio_da_epoca = false;
  // The teams renamed: each one's old name and its new one.
  std::vector<std::pair<std::string, std::string>> renomeadas;
};

// A whole number from minimo to maximo as a Portuguese spreadsheet writes it
// (kFormasInteiro): digits, in groups of three after the first when a '.' or a
// blank (a no-break one too) separates the thousands, and a decimal comma
// followed only by zeros; blanks around allowed. "1,250" is one and a quarter,
// so no whole number.
bool leInteiro(const std::string& texto, int minimo, int maximo, int& valor);

// The forms leInteiro takes, as a refusal names them.
inline constexpr const char* kFormasInteiro =
    "um numero inteiro, como 1250, 1.250, 1 250 ou 1250,0";

// The refusal of a team name the season does not hold: "equipa desconhecida
// 'Uniao Pinal'; quis dizer 'Uniao Pinhal'?", with the nearest of equipas'
// names when one is a few letters away (ignoring case), else without it.
std::string equipaDesconhecida(const std::string& nome, const std::vector<Equipa>& equipas);

// Why a text cannot go into the season's files, or "" when it can: no
// character of proibidos, no control character (a line end would split a
// record of the file).
std::string motivoTextoInvalido(const std::string& texto, const std::string& proibidos);

// A refusal as every command says it: "jogos.csv:14 (set2_casa): set 2
// invalido (25-24): ...", without the line for the whole file and without the
// column when none applies.
std::string textoRecusa(const std::string& ficheiro, const Recusa& recusa);

// How many refusals a command lists, at most: the first ones tell what is
// wrong, and a file refused whole is not listed whole.
inline constexpr std::size_t kRecusasListadas = 100;

// Whether the season has a result: a game of a matchday played or forfeited,
// or a knockout round drawn. The teams and the calendar are imported only
// before one, as a new season starts.
bool temResultados(const Campeonato& campeonato);

// The records of a file keyed by what they name, to refuse a record given twice.
class Repetidos {
 public:
  // The line of an earlier record with the same key, or 0 (and then this
  // record's line is kept for the key).
  int anterior(const std::string& chave, int linha);

 private:
  std::map<std::string, int> linhas_;
};

#endif  // VOLEI_IMPORTA_IMPORTACAO_H_
