// volei-importa's subcommands, as one table (as volei-publica's): each row
// gives the name, the one-line help, whether it takes --substituir, its
// import and the columns its file may have (which its help lists). Every subcommand runs the same
// way, executaImportacao.
#ifndef VOLEI_IMPORTA_COMANDO_H_
#define VOLEI_IMPORTA_COMANDO_H_

#include <string>
#include <vector>

#include "importa/importacao.h"
#include "importa/leitor_csv.h"
#include "model/volei.h"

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
  Importacao (*importa)(Campeonato& campeonato, const FolhaCsv& folha, bool substituir);
  std::vector<std::string> (*colunas)();
};

const std::vector<SubcomandoImportacao>& subcomandosImportacao();

// One import: reads the file, asks for the administrator's login (not for
// --simula), refuses while the administrator has the console open in the
// folder (or, with espera, waits for the session to end), then, holding the season folder's lock
// from the reading of the season to the end of the save, checks every record; lists every refusal
// on standard error and writes nothing when there is one; otherwise prints the changes and, unless
// simulating, saves the season as the program saves it and walks the season's phase as the
// program's start does. The exit status.
int executaImportacao(const SubcomandoImportacao& sub, const OpcoesImportacao& opcoes);

#endif  // VOLEI_IMPORTA_COMANDO_H_
