// The playoff (places 1 to 8, the title) and the playout (places 9 to 12, the
// relegation) as brackets: rounds side by side, winners marked, dates.
#include <fmt/format.h>

#include "publica/site/paginas.h"
#include "publica/texto.h"

namespace {

// What the page says of one bracket; its rounds and games are the model's
// description of it.
struct TextosChave {
  // Selects both the model's description of the bracket and, through faseDe, the rounds of the
  // season that belong to it.
  Chave chave;
  const char* descricao;
  // The label put before the team's name, printed only once the outcome is decided.
  const char* resultado;  // "Campeão", "Equipa despromovida"
};

const TextosChave kPlayoff = {Chave::kPlayoff,
                              "Lugares 1 a 8: quartos-de-final, meias-finais e final.", "Campeão"};
const TextosChave kPlayout = {
    Chave::kPlayout,
    "Lugares 9 a 12: os vencidos das meias-finais jogam a final, cujo vencido desce de divisão.",
    "Equipa despromovida"};

// Where a side of a game not yet drawn comes from, in words.
Html origemHtml(const OrigemLado& origem) {
  // numero is a place in the table for kLugar and a game number for the other two: 8 reads "8.º
  // classificado" in the first case, and 2 reads "vencedor do jogo 2" in the second.
  switch (origem.tipo) {
    case OrigemLado::Tipo::kLugar:
      return Html::formata("{}.º classificado", origem.numero);
    case OrigemLado::Tipo::kVencedor:
      return Html::formata("vencedor do jogo {}", origem.numero);
    case OrigemLado::Tipo::kVencido:
      return Html::formata("vencido do jogo {}", origem.numero);
  }
  return "a definir";
}

// A game of a round not yet drawn: where its two sides will come from.
Html jogoPorSortear(const JogoChave& jogo, std::size_t g) {
  // Games are numbered from 1 within their round, as in jogoChave, while g counts from 0.
  return Html::formata(
      "<div class=\"jogo-chave a-definir\"><p class=\"numero-jogo\">Jogo {}</p><p>{}</p>"
      "<p>{}</p></div>\n",
      g + 1, origemHtml(jogo.casa), origemHtml(jogo.fora));
}

// g must be a valid index into the round's games, since it is not checked here; chave takes it
// from a loop over those same games.
Html jogoChave(const ContextoSite& ctx, const Pagina& pagina, const RondaSite& ronda,
               std::size_t g) {
  const Jogo& jogo = ronda.jogos()[g];
  const bool feito = jogado(jogo);
  // Renders one side of the game: 0 is the home team, 1 the away team.
  const auto lado = [&](std::size_t l) {
    const std::string nome = jogo.nomeLado(l, kEquipaNula);
    const int sets = l == 0 ? jogo.getSetsCasa() : jogo.getSetsFora();
    // The equality turns the comparison round for the away side: at 3-1 side 0 gives true == true
    // and side 1 false == true, so only the home team is marked. Without feito, a game still at
    // 0-0 would mark the away team, as false == false.
    const bool venceu = feito && (l == 0) == (jogo.getSetsCasa() > jogo.getSetsFora());
    // A side still holding the placeholder name gets plain text and no link, and the set count
    // stays empty until there is a result. The empty Html() values give both branches of each
    // conditional the same type.
    return Html::formata("<p{}><span>{}</span><span>{}</span></p>",
                         venceu ? Html(" class=\"vencedor\"") : Html(),
                         nome == kEquipaNula ? Html("<span class=\"a-definir\">a definir</span>")
                                             : ctx.ligacaoEquipa(pagina, nome),
                         feito ? Html::formata("{}", sets) : Html());
  };
  // The link to the game's own page is there before the game is played too. It takes g from 0,
  // unlike the number shown.
  return Html::formata(
      "<div class=\"jogo-chave\"><p class=\"numero-jogo\">Jogo {}</p>{}{}<p class=\"data\"><span>"
      "{}</span><a href=\"{}\">ficha</a></p></div>\n",
      g + 1, lado(0), lado(1), feito ? parciaisHtml(jogo) : Html("por jogar"),
      pagina.para(paginaFicha(ronda.epoca.fase, ronda.indice, g)));
}

// decidido is the name of the team the bracket decides, or kEquipaNula while that is open. In this
// function it hides the function of the same name.
Html chave(const ContextoSite& ctx, const Pagina& pagina, const TextosChave& textos,
           const std::string& decidido) {
  const DescricaoChave& descricao = descricaoChave(textos.chave);
  // Pointers into ctx.rondas, used only during this call. They keep its order, which is what pairs
  // round i here with round i of the description.
  std::vector<const RondaSite*> rondas;
  for (const RondaSite& r : ctx.rondas)
    if (r.epoca.fase == faseDe(textos.chave)) rondas.push_back(&r);
  Html colunas;
  // Runs to the longer of the two lists, so that each round gets a column: with three rounds
  // described and one held, the first shows its games and the other two what is still to be drawn.
  for (std::size_t i = 0; i < descricao.rondas.size() || i < rondas.size(); ++i) {
    Html jogos;
    if (i < rondas.size()) {
      for (std::size_t g = 0; g < rondas[i]->jogos().size(); ++g)
        jogos += jogoChave(ctx, pagina, *rondas[i], g);
      colunas += Html::formata(
          "<section class=\"ronda\">\n<h3>{} <small>({})</small></h3>\n{}</section>\n",
          escapaHtml(rondas[i]->epoca.nome), dataHtml(rondas[i]->epoca.ronda.getData()), jogos);
    } else {
      // In range, because i has passed the rounds held and so the loop condition can only be true
      // through descricao.rondas.
      const RondaChave& ronda = descricao.rondas[i];
      for (std::size_t g = 0; g < ronda.jogos.size(); ++g)
        jogos += jogoPorSortear(ronda.jogos[g], g);
      colunas += Html::formata(
          "<section class=\"ronda\">\n<h3>{} <small>(por sortear)</small></h3>\n{}</section>\n",
          escapaHtml(ronda.nome), jogos);
    }
  }
  const Html fim = decidido != kEquipaNula ? Html::formata("<p class=\"anuncio\">{}: {}</p>\n",
                                                           escapaHtml(textos.resultado),
                                                           ctx.ligacaoEquipa(pagina, decidido))
                                           : Html();
  return Html::formata("<h2>{}</h2>\n<p>{}</p>\n<div class=\"chave\">\n{}</div>\n{}",
                       escapaHtml(descricao.nome), escapaHtml(textos.descricao), colunas, fim);
}

}  // namespace

std::string paginaEliminatorias(const ContextoSite& ctx, const Pagina& pagina) {
  Html corpo;
  // Only adds a notice: both brackets are still drawn below, made up of rounds to be drawn.
  if (ctx.playoff.empty() && ctx.playout.empty())
    corpo =
        "<p>O playoff e o playout começam quando todos os jogos da fase regular tiverem "
        "resultado.</p>\n";
  corpo += chave(ctx, pagina, kPlayoff, ctx.campeonato.getCampeao().getNome());
  corpo += chave(ctx, pagina, kPlayout, ctx.campeonato.getDespromovido().getNome());
  return documentoHtml(pagina, ctx.moldura("Playoff e playout"), corpo);
}
