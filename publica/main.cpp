// volei-publica: publishes the season in a folder (by default the current one)
// as a static web site and other files, reading the season's files and never
// writing into its folder except the output asked for. The subcommands come
// from the table of publica/subcomandos.h.
#include <csignal>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "publica/subcomandos.h"

namespace {

constexpr const char* kEstadosSaida =
    "Estado de saida: 0 sucesso, 1 epoca ilegivel ou saida impossivel de escrever,\n"
    "2 linha de comandos errada.";

// CLI11's help in Portuguese.
std::shared_ptr<CLI::Formatter> formatador() {
  auto f = std::make_shared<CLI::Formatter>();
  f->label("Usage", "Uso");
  f->label("OPTIONS", "OPCOES");
  f->label("SUBCOMMAND", "SUBCOMANDO");
  f->label("SUBCOMMANDS", "SUBCOMANDOS");
  f->label("REQUIRED", "OBRIGATORIO");
  f->label("TEXT", "TEXTO");
  f->label("Positionals", "Argumentos");
  f->column_width(28);
  return f;
}

// A command-line error in Portuguese: CLI11's own texts are English.
std::string explica(const CLI::ParseError& e, const CLI::App& app) {
  const std::string texto = e.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
    std::string extras;
    for (const std::string& a : app.remaining(true)) extras += " " + a;
    return "argumentos inesperados:" + extras;
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr)
    return "falta o valor de " + texto.substr(0, texto.find(':'));
  if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
    if (texto.find("ubcommand") == std::string::npos) return "falta uma opcao obrigatoria";
    const std::vector<std::string> resto = app.remaining();
    return resto.empty() ? "falta o subcomando" : "subcomando desconhecido: " + resto.front();
  }
  // A value an option's check refused: "--opcao: why", the why in Portuguese.
  if (dynamic_cast<const CLI::ValidationError*>(&e) != nullptr) return texto;
  return "linha de comandos invalida";
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit then makes a write fail, and the run report it, instead
  // of killing the program half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app("Publica a epoca do volei: site estatico e outros ficheiros, sem alterar a epoca.",
               "volei-publica");
  app.formatter(formatador());
  app.option_defaults()->group("Opcoes");
  app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
  app.require_subcommand(1);
  app.footer(std::string("Use 'volei-publica SUBCOMANDO --help' para as opcoes de cada ") +
             "subcomando.\n" + kEstadosSaida);

  OpcoesComando opcoes;
  std::vector<std::pair<CLI::App*, const Subcomando*>> registados;
  for (const Subcomando& s : subcomandos()) {
    CLI::App* sub = app.add_subcommand(s.nome, s.ajuda);
    sub->group("Subcomandos");
    sub->get_help_ptr()->group("Opcoes");
    sub->footer(kEstadosSaida);
    s.regista(*sub, opcoes);
    registados.emplace_back(sub, &s);
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);  // --help
    mensagemErro(explica(e, app));
    std::cerr << "Use 'volei-publica --help' para ver a ajuda." << std::endl;
    return kUsoErrado;
  }
  for (const auto& [sub, s] : registados)
    if (sub->parsed()) return s->executa(opcoes);
  return kUsoErrado;
}
