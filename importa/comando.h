// volei-importa's subcommands, as one table (as volei-publica's): each row
// gives the name, the one-line help, whether it takes --substituir, its
// import and the columns its file may have (which its help lists). Every subcommand runs the same
// way, executaImportacao.
#ifndef VOLEI_IMPORTA_COMANDO_H_
#define VOLEI_IMPORTA_COMANDO_H_

#include <string>
#include <vector>

#include "importa/nucleo.h"

struct OpcoesImportacao {
  std::string ficheiro;     // the file (CSV, .xlsx or .ods), as given
  std::string folha;        // the spreadsheet's sheet; "" for its first
  std::string pasta = ".";  // the season's folder
  bool simula = false;      // show the changes, write nothing
  bool substituir = false;  // let a record change what was entered already
  bool espera = false;      // wait for the administrator's console session to end
};

struct SubcomandoImportacao {
  const char* nome;
  const char* ajuda;
  bool aceita_substituir;
  FuncaoImportacao importa;
  std::vector<std::string> (*colunas)();
};

const std::vector<SubcomandoImportacao>& subcomandosImportacao();

// One import from the command line: reads the file, asks for the
// administrator's login (not for --simula), refuses while the administrator
// has the console open in the folder (or, with espera, waits for the session
// to end), then applies the file through the import's core (nucleo.h), which
// holds the folder's lock from the reading of the season to the end of the
// save; lists every refusal on standard error when there is one (nothing is
// written then); otherwise prints the changes and what was done. The exit
// status.
int executaImportacao(const SubcomandoImportacao& sub, const OpcoesImportacao& opcoes);

#endif  // VOLEI_IMPORTA_COMANDO_H_
