// The administrator's save and its report: the batch itself is persistence/gravacao.h.
#ifndef VOLEI_UI_GRAVACAO_H_
#define VOLEI_UI_GRAVACAO_H_

#include "model/volei.h"
#include "persistence/epoca.h"

// Writes the season and the account as one batch, then reports the outcome:
// "Gravacao concluida com sucesso!" only when every file was written. True
// then. The first save after a new season archives the earlier season before
// anything is replaced; when that fails, nothing is. lida is the season's
// files as the session read (or last saved) them: when another program saved
// since, nothing is written and the session is told to start again to see
// what changed (gravaEpoca).
bool gravaTudo(Campeonato& campeonato, User& conta, VersaoEpoca& lida);

#endif  // VOLEI_UI_GRAVACAO_H_
