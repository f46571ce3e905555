/*
 * Runs the site subcommand from code: the options are filled in by hand instead of parsed, and the
 * entry found by name in the shared table goes to the watch.
 */
#include "publica/publicacao.h"

#include <algorithm>
#include <string_view>

#include "publica/site/site.h"
#include "publica/subcomandos.h"
#include "publica/vigia.h"

std::string pastaDoSite(const std::string& pasta) {
  OpcoesComando opcoes;
  opcoes.pasta = pasta;
  return destinoSaida(opcoes, kPastaSite);
}

int publicaSiteVigiando(const std::string& pasta, const std::string& programa) {
  // Set before the watch starts, so that its first message already carries the caller's name.
  nomeiaProgramaDasMensagens(programa);
  const std::vector<Subcomando>& tabela = subcomandos();
  const auto site = std::find_if(tabela.begin(), tabela.end(), [](const Subcomando& s) {
    return std::string_view(s.nome) == "site";
  });
  OpcoesComando opcoes;
  opcoes.pasta = pasta;
  opcoes.vigia = true;
  return executaVigiando(*site, opcoes);
}
