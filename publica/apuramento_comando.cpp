// volei-publica apuramento: what each team can still reach, as a table on the
// terminal. Reads the season and writes nothing.
#include <iostream>

#include "publica/apuramento.h"
#include "publica/subcomandos.h"

void registaApuramento(CLI::App& comando, OpcoesComando& opcoes) { registaPasta(comando, opcoes); }

int executaApuramento(const OpcoesComando& opcoes) {
  EpocaLida lida;
  if (!carregaEpoca(opcoes, lida)) return kFalha;
  const Campeonato& campeonato = lida.campeonato;
  const std::vector<ApuramentoEquipa> linhas = calculaApuramento(campeonato);
  if (linhas.empty()) {
    // carregaEpoca refused a season with no team.
    mensagemErro("o apuramento so se calcula para epocas de ate " +
                 std::to_string(kMaxEquipasApuramento) + " equipas (esta tem " +
                 std::to_string(campeonato.getEquipas().size()) + ")");
    return kFalha;
  }
  std::cout << tabelaApuramento(campeonato.getEpoca(), linhas) << std::flush;
  return kSucesso;
}
