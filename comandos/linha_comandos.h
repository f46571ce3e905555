// The companion commands' command lines in Portuguese, on CLI11 (whose own
// texts are English): the help's labels, the subcommands' registration and the
// answer to a wrong command line.
#ifndef VOLEI_COMANDOS_LINHA_COMANDOS_H_
#define VOLEI_COMANDOS_LINHA_COMANDOS_H_

#include <string>

#include <CLI/CLI.hpp>

// Exit statuses of the companion commands.
inline constexpr int kSucesso = 0;
inline constexpr int kFalha = 1;      // refused, or the season unreadable, the output unwritable
inline constexpr int kUsoErrado = 2;  // wrong command line

// Portuguese help for app and what it registers after: labels, the "Opcoes"
// group, -h/--help.
void ajudaEmPortugues(CLI::App& app);

// app as a command of subcommands: exactly one required, the help's footer
// pointing to each subcommand's --help and then estados_saida (the exit
// statuses' text).
void exigeSubcomando(CLI::App& app, const std::string& estados_saida);

// Subcommand nome of app, listed under "Subcomandos" in app's help, with its
// own -h/--help under "Opcoes" and estados_saida as its help's footer. app
// must have had ajudaEmPortugues first; the subcommand belongs to app.
CLI::App& juntaSubcomando(CLI::App& app, const std::string& nome, const std::string& ajuda,
                          const std::string& estados_saida);

// The answer to CLI11's exception from app.parse: --help printed and 0, or
// "NOME: why" in Portuguese and a pointer to --help on standard error and 2.
int respondeLinhaErrada(const CLI::ParseError& e, const CLI::App& app);

#endif  // VOLEI_COMANDOS_LINHA_COMANDOS_H_
