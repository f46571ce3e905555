// The archived seasons' sites kept from one build of the site to the next.
//
// An archived season never changes once archived, so its site (arquivo/NOME/
// of the output) and its part of historia.html are rendered once and kept
// while its archive folder stays as it was: the next build moves that folder
// from the previous output into the new one (escrevePasta's mantidas) instead
// of writing its files again. What was rendered from what is noted in a small
// file beside the output (".NOME.arquivadas" for output NOME), written
// through the one writer after each build; the output itself is byte for
// byte what a build from nothing writes.
//
// A kept site is used only when its key is still the same (a hash of the
// archive folder's files, names, sizes, times and bytes, of the site's
// address and of the program that rendered it, so that a new program renders
// again) and the output still holds the very folder it was moved into (its
// device and inode), so an output replaced by hand or by another version
// renders again. Anything unreadable or unexpected means "nothing kept".
#ifndef VOLEI_PUBLICA_ARQUIVADAS_GUARDADAS_H_
#define VOLEI_PUBLICA_ARQUIVADAS_GUARDADAS_H_

#include <string>
#include <vector>

#include "publica/marcacao.h"

struct ArquivadaGuardada {
  std::string nome;                    // the archive's folder name, UTF-8 (EpocaArquivada::nome)
  std::string chave;                   // chaveArquivada of its archive when it was rendered
  unsigned long long dispositivo = 0;  // of the output's folder holding its site
  unsigned long long inode = 0;
  std::vector<std::string> ficheiros;  // its site's files, paths from the top of the output
  Html honra;                          // its parts of historia.html
  Html seccao;
};

// The key of the archive folder pasta_arquivo (every regular file in it) as
// rendered under nome at address url by this program; "" when it cannot be
// read (the season is then rendered, never kept).
std::string chaveArquivada(const std::string& pasta_arquivo, const std::string& nome,
                           const std::string& url);

// What the last build of output saida kept; empty when there is no note or
// it cannot be read.
std::vector<ArquivadaGuardada> leGuardadas(const std::string& saida);

// Notes guardadas as what output saida holds; false when the note cannot be
// written (the next build then renders every season).
bool gravaGuardadas(const std::string& saida, const std::vector<ArquivadaGuardada>& guardadas);

// The device and inode of folder caminho into g; false when it is not a
// folder. A kept site is used only while its folder is still the one noted.
bool identidadePasta(const std::string& caminho, ArquivadaGuardada& g);

#endif  // VOLEI_PUBLICA_ARQUIVADAS_GUARDADAS_H_
