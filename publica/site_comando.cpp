// volei-publica site: the season's whole web site, written to --saida.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "persistence/ficheiros.h"

#include "publica/exportacoes.h"
#include "publica/saida.h"
#include "publica/site.h"
#include "publica/subcomandos.h"

namespace {

// The teams in the team file's order (the chart breaks ties in it), read again
// with the program's own reader; leEpoca leaves them in the table's order.
std::vector<std::string> ordemDoFicheiro(const std::string& pasta) {
  std::ifstream in(pasta + "/" + ficheiros::kEquipas, std::ios::binary);
  Campeonato lido;
  lido.carregarEquipas(in);
  std::vector<std::string> ordem;
  for (const Equipa& e : lido.getEquipas()) ordem.push_back(e.getNome());
  return ordem;
}

}  // namespace

void registaSite(CLI::App& comando, OpcoesComando& opcoes) {
  registaPasta(comando, opcoes);
  registaSaida(comando, opcoes, "Pasta do site (por omissao, site/ dentro da pasta da epoca)");
  comando
      .add_option("--destaque", opcoes.destaque, "Equipa a destacar na classificacao e no grafico")
      ->type_name("EQUIPA");
}

int executaSite(const OpcoesComando& opcoes) {
  Campeonato campeonato;
  if (!carregaEpoca(opcoes, campeonato)) return kFalha;
  OpcoesSite opcoes_site;
  if (!opcoes.destaque.empty()) {
    const std::vector<Equipa> equipas = campeonato.getEquipas();
    const Equipa* equipa = equipaDeNome(equipas, opcoes.destaque);
    if (equipa == nullptr) {
      mensagemErro("--destaque: nenhuma equipa da epoca se chama '" + opcoes.destaque + "'");
      return kUsoErrado;
    }
    opcoes_site.destaque = equipa->getNome();
  }
  opcoes_site.ordem_ficheiro = ordemDoFicheiro(opcoes.pasta);
  // Once for the run: every output that shows it takes it from here.
  const std::vector<ApuramentoEquipa> apuramento = calculaApuramento(campeonato);
  opcoes_site.apuramento = &apuramento;
  Ficheiros ficheiros;
  opcoes_site.transferencias = juntaExportacoes(
      campeonato, apuramento, ultimaAlteracao(opcoes.pasta), opcoes_site.prefixo, ficheiros);
  renderizaSite(campeonato, opcoes_site, ficheiros);
  const std::string saida = opcoes.saida.empty() ? saidaPorOmissao(opcoes, "site") : opcoes.saida;
  std::string erro;
  if (!gravaSaida(saida, opcoes.pasta, ficheiros, erro)) {
    mensagemErro(erro);
    return kFalha;
  }
  std::cout << "Site gerado em " << saida << " (" << ficheiros.size() << " ficheiros)" << std::endl;
  return kSucesso;
}
