/*
 * Maps a CSV header's column names to positions, then serves cells by name. The constructor adds
 * its refusals to recusas and throws nothing for them, so callers must look there before relying
 * on tem and valor. Header names are trimmed and lowercased before comparison; conhecidas and
 * obrigatorias are compared as given.
 */
#include "importa/colunas.h"

#include <algorithm>
#include <cctype>

namespace {

std::string normaliza(const std::string& nome) {
  const std::size_t inicio = nome.find_first_not_of(" \t");
  if (inicio == std::string::npos) return "";
  const std::size_t fim = nome.find_last_not_of(" \t");
  std::string r = nome.substr(inicio, fim - inicio + 1);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

Colunas::Colunas(const FolhaCsv& folha, const std::vector<std::string>& conhecidas,
                 const std::vector<std::string>& obrigatorias, std::vector<Recusa>& recusas) {
  if (folha.linha_cabecalho == 0) {
    recusas.push_back({0, "", "ficheiro sem linha de cabecalho"});
    return;
  }
  const int linha = folha.linha_cabecalho;
  for (std::size_t i = 0; i < folha.cabecalho.size(); ++i) {
    const std::string nome = normaliza(folha.cabecalho[i]);
    if (nome.empty()) {
      recusas.push_back({linha, "", "coluna " + std::to_string(i + 1) + " sem nome no cabecalho"});
    } else if (std::find(conhecidas.begin(), conhecidas.end(), nome) == conhecidas.end()) {
      recusas.push_back({linha, folha.cabecalho[i], "coluna desconhecida"});
    } else if (!indices_.emplace(nome, i).second) {
      // emplace keeps the first column's index when a name repeats.
      recusas.push_back({linha, folha.cabecalho[i], "coluna repetida"});
    }
  }
  for (const std::string& nome : obrigatorias)
    if (!tem(nome)) recusas.push_back({linha, nome, "falta a coluna"});
  // Only longer rows are refused: under six headers, a four-cell row passes and valor gives empty
  // text for the last two.
  for (const RegistoCsv& r : folha.registos)
    if (r.campos.size() > folha.cabecalho.size())
      recusas.push_back({r.linha, "", "valores para la das colunas do cabecalho"});
}

bool Colunas::tem(const std::string& nome) const { return indices_.count(nome) != 0; }

const std::string& Colunas::valor(const RegistoCsv& registo, const std::string& nome) const {
  // Static because a reference to it is returned; an absent column and a short row look alike
  // here, and tem tells them apart.
  static const std::string kVazio;
  const auto i = indices_.find(nome);
  if (i == indices_.end() || i->second >= registo.campos.size()) return kVazio;
  return registo.campos[i->second];
}
