// The top scorers and the season and team statistics, with the console's own
// figures and orders.
#include <algorithm>

#include <fmt/format.h>

#include "publica/site/paginas.h"
#include "publica/texto.h"

namespace {

// One row of the scorers' page. marcadores fills it by position in braces, so the order of the
// fields is part of its use: name, team, points, count of matchdays.
struct Marcador {
  std::string nome, equipa;
  int pontos, jogos;  // season points, matchdays in which he scored
};

// As the console lists them: players with points, most points first, ties in
// table order and then squad order.
std::vector<Marcador> marcadores(const ContextoSite& ctx) {
  // Teams are walked in the order of ctx.equipas and players in squad order. That insertion order
  // is what settles ties after the sort below.
  std::vector<Marcador> lista;
  for (const Equipa& equipa : ctx.equipas)
    for (const Jogador& j : equipa.jogadoresRef()) {
      // A player without points never enters the list, so an empty list means that nobody has
      // scored, which is how paginaMarcadores reads it.
      if (j.somaPontos() <= 0) continue;
      // Kept in a local so that begin and end below belong to the same vector.
      const std::vector<int> pts = j.getPtsJogo();
      // Only entries above zero count: points of 5, 0 and 12 give 2.
      const int jogos =
          static_cast<int>(std::count_if(pts.begin(), pts.end(), [](int p) { return p > 0; }));
      lista.push_back({j.getNome(), equipa.getNome(), j.somaPontos(), jogos});
    }
  // The sort must be stable, since the comparison looks at points alone; std::sort could shuffle
  // players who are level.
  std::stable_sort(lista.begin(), lista.end(),
                   [](const Marcador& a, const Marcador& b) { return a.pontos > b.pontos; });
  return lista;
}

// The console's general format with digitos significant digits, written as
// Portuguese writes a decimal: with a comma.
std::string significativos(double valor, int digitos) {
  // The precision is itself an argument, and the g format drops trailing zeros: with 3 digits
  // 2.6667 gives 2.67 and 3.0 gives 3. A value that reaches ten to the power of digitos turns to
  // exponent form, so 1234 with 3 digits gives 1.23e+03.
  std::string texto = fmt::format("{:.{}g}", valor, digitos);
  std::replace(texto.begin(), texto.end(), '.', ',');
  return texto;
}

// An average per game to three significant digits, such as 50 points in 3 games as 16,7. With no
// games it gives 0 instead of dividing by zero, and the cast before the division keeps the
// fraction.
std::string media(int total, int jogos) {
  return significativos(jogos == 0 ? 0.0 : static_cast<double>(total) / jogos, 3);
}

}  // namespace

std::string paginaMarcadores(const ContextoSite& ctx, const Pagina& pagina) {
  Html linhas;
  const std::vector<Marcador> lista = marcadores(ctx);
  // The position is the row's index plus one, so players level on points get consecutive numbers,
  // not a shared one.
  for (std::size_t i = 0; i < lista.size(); ++i)
    linhas += Html::formata(
        "<tr><td class=\"n\">{}</td><th scope=\"row\">{}</th><td>{}</td><td class=\"n\">{}</td>"
        "<td class=\"n\">{}</td></tr>\n",
        i + 1, escapaHtml(lista[i].nome), ctx.ligacaoEquipa(pagina, lista[i].equipa),
        lista[i].pontos, lista[i].jogos);
  const Html corpo =
      linhas.empty()
          ? Html("<p>Ainda nenhum jogador marcou pontos.</p>\n")
          : "<div class=\"rolar\"><table>\n<thead><tr><th scope=\"col\" class=\"n\">Pos</th>"
            "<th scope=\"col\">Nome</th><th scope=\"col\">Equipa</th><th scope=\"col\" "
            "class=\"n\">Pontos</th><th scope=\"col\" class=\"n\">Jogos a marcar</th></tr>"
            "</thead>\n<tbody>\n" +
                linhas + "</tbody>\n</table></div>\n";
  return documentoHtml(pagina, ctx.moldura("Melhores marcadores"), corpo);
}

// The season's averages come from the championship, while home and away wins are counted here. One
// pass over the teams then builds both the team table and the ranking beneath it.
std::string paginaEstatisticas(const ContextoSite& ctx, const Pagina& pagina) {
  const Campeonato& c = ctx.campeonato;
  int casa = 0, fora = 0;
  for (const Jornada& jornada : ctx.jornadas)
    for (const Jogo& jogo : jornada.jogosRef()) {
      // Each game adds to one counter at most: equal sets, as in 0-0, count for neither side.
      if (jogo.getSetsCasa() > jogo.getSetsFora()) ++casa;
      if (jogo.getSetsCasa() < jogo.getSetsFora()) ++fora;
    }
  Html corpo = Html::formata(
      "<h2>Época</h2>\n<table>\n<tbody>\n"
      "<tr><th scope=\"row\">Média de espectadores por jogo</th><td class=\"n\">{}</td></tr>\n"
      "<tr><th scope=\"row\">Média de pontos por jogo</th><td class=\"n\">{}</td></tr>\n"
      "<tr><th scope=\"row\">Média de sets por jogo</th><td class=\"n\">{}</td></tr>\n"
      "<tr><th scope=\"row\">Vitórias em casa</th><td class=\"n\">{}</td></tr>\n"
      "<tr><th scope=\"row\">Vitórias fora</th><td class=\"n\">{}</td></tr>\n"
      "</tbody>\n</table>\n",
      c.calculaMediaEspectadores(), escapaHtml(significativos(c.calculaMediaPts(), 5)),
      escapaHtml(significativos(c.calculaMediaSets(), 3)), casa, fora);

  struct PontosEquipa {
    std::string nome;
    int pontos;
  };
  // Filled in the same pass as the table but kept apart from it, so sorting the ranking leaves the
  // table's rows in the order of ctx.equipas.
  std::vector<PontosEquipa> ranking;
  Html linhas;
  for (const Equipa& e : ctx.equipas) {
    // Summed once per team and used for the ranking, the total column and the average, so that the
    // three agree.
    const int pontos = c.somaTodosPontosJornada(e.getNome());
    ranking.push_back({e.getNome(), pontos});
    linhas += Html::formata(
        "<tr><th scope=\"row\">{}</th><td class=\"n\">{}</td><td class=\"n\">{}</td>"
        "<td class=\"n\">{}</td></tr>\n",
        ctx.ligacaoEquipa(pagina, e.getNome()), pontos, escapaHtml(media(pontos, e.getJogos())),
        escapaHtml(media(e.getSGanh(), e.getJogos())));
  }
  corpo +=
      "<h2>Equipas</h2>\n<div class=\"rolar\"><table>\n<thead><tr><th scope=\"col\">Equipa</th>"
      "<th scope=\"col\" class=\"n\">Pontos a favor</th><th scope=\"col\" class=\"n\">Pontos por "
      "jogo "
      "(média)</th><th scope=\"col\" class=\"n\">Sets ganhos por jogo (média)</th></tr></thead>"
      "\n<tbody>\n" +
      linhas + "</tbody>\n</table></div>\n";

  // Most points first, with level teams left in table order. Of several teams level at the bottom,
  // the last in table order is therefore the one named as having the fewest.
  std::stable_sort(
      ranking.begin(), ranking.end(),
      [](const PontosEquipa& a, const PontosEquipa& b) { return a.pontos > b.pontos; });
  // Teams without points leave the ranking, or one of them would be named as having the fewest.
  // The erasure keeps the sorted order, so back() is still the lowest of those that remain.
  std::erase_if(ranking, [](const PontosEquipa& e) { return e.pontos == 0; });
  if (ranking.empty()) {
    corpo += "<p>Ainda não foram disputados jogos.</p>\n";
  } else {
    Html itens;
    // At most three teams, fewer when the ranking is shorter. With a single team left, it appears
    // both in this list and as the one with the fewest points.
    for (std::size_t i = 0; i < ranking.size() && i < 3; ++i)
      itens += Html::formata("<li>{} ({})</li>\n", ctx.ligacaoEquipa(pagina, ranking[i].nome),
                             escapaHtml(contagem(ranking[i].pontos, "ponto", "pontos")));
    // back() needs a ranking that is not empty, which this branch ensures.
    corpo += Html::formata(
        "<h3>Equipas com mais pontos a favor</h3>\n<ol>\n{}</ol>\n<p>Equipa com menos pontos a "
        "favor: {} ({})</p>\n",
        itens, ctx.ligacaoEquipa(pagina, ranking.back().nome),
        escapaHtml(contagem(ranking.back().pontos, "ponto", "pontos")));
  }
  return documentoHtml(pagina, ctx.moldura("Estatísticas"), corpo);
}
