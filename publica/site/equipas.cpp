// One page per team: stadium, staff, the squad with points per matchday, the
// team's games, and its record against each opponent.
#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "model/aritmetica.h"
#include "publica/apuramento.h"
#include "publica/site/paginas.h"
#include "publica/texto.h"

namespace {

// The rows are built first, so that a team without staff gets a sentence instead of a table with
// only a header.
Html staffHtml(const Equipa& equipa) {
  Html linhas;
  for (const Staff& s : equipa.staffRef())
    linhas += Html::formata("<tr><th scope=\"row\">{}</th><td>{}</td></tr>\n",
                            escapaHtml(s.getFuncao()), escapaHtml(s.getNome()));
  if (linhas.empty()) return "<p>Sem equipa técnica registada.</p>\n";
  return "<table>\n<thead><tr><th scope=\"col\">Função</th><th scope=\"col\">Nome</th></tr>"
         "</thead>\n<tbody>\n" +
         linhas + "</tbody>\n</table>\n";
}

// The squad: number and name stay in view while the matchdays scroll; one
// column per matchday up to the last with a result.
Html plantelHtml(const ContextoSite& ctx, const Equipa& equipa) {
  // The cap keeps the matchday passed to pontosNaJornada within what a player holds. At 0, before
  // any result, neither loop below adds a column and only the season total shows.
  const int jornadas = std::min(static_cast<int>(ultimaComResultado(ctx.jornadas)),
                                static_cast<int>(kJornadasPorJogador));
  Html cabecalho =
      "<th scope=\"col\" class=\"n fixa\">N.º</th><th scope=\"col\" class=\"fixa\">Nome</th>"
      "<th scope=\"col\">Posição</th><th scope=\"col\" class=\"n\">Total</th>";
  for (int j = 1; j <= jornadas; ++j)
    cabecalho += Html::formata(
        "<th scope=\"col\" class=\"n\"><abbr title=\"Jornada {0}\">J{0}</abbr></th>", j);
  Html linhas;
  for (const Jogador& j : equipa.jogadoresRef()) {
    Html celulas = Html::formata(
        "<td class=\"n fixa\">{}</td><th scope=\"row\" class=\"fixa\">{}</th><td>{}</td>"
        "<td class=\"n\">{}</td>",
        j.getNumero(), escapaHtml(j.getNome()), escapaHtml(j.getPosicao()), j.somaPontos());
    // Runs to the same limit as the header loop, so each row has a cell under every matchday
    // heading.
    for (int k = 1; k <= jornadas; ++k)
      celulas += Html::formata("<td class=\"n\">{}</td>", j.pontosNaJornada(k));
    linhas += "<tr>" + celulas + "</tr>\n";
  }
  if (linhas.empty()) return "<p>Sem jogadores registados.</p>\n";
  return (jornadas > 0 ? Html("<p>Pontos de cada jogador na época e em cada jornada.</p>\n")
                       : Html("<p>Pontos de cada jogador na época.</p>\n")) +
         "<div class=\"rolar\"><table class=\"plantel\">\n<thead><tr>" + cabecalho +
         "</tr></thead>\n<tbody>\n" + linhas + "</tbody>\n</table></div>\n";
}

// The team's games in every phase, in the order of ctx.rondas. Each entry keeps the round, the
// game's index in it and the side the team plays on (0 or 1), from which tabelaJogos makes the
// rows.
Html jogosHtml(const ContextoSite& ctx, const Pagina& pagina, const std::string& nome) {
  std::vector<JogoNaTabela> jogos;
  for (const RondaSite& r : ctx.rondas)
    for (std::size_t g = 0; g < r.jogos().size(); ++g)
      for (std::size_t lado = 0; lado < 2; ++lado)
        if (r.jogos()[g].nomeLado(lado) == nome) {
          // The entry points into ctx.rondas, so it is valid only while that vector stays
          // unchanged. The break gives a game one entry at most.
          jogos.push_back({&r, g, lado});
          break;
        }
  if (jogos.empty()) return "<p>Sem jogos marcados.</p>\n";
  return tabelaJogos(ctx, pagina, jogos, true);
}

// The team's regular-season record against one opponent, counted as the
// league table counts it (Jornada::jogoDaEquipa): games are the wins and
// defeats, and the sets saturate at the ends of int.
struct Confronto {
  int jogos = 0, vitorias = 0, derrotas = 0, sets_ganhos = 0, sets_perdidos = 0;
};

// Works in two passes: the matchdays are added up by opponent's name, then the totals are read in
// the order of the league table, which the map's alphabetical order would not give.
Html confrontosHtml(const ContextoSite& ctx, const Pagina& pagina, const std::string& nome) {
  std::map<std::string, Confronto> por_adversario;
  for (const Jornada& jornada : ctx.jornadas) {
    const std::optional<JogoQueConta> j = jornada.jogoDaEquipa(nome);
    // A matchday may have no game that counts for the team, or one not played yet. Both are
    // skipped before the map is touched, because the lookup below creates an entry and would leave
    // an opponent with a row of zeros.
    if (!j || !jogado(jornada.jogosRef()[j->indice])) continue;
    Confronto& c = por_adversario[j->adversario];
    c.vitorias += j->vitoria;
    c.derrotas += j->derrota;
    // Derived from the two tallies and not counted apart, so the columns agree: 2 wins and 1
    // defeat give 3 games.
    c.jogos = c.vitorias + c.derrotas;
    c.sets_ganhos = somaLimitada(c.sets_ganhos, j->sets_ganhos);
    c.sets_perdidos = somaLimitada(c.sets_perdidos, j->sets_perdidos);
  }
  Html linhas;
  for (const Equipa& adversario : ctx.equipas) {  // in table order
    const auto c = por_adversario.find(adversario.getNome());
    // Opponents not met yet get no row.
    if (c == por_adversario.end()) continue;
    linhas += Html::formata(
        "<tr><th scope=\"row\">{}</th><td class=\"n\">{}</td><td class=\"n\">{}</td>"
        "<td class=\"n\">{}</td><td class=\"n\">{}</td><td class=\"n\">{}</td></tr>\n",
        ctx.ligacaoEquipa(pagina, adversario.getNome()), c->second.jogos, c->second.vitorias,
        c->second.derrotas, c->second.sets_ganhos, c->second.sets_perdidos);
  }
  if (linhas.empty()) return "<p>Ainda sem jogos disputados.</p>\n";
  return "<p>Só para informação: a classificação ordena por pontos e depois pela diferença de "
         "sets.</p>\n<div class=\"rolar\"><table>\n<thead><tr><th scope=\"col\">Adversário</th>"
         "<th scope=\"col\" class=\"n\">J</th><th scope=\"col\" class=\"n\">V</th>"
         "<th scope=\"col\" class=\"n\">D</th><th scope=\"col\" class=\"n\">SG</th>"
         "<th scope=\"col\" class=\"n\">SP</th></tr></thead>\n<tbody>\n" +
         linhas + "</tbody>\n</table></div>\n";
}

// The team's form and its next game (the first of its rounds still without a
// result: which, when, at home or away and against whom), when there are.
Html formaEProximoHtml(const ContextoSite& ctx, const Pagina& pagina, const std::string& nome) {
  // The text starts with the form, if there is one, and the search below returns as soon as it
  // finds a game.
  Html texto;
  const Html forma = formaHtml(ctx.jornadas, nome);
  if (!forma.empty()) texto += "<p>Forma: " + forma + "</p>\n";
  for (const RondaSite& r : ctx.rondas)
    for (const Jogo& jogo : r.jogos()) {
      // Side 0 is the home side. It decides both the wording and which side is named as the
      // opponent.
      const bool casa = jogo.nomeLado(0) == nome;
      // Passes over games already played and those in which the team is on neither side.
      if (jogado(jogo) || (!casa && jogo.nomeLado(1) != nome)) continue;
      // Returning here leaves both loops, so the next game is the first match in the order of
      // ctx.rondas, whichever phase it belongs to.
      return texto + Html::formata("<p>Próximo jogo: {} ({}), {} {}.</p>\n",
                                   escapaHtml(r.epoca.titulo), quandoHtml(r.epoca.ronda, jogo),
                                   casa ? Html("em casa frente a") : Html("fora, frente a"),
                                   ctx.ligacaoEquipa(pagina, jogo.nomeLado(casa ? 1 : 0)));
    }
  // Reached when no game is left to play: the form alone, or empty text when there is none either.
  return texto;
}

}  // namespace

namespace {

// The team's badge and its short name on its colour, as the league gives
// them; "" for a team with none of the three.
Html identidadeHtml(const ContextoSite& ctx, const Pagina& pagina, const std::string& nome) {
  // The identity's own short name is only tested for being empty; the name printed comes from
  // curtoDe.
  const IdentidadeEquipa& identidade = ctx.campeonato.identidade().daEquipa(nome);
  const Html emblema = ctx.emblemaEquipa(pagina, nome, "Emblema de " + nome);
  const std::string classe = ctx.classeCor(nome);
  if (emblema.empty() && classe.empty() && identidade.curto.empty()) return Html();
  // The colour class is a second class on the paragraph, so it brings its own leading space, and
  // without one the attribute stays plain.
  return Html::formata("<p class=\"identidade{}\">{}{}</p>\n",
                       classe.empty() ? Html() : " " + escapaHtml(classe), emblema,
                       escapaHtml(ctx.campeonato.identidade().curtoDe(nome)));
}

}  // namespace

// Puts the page together from the sections above, each of which returns its own sentence or empty
// text when it has nothing to list.
std::string paginaEquipa(const ContextoSite& ctx, const Pagina& pagina, const Equipa& equipa) {
  const std::string nome = equipa.getNome();
  const Equipa* propria = equipaDeNome(ctx.equipas, nome);
  // The place is the team's position in ctx.equipas, which is in table order: the first element
  // gives 0 + 1 = 1. The subtraction holds only because propria points into that same vector,
  // which is why the team is looked up by name and the address of equipa is not used. A name not
  // found gives 0.
  const int lugar = propria != nullptr ? static_cast<int>(propria - ctx.equipas.data()) + 1 : 0;
  // Null when there is nothing worked out for this team, and the paragraph is then left out.
  const ApuramentoEquipa* apuramento = ctx.apuramentoDe(nome);
  // The arguments follow the order of the placeholders. Plain strings are escaped here, while the
  // sections arrive as finished Html.
  const Html corpo = Html::formata(
      "{}<p>{}.º lugar, {} em {}. Pavilhão: {}.</p>\n{}{}<h2>Equipa técnica</h2>\n{}"
      "<h2>Plantel</h2>\n{}"
      "<h2>Jogos</h2>\n{}<h2>Frente a cada adversário</h2>\n{}",
      identidadeHtml(ctx, pagina, nome), lugar,
      escapaHtml(contagem(equipa.getPontos(), "ponto", "pontos")),
      escapaHtml(contagem(equipa.getJogos(), "jogo", "jogos")), escapaHtml(equipa.getEstadio()),
      formaEProximoHtml(ctx, pagina, nome),
      apuramento != nullptr
          ? "<p class=\"apuramento\">" + escapaHtml(fraseApuramento(*apuramento)) + "</p>\n"
          : Html(),
      staffHtml(equipa), plantelHtml(ctx, equipa), jogosHtml(ctx, pagina, nome),
      confrontosHtml(ctx, pagina, nome));
  return documentoHtml(pagina, ctx.moldura(escapaHtml(nome)), corpo);
}
