// What a team's rename must not leave behind in the league's folder, beside
// the season: the names the import does not write.
//
// recusasDaRenomeacao(pasta, identidade, renomeadas) refuses, for each team
// renamed (old name, new name):
//  - while liga.toml gives the old name an identity ([equipa."NOME"]) and not
//    the new one: the file is the secretary's own, hand-written, and never
//    written here; she changes it first (the refusal names its line), so no
//    rename leaves a team without its colours and badge;
//  - while the web holds a result sent for a game of the old name and not yet
//    decided (submissoes/, in the web's key form: servidor/submissoes.h): its
//    approval would import it under a name the season no longer has; the
//    administrator approves or rejects it first.
// Each refusal is of the whole file (line 0) and names the file to see to.
#ifndef VOLEI_IMPORTA_RENOMEACAO_PASTA_H_
#define VOLEI_IMPORTA_RENOMEACAO_PASTA_H_

#include <string>
#include <utility>
#include <vector>

#include "importa/leitor_csv.h"
#include "model/volei.h"

std::vector<Recusa> recusasDaRenomeacao(
    const std::string& pasta, const IdentidadeLiga& identidade,
    const std::vector<std::pair<std::string, std::string>>& renomeadas);

#endif  // VOLEI_IMPORTA_RENOMEACAO_PASTA_H_
