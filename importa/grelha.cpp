/*
 * Builds the rows one cell at a time: celula fills the last row or starts another, and folha,
 * called once after the last cell, moves them out and splits off the first as header. Once a bound
 * is passed, every later celula fails and folha gives no rows, only the refusals.
 */
#include "importa/grelha.h"

#include <utility>

bool Grelha::celula(long long linha, long long coluna, std::string_view texto) {
  if (recusada_) return false;
  if (texto.empty()) return true;
  if (linha < 1 || linha > kMaximoLinhas || coluna < 0 || coluna >= kMaximoColunas ||
      ++valores_ > kMaximoValores) {
    folha_.recusas.push_back({0, "",
                              "folha maior do que uma folha de calculo pode ser (" +
                                  std::to_string(kMaximoLinhas) + " linhas, " +
                                  std::to_string(kMaximoColunas) + " colunas)"});
    recusada_ = true;
    return false;
  }
  const int l = static_cast<int>(linha);
  std::vector<RegistoCsv>& linhas = folha_.registos;
  // Only the last row is compared, so cells of one row must arrive together.
  if (linhas.empty() || linhas.back().linha != l) linhas.push_back({l, {}});
  std::vector<std::string>& campos = linhas.back().campos;
  const auto c = static_cast<std::size_t>(coluna);
  // Skipped columns become empty fields.
  if (campos.size() <= c) campos.resize(c + 1);
  campos[c] = textoEmLatin1(texto, l, folha_.recusas);
  return true;
}

FolhaCsv Grelha::folha() {
  FolhaCsv folha = std::move(folha_);
  if (recusada_) {
    folha.registos.clear();
    return folha;
  }
  if (!folha.registos.empty()) {
    folha.linha_cabecalho = folha.registos.front().linha;
    folha.cabecalho = std::move(folha.registos.front().campos);
    folha.registos.erase(folha.registos.begin());
  }
  return folha;
}
