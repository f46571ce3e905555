// The columns of one import, found by name in a file's header row.
#ifndef VOLEI_IMPORTA_COLUNAS_H_
#define VOLEI_IMPORTA_COLUNAS_H_

#include <map>
#include <string>
#include <vector>

#include "importa/leitor_csv.h"

// The columns as volei-importa's help and the manual pages list them: in their
// order, a numbered series once with its range ("fase, ..., setN_casa,
// setN_fora (N de 1 a 5), arbitro"), wrapped at largura characters.
std::string listaColunas(const std::vector<std::string>& colunas, std::size_t largura = 78);

class Colunas {
 public:
  // Finds each of conhecidas in the header, in any order (a name compared
  // without its surrounding blanks and in any case). Refuses, into recusas, a
  // file without a header, an unknown or repeated column, a missing one of
  // obrigatorias, and every record with a value beyond the header's columns.
  Colunas(const FolhaCsv& folha, const std::vector<std::string>& conhecidas,
          const std::vector<std::string>& obrigatorias, std::vector<Recusa>& recusas);

  bool tem(const std::string& nome) const;
  // The record's value in column nome; "" when the file has no such column or
  // the record stops before it.
  const std::string& valor(const RegistoCsv& registo, const std::string& nome) const;
  // Column nome's place in the header (kSem when the file has none), and the
  // record's value there, as valor gives it: for a loop over many records and
  // columns, which then looks each name up once.
  static constexpr std::size_t kSem = static_cast<std::size_t>(-1);
  std::size_t indice(const std::string& nome) const;
  static const std::string& valorEm(const RegistoCsv& registo, std::size_t indice);

 private:
  std::map<std::string, std::size_t> indices_;
};

#endif  // VOLEI_IMPORTA_COLUNAS_H_
