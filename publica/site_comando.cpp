// volei-publica site: the season's whole web site, written to --saida.
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "persistence/arquivo.h"
#include "persistence/epoca.h"
#include "persistence/ficheiros.h"

#include "publica/cartazes/cartazes.h"
#include "publica/desenho.h"
#include "publica/leitura.h"
#include "publica/saida.h"
#include "publica/site/endereco.h"
#include "publica/site/exportacoes.h"
#include "publica/site/historia.h"
#include "publica/site/pagina.h"
#include "publica/site/site.h"
#include "publica/subcomandos.h"
#include "publica/texto.h"

namespace {

// The seasons archived in pasta, oldest first, each read as the current one
// (its own tie order and time stamp, its text and its folder's name made
// UTF-8); one that cannot be read is left out, with a warning in avisos.
std::vector<EpocaArquivada> leArquivadas(const std::string& pasta,
                                         std::vector<std::string>& avisos) {
  std::vector<EpocaArquivada> epocas;
  avisos.clear();
  for (const std::string& nome : epocasArquivadas(pasta)) {
    EpocaArquivada e{paraUtf8(nome), {}};
    std::string erro;
    if (leEpoca(pasta + "/" + ficheiros::kArquivo + "/" + nome, e.epoca, erro)) {
      epocaEmUtf8(e.epoca);
      epocas.push_back(std::move(e));
    } else {
      avisos.push_back("aviso: epoca arquivada ignorada: " + erro);
    }
  }
  return epocas;
}

// An archived season's full site, with its data files, under its prefix: its
// own tie order and time stamp, as its reading gave them.
void juntaSiteArquivada(const std::string& url, const EpocaArquivada& e,
                        ConteudosSaida& ficheiros) {
  const Campeonato& campeonato = e.epoca.campeonato;
  OpcoesSite opcoes;
  opcoes.prefixo = prefixoArquivada(e.nome);
  opcoes.url = url;
  opcoes.carimbo = e.epoca.carimbo;
  opcoes.paginas_topo = ligacoesHistoria(true);
  opcoes.ordem_ficheiro = e.epoca.ordem_ficheiro;
  opcoes.apuramento = calculaApuramento(campeonato);
  opcoes.transferencias =
      juntaExportacoes(campeonato, opcoes.apuramento, opcoes.carimbo, opcoes.prefixo, ficheiros);
  renderizaSite(campeonato, opcoes, ficheiros);
}

}  // namespace

void registaSite(CLI::App& comando, OpcoesComando& opcoes) {
  registaPasta(comando, opcoes);
  registaSaida(comando, opcoes, "Pasta do site (por omissao, site/ dentro da pasta da epoca)");
  comando
      .add_option("--destaque", opcoes.destaque, "Equipa a destacar na classificacao e no grafico")
      ->type_name("EQUIPA");
  comando
      .add_option("--url", opcoes.url,
                  "Endereco (http ou https) onde o site sera servido: ligacoes canonicas, "
                  "sitemap.xml e pre-visualizacao das paginas")
      ->type_name("URL")
      ->transform(CLI::Validator(
          [](std::string& texto) -> std::string {
            const std::optional<std::string> url = enderecoSite(texto);
            if (!url)
              return "o endereco deve ser http:// ou https://, absoluto, sem utilizador, "
                     "pesquisa nem fragmento: " +
                     texto;
            texto = *url;
            return "";
          },
          ""));
  comando.add_flag("--cartazes", opcoes.cartazes,
                   "Junta os cartazes das jornadas (cartazes/), ligados da pagina das jornadas");
}

namespace {

// The posters' PNG files as links by section (prefixo + nome + ".png",
// texts "Resultados (quadrado)"), for the matchdays page.
std::map<std::string, std::vector<Ligacao>> ligacoesCartazes(const std::vector<Cartaz>& cartazes,
                                                             const std::string& prefixo) {
  std::map<std::string, std::vector<Ligacao>> ligacoes;
  for (const Cartaz& c : cartazes)
    ligacoes[c.seccao].push_back(
        {escapaHtml(c.assunto + " (" + c.formato + ")"), prefixo + c.nome + ".png"});
  return ligacoes;
}

// The season's posters under the site's cartazes/, with their links; false
// after printing the reason.
bool juntaCartazesSite(const Campeonato& campeonato, OpcoesSite& opcoes_site,
                       ConteudosSaida& ficheiros) {
  std::string erro = verificaLetra();
  if (erro.empty()) {
    PedidoCartazes pedido;
    pedido.ordem_ficheiro = opcoes_site.ordem_ficheiro;
    const std::vector<Cartaz> cartazes = desenhaCartazes(campeonato, pedido);
    const std::string prefixo = std::string(kPastaCartazes) + "/";
    if (juntaCartazes(cartazes, prefixo, ficheiros, erro)) {
      opcoes_site.cartazes = ligacoesCartazes(cartazes, prefixo);
      return true;
    }
  }
  mensagemErro(erro);
  return false;
}

}  // namespace

int executaSite(const OpcoesComando& opcoes) {
  EpocaLida lida;
  std::vector<EpocaArquivada> arquivadas;
  std::vector<std::string> avisos;
  // The archive from the same save as the season.
  if (!carregaEpoca(opcoes, lida, [&] { arquivadas = leArquivadas(opcoes.pasta, avisos); }))
    return kFalha;
  const Campeonato& campeonato = lida.campeonato;
  OpcoesSite opcoes_site;
  opcoes_site.ordem_ficheiro = lida.ordem_ficheiro;
  opcoes_site.carimbo = lida.carimbo;
  for (const std::string& aviso : avisos) mensagemErro(aviso);
  if (!opcoes.destaque.empty() &&
      !equipaDaOpcao(campeonato, "--destaque", opcoes.destaque, opcoes_site.destaque))
    return kUsoErrado;
  opcoes_site.url = opcoes.url;
  // Once for the run: every output that shows it takes it from here.
  opcoes_site.apuramento = calculaApuramento(campeonato);
  if (!arquivadas.empty()) opcoes_site.paginas_topo = ligacoesHistoria(false);
  ConteudosSaida ficheiros;
  if (opcoes.cartazes && !juntaCartazesSite(campeonato, opcoes_site, ficheiros)) return kFalha;
  opcoes_site.transferencias = juntaExportacoes(
      campeonato, opcoes_site.apuramento, opcoes_site.carimbo, opcoes_site.prefixo, ficheiros);
  renderizaSite(campeonato, opcoes_site, ficheiros);
  for (const EpocaArquivada& e : arquivadas) juntaSiteArquivada(opcoes.url, e, ficheiros);
  if (!arquivadas.empty()) renderizaHistoria(campeonato, opcoes_site, arquivadas, ficheiros);
  if (!opcoes.url.empty()) ficheiros[kMapaSite] = mapaSite(opcoes.url, ficheiros);
  const std::string saida = destinoSaida(opcoes, kPastaSite);
  std::string erro;
  if (!gravaSaida(saida, opcoes.pasta, ficheiros, erro)) {
    mensagemErro(erro);
    return kFalha;
  }
  std::cout << "Site gerado em " << saida << " ("
            << contagem(static_cast<long long>(ficheiros.size()), "ficheiro", "ficheiros") << ")"
            << std::endl;
  return kSucesso;
}
