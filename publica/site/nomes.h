// File and link names of the site's pages, derived from the season's data.
// Names are plain ASCII (lower-case letters, digits, "-"), so they work in
// every file system and URL without escaping.
#ifndef VOLEI_PUBLICA_SITE_NOMES_H_
#define VOLEI_PUBLICA_SITE_NOMES_H_

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/volei.h"
#include "publica/rondas.h"

// A name (UTF-8) as a file-name part: accented Latin letters lose their accents, every
// other run of characters that is not a letter or digit becomes one "-", no "-"
// at either end; "equipa" when nothing is left.
std::string parteDeNome(std::string_view texto);

// Each team's page, "equipas/NOME.html", by team name; two names that give the
// same part get "-2", "-3", ... in list order.
std::map<std::string, std::string> paginasEquipas(const std::vector<Equipa>& equipas);

// The game sheet of game g (from 0) of round r (from 0; for the regular season,
// matchday r + 1): "fichas/jornada-01-jogo-1.html", "fichas/playoff-1-jogo-2.html",
// "fichas/playout-2-jogo-1.html".
std::string paginaFicha(Fase fase, std::size_t r, std::size_t g);

#endif  // VOLEI_PUBLICA_SITE_NOMES_H_
