// The import's core: the rows of a CSV file applied to the season of a folder,
// with nothing of a terminal or of the process. volei-importa's command line
// (comando.h) is one shell around it: the login, the messages and the exit
// status are the shell's; a results form would be another.
//
// aplicaImportacao(pasta, folha, importa, opcoes):
//  - unless simulating, takes the exclusive lock of pasta (registo::Trinco,
//    which first finishes a save killed half-way there) and holds it from the
//    reading of the season to the end of the phase's walk, so no other writer
//    saves in between;
//  - reads the season of pasta as the companions read it (leEpoca);
//  - checks every row of folha with importa (jogos.h, jogadores.h,
//    tecnicos.h), which changes the season in memory, through the model's own
//    operations, only when nothing is refused;
//  - refuses a team's rename that would leave the old name behind in the
//    folder (renomeacao_pasta.h: liga.toml, a result sent from the web);
//  - when nothing is refused, something changes and it is not simulating,
//    saves the season in pasta as the program saves it (gravaEpoca, one
//    batch, which first checks that the season's files are still those
//    read; with the files a new season starts from, equipas_reais.txt,
//    jornadas_reais.txt and horarios_reais.txt, as the season then is, when the import set the
//    season's start: equipas.h, calendario.h; with the delegates' file when
//    a team a delegate is of was renamed), then walks the season's
//    phase there as the program's start does (arrancaEpoca), which writes a
//    knockout round now due.
// Everything it has to say comes back in the result, as values: it writes
// nothing on any stream, never changes the working directory and keeps no
// state between calls. The caller authenticates whoever asks for it before a
// call that is not simulating.
#ifndef VOLEI_IMPORTA_NUCLEO_H_
#define VOLEI_IMPORTA_NUCLEO_H_

#include <cstddef>
#include <string>
#include <vector>

#include "importa/importacao.h"
#include "importa/leitor_csv.h"
#include "model/volei.h"

// One of the imports (equipas.h, calendario.h, jogos.h, jogadores.h,
// tecnicos.h, ajustes.h).
using FuncaoImportacao = Importacao (*)(Campeonato& campeonato, const FolhaCsv& folha,
                                        bool substituir);

struct OpcoesNucleo {
  bool simula = false;      // check and tell, take no lock, write nothing
  bool substituir = false;  // let a row change what was entered already
};

enum class Desfecho {
  kGravada,         // the changes saved and the phase walked
  kSimulada,        // nothing refused; nothing written, as asked
  kNadaAGravar,     // nothing refused and nothing to change
  kRecusada,        // some row refused: nothing changed, nothing written
  kEpocaIlegivel,   // the season of pasta could not be read (erro)
  kAlterada,        // another program saved since the reading: nothing written
  kGravacaoFalhou,  // the save failed (falhados); the season is as it was
};

struct ResultadoImportacao {
  Desfecho desfecho = Desfecho::kEpocaIlegivel;
  // The file's own refusals (folha.recusas) and the import's, in line order.
  std::vector<Recusa> recusas;
  std::vector<std::string> resumo;    // one line per row that changes something
  std::string contagem;               // "2 jogos alterados, 130 sem alteracoes"
  std::string erro;                   // kEpocaIlegivel: why
  std::vector<std::string> falhados;  // kGravacaoFalhou: the files not written
  std::size_t folha = 0;              // kRecusada by aplicaImportacoes: the file refused
};

ResultadoImportacao aplicaImportacao(const std::string& pasta, const FolhaCsv& folha,
                                     FuncaoImportacao importa, const OpcoesNucleo& opcoes);

// One file of an import of several: its rows and the import that reads them.
struct FolhaAImportar {
  const FolhaCsv* folha;
  FuncaoImportacao importa;
};

// As aplicaImportacao, with several files checked in turn against the one
// season read, each file after the changes of those before it (a game's
// result, then its players' points), and saved once: either every file's
// changes or none. The first file with a refusal stops it (kRecusada, its
// refusals, folha its place); resumo holds every file's lines, contagem their
// counts joined by "; ".
ResultadoImportacao aplicaImportacoes(const std::string& pasta,
                                      const std::vector<FolhaAImportar>& folhas,
                                      const OpcoesNucleo& opcoes);

#endif  // VOLEI_IMPORTA_NUCLEO_H_
