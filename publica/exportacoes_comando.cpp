// volei-publica csv, json and ical: the season's data files, each rendered
// whole in memory and then written through the one writer.
#include <iostream>
#include <string>

#include "publica/dados/csv.h"
#include "publica/dados/ical.h"
#include "publica/dados/json.h"
#include "publica/saida.h"
#include "publica/subcomandos.h"

namespace {

// Writes a one-file export and says where; false after printing the reason.
bool gravaExportacao(const OpcoesComando& opcoes, const std::string& por_omissao,
                     const std::string& conteudo, const std::string& o_que) {
  const std::string saida = destinoSaida(opcoes, por_omissao);
  std::string erro;
  // The content is complete before this call, so a failure while rendering cannot leave a
  // half-written export.
  if (!gravaFicheiroSaida(saida, opcoes.pasta, conteudo, erro)) {
    mensagemErro(erro);
    return false;
  }
  // Stays silent when the export itself went to standard output, where this line would end up
  // inside the document.
  if (saida != kSaidaPadrao) std::cout << o_que << " gerado em " << saida << std::endl;
  return true;
}

}  // namespace

void registaCsv(CLI::App& comando, OpcoesComando& opcoes) {
  registaPasta(comando, opcoes);
  registaSaida(comando, opcoes,
               "Pasta dos ficheiros CSV (por omissao, csv/ dentro da pasta da epoca)");
  // A CLI11 validator returns an empty string to accept a value and the error message to refuse
  // it.
  comando.add_option("--separador", opcoes.separador, "Separador dos campos: , (por omissao) ou ;")
      ->check(CLI::Validator(
          [](const std::string& s) { return s == "," || s == ";" ? "" : "use , ou ;"; }, ""))
      ->type_name(",|;");
}

int executaCsv(const OpcoesComando& opcoes) {
  EpocaLida lida;
  if (!carregaEpoca(opcoes, lida)) return kFalha;
  const Campeonato& campeonato = lida.campeonato;
  // The validator on --separador limits a typed value to one character, so the first character is
  // the whole separator. The string must not be empty.
  const ConteudosSaida ficheiros = ficheirosCsv(campeonato, opcoes.separador[0]);
  const std::string saida = destinoSaida(opcoes, kPastaCsv);
  std::string erro;
  // The CSV export is a set of files in one directory, so it goes through gravaSaida and not
  // gravaExportacao, and its confirmation is always printed.
  if (!gravaSaida(saida, opcoes.pasta, ficheiros, erro)) {
    mensagemErro(erro);
    return kFalha;
  }
  std::cout << "Ficheiros CSV gerados em " << saida << std::endl;
  return kSucesso;
}

void registaJson(CLI::App& comando, OpcoesComando& opcoes) {
  registaPasta(comando, opcoes);
  registaSaida(
      comando, opcoes,
      "Ficheiro JSON (por omissao, epoca.json na pasta da epoca), ou - para a saida padrao",
      "FICHEIRO");
}

int executaJson(const OpcoesComando& opcoes) {
  EpocaLida lida;
  if (!carregaEpoca(opcoes, lida)) return kFalha;
  const Campeonato& campeonato = lida.campeonato;
  // The apuramento is computed from the same championship that is rendered, so the table and what
  // each team can still reach agree.
  return gravaExportacao(opcoes, kJsonEpoca, textoJson(campeonato, calculaApuramento(campeonato)),
                         "Ficheiro JSON")
             ? kSucesso
             : kFalha;
}

void registaIcal(CLI::App& comando, OpcoesComando& opcoes) {
  registaPasta(comando, opcoes);
  registaSaida(
      comando, opcoes,
      "Ficheiro iCalendar (por omissao, jogos.ics na pasta da epoca), ou - para a saida padrao",
      "FICHEIRO");
  comando.add_option("--equipa", opcoes.equipa, "Apenas os jogos desta equipa")
      ->type_name("EQUIPA");
}

int executaIcal(const OpcoesComando& opcoes) {
  EpocaLida lida;
  if (!carregaEpoca(opcoes, lida)) return kFalha;
  const Campeonato& campeonato = lida.campeonato;
  // Stays empty without --equipa, which calendarioIcal takes as every team's games.
  std::string equipa;
  // A team that equipaDaOpcao does not accept ends with kUsoErrado, apart from the kFalha of a
  // failed read or write. It needs the season loaded first, to look the name up.
  if (!opcoes.equipa.empty() && !equipaDaOpcao(campeonato, "--equipa", opcoes.equipa, equipa))
    return kUsoErrado;
  // The stamp comes with the season that was read, not from a clock consulted here.
  const Calendario calendario = calendarioIcal(campeonato, equipa, lida.carimbo);
  // Games without a valid date are a warning only: they go to standard error, so a calendar sent
  // to standard output stays intact, and the exit code does not change.
  if (!calendario.sem_data.empty()) {
    std::cerr << "Jogos sem data valida, fora do calendario:\n";
    for (const std::string& jogo : calendario.sem_data) std::cerr << "  " << jogo << "\n";
    std::cerr << std::flush;
  }
  return gravaExportacao(opcoes, kIcalJogos, calendario.texto, "Calendario") ? kSucesso : kFalha;
}
