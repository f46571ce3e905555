// volei-publica's subcommands, as one table: each row gives the name, the
// one-line help, the registration of its options and the function that runs
// it. main builds the command line, its --help and the dispatch from this table
// alone, so a new subcommand is one row here and one function.
#ifndef VOLEI_PUBLICA_SUBCOMANDOS_H_
#define VOLEI_PUBLICA_SUBCOMANDOS_H_

#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "comandos/linha_comandos.h"
#include "model/volei.h"
#include "persistence/epoca.h"

// The options of every subcommand, filled by CLI11; each subcommand registers
// the ones it takes.
struct OpcoesComando {
  std::string pasta = ".";        // the season's folder
  std::string saida;              // output; "" for the subcommand's default
  std::string destaque;           // a team to highlight; "" for none
  std::string separador = ",";    // the CSV field separator, "," or ";"
  std::string equipa;             // only this team's games; "" for all
  std::string url;                // the site's address, ending in "/"; "" for none
  std::string formato = "ambos";  // the posters' shapes: quadrado, retrato or ambos
  int jornada = 0;                // only this matchday's posters; 0 for every one
  bool proximos = false;          // the next games' posters instead
  bool cartazes = false;          // the site carries the posters too
  bool vigia = false;             // build again after every save (publica/vigia.h)
};

struct Subcomando {
  const char* nome;
  const char* ajuda;
  void (*regista)(CLI::App& comando, OpcoesComando& opcoes);
  int (*executa)(const OpcoesComando& opcoes);
  // The output's name inside the season's folder when --saida is not given;
  // null for a subcommand that writes no output (it then takes no --vigia).
  const char* saida_por_omissao = nullptr;
};

const std::vector<Subcomando>& subcomandos();

// ---- Shared by the subcommands ----

// --pasta DIR, the season's folder (default: the current one).
void registaPasta(CLI::App& comando, OpcoesComando& opcoes);
// --saida with the given help text, its value shown as tipo.
void registaSaida(CLI::App& comando, OpcoesComando& opcoes, const std::string& ajuda,
                  const std::string& tipo = "PASTA");

// Prints the program's name (programaDasMensagens), ": " and the message on
// standard error.
void mensagemErro(const std::string& mensagem);

// The program named before every error message of this process's
// subcommands and watch: "volei-publica" until another program running them
// (volei-servidor) names itself.
const std::string& programaDasMensagens();
void nomeiaProgramaDasMensagens(const std::string& programa);

// Reads the season in opcoes.pasta with leEpoca (read-only, the console's own
// figures, the team file's order and the time stamp from the same reading;
// tambem as there) and makes its text UTF-8 (epocaEmUtf8): what every output
// of the run is rendered from. False after printing the reason, also for a
// season with no team, which no subcommand outputs.
bool carregaEpoca(const OpcoesComando& opcoes, EpocaLida& lida,
                  const std::function<void()>& tambem = nullptr);

// Where the subcommand writes: --saida when given, else NOME inside the
// season's folder.
std::string destinoSaida(const OpcoesComando& opcoes, const std::string& nome);

// The team a team option (opcao, "--equipa") names, typed in UTF-8 or Latin-1
// (read through paraUtf8 as the season's text is), its name as the season
// holds it after carregaEpoca; false after printing the reason (a wrong
// command line).
bool equipaDaOpcao(const Campeonato& campeonato, const std::string& opcao, const std::string& nome,
                   std::string& equipa);

// ---- The subcommands' functions ----

void registaSite(CLI::App& comando, OpcoesComando& opcoes);
int executaSite(const OpcoesComando& opcoes);
void registaCsv(CLI::App& comando, OpcoesComando& opcoes);
int executaCsv(const OpcoesComando& opcoes);
void registaJson(CLI::App& comando, OpcoesComando& opcoes);
int executaJson(const OpcoesComando& opcoes);
void registaIcal(CLI::App& comando, OpcoesComando& opcoes);
int executaIcal(const OpcoesComando& opcoes);

void registaApuramento(CLI::App& comando, OpcoesComando& opcoes);
int executaApuramento(const OpcoesComando& opcoes);
void registaCartazes(CLI::App& comando, OpcoesComando& opcoes);
int executaCartazes(const OpcoesComando& opcoes);

#endif  // VOLEI_PUBLICA_SUBCOMANDOS_H_
