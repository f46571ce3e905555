#include "importa/nucleo.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "importa/renomeacao_pasta.h"
#include "persistence/delegados.h"
#include "persistence/epoca.h"
#include "persistence/ficheiros.h"
#include "persistence/gravacao.h"
#include "persistence/registo.h"
#include "persistence/texto_ficheiros.h"

namespace {

// The folder as every file's path is built from it: no trailing slash, so the
// save's batch and its archive agree on the one folder they write in.
std::string semBarraFinal(std::string pasta) {
  while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
  return pasta;
}

// The delegates' file with the teams renamed (old name, new name, in the
// order made), when a delegate's team is one of them.
std::optional<FicheiroExtra> delegadosRenomeados(
    const std::string& pasta, const std::vector<std::pair<std::string, std::string>>& renomeadas) {
  if (renomeadas.empty()) return std::nullopt;
  std::vector<Delegado> delegados = leDelegados(pasta);
  bool muda = false;
  for (Delegado& d : delegados)
    for (const auto& [antigo, novo] : renomeadas)
      if (d.equipa == antigo) {
        d.equipa = novo;
        muda = true;
        break;
      }
  if (!muda) return std::nullopt;
  return FicheiroExtra{ficheiros::kDelegados, conteudoDelegados(delegados), 0600};
}

// Reads, checks every file in turn and, unless refused, simulated or
// unchanged, saves once; the caller holds the folder's lock when it is not
// simulating.
ResultadoImportacao aplica(const std::string& pasta, const std::vector<FolhaAImportar>& folhas,
                           const OpcoesNucleo& opcoes) {
  ResultadoImportacao r;
  EpocaLida lida;
  if (!leEpoca(pasta, lida, r.erro)) return r;
  Campeonato& campeonato = lida.campeonato;
  bool altera = false, inicio_da_epoca = false;
  std::vector<std::pair<std::string, std::string>> renomeadas;
  for (std::size_t i = 0; i < folhas.size(); ++i) {
    const FolhaCsv& folha = *folhas[i].folha;
    Importacao feita = folhas[i].importa(campeonato, folha, opcoes.substituir);
    std::vector<Recusa> recusas = folha.recusas;
    recusas.insert(recusas.end(), feita.recusas.begin(), feita.recusas.end());
    std::stable_sort(recusas.begin(), recusas.end(),
                     [](const Recusa& a, const Recusa& b) { return a.linha < b.linha; });
    // Its rows checked, what its renames would leave behind elsewhere.
    if (recusas.empty())
      recusas = recusasDaRenomeacao(pasta, campeonato.identidade(), feita.renomeadas);
    if (!recusas.empty()) {
      r.recusas = std::move(recusas);
      r.desfecho = Desfecho::kRecusada;
      r.folha = i;
      r.resumo.clear();
      r.contagem.clear();
      return r;
    }
    r.resumo.insert(r.resumo.end(), feita.resumo.begin(), feita.resumo.end());
    r.contagem += (r.contagem.empty() ? "" : "; ") + feita.contagem;
    altera = altera || feita.altera;
    inicio_da_epoca = inicio_da_epoca || feita.inicio_da_epoca;
    renomeadas.insert(renomeadas.end(), feita.renomeadas.begin(), feita.renomeadas.end());
  }
  if (opcoes.simula) {
    r.desfecho = Desfecho::kSimulada;
    return r;
  }
  if (!altera) {
    r.desfecho = Desfecho::kNadaAGravar;
    return r;
  }
  // What the console would print about a knockout file goes nowhere: the
  // files that failed are named in the result.
  std::ostringstream avisos;
  std::vector<FicheiroExtra> tambem;
  if (inicio_da_epoca)
    tambem = {{ficheiros::kEquipasReais, textoFicheiroEquipas(campeonato.getEquipas())},
              {ficheiros::kJornadasReais, textoFicheiroJornadas(campeonato.getJornadas())},
              {ficheiros::kHorariosReais, textoFicheiroHorarios(campeonato.getJornadas())}};
  if (std::optional<FicheiroExtra> d = delegadosRenomeados(pasta, renomeadas)) tambem.push_back(*d);
  const ResultadoGravacao g = gravaEpoca(pasta, campeonato, nullptr, lida.versao, avisos, tambem);
  if (g.alterada) {
    // Not while the lock is held from the reading on; told all the same.
    r.desfecho = Desfecho::kAlterada;
    return r;
  }
  if (!g.escrito) {
    r.desfecho = Desfecho::kGravacaoFalhou;
    r.falhados = g.falhados;
    return r;
  }
  Campeonato arranque(kEpoca, {}, {});
  arranque.setLiga(campeonato.getLiga());
  arrancaEpoca(pasta, arranque, avisos);
  r.desfecho = Desfecho::kGravada;
  return r;
}

}  // namespace

ResultadoImportacao aplicaImportacao(const std::string& pasta, const FolhaCsv& folha,
                                     FuncaoImportacao importa, const OpcoesNucleo& opcoes) {
  return aplicaImportacoes(pasta, {{&folha, importa}}, opcoes);
}

ResultadoImportacao aplicaImportacoes(const std::string& pasta_dada,
                                      const std::vector<FolhaAImportar>& folhas,
                                      const OpcoesNucleo& opcoes) {
  const std::string pasta = semBarraFinal(pasta_dada);
  if (opcoes.simula) return aplica(pasta, folhas, opcoes);
  const registo::Trinco trinco(pasta);
  return aplica(pasta, folhas, opcoes);
}
