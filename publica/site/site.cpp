#include "publica/site/site.h"

#include <optional>

#include <fmt/format.h>

#include "publica/apuramento.h"
#include "publica/site/nomes.h"
#include "publica/site/paginas.h"
#include "publica/texto.h"

namespace {

// The pages that exist once per site: path, menu text (none for a page
// off the menu) and renderer; the menu lists them in this order.
struct PaginaFixa {
  const char* caminho;
  std::optional<Html> menu;
  std::string (*renderiza)(const ContextoSite&, const Pagina&);
};

const PaginaFixa kPaginasFixas[] = {
    {"index.html", "Classificação", paginaInicio},
    {"embed/classificacao.html", std::nullopt, paginaEmbebida},
    {"jornadas.html", "Jornadas", paginaJornadas},
    {"resultados.html", "Resultados", paginaResultados},
    {"eliminatorias.html", "Playoff e playout", paginaEliminatorias},
    {"marcadores.html", "Marcadores", paginaMarcadores},
    {"estatisticas.html", "Estatísticas", paginaEstatisticas},
    {"dados.html", "Dados", paginaDados},
};

// The site's menu, on every page.
const std::vector<Ligacao>& menuSite() {
  static const std::vector<Ligacao> menu = [] {
    std::vector<Ligacao> m;
    for (const PaginaFixa& p : kPaginasFixas)
      if (p.menu) m.push_back({*p.menu, p.caminho});
    return m;
  }();
  return menu;
}

}  // namespace

ContextoSite::ContextoSite(const Campeonato& c, const OpcoesSite& o)
    : campeonato(c),
      opcoes(o),
      equipas(c.getEquipas()),
      jornadas(c.getJornadas()),
      playoff(c.getPlayoff()),
      playout(c.getPlayout()),
      paginas_equipas(paginasEquipas(equipas)),
      rondas_epoca(rondasDaEpoca(c)) {
  std::size_t por_fase[3] = {0, 0, 0};
  for (const RondaEpoca& r : rondas_epoca)
    rondas.push_back({r, por_fase[static_cast<int>(r.fase)]++});
  std::vector<std::string> tabela;
  for (const Equipa& e : equipas) tabela.push_back(e.getNome());
  ordem_final = ordemFinal(tabela, playoff, playout);
}

const ApuramentoEquipa* ContextoSite::apuramentoDe(const std::string& nome) const {
  return apuramentoDaEquipa(opcoes.apuramento, nome);
}

Moldura ContextoSite::moldura(const Html& titulo) const {
  Moldura m;
  m.titulo = titulo;
  m.epoca = escapaHtml(campeonato.getEpoca());
  if (!campeonato.getLiga().nome.empty()) m.liga = escapaHtml(campeonato.getLiga().nome);
  m.menu = menuSite();
  m.menu_topo = opcoes.paginas_topo;
  m.url = opcoes.url;
  return m;
}

Html ContextoSite::ligacaoEquipa(const Pagina& pagina, const std::string& nome) const {
  const auto p = paginas_equipas.find(nome);
  if (p == paginas_equipas.end()) return escapaHtml(nome);
  return Html::formata("<a href=\"{}\">{}</a>", pagina.para(p->second), escapaHtml(nome));
}

void renderizaSite(const Campeonato& campeonato, const OpcoesSite& opcoes, ConteudosSaida& saida) {
  const ContextoSite ctx(campeonato, opcoes);
  saida[opcoes.prefixo + kEstilo] = folhaEstilo();
  saida[opcoes.prefixo + kIcone] = iconeSite();
  saida[opcoes.prefixo + kFeed] = feedAtom(ctx);
  for (const PaginaFixa& p : kPaginasFixas) {
    const Pagina pagina(p.caminho, opcoes.prefixo);
    saida[opcoes.prefixo + p.caminho] = p.renderiza(ctx, pagina);
  }
  for (const Equipa& equipa : ctx.equipas) {
    const std::string& caminho = ctx.paginas_equipas.at(equipa.getNome());
    if (saida.count(opcoes.prefixo + caminho) > 0) continue;  // a repeated name
    saida[opcoes.prefixo + caminho] = paginaEquipa(ctx, Pagina(caminho, opcoes.prefixo), equipa);
  }
  for (const RondaSite& ronda : ctx.rondas)
    for (std::size_t g = 0; g < ronda.jogos().size(); ++g) {
      const std::string caminho = paginaFicha(ronda.epoca.fase, ronda.indice, g);
      saida[opcoes.prefixo + caminho] =
          paginaFichaJogo(ctx, Pagina(caminho, opcoes.prefixo), ronda, g);
    }
}
