/*
 * Holds the table of subcommands and the steps they share: registering common options, reporting
 * errors, loading the season, choosing the destination and resolving a team name. Each row pairs a
 * function that registers options with one that later runs on the OpcoesComando they filled.
 * carregaEpoca has to come before equipaDaOpcao, which compares against names already in UTF-8.
 * Both print the reason through mensagemErro, so their callers get only false.
 */
#include "publica/subcomandos.h"

#include <iostream>

#include "publica/cartazes/cartazes.h"
#include "publica/dados/csv.h"
#include "publica/dados/ical.h"
#include "publica/dados/json.h"
#include "publica/leitura.h"
#include "publica/site/site.h"
#include "publica/texto.h"

const std::vector<Subcomando>& subcomandos() {
  // Built on the first call and kept until exit, so references to rows stay valid; fields are
  // positional, in Subcomando's order.
  static const std::vector<Subcomando> tabela = {
      {"site", "Gera o site estatico da epoca (HTML)", registaSite, executaSite, kPastaSite},
      {"csv", "Exporta a classificacao, os jogos, os jogadores e os tecnicos em CSV", registaCsv,
       executaCsv, kPastaCsv},
      {"json", "Exporta a epoca inteira num documento JSON", registaJson, executaJson, kJsonEpoca},
      {"ical", "Exporta o calendario dos jogos em iCalendar (.ics)", registaIcal, executaIcal,
       kIcalJogos},
      {"apuramento", "Mostra o que cada equipa ainda pode alcancar (lugares, playoff, playout)",
       registaApuramento, executaApuramento, nullptr},
      {"cartazes", "Desenha os cartazes das jornadas e eliminatorias (SVG e PNG)", registaCartazes,
       executaCartazes, kPastaCartazes},
  };
  return tabela;
}

void registaPasta(CLI::App& comando, OpcoesComando& opcoes) {
  comando.add_option("--pasta", opcoes.pasta, "Pasta da epoca (por omissao, a pasta actual)")
      ->type_name("PASTA");
}

void registaSaida(CLI::App& comando, OpcoesComando& opcoes, const std::string& ajuda,
                  const std::string& tipo) {
  comando.add_option("--saida", opcoes.saida, ajuda)->type_name(tipo);
}

namespace {

// The writable reference lets nomeiaProgramaDasMensagens replace the name that later messages
// read.
std::string& programa() {
  static std::string nome = "volei-publica";
  return nome;
}

}  // namespace

const std::string& programaDasMensagens() { return programa(); }

void nomeiaProgramaDasMensagens(const std::string& nome) { programa() = nome; }

void mensagemErro(const std::string& mensagem) {
  std::cerr << programaDasMensagens() << ": " << mensagem << std::endl;
}

bool carregaEpoca(const OpcoesComando& opcoes, EpocaLida& lida,
                  const std::function<void()>& tambem) {
  std::string erro;
  if (!leEpoca(opcoes.pasta, lida, erro, tambem)) {
    mensagemErro(erro);
    return false;
  }
  // A team file that reads as no team (damaged, say): no output replaces a
  // good one with an empty league.
  if (lida.campeonato.getEquipas().empty()) {
    mensagemErro("a epoca nao tem equipas");
    return false;
  }
  // Reached only once both checks pass: after a false return the text in lida has not been
  // converted.
  epocaEmUtf8(lida);
  return true;
}

std::string destinoSaida(const OpcoesComando& opcoes, const std::string& nome) {
  if (!opcoes.saida.empty()) return opcoes.saida;
  // Trailing slashes go before the join: "epoca//" with "x.csv" gives "epoca/x.csv". The size test
  // keeps a lone "/" from becoming empty.
  std::string pasta = opcoes.pasta;
  while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
  return pasta + "/" + nome;
}

bool equipaDaOpcao(const Campeonato& campeonato, const std::string& opcao, const std::string& nome,
                   std::string& equipa) {
  const std::vector<Equipa> equipas = campeonato.getEquipas();
  // Typed in UTF-8 or Latin-1 alike: read as the season's text is.
  const Equipa* e = equipaDeNome(equipas, paraUtf8(nome));
  if (e == nullptr) {
    mensagemErro(opcao + ": nenhuma equipa da epoca se chama '" + nome + "'");
    return false;
  }
  // Copied while the local list still exists; on failure equipa keeps its previous value.
  equipa = e->getNome();
  return true;
}
