#include "ui/gravacao.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "model/volei.h"
#include "persistence/arquivo.h"
#include "persistence/escrita.h"
#include "persistence/ficheiros.h"

namespace {

void acrescentaSeFalta(std::vector<std::string>& nomes, const std::string& nome) {
  if (std::find(nomes.begin(), nomes.end(), nome) == nomes.end()) nomes.push_back(nome);
}

}  // namespace

bool gravaTudo(Campeonato& campeonato, User& conta) {
  std::vector<std::string> falhados;
  bool escrito = true;
  bool arquivada = true;
  {
    // One batch: nothing is renamed into place unless every file was written,
    // so a failed save leaves the previous season whole.
    LoteGravacao lote;
    const bool equipas = campeonato.gravarEquipas(ficheiros::kEquipas);
    const bool jornadas = campeonato.gravarJornadas(ficheiros::kJornadas);
    const bool eliminatorias = campeonato.verificaFase_Grava();
    const bool users = conta.gravaDados();
    const bool escritos = equipas && jornadas && eliminatorias && users && lote.falhados().empty();
    // The first save of a new season keeps the earlier one, as it is on disk,
    // before any of its files is replaced; the batch holds the folder's lock.
    if (escritos && campeonato.epocaPorArquivar()) arquivada = arquivaEpoca();
    // Unconfirmed, the batch discards its temporaries when it closes.
    escrito = escritos && arquivada && lote.confirma();
    falhados = lote.falhados();
    // A writer may fail before it reaches the batch; name its file all the same.
    if (!equipas) acrescentaSeFalta(falhados, ficheiros::kEquipas);
    if (!jornadas) acrescentaSeFalta(falhados, ficheiros::kJornadas);
    if (!users) acrescentaSeFalta(falhados, ficheiros::kConta);
  }
  if (escrito) {
    campeonato.epocaArquivada();
    std::cout << "Gravacao concluida com sucesso!" << std::endl;
    return true;
  }
  if (!arquivada) std::cout << "Erro ao arquivar a epoca anterior!" << std::endl;
  for (const std::string& nome : falhados)
    std::cout << "Erro ao gravar " << nome << "!" << std::endl;
  std::cout << "Gravacao falhou!" << std::endl;
  return false;
}
