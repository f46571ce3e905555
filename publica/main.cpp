// volei-publica: publishes the season in a folder (by default the current one)
// as a static web site and other files, reading the season's files and never
// writing into its folder except the output asked for. The subcommands come
// from the table of publica/subcomandos.h.
#include <csignal>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "comandos/linha_comandos.h"
#include "publica/subcomandos.h"
#include "publica/vigia.h"

namespace {

constexpr const char* kEstadosSaida =
    "Estado de saida: 0 sucesso, 1 epoca ilegivel ou saida impossivel de escrever,\n"
    "2 linha de comandos errada.";

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit then makes a write fail, and the run report it, instead
  // of killing the program half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app("Publica a epoca do volei: site estatico e outros ficheiros, sem alterar a epoca.",
               "volei-publica");
  ajudaEmPortugues(app);
  exigeSubcomando(app, kEstadosSaida);

  OpcoesComando opcoes;
  std::vector<std::pair<CLI::App*, const Subcomando*>> registados;
  for (const Subcomando& s : subcomandos()) {
    CLI::App& sub = juntaSubcomando(app, s.nome, s.ajuda, kEstadosSaida);
    s.regista(sub, opcoes);
    if (s.saida_por_omissao != nullptr) registaVigia(sub, opcoes);
    registados.emplace_back(&sub, &s);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return respondeLinhaErrada(e, app);
  }
  for (const auto& [sub, s] : registados)
    if (sub->parsed()) return opcoes.vigia ? executaVigiando(*s, opcoes) : s->executa(opcoes);
  return kUsoErrado;
}
