// volei-importa: brings results, dates, players and staff into the season of a
// folder (by default the current one) from CSV files or spreadsheets (.xlsx,
// .ods) in the columns of volei-publica's exports. The subcommands come from the table of
// importa/comando.h.
#include <csignal>
#include <iostream>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "comandos/linha_comandos.h"
#include "importa/colunas.h"
#include "importa/comando.h"
#include "persistence/escrita.h"

namespace {

constexpr const char* kEstadosSaida =
    "Estado de saida: 0 sucesso, 1 linhas recusadas, login errado ou epoca impossivel\n"
    "de ler ou gravar, 2 linha de comandos errada.";

// A save that waits for another process's says so, as the console does.
void avisaEspera() {
  std::cerr << "volei-importa: a aguardar que outro processo termine de gravar..." << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);
  defineAvisoDeEspera(avisaEspera);
  CLI::App app(
      "Importa para a epoca do volei resultados, datas, jogadores e staff de ficheiros CSV,\n"
      ".xlsx ou .ods (as colunas das exportacoes do volei-publica). So o administrador grava; nada "
      "e\n"
      "gravado quando alguma linha e recusada.",
      "volei-importa");
  ajudaEmPortugues(app);
  exigeSubcomando(app, kEstadosSaida);

  OpcoesImportacao opcoes;
  std::vector<std::pair<CLI::App*, const SubcomandoImportacao*>> registados;
  for (const SubcomandoImportacao& s : subcomandosImportacao()) {
    CLI::App& sub = juntaSubcomando(app, s.nome, s.ajuda,
                                    "Colunas (na primeira linha, por qualquer ordem):\n" +
                                        listaColunas(s.colunas()) + "\n\n" + kEstadosSaida);
    sub.add_option("FICHEIRO", opcoes.ficheiro, "O ficheiro: CSV, .xlsx ou .ods")->required();
    sub.add_option("--folha", opcoes.folha,
                   "A folha a ler de um .xlsx ou .ods (por omissao, a primeira)")
        ->type_name("NOME");
    sub.add_option("--pasta", opcoes.pasta, "Pasta da epoca (por omissao, a pasta actual)")
        ->type_name("PASTA");
    sub.add_flag("--simula", opcoes.simula, "Mostra o que mudaria, sem pedir login nem gravar");
    sub.add_flag("--espera", opcoes.espera,
                 "Com a consola aberta pelo administrador nesta pasta, espera que saia em vez "
                 "de recusar");
    if (s.aceita_substituir)
      sub.add_flag("--substituir", opcoes.substituir,
                   "Deixa uma linha mudar o que ja estava registado");
    registados.emplace_back(&sub, &s);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return respondeLinhaErrada(e, app);
  }
  for (const auto& [sub, s] : registados)
    if (sub->parsed()) return executaImportacao(*s, opcoes);
  return kUsoErrado;
}
