// volei-publica site: the season's whole web site, written to --saida.
#include <iostream>

#include "publica/saida.h"
#include "publica/site.h"
#include "publica/subcomandos.h"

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
    const Equipa* equipa = equipaDeNome(campeonato.getEquipas(), opcoes.destaque);
    if (equipa == nullptr) {
      mensagemErro("--destaque: nenhuma equipa da epoca se chama '" + opcoes.destaque + "'");
      return kUsoErrado;
    }
    opcoes_site.destaque = equipa->getNome();
  }
  Ficheiros ficheiros;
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
