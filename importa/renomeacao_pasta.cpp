/*
 * Finds what in the folder still uses a team's old name and turns each find into a refusal,
 * writing nothing. The web's pending results are listed once; then each rename is checked against
 * the league's identities and against that list. The identities come from the caller, and
 * liga.toml is opened only to find the line to name.
 */
#include "importa/renomeacao_pasta.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "comum/texto.h"
#include "persistence/ficheiros.h"

namespace {

// The line of liga.toml in pasta that opens the table of team nome (Latin-1;
// the file is UTF-8), or 0.
int linhaDaEquipaNaLiga(const std::string& pasta, const std::string& nome) {
  std::ifstream in(ficheiros::naPasta(pasta, ficheiros::kLiga), std::ios::binary);
  // The quotes are part of the search, so "Porto" does not match the table of "Porto B".
  const std::string procurado = "\"" + paraUtf8(nome) + "\"";
  int n = 0;
  for (std::string linha; std::getline(in, linha);) {
    ++n;
    const std::size_t inicio = linha.find_first_not_of(" \t");
    if (inicio != std::string::npos && linha[inicio] == '[' &&
        linha.find(procurado, inicio) != std::string::npos)
      return n;
  }
  return 0;
}

void recusaDaLiga(const std::string& pasta, const IdentidadeLiga& identidade,
                  const std::string& antigo, const std::string& novo,
                  std::vector<Recusa>& recusas) {
  // An old name without an identity loses nothing by the rename, and a new name that already has
  // one is ready for it.
  if (identidade.equipas.count(antigo) == 0 || identidade.equipas.count(novo) > 0) return;
  const int linha = linhaDaEquipaNaLiga(pasta, antigo);
  // Without a line found (0) the refusal still stands and names the file alone.
  recusas.push_back({0, "",
                     std::string(ficheiros::kLiga) +
                         (linha > 0 ? ":" + std::to_string(linha) : "") + " da a equipa '" +
                         antigo + "' como [equipa.\"" + antigo +
                         "\"]: mude-a primeiro para [equipa.\"" + novo + "\"] e importe de novo"});
}

// A team's name as the web's keys write it: each byte as two lowercase hex digits.
std::string hex(const std::string& texto) {
  std::string feito;
  // Unsigned, since a negative char would widen to an int printed as ffffffe7 and be cut to "ff"
  // for byte e7. The three places of par are two digits and the closing null.
  for (const unsigned char c : texto) {
    char par[3];
    std::snprintf(par, sizeof par, "%02x", c);
    feito += par;
  }
  return feito;
}

// The web's results not yet decided, each by its file's name
// ("jornada-3-<casa>-<fora>.casa.csv"): a game's row with neither an
// approval's nor a rejection's mark beside it.
std::vector<std::string> pendentes(const std::string& pasta) {
  std::set<std::string> nomes;
  // With an error code, a folder that cannot be opened gives an empty walk instead of an
  // exception: no results pending.
  std::error_code erro;
  for (const auto& entrada :
       std::filesystem::directory_iterator(ficheiros::naPasta(pasta, ficheiros::kSubmissoes), erro))
    nomes.insert(entrada.path().filename().string());
  // The names are all gathered before this, because a mark may be listed before or after its
  // result; the set also puts the refusals in name order.
  std::vector<std::string> r;
  for (const std::string& nome : nomes) {
    // The result's name has exactly two dots that count: "jornada-3-41-42.casa.csv" gives lado
    // "jornada-3-41-42.casa", and a mark is lado with ".aprovada" or ".rejeitada" after it. The
    // marks themselves fail the ".csv" test.
    const std::size_t ponto = nome.find('.');
    if (ponto == std::string::npos || nome.rfind("jornada-", 0) != 0) continue;
    const std::size_t fim = nome.find('.', ponto + 1);
    if (fim == std::string::npos || nome.substr(fim) != ".csv") continue;
    const std::string lado = nome.substr(0, fim);
    if (nomes.count(lado + ".aprovada") == 0 && nomes.count(lado + ".rejeitada") == 0)
      r.push_back(nome);
  }
  return r;
}

void recusaDasSubmissoes(const std::vector<std::string>& pendentes, const std::string& antigo,
                         std::vector<Recusa>& recusas) {
  // The dash leads the key because the pieces cut below keep theirs. For "jornada-3-41-42", casa
  // is 9 and fora 12, giving "-41" and "-42"; whole pieces are compared, so "41" does not match
  // "4142".
  const std::string chave = "-" + hex(antigo);
  for (const std::string& nome : pendentes) {
    const std::string jogo = nome.substr(0, nome.find('.'));
    // jornada-<n>-<casa>-<fora>: the old name as either side.
    const std::size_t casa = jogo.find('-', jogo.find('-') + 1);
    const std::size_t fora = jogo.find('-', casa + 1);
    // Both are tested before any cut: with casa at npos, casa + 1 wraps to 0 and the search for
    // fora starts again from the beginning, so fora alone proves nothing.
    if (casa == std::string::npos || fora == std::string::npos) continue;
    if (jogo.substr(casa, fora - casa) != chave && jogo.substr(fora) != chave) continue;
    recusas.push_back({0, "",
                       std::string(ficheiros::kSubmissoes) + "/" + nome +
                           ": um resultado enviado pela web para um jogo de '" + antigo +
                           "' espera decisao: aprove-o ou rejeite-o antes de renomear a equipa"});
  }
}

}  // namespace

std::vector<Recusa> recusasDaRenomeacao(
    const std::string& pasta, const IdentidadeLiga& identidade,
    const std::vector<std::pair<std::string, std::string>>& renomeadas) {
  std::vector<Recusa> recusas;
  if (renomeadas.empty()) return recusas;
  const std::vector<std::string> por_decidir = pendentes(pasta);
  for (const auto& [antigo, novo] : renomeadas) {
    recusaDaLiga(pasta, identidade, antigo, novo, recusas);
    recusaDasSubmissoes(por_decidir, antigo, recusas);
  }
  return recusas;
}
