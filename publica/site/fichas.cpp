// The printable sheet of one game (one A4 page): before the game both squads
// with empty boxes to fill in; after it the result, the sets and each
// player's points.
#include <fmt/format.h>

#include "publica/site/paginas.h"
#include "publica/texto.h"

namespace {

// The empty span has no text, so the role and the label give screen readers something to announce.
// Its border and size come from the rule for a caixa inside a ficha, so outside such a block it
// would not show.
Html caixa() { return "<span class=\"caixa\" role=\"img\" aria-label=\"por preencher\"></span>"; }

// Builds the table of sets with one column for each of the kSetsPorJogo possible sets and a last
// one for the sets won. Both rows come from the same lambda, so that they have the same cells as
// the header.
Html setsHtml(const Jogo& jogo, bool feito) {
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  Html cabecalho = "<th scope=\"col\">Equipa</th>";
  for (int s = 1; s <= kSetsPorJogo; ++s)
    cabecalho += Html::formata("<th scope=\"col\" class=\"n\">Set {}</th>", s);
  cabecalho += "<th scope=\"col\" class=\"n\">Sets</th>";
  // lado is 0 for the home side, and any other value means the away side. The lambda reads the
  // local vectors by reference and is used only within this call.
  const auto linha = [&](std::size_t lado) {
    const std::vector<int>& pts = lado == 0 ? casa : fora;
    Html celulas =
        Html::formata("<th scope=\"row\">{}</th>", escapaHtml(jogo.nomeLado(lado, kEquipaNula)));
    for (std::size_t s = 0; s < static_cast<std::size_t>(kSetsPorJogo); ++s) {
      // The two size checks come before the indexing, since either list may be shorter than
      // kSetsPorJogo. A set that stands at 0-0 counts as not played, so a game of four sets leaves
      // the fifth cell without figures.
      const bool ha = feito && s < casa.size() && s < fora.size() && (casa[s] != 0 || fora[s] != 0);
      // The set's winner marked, in words too.
      const bool venceu = ha && pts[s] > (lado == 0 ? fora : casa)[s];
      // A cell has three forms: the points when the set was played, nothing when the game ended
      // without it, and a box to fill in when the game is still to come.
      celulas += Html::formata(
          "<td class=\"n{}\">{}</td>", venceu ? Html(" vencedor") : Html(),
          ha ? Html::formata(
                   "{}{}", pts[s],
                   venceu ? Html("<span class=\"so-leitor\"> (ganhou o set)</span>") : Html())
             : (feito ? Html() : caixa()));
    }
    celulas += Html::formata(
        "<td class=\"n\">{}</td>",
        feito ? Html::formata("{}", lado == 0 ? jogo.getSetsCasa() : jogo.getSetsFora()) : caixa());
    return "<tr>" + celulas + "</tr>\n";
  };
  return "<table class=\"sets\">\n<thead><tr>" + cabecalho + "</tr></thead>\n<tbody>\n" + linha(0) +
         linha(1) + "</tbody>\n</table>\n";
}

// One side's squad: with a matchday (jornada > 0) and a result, each player's
// points of that matchday; before the game, boxes.
Html plantelHtml(const ContextoSite& ctx, const Jogo& jogo, std::size_t lado, bool feito,
                 int jornada) {
  const std::string nome = jogo.nomeLado(lado, kEquipaNula);
  // The squad is taken from the site's teams by name; when no team has that name, the player lists
  // held by the game itself are used instead.
  const Equipa* equipa = equipaDeNome(ctx.equipas, nome);
  const std::vector<Jogador>& jogadores =
      equipa != nullptr ? equipa->jogadoresRef()
                        : (lado == 0 ? jogo.jogadoresCasaRef() : jogo.jogadoresForaRef());
  Html linhas;
  for (const Jogador& j : jogadores) {
    // The box stands unless the game has been played. Then a matchday gives the player's points,
    // and a knockout game, with jornada at 0, gives a dash.
    Html pontos = caixa();
    if (feito)
      pontos = jornada > 0 ? Html::formata("{}", j.pontosNaJornada(jornada)) : Html("&#8212;");
    linhas += Html::formata(
        "<tr><td class=\"n\">{}</td><th scope=\"row\">{}</th><td>{}</td><td class=\"n\">{}</td>"
        "</tr>\n",
        j.getNumero(), escapaHtml(j.getNome()), escapaHtml(j.getPosicao()), pontos);
  }
  return Html::formata(
      "<section>\n<h2>{} <small>({})</small></h2>\n<table>\n<thead><tr><th scope=\"col\" "
      "class=\"n\">N.º</th><th scope=\"col\">Nome</th><th scope=\"col\">Posição</th>"
      "<th scope=\"col\" class=\"n\">Pontos</th></tr></thead>\n<tbody>\n{}</tbody>\n</table>\n"
      "</section>\n",
      escapaHtml(nome), lado == 0 ? Html("casa") : Html("fora"), linhas);
}

}  // namespace

// g is the game's place in the round, counted from zero and used as an index without a check here,
// so the caller must pass one that exists. The page shows it as g + 1.
std::string paginaFichaJogo(const ContextoSite& ctx, const Pagina& pagina, const RondaSite& ronda,
                            std::size_t g) {
  const Jogo& jogo = ronda.jogos()[g];
  const bool feito = jogado(jogo);
  // Matchdays are numbered from one, so the regular round with indice 0 is matchday 1. A knockout
  // round gets 0, which plantelHtml and the note below take to mean that no player points exist.
  const int jornada = ronda.epoca.fase == Fase::kRegular ? static_cast<int>(ronda.indice) + 1 : 0;
  // The arguments follow the order of the placeholders: the line of details, the announcement with
  // both names and the result, the sets, then the home and away squads. The ficha block is left
  // open here.
  Html corpo = Html::formata(
      "<div class=\"ficha\">\n<p>{}, jogo {} &#183; {} &#183; Local: {} &#183; Árbitro: {} "
      "&#183; Espectadores: {}</p>\n<p class=\"anuncio\">{} {} {}</p>\n{}"
      "<div class=\"ficha-equipas\">\n{}{}</div>\n",
      escapaHtml(ronda.epoca.titulo), g + 1, quandoHtml(ronda.epoca.ronda, jogo),
      escapaHtml(jogo.getInfo()), escapaHtml(jogo.getArbitro()),
      feito ? Html::formata("{}", jogo.getEspectadores()) : caixa(),
      escapaHtml(jogo.nomeLado(0, kEquipaNula)), resultadoHtml(jogo),
      escapaHtml(jogo.nomeLado(1, kEquipaNula)), setsHtml(jogo, feito),
      plantelHtml(ctx, jogo, 0, feito, jornada), plantelHtml(ctx, jogo, 1, feito, jornada));
  // Added before the block is closed, so that the note stays within the sheet and takes its print
  // rules.
  if (feito && jornada == 0)
    corpo += "<p>Nas eliminatórias não se registam pontos por jogador.</p>\n";
  corpo += "</div>\n";
  // The names are escaped here because the title is passed on as Html, not as plain text.
  const Html titulo =
      Html::formata("Ficha de jogo: {} - {}", escapaHtml(jogo.nomeLado(0, kEquipaNula)),
                    escapaHtml(jogo.nomeLado(1, kEquipaNula)));
  return documentoHtml(pagina, ctx.moldura(titulo), corpo);
}
