#include "persistence/gravacao.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "persistence/arquivo.h"
#include "persistence/escrita.h"
#include "persistence/ficheiros.h"
#include "persistence/registo.h"

namespace {

void acrescentaSeFalta(std::vector<std::string>& nomes, const std::string& nome) {
  if (std::find(nomes.begin(), nomes.end(), nome) == nomes.end()) nomes.push_back(nome);
}

}  // namespace

ResultadoGravacao gravaEpoca(const std::string& pasta, Campeonato& campeonato, User* conta,
                             VersaoEpoca& lida, std::ostream& avisos,
                             const std::vector<FicheiroExtra>& tambem) {
  const std::string equipas_txt = ficheiros::naPasta(pasta, ficheiros::kEquipas);
  const std::string jornadas_txt = ficheiros::naPasta(pasta, ficheiros::kJornadas);
  const std::string ocorrencias_txt = ficheiros::naPasta(pasta, ficheiros::kOcorrencias);
  const std::string horarios_txt = ficheiros::naPasta(pasta, ficheiros::kHorarios);
  ResultadoGravacao r;
  {
    // The comparison and the save under one lock: no other save comes between.
    const registo::Trinco trinco(pasta);
    if (versaoEpoca(pasta) != lida) {
      r.alterada = true;
      return r;
    }
    // One batch: nothing is renamed into place unless every file was written,
    // so a failed save leaves the previous season whole.
    LoteGravacao lote;
    const bool equipas = campeonato.gravarEquipas(equipas_txt);
    const bool jornadas = campeonato.gravarJornadas(jornadas_txt);
    const bool ocorrencias = campeonato.gravarOcorrencias(ocorrencias_txt);
    const bool eliminatorias = campeonato.verificaFase_Grava(pasta, avisos);
    // After the knockout files: a knockout game's time is kept by its place
    // in the rounds written there.
    const bool horarios = campeonato.gravarHorarios(horarios_txt);
    const bool users = conta == nullptr || conta->gravaDados(pasta);
    bool outros = true;
    for (const FicheiroExtra& f : tambem) {
      const std::string caminho = ficheiros::naPasta(pasta, f.nome);
      if (!(f.conteudo.empty() ? removeFicheiro(caminho)
                               : escreveFicheiro(caminho, f.conteudo, f.modo))) {
        outros = false;
        acrescentaSeFalta(r.falhados, caminho);
      }
    }
    const bool escritos = equipas && jornadas && ocorrencias && eliminatorias && horarios &&
                          users && outros && lote.falhados().empty();
    // The first save of a new season keeps the earlier one, as it is on disk:
    // its archive is put in place by the batch's one step, before any of the
    // season's files is replaced.
    // The results the clubs sent for the earlier season go in the same step:
    // none of them can be approved into the new one.
    if (escritos && campeonato.epocaPorArquivar()) {
      r.arquivada = arquivaEpoca(pasta, &r.porque_arquivo);
      removePasta(ficheiros::naPasta(pasta, ficheiros::kSubmissoes));
    }
    // Unconfirmed, the batch discards its temporaries when it closes.
    r.escrito = escritos && r.arquivada && lote.confirma();
    for (const std::string& nome : lote.falhados()) acrescentaSeFalta(r.falhados, nome);
    // A writer may fail before it reaches the batch; name its file all the same.
    if (!equipas) acrescentaSeFalta(r.falhados, equipas_txt);
    if (!jornadas) acrescentaSeFalta(r.falhados, jornadas_txt);
    if (!ocorrencias) acrescentaSeFalta(r.falhados, ocorrencias_txt);
    if (!horarios) acrescentaSeFalta(r.falhados, horarios_txt);
    if (!users) acrescentaSeFalta(r.falhados, ficheiros::naPasta(pasta, ficheiros::kConta));
    if (r.escrito) lida = versaoEpoca(pasta);
  }
  if (r.escrito) campeonato.epocaArquivada();
  return r;
}
