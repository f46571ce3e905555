/*
 * Builds the texts of a new league's files from a spreadsheet of teams and one of the calendar.
 * The teams are read first because the calendar is read against them, and refusals from both go
 * into one list as text. Success means that the call added nothing to that list.
 */
#include "importa/liga_nova.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "importa/calendario.h"
#include "importa/equipas.h"
#include "importa/leitor_folha.h"
#include "persistence/texto_ficheiros.h"

namespace {

// The rows of file nome, or nothing after its one refusal.
std::optional<FolhaCsv> folhaDe(const std::string& nome, std::vector<std::string>& recusas) {
  std::ifstream in(nome, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading through the buffer iterators sets no state at the file's end, so an empty file passes
  // and one that could not be opened fails.
  if (!in || in.bad()) {
    recusas.push_back(nome + ": nao foi possivel ler o ficheiro");
    return std::nullopt;
  }
  FolhaCsv folha = leFolha(bytes, "");
  if (const Recusa* recusa = recusaDoFicheiro(folha)) {
    recusas.push_back(nome + ": " + recusa->razao);
    return std::nullopt;
  }
  return folha;
}

// The file's own refusals and the import's, in line order, each as its text.
void junta(const std::string& nome, const FolhaCsv& folha, std::vector<Recusa> da_importacao,
           std::vector<std::string>& recusas) {
  std::vector<Recusa> todas = folha.recusas;
  todas.insert(todas.end(), da_importacao.begin(), da_importacao.end());
  // The sort is stable: on the same line the file's own refusals stay before the import's.
  std::stable_sort(todas.begin(), todas.end(),
                   [](const Recusa& a, const Recusa& b) { return a.linha < b.linha; });
  for (const Recusa& r : todas) recusas.push_back(textoRecusa(nome, r));
}

}  // namespace

bool leLigaNova(const std::string& ficheiro_equipas, const std::string& ficheiro_calendario,
                LigaNova& liga, std::vector<std::string>& recusas) {
  const std::size_t antes = recusas.size();
  const std::optional<FolhaCsv> folha_equipas = folhaDe(ficheiro_equipas, recusas);
  // Read even when the teams' file failed, so one run reports both files that cannot be read.
  const std::optional<FolhaCsv> folha_calendario = folhaDe(ficheiro_calendario, recusas);
  std::vector<Equipa> equipas;
  if (folha_equipas) {
    std::vector<Recusa> das_equipas;
    equipas = leEquipasDaFolha(*folha_equipas, das_equipas);
    junta(ficheiro_equipas, *folha_equipas, std::move(das_equipas), recusas);
    // With no teams left the calendar is skipped below, and its rows are not checked against a
    // list already refused.
    if (!folha_equipas->recusas.empty()) equipas.clear();
  }
  if (folha_calendario && !equipas.empty()) {
    std::vector<Recusa> do_calendario;
    const std::vector<Jornada> jornadas =
        leCalendarioDaFolha(*folha_calendario, equipas, {}, do_calendario);
    junta(ficheiro_calendario, *folha_calendario, std::move(do_calendario), recusas);
    liga.jornadas = textoFicheiroJornadas(jornadas);
    liga.horarios = textoFicheiroHorarios(jornadas);
  }
  liga.equipas = textoFicheiroEquipas(equipas);
  // Counted from the size at entry, so refusals the caller already had do not matter. On false,
  // liga may be partly filled.
  return recusas.size() == antes;
}
