// Games as every page shows them, and the page of all matchdays.
#include <algorithm>

#include <fmt/format.h>

#include "comum/datas.h"
#include "publica/site/paginas.h"
#include "publica/texto.h"

Html resultadoHtml(const Jogo& jogo, std::size_t lado) {
  if (!jogado(jogo)) return "<span class=\"por-jogar\">por jogar</span>";
  const int casa = jogo.getSetsCasa(), fora = jogo.getSetsFora();
  Html r = lado == 0 ? Html::formata("{} - {}", casa, fora) : Html::formata("{} - {}", fora, casa);
  // A forfeit is marked where its result is shown, naming the side absent.
  if (const Ausencia a = jogo.getAusencia(); a != Ausencia::kNenhuma)
    r += Html::formata(" <abbr class=\"falta\" title=\"Falta de comparência de {}\">f.c.</abbr>",
                       escapaHtml(jogo.nomeLado(a == Ausencia::kCasa ? 0 : 1)));
  return r;
}

Html parciaisHtml(const Jogo& jogo, std::size_t lado) {
  Html texto;
  for (const auto& [casa, fora] : parciais(jogo))
    texto +=
        Html::formata("{}<span class=\"set\">{}-{}</span>", texto.empty() ? Html() : Html(", "),
                      lado == 0 ? casa : fora, lado == 0 ? fora : casa);
  return texto;
}

Html dataHtml(const std::string& data) {
  if (!dataConhecida(data)) return "sem data";
  if (!leData(data)) return "data inválida (" + escapaHtml(data) + ")";
  return escapaHtml(data);
}

Html quandoHtml(const Jornada& ronda, const Jogo& jogo, const Html& separador) {
  const Html dia = dataHtml(dataDoJogo(ronda, jogo));
  const std::string hora = jogo.getHora();
  return hora.empty() ? dia : dia + separador + escapaHtml(hora);
}

namespace {

// Which tables of games show a column: every one, only a round's (the
// officials, the crowd, both sides by name), or only a team's (the round and
// its date, the opponent, home or away, won or lost).
enum class TabelasDaColuna { kTodas, kRondas, kEquipa };

// One column of the tables of games: its class (the same in every table, which
// gives it its width), its header, and its cell. Columns whose cells are all
// empty are left out of a table; an unplayed game's "por jogar" takes the
// place of its result columns (won or lost, sets and set scores, always
// shown), in one cell.
struct ColunaJogos {
  Html classe;  // names of the code
  Html titulo;
  bool numerica;
  bool resultado;  // shows the result: spanned by "por jogar"
  TabelasDaColuna tabelas;
  Html (*celula)(const ContextoSite&, const Pagina&, const JogoNaTabela&);
  bool (*vazia)(const Jogo&);  // nothing to show for this game; nullptr: never
};

// A side of the game, its name linking to its page, the winner marked.
Html ladoHtml(const ContextoSite& ctx, const Pagina& pagina, const Jogo& jogo, std::size_t l) {
  const Html ligacao = ctx.ligacaoEquipaCurta(pagina, jogo.nomeLado(l, kEquipaNula));
  const bool venceu = jogado(jogo) && (l == 0) == (jogo.getSetsCasa() > jogo.getSetsFora());
  return venceu ? "<span class=\"vencedor\">" + ligacao + "</span>" : ligacao;
}

// Won or lost, for the team on side lado of a game with a result: a letter on
// colour, as the form shows it, and the word for screen readers.
Html vitoriaOuDerrota(const Jogo& jogo, std::size_t lado) {
  const bool casa_ganhou = jogo.getSetsCasa() > jogo.getSetsFora();
  return casa_ganhou == (lado == 0)
             ? Html(
                   "<span class=\"forma\" aria-hidden=\"true\"><span class=\"f-v\">V</span></span>"
                   "<span class=\"so-leitor\">vitória</span>")
             : Html(
                   "<span class=\"forma\" aria-hidden=\"true\"><span class=\"f-d\">D</span></span>"
                   "<span class=\"so-leitor\">derrota</span>");
}

const ColunaJogos kColunasJogos[] = {
    {"c-ronda", "Ronda", false, false, TabelasDaColuna::kEquipa,
     [](const ContextoSite&, const Pagina&, const JogoNaTabela& j) {
       return escapaHtml(j.ronda->epoca.titulo);
     },
     nullptr},
    {"c-data", "Data", false, false, TabelasDaColuna::kEquipa,
     [](const ContextoSite&, const Pagina&, const JogoNaTabela& j) {
       // The time under the day, in the day's narrow column.
       return quandoHtml(j.ronda->epoca.ronda, j.jogo(), "<br>");
     },
     nullptr},
    {"c-casa", "Casa", false, false, TabelasDaColuna::kRondas,
     [](const ContextoSite& ctx, const Pagina& p, const JogoNaTabela& j) {
       return ladoHtml(ctx, p, j.jogo(), 0);
     },
     nullptr},
    {"c-onde", "Casa/fora", false, false, TabelasDaColuna::kEquipa,
     [](const ContextoSite&, const Pagina&, const JogoNaTabela& j) {
       return j.lado == 0 ? Html("em casa") : Html("fora");
     },
     nullptr},
    {"c-adversario", "Adversário", false, false, TabelasDaColuna::kEquipa,
     [](const ContextoSite& ctx, const Pagina& p, const JogoNaTabela& j) {
       return ctx.ligacaoEquipaCurta(p, j.jogo().nomeLado(1 - j.lado, kEquipaNula));
     },
     nullptr},
    {"c-vd", "<abbr title=\"Vitória ou derrota\">V/D</abbr>", false, true, TabelasDaColuna::kEquipa,
     [](const ContextoSite&, const Pagina&, const JogoNaTabela& j) {
       return vitoriaOuDerrota(j.jogo(), j.lado);
     },
     nullptr},
    {"c-fora", "Fora", false, false, TabelasDaColuna::kRondas,
     [](const ContextoSite& ctx, const Pagina& p, const JogoNaTabela& j) {
       return ladoHtml(ctx, p, j.jogo(), 1);
     },
     nullptr},
    {"c-sets", "Sets", true, true, TabelasDaColuna::kTodas,
     [](const ContextoSite&, const Pagina&, const JogoNaTabela& j) {
       return resultadoHtml(j.jogo(), j.lado);
     },
     nullptr},
    {"c-parciais", "Parciais", false, true, TabelasDaColuna::kTodas,
     [](const ContextoSite&, const Pagina&, const JogoNaTabela& j) {
       return parciaisHtml(j.jogo(), j.lado);
     },
     nullptr},
    {"c-hora", "Dia e hora", false, false, TabelasDaColuna::kRondas,
     [](const ContextoSite&, const Pagina&, const JogoNaTabela& j) {
       return quandoHtml(j.ronda->epoca.ronda, j.jogo());
     },
     [](const Jogo& jogo) { return jogo.getData().empty() && jogo.getHora().empty(); }},
    {"c-publico", "<abbr title=\"Espectadores\">Público</abbr>", true, false,
     TabelasDaColuna::kRondas,
     [](const ContextoSite&, const Pagina&, const JogoNaTabela& j) {
       const Jogo& jogo = j.jogo();
       return jogado(jogo) || jogo.getEspectadores() > 0
                  ? Html::formata("{}", jogo.getEspectadores())
                  : Html();
     },
     [](const Jogo& jogo) { return jogo.getEspectadores() <= 0; }},
    {"c-arbitro", "Árbitro", false, false, TabelasDaColuna::kRondas,
     [](const ContextoSite&, const Pagina&, const JogoNaTabela& j) {
       return escapaHtml(j.jogo().getArbitro());
     },
     [](const Jogo& jogo) { return jogo.getArbitro().empty(); }},
    {"c-local", "Local", false, false, TabelasDaColuna::kRondas,
     [](const ContextoSite&, const Pagina&, const JogoNaTabela& j) {
       return escapaHtml(j.jogo().getInfo());
     },
     [](const Jogo& jogo) { return jogo.getInfo().empty(); }},
    {"c-ficha", "Ficha", false, false, TabelasDaColuna::kTodas,
     [](const ContextoSite&, const Pagina& p, const JogoNaTabela& j) {
       return Html::formata("<a href=\"{}\">ficha</a>",
                            p.para(paginaFicha(j.ronda->epoca.fase, j.ronda->indice, j.indice)));
     },
     nullptr},
};

Html classeDe(const ColunaJogos& c) { return c.numerica ? c.classe + " n" : c.classe; }

}  // namespace

Html tabelaJogos(const ContextoSite& ctx, const Pagina& pagina,
                 const std::vector<JogoNaTabela>& jogos, bool da_equipa) {
  const TabelasDaColuna outras = da_equipa ? TabelasDaColuna::kRondas : TabelasDaColuna::kEquipa;
  std::vector<const ColunaJogos*> colunas;
  for (const ColunaJogos& c : kColunasJogos) {
    if (c.tabelas == outras) continue;
    const bool vazia =
        c.vazia != nullptr && std::all_of(jogos.begin(), jogos.end(),
                                          [&](const JogoNaTabela& j) { return c.vazia(j.jogo()); });
    if (!vazia) colunas.push_back(&c);
  }
  const auto resultados = std::count_if(colunas.begin(), colunas.end(),
                                        [](const ColunaJogos* c) { return c->resultado; });
  Html cabecalho;
  for (const ColunaJogos* c : colunas)
    cabecalho += Html::formata("<th scope=\"col\" class=\"{}\">{}</th>", classeDe(*c), c->titulo);
  Html linhas;
  for (const JogoNaTabela& j : jogos) {
    Html celulas;
    bool por_jogar_escrito = false;
    for (const ColunaJogos* c : colunas) {
      if (c->resultado && !jogado(j.jogo())) {
        if (!por_jogar_escrito)
          celulas += Html::formata("<td class=\"c-sets por-jogar\" colspan=\"{}\">por jogar</td>",
                                   resultados);
        por_jogar_escrito = true;
        continue;
      }
      celulas += Html::formata("<td class=\"{}\">{}</td>", classeDe(*c), c->celula(ctx, pagina, j));
    }
    linhas += "<tr>" + celulas + "</tr>\n";
  }
  return Html::formata(
      "<div class=\"rolar\"><table class=\"jogos{}\">\n<thead><tr>{}</tr></thead>\n<tbody>\n{}"
      "</tbody>\n</table></div>\n",
      da_equipa ? Html(" da-equipa") : Html(), cabecalho, linhas);
}

Html tabelaJogos(const ContextoSite& ctx, const Pagina& pagina, const RondaSite& ronda) {
  std::vector<JogoNaTabela> jogos;
  for (std::size_t g = 0; g < ronda.jogos().size(); ++g) jogos.push_back({&ronda, g});
  return tabelaJogos(ctx, pagina, jogos, false);
}

namespace {

// The links to a round's posters, when the site carries them.
Html ligacoesCartazes(const ContextoSite& ctx, const Pagina& pagina, const std::string& id) {
  const auto c = ctx.opcoes.cartazes.find(id);
  if (c == ctx.opcoes.cartazes.end()) return "";
  Html ligacoes;
  for (const Ligacao& l : c->second)
    ligacoes += Html::formata("{}<a href=\"{}\">{}</a>", ligacoes.empty() ? Html() : Html(" · "),
                              pagina.para(l.caminho), l.texto);
  return "<p class=\"cartazes\">Cartazes: " + ligacoes + "</p>\n";
}

std::string idRonda(const RondaSite& ronda) {
  return fmt::format("{}-{}", nomeFase(ronda.epoca.fase), ronda.indice + 1);
}

// The links to the round before and after (any phase) and, on the first
// matchday's section, to the current one: the first with a game to play.
Html navegacaoRondas(const ContextoSite& ctx, const Pagina& pagina, std::size_t i) {
  Html ligacoes;
  // antes and depois are the code's own words and arrows.
  const auto liga = [&](std::size_t r, const Html& antes, const Html& depois) {
    ligacoes += Html::formata("<a href=\"{}#{}\">{}{}{}</a>", pagina.para("jornadas.html"),
                              escapaHtml(idRonda(ctx.rondas[r])), antes,
                              escapaHtml(ctx.rondas[r].epoca.titulo), depois);
  };
  if (i > 0) liga(i - 1, "← ", "");
  if (i + 1 < ctx.rondas.size()) liga(i + 1, "", " →");
  if (i == 0)
    for (std::size_t r = 1; r < ctx.rondas.size(); ++r)
      if (!std::all_of(ctx.rondas[r].jogos().begin(), ctx.rondas[r].jogos().end(), jogado)) {
        if (r > 1) liga(r, "Atual: ", "");
        break;
      }
  return ligacoes.empty() ? Html() : "<p class=\"navegacao\">" + ligacoes + "</p>\n";
}

}  // namespace

// Every round's games with their details: the matchdays, then the knockout
// rounds that exist (section ids "jornada-3", "playoff-1", "playout-2").
std::string paginaJornadas(const ContextoSite& ctx, const Pagina& pagina) {
  Html corpo;
  for (std::size_t i = 0; i < ctx.rondas.size(); ++i) {
    const RondaSite& ronda = ctx.rondas[i];
    const std::string id = idRonda(ronda);
    corpo +=
        Html::formata("<section id=\"{}\">\n<h2>{} <small>({})</small></h2>\n{}{}", escapaHtml(id),
                      escapaHtml(ronda.epoca.titulo), dataHtml(ronda.epoca.ronda.getData()),
                      navegacaoRondas(ctx, pagina, i), tabelaJogos(ctx, pagina, ronda));
    corpo += ligacoesCartazes(ctx, pagina, id);
    corpo += "</section>\n";
  }
  if (corpo.empty()) corpo = "<p>A época ainda não tem jornadas.</p>\n";
  return documentoHtml(pagina, ctx.moldura("Jornadas"), corpo);
}
