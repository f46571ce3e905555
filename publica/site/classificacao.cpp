// The league table as the pages show it: the front page and the bare table for
// embedding in a club's site.
#include <algorithm>

#include <fmt/format.h>

#include "publica/apuramento.h"
#include "publica/colunas_classificacao.h"
#include "publica/rondas.h"
#include "publica/site/grafico.h"
#include "publica/site/paginas.h"
#include "publica/texto.h"

namespace {

// One column of the table: header, its full name, and the cell of the team at
// place lugar (from 1).
struct Coluna {
  const char* titulo;
  const char* descricao;
  bool numerica;
  bool da_linha;  // the cell names the row: <th scope="row">
  Html (*celula)(const ContextoSite&, const Pagina&, const Equipa&, int lugar, bool ligacoes);
  bool do_apuramento = false;  // shown only in the table with the apuramento
  bool so_largo = false;       // hidden on a narrow screen (a phone), where it does not fit
  int (Equipa::*contador)() const = nullptr;  // the counter it shows, when it is one

  Html conteudo(const ContextoSite& ctx, const Pagina& pagina, const Equipa& e, int lugar,
                bool ligacoes) const {
    return contador != nullptr ? Html::formata("{}", (e.*contador)())
                               : celula(ctx, pagina, e, lugar, ligacoes);
  }
};

// The class attribute of the column's cells: numbers aligned right, and
// marked when a phone leaves the column out.
Html classes(const Coluna& c) {
  if (c.numerica && c.so_largo) return " class=\"n so-largo\"";
  if (c.numerica) return " class=\"n\"";
  if (c.so_largo) return " class=\"so-largo\"";
  return "";
}

// The marks a team carries, each with its meaning as the title.
Html marcasHtml(const ApuramentoEquipa& a) {
  Html r;
  for (const MarcaApuramento& m : marcasApuramento())
    if (m.tem(a))
      r += Html::formata("{}<abbr title=\"{}\">{}</abbr>", r.empty() ? Html() : Html(" "),
                         escapaHtml(m.significado), escapaHtml(m.letra));
  return r;
}

// The site's columns: the league table's, then the places still reachable and
// the marks, which only the table with the apuramento shows.
std::vector<Coluna> colunasDoSite() {
  std::vector<Coluna> colunas = {
      {kColunaLugar.sigla, kColunaLugar.descricao, true, false,
       [](const ContextoSite&, const Pagina&, const Equipa&, int lugar, bool) {
         return Html::formata("{}", lugar);
       }},
      {kColunaEquipa.sigla, kColunaEquipa.descricao, false, true,
       [](const ContextoSite& ctx, const Pagina& p, const Equipa& e, int, bool ligacoes) {
         return ctx.emblemaEquipa(p, e.getNome(), "") +
                (ligacoes ? ctx.ligacaoEquipa(p, e.getNome()) : escapaHtml(e.getNome()));
       }}};
  for (const ColunaClassificacao& c : kColunasContadores) {
    // Defeats and sets won and lost give way on a phone; the difference stays.
    const bool so_largo = c.contador == &Equipa::getDerrotas || c.contador == &Equipa::getSGanh ||
                          c.contador == &Equipa::getSLost;
    colunas.push_back({c.sigla, c.descricao, true, false, nullptr, false, so_largo, c.contador});
  }
  // The form gives way on a phone, where the team's page shows it.
  colunas.push_back({"Forma", "Últimos cinco resultados, o mais recente por último", false, false,
                     [](const ContextoSite& ctx, const Pagina&, const Equipa& e, int, bool) {
                       return formaHtml(ctx.jornadas, e.getNome());
                     },
                     false, true});
  colunas.push_back({"Lugares", "Lugares ainda possíveis", false, false,
                     [](const ContextoSite& ctx, const Pagina&, const Equipa& e, int, bool) {
                       // Every place still possible says nothing: left empty.
                       const ApuramentoEquipa* a = ctx.apuramentoDe(e.getNome());
                       const bool todos = a != nullptr && a->melhor_posicao == 1 &&
                                          a->pior_posicao == static_cast<int>(ctx.equipas.size());
                       return a != nullptr && !todos ? "<span class=\"lugares\">" +
                                                           escapaHtml(textoLugares(*a)) + "</span>"
                                                     : Html();
                     },
                     true});
  colunas.push_back({"Marcas", "Marcas", false, false,
                     [](const ContextoSite& ctx, const Pagina&, const Equipa& e, int, bool) {
                       const ApuramentoEquipa* a = ctx.apuramentoDe(e.getNome());
                       return a != nullptr ? marcasHtml(*a) : Html();
                     },
                     true});
  return colunas;
}

const std::vector<Coluna> kColunas = colunasDoSite();

// A quotient as Portuguese writes a decimal, three places after the comma
// ("1,545"), the exact fraction (as the data files give it) its title; "máx."
// when nothing was lost, which ranks above every other.
Html quocienteHtml(long long ganhos, long long perdidos) {
  if (perdidos <= 0)
    return Html::formata("<abbr title=\"{}/{}: nenhum perdido\">", ganhos, perdidos) +
           escapaHtml(quocienteDecimal(ganhos, perdidos)) + "</abbr>";
  return Html::formata("<span title=\"{}/{}\">", ganhos, perdidos) +
         escapaHtml(quocienteDecimal(ganhos, perdidos)) + "</span>";
}

// The cell of a criterion's column (kColunasCriterios), one function each.
template <std::size_t k>
Html celulaCriterio(const ContextoSite&, const Pagina&, const Equipa& e, int, bool) {
  switch (kColunasCriterios[k].criterio) {
    case Criterio::kQuocienteSets:
      return quocienteHtml(e.getSGanh(), e.getSLost());
    case Criterio::kQuocientePontos:
      return quocienteHtml(e.getPtsMarcados(), e.getPtsSofridos());
    default:
      return escapaHtml(valorCriterio(kColunasCriterios[k], e));
  }
}
constexpr Html (*kCelulasCriterios[])(const ContextoSite&, const Pagina&, const Equipa&, int,
                                      bool) = {celulaCriterio<0>, celulaCriterio<1>,
                                               celulaCriterio<2>};
static_assert(std::size(kCelulasCriterios) == std::size(kColunasCriterios));

// The site's columns with those of the regulation's criteria after the points.
std::vector<Coluna> comCriterios(const Regulamento& regulamento) {
  std::vector<Coluna> r;
  for (const Coluna& c : kColunas) {
    r.push_back(c);
    if (c.contador != &Equipa::getPontos) continue;
    for (std::size_t k = 0; k < std::size(kColunasCriterios); ++k)
      for (Criterio criterio : regulamento.criterios)
        if (criterio == kColunasCriterios[k].criterio)
          r.push_back({kColunasCriterios[k].sigla, kColunasCriterios[k].descricao, true, false,
                       kCelulasCriterios[k]});
  }
  return r;
}

// Each criterion in words, in kNomesCriterios's order.
constexpr const char* kCriteriosEmPalavras[] = {
    "pontos",
    "vitórias",
    "diferença de sets",
    "quociente de sets",
    "diferença de pontos",
    "quociente de pontos",
    "confronto direto (a tabela dos jogos entre as equipas empatadas)"};
static_assert(std::size(kCriteriosEmPalavras) == std::size(kNomesCriterios));

// The regulation in words: the points of each result, the tie-breaks in
// order, a forfeit's points, and each adjustment with its reason.
Html regulamentoHtml(const Campeonato& campeonato) {
  const Regulamento& r = campeonato.regulamento();
  Html pontos;
  for (int i = 0; i < 3; ++i)
    pontos += Html::formata("{}3-{}: {} ao vencedor, {} ao vencido", i > 0 ? Html("; ") : Html(), i,
                            escapaHtml(contagem(r.pontos[i].vencedor, "ponto", "pontos")),
                            r.pontos[i].vencido);
  Html criterios;
  for (std::size_t i = 0; i < r.criterios.size(); ++i)
    criterios += Html::formata("{}{}", i > 0 ? Html(", ") : Html(),
                               escapaHtml(kCriteriosEmPalavras[static_cast<int>(r.criterios[i])]));
  Html texto = Html::formata(
      "<div class=\"regulamento\"><p>Pontos por resultado: {}. Falta de comparência: {} para a "
      "equipa que faltou (25-0 em três sets). Desempate, por esta ordem: {}.</p>\n",
      pontos, escapaHtml(contagem(r.pontosFalta(), "ponto", "pontos")), criterios);
  const std::vector<Ajuste> ajustes = campeonato.getAjustes();
  if (!ajustes.empty()) {
    Html itens;
    for (const Ajuste& a : ajustes)
      itens += Html::formata("<li>{}: {}{} ({})</li>\n", escapaHtml(a.equipa),
                             a.pontos > 0 ? Html("+") : Html(), a.pontos, escapaHtml(a.motivo));
    texto += "<p>Ajustes de pontos:</p>\n<ul>\n" + itens + "</ul>\n";
  }
  return texto + "</div>\n";
}

// What the places and the marks mean, under the table.
Html legendaApuramento() {
  Html marcas;
  for (const MarcaApuramento& m : marcasApuramento())
    marcas +=
        Html::formata("{}<abbr title=\"{}\">{}</abbr>: {}", marcas.empty() ? Html() : Html("; "),
                      escapaHtml(m.significado), escapaHtml(m.letra), escapaHtml(m.significado));
  return "<p class=\"legenda-apuramento\">Lugares: o mais alto e o mais baixo que cada equipa "
         "ainda pode alcançar em todos os resultados possíveis dos jogos que faltam (um empate em "
         "pontos conta contra o que já está garantido e a favor do que ainda se pode alcançar). "
         "Marcas: " +
         marcas + ".</p>\n";
}

Html classeLinha(const ContextoSite& ctx, const Equipa& e, int lugar) {
  Html classe = lugar <= kLugaresPlayoff ? Html("zona-playoff") : Html("zona-playout");
  if (lugar == kLugaresPlayoff && static_cast<int>(ctx.equipas.size()) > kLugaresPlayoff)
    classe += " ultimo-playoff";
  if (ctx.destacada(e.getNome())) classe += " destaque";
  return classe;
}

}  // namespace

Html tabelaClassificacao(const ContextoSite& ctx, const Pagina& pagina, bool ligacoes,
                         bool apuramento) {
  // Every cell first, by column: a column empty in every row is left out.
  std::vector<const Coluna*> colunas;
  std::vector<std::vector<Html>> conteudos;
  const std::vector<Coluna> todas = comCriterios(ctx.campeonato.regulamento());
  for (const Coluna& c : todas) {
    if (c.do_apuramento && !apuramento) continue;
    std::vector<Html> coluna;
    bool vazia = true;
    for (std::size_t i = 0; i < ctx.equipas.size(); ++i) {
      coluna.push_back(c.conteudo(ctx, pagina, ctx.equipas[i], static_cast<int>(i) + 1, ligacoes));
      vazia = vazia && coluna.back().empty();
    }
    if (vazia && !ctx.equipas.empty()) continue;
    colunas.push_back(&c);
    conteudos.push_back(std::move(coluna));
  }
  // The legend explains the places and marks only when a column shows them.
  const bool com_apuramento =
      std::any_of(colunas.begin(), colunas.end(), [](const Coluna* c) { return c->do_apuramento; });
  Html cabecalho;
  for (const Coluna* c : colunas)
    cabecalho += Html::formata("<th scope=\"col\"{}><abbr title=\"{}\">{}</abbr></th>", classes(*c),
                               escapaHtml(c->descricao), escapaHtml(c->titulo));
  Html linhas;
  for (std::size_t i = 0; i < ctx.equipas.size(); ++i) {
    Html celulas;
    for (std::size_t k = 0; k < colunas.size(); ++k) {
      if (colunas[k]->da_linha)
        celulas += Html::formata("<th scope=\"row\">{}</th>", conteudos[k][i]);
      else
        celulas += Html::formata("<td{}>{}</td>", classes(*colunas[k]), conteudos[k][i]);
    }
    linhas += Html::formata("<tr class=\"{}\">{}</tr>\n",
                            classeLinha(ctx, ctx.equipas[i], static_cast<int>(i) + 1), celulas);
  }
  return Html::formata(
      "<div class=\"rolar\"><table class=\"classificacao\">\n<thead><tr>{}</tr></thead>\n"
      "<tbody>\n{}</tbody>\n</table></div>\n"
      "<p class=\"legenda-zonas\"><span class=\"zona-playoff\">1.º a 8.º: playoff</span>"
      "<span class=\"zona-playout\">9.º em diante: playout</span></p>\n{}{}",
      cabecalho, linhas, com_apuramento ? legendaApuramento() : Html(),
      ctx.campeonato.ligaPropria() ? regulamentoHtml(ctx.campeonato) : Html());
}

Html formaHtml(const std::vector<Jornada>& jornadas, const std::string& nome) {
  const std::vector<bool> forma = formaDaEquipa(jornadas, nome);
  if (forma.empty()) return "";
  Html letras, palavras;
  for (const bool vitoria : forma) {
    letras += vitoria ? Html("<span class=\"f-v\">V</span>") : Html("<span class=\"f-d\">D</span>");
    palavras +=
        (palavras.empty() ? Html() : Html(", ")) + (vitoria ? Html("vitória") : Html("derrota"));
  }
  return "<span class=\"forma\" aria-hidden=\"true\">" + letras +
         "</span><span class=\"so-leitor\">" + palavras + " (a mais recente por último)</span>";
}

Html tabelaOrdemFinal(const ContextoSite& ctx, const Pagina& pagina) {
  if (ctx.ordem_final.empty()) return "";
  Html linhas;
  for (std::size_t i = 0; i < ctx.ordem_final.size(); ++i) {
    const std::string& nome = ctx.ordem_final[i];
    int regular = 0;
    for (std::size_t k = 0; k < ctx.equipas.size(); ++k)
      if (ctx.equipas[k].getNome() == nome) regular = static_cast<int>(k) + 1;
    linhas += Html::formata(
        "<tr{}><td class=\"n\">{}</td><th scope=\"row\">{}</th><td class=\"n\">{}.º</td></tr>\n",
        ctx.destacada(nome) ? Html(" class=\"destaque\"") : Html(), i + 1,
        ctx.ligacaoEquipa(pagina, nome), regular);
  }
  return "<div class=\"rolar\"><table class=\"ordem-final\">\n<thead><tr>"
         "<th scope=\"col\" class=\"n\"><abbr title=\"Lugar final\">Pos</abbr></th>"
         "<th scope=\"col\">Equipa</th><th scope=\"col\" class=\"n\">Fase regular</th>"
         "</tr></thead>\n<tbody>\n" +
         linhas + "</tbody>\n</table></div>\n";
}

Html desfechosHtml(const ContextoSite& ctx, const Pagina& pagina) {
  const Equipa campeao = ctx.campeonato.getCampeao();
  const Equipa despromovido = ctx.campeonato.getDespromovido();
  Html texto;
  if (decidido(campeao))
    texto +=
        "<p class=\"anuncio\">Campeão: " + ctx.ligacaoEquipa(pagina, campeao.getNome()) + "</p>\n";
  if (decidido(despromovido))
    texto += "<p class=\"anuncio\">Equipa despromovida: " +
             ctx.ligacaoEquipa(pagina, despromovido.getNome()) + "</p>\n";
  return texto;
}

namespace {

// The champion and the relegated team once decided, else where the season is.
Html anuncio(const ContextoSite& ctx, const Pagina& pagina) {
  Html texto = desfechosHtml(ctx, pagina);
  if (texto.empty() && (!ctx.playoff.empty() || !ctx.playout.empty()))
    texto = Html::formata(
        "<p class=\"anuncio\">Fase regular concluída: o playoff e o playout estão em curso "
        "(<a href=\"{}\">eliminatórias</a>).</p>\n",
        pagina.para("eliminatorias.html"));
  return texto;
}

// The chart's lines: the teams in the team file's order (their colours), each
// with its places after every matchday.
Html grafico(const ContextoSite& ctx) {
  const std::vector<Equipa> ordem = equipasNaOrdem(ctx.equipas, ctx.opcoes.ordem_ficheiro);
  const std::vector<std::vector<int>> posicoes =
      posicoesPorJornada(ordem, ctx.jornadas, regrasDe(ctx.campeonato));
  std::vector<LinhaGrafico> linhas;
  for (std::size_t e = 0; e < ordem.size(); ++e)
    linhas.push_back({ordem[e].getNome(), posicoes[e], ctx.destacada(ordem[e].getNome())});
  const Html svg = graficoSvg(linhas);
  return "<h2>Evolução da classificação</h2>\n" +
         (svg.empty() ? Html("<p>O gráfico mostra a posição de cada equipa a partir da primeira "
                             "jornada com resultados.</p>\n")
                      : svg);
}

// In one phase: the last round with a result, and the first one after it (or
// the first, before any result) with a game still to play.
struct MomentoFase {
  const RondaSite* ultima = nullptr;
  const RondaSite* proxima = nullptr;
};

MomentoFase momentoDe(const std::vector<RondaSite>& rondas, Fase fase) {
  MomentoFase m;
  for (const RondaSite& r : rondas)
    if (r.epoca.fase == fase && algumJogado(r.epoca.ronda)) m.ultima = &r;
  for (const RondaSite& r : rondas) {
    if (r.epoca.fase != fase || (m.ultima != nullptr && r.indice <= m.ultima->indice)) continue;
    if (!std::all_of(r.jogos().begin(), r.jogos().end(), jogado)) {
      m.proxima = &r;
      break;
    }
  }
  return m;
}

// The latest results: the last matchday with one, or once a knockout game has
// one, the last round of each bracket with one (a finished season's finals).
// The next games: the regular season's next matchday, or once it is over, each
// bracket's next round (none when the season is over).
Html jornadasDoMomento(const ContextoSite& ctx, const Pagina& pagina) {
  const MomentoFase regular = momentoDe(ctx.rondas, Fase::kRegular);
  const MomentoFase playoff = momentoDe(ctx.rondas, Fase::kPlayoff);
  const MomentoFase playout = momentoDe(ctx.rondas, Fase::kPlayout);
  const bool nas_chaves = playoff.ultima != nullptr || playout.ultima != nullptr;
  const std::vector<const RondaSite*> ultimas =
      nas_chaves ? std::vector{playoff.ultima, playout.ultima} : std::vector{regular.ultima};
  const std::vector<const RondaSite*> proximas =
      regular.proxima != nullptr ? std::vector{regular.proxima}
                                 : std::vector{playoff.proxima, playout.proxima};
  Html texto;
  const auto secao = [&](const Html& titulo, const RondaSite* r) {
    if (r == nullptr) return;
    texto +=
        Html::formata("<h2>{}: <a href=\"{}#{}-{}\">{}</a> <small>({})</small></h2>\n{}", titulo,
                      pagina.para("jornadas.html"), escapaHtml(nomeFase(r->epoca.fase)),
                      r->indice + 1, escapaHtml(r->epoca.titulo),
                      dataHtml(r->epoca.ronda.getData()), tabelaJogos(ctx, pagina, *r));
  };
  for (const RondaSite* r : ultimas) secao("Últimos resultados", r);
  for (const RondaSite* r : proximas) secao("Próximos jogos", r);
  return texto;
}

// The data files have a page of their own: one line points to it.
Html transferencias(const ContextoSite& ctx, const Pagina& pagina) {
  if (ctx.opcoes.transferencias.empty()) return "";
  return Html::formata(
      "<h2>Dados da época</h2>\n<p>A classificação, os jogos e os jogadores em CSV e JSON, e os "
      "calendários dos jogos: <a href=\"{}\">dados da época</a>.</p>\n",
      pagina.para("dados.html"));
}

// The table: once the brackets are over, the final order they decided opens
// the page and the regular season's table follows, without what could still
// be reached.
Html classificacoes(const ContextoSite& ctx, const Pagina& pagina) {
  if (ctx.ordem_final.empty())
    return "<h2>Classificação</h2>\n" + tabelaClassificacao(ctx, pagina, true, true);
  return "<h2>Classificação final</h2>\n" + tabelaOrdemFinal(ctx, pagina) +
         "<h2>Fase regular</h2>\n" + tabelaClassificacao(ctx, pagina, true);
}

}  // namespace

std::string paginaInicio(const ContextoSite& ctx, const Pagina& pagina) {
  const Html corpo = anuncio(ctx, pagina) + classificacoes(ctx, pagina) + grafico(ctx) +
                     jornadasDoMomento(ctx, pagina) + transferencias(ctx, pagina);
  const Html epoca = escapaHtml(ctx.campeonato.getEpoca());
  Moldura moldura = ctx.moldura("Época " + epoca);
  moldura.descricao =
      "Classificação, gráfico das posições, últimos resultados e próximos jogos "
      "do campeonato de voleibol, época " +
      epoca + ".";
  return documentoHtml(pagina, moldura, corpo);
}

std::string paginaEmbebida(const ContextoSite& ctx, const Pagina& pagina) {
  Moldura moldura = ctx.moldura("Classificação");
  moldura.com_menu = false;
  return documentoHtml(pagina, moldura, tabelaClassificacao(ctx, pagina, false));
}
