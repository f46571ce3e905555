// The console session (ui/sessao.cpp): start-up, the first menu, the
// administrator's login, the season prompts and the administrator's menu. The
// save is ui/gravacao.h.
#ifndef VOLEI_UI_SESSAO_H_
#define VOLEI_UI_SESSAO_H_

#include "model/volei.h"
#include "persistence/epoca.h"

// The whole program: the league's file (liga.toml) read, then start-up, then
// the first menu until "0" or the end of standard input. The program's exit
// status: 0, or 1 when the league's file is refused (said on standard error
// before anything else, and nothing read or written).
int correVolei();

// The start-up banner and the loading of the current season; the season's
// files as it read them.
VersaoEpoca arranca(Campeonato& campeonato);
// The first menu, drawn again until "0" is chosen. The account is read again
// from users.txt every time the menu is drawn. lida: the season's files as
// the session read (or last saved) them.
void menuInicial(Campeonato& campeonato, User& conta, VersaoEpoca& lida);
// The login prompt; false (after its message) when the account does not match.
bool entraAdministrador(const User& conta);
// The season prompt after a login; true to go on to the administrator's menu
// (with a new season loaded, when one was asked for).
bool escolheEpoca(Campeonato& campeonato);
// The administrator's menu, until the exit is confirmed; its save compares
// lida with the season's files (gravaTudo).
void menuAdministrador(Campeonato& campeonato, User& conta, VersaoEpoca& lida);

#endif  // VOLEI_UI_SESSAO_H_
