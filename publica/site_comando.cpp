// volei-publica site: the season's whole web site, written to --saida.
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "persistence/arquivo.h"
#include "persistence/epoca.h"
#include "persistence/ficheiros.h"

#include "publica/arquivadas_guardadas.h"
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

// An archived season as this build takes it: kept from the previous output
// (guardada, its key unchanged and its folder still there), or read to be
// rendered (epoca).
struct Arquivada {
  std::string nome;  // UTF-8
  std::string chave;
  std::optional<ArquivadaGuardada> guardada;
  EpocaArquivada epoca;
};

// The seasons archived in pasta, oldest first, each kept when guardadas (the
// previous build of output saida) holds it as it is now, else read as the
// current one (its own tie order and time stamp, its text and its folder's
// name made UTF-8); one that cannot be read is left out, with a warning in
// avisos.
std::vector<Arquivada> leArquivadas(const std::string& pasta, const std::string& saida,
                                    const std::string& url,
                                    const std::vector<ArquivadaGuardada>& guardadas,
                                    std::vector<std::string>& avisos) {
  std::vector<Arquivada> epocas;
  avisos.clear();
  for (const std::string& nome : epocasArquivadas(pasta)) {
    const std::string caminho = pasta + "/" + ficheiros::kArquivo + "/" + nome;
    Arquivada a{paraUtf8(nome), "", std::nullopt, {paraUtf8(nome), {}}};
    a.chave = chaveArquivada(caminho, a.nome, url);
    for (const ArquivadaGuardada& g : guardadas) {
      ArquivadaGuardada agora;
      if (g.nome == a.nome && !a.chave.empty() && g.chave == a.chave &&
          identidadePasta(saida + "/" + prefixoArquivada(a.nome), agora) &&
          agora.dispositivo == g.dispositivo && agora.inode == g.inode)
        a.guardada = g;
    }
    if (a.guardada) {
      epocas.push_back(std::move(a));
      continue;
    }
    std::string erro;
    if (leEpoca(caminho, a.epoca.epoca, erro)) {
      epocaEmUtf8(a.epoca.epoca);
      epocas.push_back(std::move(a));
    } else {
      avisos.push_back("aviso: epoca arquivada ignorada: " + erro);
    }
  }
  return epocas;
}

// A season's site options, for the season and for each archived one alike:
// its own tie order and time stamp, as its reading gave them, and its
// qualification, once for every output that shows it.
OpcoesSite opcoesEpoca(const EpocaLida& lida, const std::string& prefixo, const std::string& url,
                       std::vector<Ligacao> paginas_topo) {
  OpcoesSite opcoes;
  opcoes.prefixo = prefixo;
  opcoes.url = url;
  opcoes.carimbo = lida.carimbo;
  opcoes.paginas_topo = std::move(paginas_topo);
  opcoes.ordem_ficheiro = lida.ordem_ficheiro;
  opcoes.apuramento = calculaApuramento(lida.campeonato);
  return opcoes;
}

// A season's full site, with its data files, under its options' prefix.
void juntaSiteEpoca(const Campeonato& campeonato, OpcoesSite& opcoes, ConteudosSaida& ficheiros) {
  opcoes.transferencias =
      juntaExportacoes(campeonato, opcoes.apuramento, opcoes.carimbo, opcoes.prefixo, ficheiros);
  renderizaSite(campeonato, opcoes, ficheiros);
}

// An archived season's full site, under its prefix.
void juntaSiteArquivada(const std::string& url, const EpocaArquivada& e,
                        ConteudosSaida& ficheiros) {
  OpcoesSite opcoes = opcoesEpoca(e.epoca, prefixoArquivada(e.nome), url, ligacoesHistoria(true));
  juntaSiteEpoca(e.epoca.campeonato, opcoes, ficheiros);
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
    pedido.emblemas = opcoes_site.emblemas;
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

namespace {

// The archived seasons' sites and their parts of historia.html: those kept
// from the previous output as they are, the others rendered into ficheiros
// (each noted for the next build, but for its folder's identity, known once
// written). mantidas gets the kept sites' folders and mantidos their files.
std::vector<ArquivadaGuardada> juntaArquivadas(const std::string& url,
                                               const OpcoesSite& opcoes_site,
                                               const std::vector<Arquivada>& arquivadas,
                                               ConteudosSaida& ficheiros,
                                               std::vector<std::string>& mantidas,
                                               std::vector<std::string>& mantidos) {
  std::vector<ArquivadaGuardada> notas;
  for (const Arquivada& a : arquivadas) {
    const std::string prefixo = prefixoArquivada(a.nome);
    if (a.guardada) {
      notas.push_back(*a.guardada);
      mantidas.push_back(prefixo.substr(0, prefixo.size() - 1));
      mantidos.insert(mantidos.end(), a.guardada->ficheiros.begin(), a.guardada->ficheiros.end());
      continue;
    }
    ConteudosSaida site;
    juntaSiteArquivada(url, a.epoca, site);
    const HistoriaArquivada parte = historiaArquivada(a.epoca, opcoes_site);
    ArquivadaGuardada g{a.nome, a.chave, 0, 0, {}, parte.honra, parte.seccao};
    for (auto& [caminho, conteudo] : site) {
      // A site all under its own prefix is kept; any other is rendered each time.
      if (caminho.rfind(prefixo, 0) != 0) g.chave.clear();
      g.ficheiros.push_back(caminho);
      ficheiros[caminho] = std::move(conteudo);
    }
    notas.push_back(std::move(g));
  }
  return notas;
}

// Notes what the output saida now holds: each archived site rendered or kept,
// with its folder's identity; written only when that differs from what the
// note held (guardadas), so a build that kept everything writes nothing more.
void anotaGuardadas(const std::string& saida, const std::vector<ArquivadaGuardada>& guardadas,
                    std::vector<ArquivadaGuardada>& notas) {
  std::vector<ArquivadaGuardada> validas;
  for (ArquivadaGuardada& g : notas)
    if (!g.chave.empty() && identidadePasta(saida + "/" + prefixoArquivada(g.nome), g))
      validas.push_back(std::move(g));
  const auto mesma = [](const ArquivadaGuardada& a, const ArquivadaGuardada& b) {
    return a.nome == b.nome && a.chave == b.chave && a.dispositivo == b.dispositivo &&
           a.inode == b.inode;
  };
  if (!std::equal(validas.begin(), validas.end(), guardadas.begin(), guardadas.end(), mesma))
    gravaGuardadas(saida, validas);
}

// The site built and written; with guarda, the archived sites the previous
// output holds as they are kept. Kept folders travel with the output, so
// builds into one output at once find them in whichever output is in place;
// a write that still fails with kept sites (another build moved them out in
// the moment before its own exchange) is made once more rendering every
// season.
int constroiSite(const OpcoesComando& opcoes, bool guarda) {
  const std::string saida = destinoSaida(opcoes, kPastaSite);
  const std::vector<ArquivadaGuardada> guardadas =
      guarda ? leGuardadas(saida) : std::vector<ArquivadaGuardada>();
  EpocaLida lida;
  std::vector<Arquivada> arquivadas;
  std::vector<std::string> avisos;
  // The archive from the same save as the season.
  if (!carregaEpoca(opcoes, lida, [&] {
        arquivadas = leArquivadas(opcoes.pasta, saida, opcoes.url, guardadas, avisos);
      }))
    return kFalha;
  const Campeonato& campeonato = lida.campeonato;
  for (const std::string& aviso : avisos) mensagemErro(aviso);
  OpcoesSite opcoes_site = opcoesEpoca(
      lida, "", opcoes.url, arquivadas.empty() ? std::vector<Ligacao>() : ligacoesHistoria(false));
  if (!opcoes.destaque.empty() &&
      !equipaDaOpcao(campeonato, "--destaque", opcoes.destaque, opcoes_site.destaque))
    return kUsoErrado;
  // The badges as they are now, checked before anything is written; an
  // archived season's site shows none (they are not archived).
  if (std::string erro; !leEmblemasLiga(opcoes.pasta, campeonato.identidade(),
                                        campeonato.getEquipas(), opcoes_site.emblemas, erro)) {
    mensagemErro(erro);
    return kFalha;
  }
  ConteudosSaida ficheiros;
  if (opcoes.cartazes && !juntaCartazesSite(campeonato, opcoes_site, ficheiros)) return kFalha;
  juntaSiteEpoca(campeonato, opcoes_site, ficheiros);
  std::vector<std::string> mantidas, mantidos;
  std::vector<ArquivadaGuardada> notas =
      juntaArquivadas(opcoes.url, opcoes_site, arquivadas, ficheiros, mantidas, mantidos);
  if (!arquivadas.empty()) {
    std::vector<HistoriaArquivada> partes;
    for (const ArquivadaGuardada& g : notas) partes.push_back({g.nome, g.honra, g.seccao});
    renderizaHistoria(campeonato, opcoes_site, partes, ficheiros);
  }
  if (!opcoes.url.empty()) ficheiros[kMapaSite] = mapaSite(opcoes.url, ficheiros, mantidos);
  // Until the new output is in place the note holds only the kept sites,
  // which both the previous output and the new one hold.
  std::vector<ArquivadaGuardada> mantidas_notas;
  for (const Arquivada& a : arquivadas)
    if (a.guardada) mantidas_notas.push_back(*a.guardada);
  if (mantidas_notas.size() != guardadas.size()) gravaGuardadas(saida, mantidas_notas);
  std::string erro;
  if (!gravaSaida(saida, opcoes.pasta, ficheiros, erro, mantidas)) {
    if (!mantidas.empty()) return constroiSite(opcoes, false);
    mensagemErro(erro);
    return kFalha;
  }
  if (!arquivadas.empty() || !guardadas.empty()) anotaGuardadas(saida, guardadas, notas);
  std::cout << "Site gerado em " << saida << " ("
            << contagem(static_cast<long long>(ficheiros.size() + mantidos.size()), "ficheiro",
                        "ficheiros")
            << ")" << std::endl;
  return kSucesso;
}

}  // namespace

int executaSite(const OpcoesComando& opcoes) { return constroiSite(opcoes, true); }
