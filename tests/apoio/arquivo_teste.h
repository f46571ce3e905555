// The season's files and its archive as the save tests look at them: the keys
// of a new season, the season's files in a folder's picture, the archived
// seasons, and what a writer may leave behind anywhere under a folder.
#ifndef VOLEI_TESTS_APOIO_ARQUIVO_TESTE_H_
#define VOLEI_TESTS_APOIO_ARQUIVO_TESTE_H_

#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/pasta_teste.h"

// What the console prints for a save that went through.
inline const std::string kGravacaoConcluida = "Gravacao concluida com sucesso!\n";

// A run of the program that saves a season: bounded in time (longer in the
// sanitizer builds), with the file-size limit given (-1 for none).
OpcoesExecucao opcoesDeGravacao(long long limite_ficheiro = -1);

// Login, a new season with the real fixture list; the administrator's menu.
std::string teclasNovaEpoca();

// The season's files in a picture of its folder, the account included.
Fotografia daEpoca(const Fotografia& pasta);

// The season's files as an archive holds them: no account.
Fotografia arquivavel(const Fotografia& pasta);

// The archived seasons of a folder: the entries of arquivo/ that are not
// temporaries, in name order.
std::vector<std::string> arquivadas(const PastaTrabalho& p);

// How many archived seasons of the folder hold exactly the files epoca
// (a picture from arquivavel).
int arquivosDe(const PastaTrabalho& p, const Fotografia& epoca);

// Entries anywhere under a folder left by the writer, temporaries and a
// save's record, as paths within it separated by spaces; "" for none.
std::string sobrasDoEscritor(const std::string& pasta);

#endif  // VOLEI_TESTS_APOIO_ARQUIVO_TESTE_H_
