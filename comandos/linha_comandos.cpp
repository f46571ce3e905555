/*
 * Gives CLI11 Portuguese help and error messages. A program sets up its App first, and the
 * formatter and help flag installed there pass to each subcommand created later. When parsing
 * throws, respondeLinhaErrada separates a help request from a real error, and explica picks the
 * wording from the exception's type and, for some types, pieces of CLI11's English message.
 */
#include "comandos/linha_comandos.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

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

// What was wrong with the command line, in Portuguese.
std::string explica(const CLI::ParseError& e, const CLI::App& app) {
  const std::string texto = e.what();
  if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr) {
    std::string extras;
    for (const std::string& a : app.remaining(true)) extras += " " + a;
    return "argumentos inesperados:" + extras;
  }
  // CLI11 puts the option's name before the colon; with no colon, find returns npos and the whole
  // text is kept.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr)
    return "falta o valor de " + texto.substr(0, texto.find(':'));
  if (dynamic_cast<const CLI::RequiredError*>(&e) != nullptr) {
    // Leaving out the first letter matches both "Subcommand" and "subcommand".
    if (texto.find("ubcommand") == std::string::npos) return "falta uma opcao obrigatoria";
    // CLI11 checks requirements before leftovers, so a mistyped subcommand arrives here as a
    // missing one, its word first among those remaining.
    const std::vector<std::string> resto = app.remaining();
    return resto.empty() ? "falta o subcomando" : "subcomando desconhecido: " + resto.front();
  }
  // An option given without the one it needs: "--a precisa de --b".
  if (dynamic_cast<const CLI::RequiresError*>(&e) != nullptr) {
    const auto fim = texto.find(' ');
    const auto outra = texto.rfind(' ');
    return texto.substr(0, fim) + " precisa de " + texto.substr(outra + 1);
  }
  // A value an option's check refused: "--opcao: why", the why in Portuguese.
  if (dynamic_cast<const CLI::ValidationError*>(&e) != nullptr) return texto;
  return "linha de comandos invalida";
}

}  // namespace

void ajudaEmPortugues(CLI::App& app) {
  app.formatter(formatador());
  // Defaults reach only options added afterwards, so the group must be set before the help flag is
  // created again.
  app.option_defaults()->group("Opcoes");
  app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
}

void exigeSubcomando(CLI::App& app, const std::string& estados_saida) {
  app.require_subcommand(1);
  app.footer("Use '" + app.get_name() + " SUBCOMANDO --help' para as opcoes de cada subcomando.\n" +
             estados_saida);
}

CLI::App& juntaSubcomando(CLI::App& app, const std::string& nome, const std::string& ajuda,
                          const std::string& estados_saida) {
  CLI::App& sub = *app.add_subcommand(nome, ajuda);
  sub.group("Subcomandos");
  // Non-null only while app itself has a help flag for the subcommand to inherit.
  sub.get_help_ptr()->group("Opcoes");
  sub.footer(estados_saida);
  return sub;
}

int respondeLinhaErrada(const CLI::ParseError& e, const CLI::App& app) {
  if (e.get_exit_code() == 0) return app.exit(e);  // --help
  std::cerr << app.get_name() << ": " << explica(e, app) << std::endl;
  std::cerr << "Use '" << app.get_name() << " --help' para ver a ajuda." << std::endl;
  return kUsoErrado;
}
