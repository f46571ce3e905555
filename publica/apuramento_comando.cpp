// volei-publica apuramento: what each team can still reach, as a table on the
// terminal. Reads the season and writes nothing.
#include <iostream>

#include "publica/apuramento.h"
#include "publica/subcomandos.h"

void registaApuramento(CLI::App& comando, OpcoesComando& opcoes) { registaPasta(comando, opcoes); }

int executaApuramento(const OpcoesComando& opcoes) {
  Campeonato campeonato;
  if (!carregaEpoca(opcoes, campeonato)) return kFalha;
  const std::vector<ApuramentoEquipa> linhas = calculaApuramento(campeonato);
  if (linhas.empty()) {
    const std::size_t n = campeonato.getEquipas().size();
    mensagemErro(n == 0 ? "a epoca nao tem equipas"
                        : "o apuramento so se calcula para epocas de ate " +
                              std::to_string(kMaxEquipasApuramento) + " equipas (esta tem " +
                              std::to_string(n) + ")");
    return kFalha;
  }
  std::cout << tabelaApuramento(campeonato.getEpoca(), linhas) << std::flush;
  return kSucesso;
}
