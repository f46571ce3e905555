// volei-publica cartazes: the season's posters, SVG and PNG, written to --saida.
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "publica/cartazes/cartazes.h"
#include "publica/desenho.h"
#include "publica/saida.h"
#include "publica/subcomandos.h"

void registaCartazes(CLI::App& comando, OpcoesComando& opcoes) {
  registaPasta(comando, opcoes);
  registaSaida(comando, opcoes,
               "Pasta dos cartazes (por omissao, cartazes/ dentro da pasta da epoca)");
  comando
      .add_option("--formato", opcoes.formato,
                  "quadrado (1080x1080), retrato (1080x1350) ou ambos (por omissao)")
      ->check(CLI::Validator(
          [](const std::string& s) {
            // CLI11 takes an empty string as accepted and any other as the error to show.
            return formatosDeNome(s).empty() ? "use quadrado, retrato ou ambos" : "";
          },
          ""))
      ->type_name(std::string(kQuadrado.nome) + "|" + kRetrato.nome + "|" + kAmbosFormatos);
  comando
      .add_option("--jornada", opcoes.jornada,
                  "So os cartazes desta jornada (resultados e classificacao)")
      ->check(CLI::Validator(
          [](const std::string& s) {
            // Up to three digits, above zero: "7" and "012" pass, "0" and "1000" are refused. The
            // digits test also stops "12a", which stoi alone would read as 12.
            return s.find_first_not_of("0123456789") == std::string::npos && s.size() < 4 &&
                           std::stoi(s) > 0
                       ? ""
                       : "indique o numero de uma jornada";
          },
          ""))
      ->type_name("N");
  comando.add_flag("--proximos", opcoes.proximos,
                   "So os cartazes dos proximos jogos (os por jogar da jornada pedida, ou das "
                   "proximas rondas)");
}

// The steps run from reading to drawing to writing, and one that fails returns its exit code
// before gravaSaida is reached.
int executaCartazes(const OpcoesComando& opcoes) {
  EpocaLida lida;
  if (!carregaEpoca(opcoes, lida)) return kFalha;
  const Campeonato& campeonato = lida.campeonato;
  PedidoCartazes pedido;
  pedido.ordem_ficheiro = lida.ordem_ficheiro;
  if (std::string erro; !leEmblemasLiga(opcoes.pasta, campeonato.identidade(),
                                        campeonato.getEquipas(), pedido.emblemas, erro)) {
    mensagemErro(erro);
    return kFalha;
  }
  const std::size_t jornadas = campeonato.getJornadas().size();
  // Zero stands for no round asked, as the option's check refuses it. A round past the season's
  // last is a mistake in the command, hence kUsoErrado rather than kFalha.
  if (opcoes.jornada != 0 && static_cast<std::size_t>(opcoes.jornada) > jornadas) {
    mensagemErro("--jornada: a epoca nao tem a jornada " + std::to_string(opcoes.jornada) +
                 " (tem " + std::to_string(jornadas) + ")");
    return kUsoErrado;
  }
  const std::string letra = verificaLetra();
  if (!letra.empty()) {
    mensagemErro(letra);
    return kFalha;
  }
  // The same function checks --formato, so a name accepted there yields at least one shape here.
  pedido.formatos = formatosDeNome(opcoes.formato);
  pedido.jornada = opcoes.jornada;
  pedido.proximos = opcoes.proximos;
  const std::vector<Cartaz> cartazes = desenhaCartazes(campeonato, pedido);
  // An empty list is an error only when a round was asked for; without one the command goes on to
  // the output step.
  if (opcoes.jornada != 0 && cartazes.empty()) {
    mensagemErro("a jornada " + std::to_string(opcoes.jornada) +
                 (opcoes.proximos ? " ja nao tem jogos por jogar" : " ainda nao tem resultados"));
    return kFalha;
  }
  ConteudosSaida ficheiros;
  std::string erro;
  const std::string saida = destinoSaida(opcoes, kPastaCartazes);
  // The || leaves gravaSaida out when juntaCartazes fails, so erro is printed for whichever of the
  // two stopped. ficheiros is given up to gravaSaida by the move, so the count below comes from
  // cartazes.
  if (!juntaCartazes(cartazes, "", ficheiros, erro) ||
      !gravaSaida(saida, opcoes.pasta, std::move(ficheiros), erro)) {
    mensagemErro(erro);
    return kFalha;
  }
  std::cout << "Cartazes gerados em " << saida << " (" << cartazes.size() << " cartazes)"
            << std::endl;
  return kSucesso;
}
