// The playoff (places 1 to 8, the title) and the playout (places 9 to 12, the
// relegation) as brackets: rounds side by side, winners marked, dates.
#include <fmt/format.h>

#include "publica/site_paginas.h"
#include "publica/texto.h"

namespace {

// What the page says of one bracket.
struct TextosChave {
  const char* titulo;
  const char* descricao;
  // The game counts serve only to draw rounds that do not exist yet; a round that does exist
  // brings its own name and games.
  std::vector<std::pair<const char*, std::size_t>> rondas;  // name and games of each round
  const char* resultado;                                    // "Campeão", "Equipa despromovida"
};

// Eight teams halve at each round, hence 4, 2 and 1 games.
const TextosChave kPlayoff = {"Playoff",
                              "Lugares 1 a 8: quartos-de-final, meias-finais e final.",
                              {{"Quartos-de-final", 4}, {"Meias-finais", 2}, {"Final", 1}},
                              "Campeão"};
const TextosChave kPlayout = {
    "Playout",
    "Lugares 9 a 12: os vencidos das meias-finais jogam a final, cujo vencido desce de divisão.",
    {{"Meias-finais", 2}, {"Final", 1}},
    "Equipa despromovida"};

// One game as a box: a line per side, then the set scores or "por jogar", and the link to its
// sheet. g must be a valid index into the round's games.
std::string jogoChave(const ContextoSite& ctx, const Pagina& pagina, const RondaSite& ronda,
                      std::size_t g) {
  const Jogo& jogo = (*ronda.jogos)[g];
  const bool feito = jogado(jogo);
  const auto lado = [&](std::size_t l) {
    const int sets = l == 0 ? jogo.getSetsCasa() : jogo.getSetsFora();
    // True for the side with more sets: at 1-3 the home comparison is false, which matches l = 1,
    // the away side. feito is needed because equal counts, such as 0-0 before the game, would also
    // mark the away side.
    const bool venceu = feito && (l == 0) == (jogo.getSetsCasa() > jogo.getSetsFora());
    return fmt::format("<p{}><span>{}</span><span>{}</span></p>",
                       venceu ? " class=\"vencedor\"" : "",
                       ctx.ligacaoEquipa(pagina, jogo.nomeLado(l, kEquipaNula)),
                       feito ? std::to_string(sets) : "");
  };
  return fmt::format(
      "<div class=\"jogo-chave\">{}{}<p class=\"data\"><span>{}</span><a href=\"{}\">ficha</a>"
      "</p></div>\n",
      lado(0), lado(1), feito ? parciaisHtml(jogo) : "por jogar",
      pagina.para(paginaFicha(ronda.fase, ronda.indice, g)));
}

// Draws one phase as columns of rounds. decidido is the name of the team the bracket settles, or
// kEquipaNula while it is open.
std::string chave(const ContextoSite& ctx, const Pagina& pagina, Fase fase,
                  const TextosChave& textos, const std::string& decidido) {
  // Pointers into ctx.rondas, kept in its order, so position i here lines up with the i-th round
  // described in textos.
  std::vector<const RondaSite*> rondas;
  for (const RondaSite& r : ctx.rondas)
    if (r.fase == fase) rondas.push_back(&r);
  std::string colunas;
  // Runs to the longer of the two lists, so the bracket has its full width from the start. With
  // only the quarter-finals drawn, column 0 holds real games and columns 1 and 2 hold 2 and 1
  // boxes "a definir". Rounds beyond those described would still be shown.
  for (std::size_t i = 0; i < textos.rondas.size() || i < rondas.size(); ++i) {
    std::string jogos;
    if (i < rondas.size()) {
      for (std::size_t g = 0; g < rondas[i]->jogos->size(); ++g)
        jogos += jogoChave(ctx, pagina, *rondas[i], g);
      colunas +=
          fmt::format("<section class=\"ronda\">\n<h3>{} <small>({})</small></h3>\n{}</section>\n",
                      rondas[i]->nome, dataHtml(rondas[i]->data), jogos);
    } else {
      // textos.rondas[i] is in range here: the loop condition held and i is already past the
      // existing rounds.
      for (std::size_t g = 0; g < textos.rondas[i].second; ++g)
        jogos += "<div class=\"jogo-chave\"><p class=\"por-jogar\">a definir</p></div>\n";
      colunas += fmt::format("<section class=\"ronda\">\n<h3>{}</h3>\n{}</section>\n",
                             textos.rondas[i].first, jogos);
    }
  }
  // While the bracket is open it ends with no announcement line at all.
  const std::string fim = decidido != kEquipaNula
                              ? fmt::format("<p class=\"anuncio\">{}: {}</p>\n", textos.resultado,
                                            ctx.ligacaoEquipa(pagina, decidido))
                              : "";
  return fmt::format("<h2>{}</h2>\n<p>{}</p>\n<div class=\"chave\">\n{}</div>\n{}", textos.titulo,
                     textos.descricao, colunas, fim);
}

}  // namespace

std::string paginaEliminatorias(const ContextoSite& ctx, const Pagina& pagina) {
  std::string corpo;
  // The notice is shown only while neither phase has begun; the two brackets still follow it,
  // drawn entirely from placeholders.
  if (ctx.playoff.empty() && ctx.playout.empty())
    corpo =
        "<p>O playoff e o playout começam quando todos os jogos da fase regular tiverem "
        "resultado.</p>\n";
  // chave tells an open bracket by comparing names, so an undecided champion has to arrive here as
  // kEquipaNula.
  corpo += chave(ctx, pagina, Fase::kPlayoff, kPlayoff, ctx.campeonato.getCampeao().getNome());
  corpo += chave(ctx, pagina, Fase::kPlayout, kPlayout, ctx.campeonato.getDespromovido().getNome());
  return documentoHtml(pagina, ctx.moldura("Playoff e playout"), corpo);
}
