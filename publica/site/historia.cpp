/*
 * Builds the page that lists the seasons: a table of champions and relegated teams, then one
 * section per archived season. Each archived season is first rendered on its own into a table row
 * and a section, through a context whose team links lead into that season's folder. The page is
 * then joined from those parts, the current season's row ahead of them, and stored in the output
 * map under its path.
 */
#include "publica/site/historia.h"

#include <regex>

#include <fmt/format.h>

#include "persistence/ficheiros.h"
#include "publica/rondas.h"
#include "publica/site/paginas.h"
#include "publica/texto.h"

namespace {

// The roll of honour's cell for an outcome.
Html desfecho(const ContextoSite& ctx, const Pagina& pagina, const Equipa& equipa) {
  // An outcome still open gives plain text, so a link is asked for only once there is a team to
  // name.
  return decidido(equipa) ? ctx.ligacaoEquipa(pagina, equipa.getNome()) : "por decidir";
}

Html linhaHonra(const ContextoSite& ctx, const Pagina& pagina, const Html& epoca,
                const std::string& destino) {
  // destino counts from the top of the output, hence paraTopo: the same call serves the current
  // season's index.html and one inside an archive's folder.
  return Html::formata(
      "<tr><th scope=\"row\"><a href=\"{}\">{}</a></th><td>{}</td><td>{}</td></tr>\n",
      pagina.paraTopo(destino), epoca, desfecho(ctx, pagina, ctx.campeonato.getCampeao()),
      desfecho(ctx, pagina, ctx.campeonato.getDespromovido()));
}

// One archived season's section of the page.
Html seccao(const ContextoSite& ctx, const Pagina& pagina, const std::string& nome) {
  const std::vector<Jornada>& jornadas = ctx.jornadas;
  // front() and back() need at least one matchday, so a season without any takes the fixed
  // sentence instead.
  const Html datas = jornadas.empty()
                         ? Html("<p>Sem jornadas.</p>\n")
                         : Html::formata("<p>Primeira jornada: {}. Última jornada: {}.</p>\n",
                                         dataHtml(jornadas.front().getData()),
                                         dataHtml(jornadas.back().getData()));
  Html desfechos = desfechosHtml(ctx, pagina);
  if (desfechos.empty()) desfechos = "<p>Campeão e equipa despromovida por decidir.</p>\n";
  // The folder name makes the heading's id, used twice through {0}, so that aria-labelledby finds
  // its own heading among several sections. A recorded final order, when there is one, takes the
  // place of the table worked out from the games.
  return Html::formata(
      "<section aria-labelledby=\"epoca-{0}\">\n<h2 id=\"epoca-{0}\">Época {1}, arquivada a "
      "{2}</h2>\n{3}{4}<h3>Classificação final</h3>\n{5}<p><a href=\"{6}\">Site completo da "
      "época</a></p>\n</section>\n",
      escapaHtml(nome), escapaHtml(ctx.campeonato.getEpoca()), dataDeArquivo(nome), datas,
      desfechos,
      ctx.ordem_final.empty() ? tabelaClassificacao(ctx, pagina, true)
                              : tabelaOrdemFinal(ctx, pagina),
      pagina.paraTopo(prefixoArquivada(nome) + "index.html"));
}

// The context of an archived season's pages as seen from the history page:
// its team pages are under its own prefix.
ContextoSite contextoArquivada(const EpocaArquivada& e, const OpcoesSite& opcoes) {
  ContextoSite ctx(e.epoca.campeonato, opcoes);
  // Team pages are named from the root of their own site. With the folder put in front,
  // "equipas/a.html" resolves from the history page to the archived team and not to a current one
  // of the same name.
  for (auto& [nome, caminho] : ctx.paginas_equipas) caminho = prefixoArquivada(e.nome) + caminho;
  return ctx;
}

}  // namespace

std::string prefixoArquivada(const std::string& nome) {
  // Ends in "/", so callers append a path directly.
  return std::string(ficheiros::kArquivo) + "/" + nome + "/";
}

std::vector<Ligacao> ligacoesHistoria(bool de_arquivada) {
  std::vector<Ligacao> ligacoes;
  if (de_arquivada) ligacoes.push_back({"Época atual", "index.html"});
  ligacoes.push_back({"Épocas anteriores", kPaginaHistoria});
  return ligacoes;
}

Html dataDeArquivo(const std::string& nome) {
  // Compiled once and kept between calls. Group 7, the suffix's digits, is optional:
  // "2026-12-22_09-04-13-2" gives "22/12/2026, 09:04:13 (2)", and without the "-2" the group is
  // unmatched and adds nothing.
  static const std::regex forma(R"((\d{4})-(\d\d)-(\d\d)_(\d\d)-(\d\d)-(\d\d)(?:-(\d+))?)");
  std::smatch m;
  if (!std::regex_match(nome, m, forma)) return escapaHtml(nome);
  // The name matched: digits, "-" and "_" only.
  return Html::confiavel(fmt::format("{}/{}/{}, {}:{}:{}{}", m[3].str(), m[2].str(), m[1].str(),
                                     m[4].str(), m[5].str(), m[6].str(),
                                     m[7].matched ? " (" + m[7].str() + ")" : ""));
}

namespace {

// The archived seasons' tables on the history page show no places still
// reachable (no apuramento given): their own sites show them.
OpcoesSite opcoesArquivada(const OpcoesSite& opcoes) {
  // Starts from the defaults and copies one field, so no other option of the current season
  // reaches an archived one.
  OpcoesSite opcoes_arquivada;
  opcoes_arquivada.paginas_topo = opcoes.paginas_topo;
  return opcoes_arquivada;
}

}  // namespace

HistoriaArquivada historiaArquivada(const EpocaArquivada& e, const OpcoesSite& opcoes) {
  // The context refers to its options: they live as long as it does.
  const OpcoesSite opcoes_arquivada = opcoesArquivada(opcoes);
  const ContextoSite ctx = contextoArquivada(e, opcoes_arquivada);
  const Pagina pagina(kPaginaHistoria);
  return {e.nome,
          linhaHonra(ctx, pagina,
                     "Época " + escapaHtml(e.epoca.campeonato.getEpoca()) + ", arquivada a " +
                         dataDeArquivo(e.nome),
                     prefixoArquivada(e.nome) + "index.html"),
          seccao(ctx, pagina, e.nome)};
}

void renderizaHistoria(const Campeonato& atual, const OpcoesSite& opcoes,
                       const std::vector<HistoriaArquivada>& arquivadas, ConteudosSaida& saida) {
  const ContextoSite ctx_atual(atual, opcoes);
  const Pagina pagina(kPaginaHistoria);
  Html honra = linhaHonra(ctx_atual, pagina, "Época " + escapaHtml(atual.getEpoca()) + " (atual)",
                          "index.html");
  Html seccoes;
  // The parts come oldest first, so walking them backwards puts the newest on top, in the table
  // and in the sections alike.
  for (auto e = arquivadas.rbegin(); e != arquivadas.rend(); ++e) {
    honra += e->honra;
    seccoes += e->seccao;
  }
  const Html corpo = Html::formata(
      "<h2>Quadro de honra</h2>\n<table class=\"honra\">\n<thead><tr>"
      "<th scope=\"col\">Época</th><th scope=\"col\">Campeão</th><th scope=\"col\">Equipa "
      "despromovida</th></tr></thead>\n<tbody>\n{}</tbody>\n</table>\n{}",
      honra, seccoes);
  saida[kPaginaHistoria] = documentoHtml(pagina, ctx_atual.moldura("Épocas anteriores"), corpo);
}

void renderizaHistoria(const Campeonato& atual, const OpcoesSite& opcoes,
                       const std::vector<EpocaArquivada>& arquivadas, ConteudosSaida& saida) {
  std::vector<HistoriaArquivada> partes;
  // Keeps the order received; the overload called below does the reversing.
  for (const EpocaArquivada& e : arquivadas) partes.push_back(historiaArquivada(e, opcoes));
  renderizaHistoria(atual, opcoes, partes, saida);
}
