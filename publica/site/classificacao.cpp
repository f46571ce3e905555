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
  std::string (*celula)(const ContextoSite&, const Pagina&, const Equipa&, int lugar,
                        bool ligacoes);
  bool do_apuramento = false;  // shown only in the table with the apuramento
  bool so_largo = false;       // hidden on a narrow screen (a phone), where it does not fit
  int (Equipa::*contador)() const = nullptr;  // the counter it shows, when it is one

  std::string conteudo(const ContextoSite& ctx, const Pagina& pagina, const Equipa& e, int lugar,
                       bool ligacoes) const {
    return contador != nullptr ? std::to_string((e.*contador)())
                               : celula(ctx, pagina, e, lugar, ligacoes);
  }
};

// The class attribute of the column's cells: numbers aligned right, and
// marked when a phone leaves the column out.
std::string classes(const Coluna& c) {
  const std::string nomes = std::string(c.numerica ? "n" : "") +
                            (c.numerica && c.so_largo ? " " : "") + (c.so_largo ? "so-largo" : "");
  return nomes.empty() ? "" : " class=\"" + nomes + "\"";
}

std::string numero(long long n) { return std::to_string(n); }

// The marks a team carries, each with its meaning as the title.
std::string marcasHtml(const ApuramentoEquipa& a) {
  std::string r;
  for (const MarcaApuramento& m : marcasApuramento())
    if (m.tem(a))
      r += fmt::format("{}<abbr title=\"{}\">{}</abbr>", r.empty() ? "" : " ", m.significado,
                       m.letra);
  return r;
}

// The site's columns: the league table's, then the places still reachable and
// the marks, which only the table with the apuramento shows.
std::vector<Coluna> colunasDoSite() {
  std::vector<Coluna> colunas = {
      {kColunaLugar.sigla, kColunaLugar.descricao, true, false,
       [](const ContextoSite&, const Pagina&, const Equipa&, int lugar, bool) {
         return numero(lugar);
       }},
      {kColunaEquipa.sigla, kColunaEquipa.descricao, false, true,
       [](const ContextoSite& ctx, const Pagina& p, const Equipa& e, int, bool ligacoes) {
         return ligacoes ? ctx.ligacaoEquipa(p, e.getNome()) : escapaHtml(e.getNome());
       }}};
  for (const ColunaClassificacao& c : kColunasContadores) {
    // Defeats and sets won and lost give way on a phone; the difference stays.
    const bool so_largo = c.contador == &Equipa::getDerrotas || c.contador == &Equipa::getSGanh ||
                          c.contador == &Equipa::getSLost;
    colunas.push_back({c.sigla, c.descricao, true, false, nullptr, false, so_largo, c.contador});
  }
  colunas.push_back({"Lugares", "Lugares ainda possíveis", false, false,
                     [](const ContextoSite& ctx, const Pagina&, const Equipa& e, int, bool) {
                       const ApuramentoEquipa* a = ctx.apuramentoDe(e.getNome());
                       return a != nullptr
                                  ? "<span class=\"lugares\">" + textoLugares(*a) + "</span>"
                                  : std::string();
                     },
                     true});
  colunas.push_back({"Marcas", "Marcas", false, false,
                     [](const ContextoSite& ctx, const Pagina&, const Equipa& e, int, bool) {
                       const ApuramentoEquipa* a = ctx.apuramentoDe(e.getNome());
                       return a != nullptr ? marcasHtml(*a) : std::string();
                     },
                     true});
  return colunas;
}

const std::vector<Coluna> kColunas = colunasDoSite();

// What the places and the marks mean, under the table.
std::string legendaApuramento() {
  std::string marcas;
  for (const MarcaApuramento& m : marcasApuramento())
    marcas += fmt::format("{}<abbr title=\"{}\">{}</abbr>: {}", marcas.empty() ? "" : "; ",
                          m.significado, m.letra, m.significado);
  return "<p class=\"legenda-apuramento\">Lugares: o mais alto e o mais baixo que cada equipa "
         "ainda pode alcançar em todos os resultados possíveis dos jogos que faltam (um empate em "
         "pontos conta contra o que já está garantido e a favor do que ainda se pode alcançar). "
         "Marcas: " +
         marcas + ".</p>\n";
}

std::string classeLinha(const ContextoSite& ctx, const Equipa& e, int lugar) {
  std::string classe = lugar <= kLugaresPlayoff ? "zona-playoff" : "zona-playout";
  if (lugar == kLugaresPlayoff && static_cast<int>(ctx.equipas.size()) > kLugaresPlayoff)
    classe += " ultimo-playoff";
  if (ctx.destacada(e.getNome())) classe += " destaque";
  return classe;
}

}  // namespace

std::string tabelaClassificacao(const ContextoSite& ctx, const Pagina& pagina, bool ligacoes,
                                bool apuramento) {
  // Every cell first, by column: a column empty in every row is left out.
  std::vector<const Coluna*> colunas;
  std::vector<std::vector<std::string>> conteudos;
  for (const Coluna& c : kColunas) {
    if (c.do_apuramento && !apuramento) continue;
    std::vector<std::string> coluna;
    bool vazia = true;
    for (std::size_t i = 0; i < ctx.equipas.size(); ++i) {
      coluna.push_back(c.conteudo(ctx, pagina, ctx.equipas[i], static_cast<int>(i) + 1, ligacoes));
      vazia = vazia && coluna.back().empty();
    }
    if (vazia && !ctx.equipas.empty()) continue;
    colunas.push_back(&c);
    conteudos.push_back(std::move(coluna));
  }
  std::string cabecalho;
  for (const Coluna* c : colunas)
    cabecalho += fmt::format("<th scope=\"col\"{}><abbr title=\"{}\">{}</abbr></th>", classes(*c),
                             c->descricao, c->titulo);
  std::string linhas;
  for (std::size_t i = 0; i < ctx.equipas.size(); ++i) {
    std::string celulas;
    for (std::size_t k = 0; k < colunas.size(); ++k) {
      if (colunas[k]->da_linha)
        celulas += fmt::format("<th scope=\"row\">{}</th>", conteudos[k][i]);
      else
        celulas += fmt::format("<td{}>{}</td>", classes(*colunas[k]), conteudos[k][i]);
    }
    linhas += fmt::format("<tr class=\"{}\">{}</tr>\n",
                          classeLinha(ctx, ctx.equipas[i], static_cast<int>(i) + 1), celulas);
  }
  return fmt::format(
      "<div class=\"rolar\"><table class=\"classificacao\">\n<thead><tr>{}</tr></thead>\n"
      "<tbody>\n{}</tbody>\n</table></div>\n"
      "<p class=\"legenda-zonas\"><span class=\"zona-playoff\">1.º a 8.º: playoff</span>"
      "<span class=\"zona-playout\">9.º em diante: playout</span></p>\n{}",
      cabecalho, linhas, apuramento ? legendaApuramento() : "");
}

std::string desfechosHtml(const ContextoSite& ctx, const Pagina& pagina) {
  const Equipa campeao = ctx.campeonato.getCampeao();
  const Equipa despromovido = ctx.campeonato.getDespromovido();
  std::string texto;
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
std::string anuncio(const ContextoSite& ctx, const Pagina& pagina) {
  std::string texto = desfechosHtml(ctx, pagina);
  if (texto.empty() && (!ctx.playoff.empty() || !ctx.playout.empty()))
    texto = fmt::format(
        "<p class=\"anuncio\">Fase regular concluída: o playoff e o playout estão em curso "
        "(<a href=\"{}\">eliminatórias</a>).</p>\n",
        pagina.para("eliminatorias.html"));
  return texto;
}

// The chart's lines: the teams in the team file's order (their colours), each
// with its places after every matchday.
std::string grafico(const ContextoSite& ctx) {
  const std::vector<Equipa> ordem = equipasNaOrdem(ctx.equipas, ctx.opcoes.ordem_ficheiro);
  const std::vector<std::vector<int>> posicoes = posicoesPorJornada(ordem, ctx.jornadas);
  std::vector<LinhaGrafico> linhas;
  for (std::size_t e = 0; e < ordem.size(); ++e)
    linhas.push_back({ordem[e].getNome(), posicoes[e], ctx.destacada(ordem[e].getNome())});
  const std::string svg = graficoSvg(linhas);
  return "<h2>Evolução da classificação</h2>\n" +
         (svg.empty() ? "<p>O gráfico mostra a posição de cada equipa a partir da primeira "
                        "jornada com resultados.</p>\n"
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
    if (r.epoca.fase == fase && std::any_of(r.jogos().begin(), r.jogos().end(), jogado))
      m.ultima = &r;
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
std::string jornadasDoMomento(const ContextoSite& ctx, const Pagina& pagina) {
  const MomentoFase regular = momentoDe(ctx.rondas, Fase::kRegular);
  const MomentoFase playoff = momentoDe(ctx.rondas, Fase::kPlayoff);
  const MomentoFase playout = momentoDe(ctx.rondas, Fase::kPlayout);
  const bool nas_chaves = playoff.ultima != nullptr || playout.ultima != nullptr;
  const std::vector<const RondaSite*> ultimas =
      nas_chaves ? std::vector{playoff.ultima, playout.ultima} : std::vector{regular.ultima};
  const std::vector<const RondaSite*> proximas =
      regular.proxima != nullptr ? std::vector{regular.proxima}
                                 : std::vector{playoff.proxima, playout.proxima};
  std::string texto;
  const auto secao = [&](const char* titulo, const RondaSite* r) {
    if (r == nullptr) return;
    texto += fmt::format("<h2>{}: <a href=\"{}#{}-{}\">{}</a> <small>({})</small></h2>\n{}", titulo,
                         pagina.para("jornadas.html"), nomeFase(r->epoca.fase), r->indice + 1,
                         r->epoca.titulo, dataHtml(r->epoca.ronda.getData()),
                         tabelaJogos(ctx, pagina, *r));
  };
  for (const RondaSite* r : ultimas) secao("Últimos resultados", r);
  for (const RondaSite* r : proximas) secao("Próximos jogos", r);
  return texto;
}

std::string transferencias(const ContextoSite& ctx, const Pagina& pagina) {
  if (ctx.opcoes.transferencias.empty()) return "";
  std::string itens;
  for (const Ligacao& l : ctx.opcoes.transferencias)
    itens += fmt::format("<li><a href=\"{}\">{}</a></li>\n", pagina.para(l.caminho), l.texto);
  return "<h2>Dados da época</h2>\n<ul>\n" + itens + "</ul>\n";
}

}  // namespace

std::string paginaInicio(const ContextoSite& ctx, const Pagina& pagina) {
  const std::string corpo = anuncio(ctx, pagina) + "<h2>Classificação</h2>\n" +
                            tabelaClassificacao(ctx, pagina, true, true) + grafico(ctx) +
                            jornadasDoMomento(ctx, pagina) + transferencias(ctx, pagina);
  const std::string epoca = escapaHtml(ctx.campeonato.getEpoca());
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
