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

// The team's place in the league table (from 1; 0 when not there).
int lugarDe(const ContextoSite& ctx, const std::string& nome) {
  for (std::size_t i = 0; i < ctx.equipas.size(); ++i)
    if (ctx.equipas[i].getNome() == nome) return static_cast<int>(i) + 1;
  return 0;
}

// Where a side of a game not yet drawn comes from, in words: a place of the
// table names the team holding it today, once a game has a result.
Html origemHtml(const ContextoSite& ctx, const Pagina& pagina, const OrigemLado& origem) {
  const auto indice = static_cast<std::size_t>(origem.numero - 1);
  const bool com_resultados = ultimaComResultado(ctx.jornadas) > 0;
  switch (origem.tipo) {
    case OrigemLado::Tipo::kLugar:
      if (com_resultados && indice < ctx.equipas.size())
        return Html::formata("{}.º hoje: {}", origem.numero,
                             ctx.ligacaoEquipa(pagina, ctx.equipas[indice].getNome()));
      return Html::formata("{}.º classificado", origem.numero);
    case OrigemLado::Tipo::kVencedor:
      return Html::formata("vencedor do jogo {}", origem.numero);
    case OrigemLado::Tipo::kVencido:
      return Html::formata("vencido do jogo {}", origem.numero);
  }
  return "a definir";
}

// A game's number in its round; a round of one game (a final) has none.
Html numeroJogo(std::size_t g, std::size_t jogos, const Html& sementes = Html()) {
  Html texto = jogos > 1 ? Html::formata("Jogo {}", g + 1) : Html();
  if (!sementes.empty()) texto += (texto.empty() ? Html() : Html(" · ")) + sementes;
  return texto.empty() ? Html() : "<p class=\"numero-jogo\">" + texto + "</p>";
}

// A game of a round not yet drawn: where its two sides will come from.
Html jogoPorSortear(const ContextoSite& ctx, const Pagina& pagina, const JogoChave& jogo,
                    std::size_t g, std::size_t jogos) {
  return Html::formata("<div class=\"jogo-chave a-definir\">{}<p>{}</p><p>{}</p></div>\n",
                       numeroJogo(g, jogos), origemHtml(ctx, pagina, jogo.casa),
                       origemHtml(ctx, pagina, jogo.fora));
}

Html jogoChave(const ContextoSite& ctx, const Pagina& pagina, const RondaSite& ronda,
               std::size_t g) {
  const Jogo& jogo = ronda.jogos()[g];
  const bool feito = jogado(jogo);
  const auto lado = [&](std::size_t l) {
    const std::string nome = jogo.nomeLado(l, kEquipaNula);
    const int sets = l == 0 ? jogo.getSetsCasa() : jogo.getSetsFora();
    const bool venceu = feito && (l == 0) == (jogo.getSetsCasa() > jogo.getSetsFora());
    return Html::formata("<p{}><span>{}</span><span>{}</span></p>",
                         venceu ? Html(" class=\"vencedor\"") : Html(),
                         nome == kEquipaNula ? Html("<span class=\"a-definir\">a definir</span>")
                                             : ctx.ligacaoEquipa(pagina, nome),
                         feito ? Html::formata("{}", sets) : Html());
  };
  // Each side's seed, its place in the regular season: "1.º v 8.º".
  const int casa = lugarDe(ctx, jogo.nomeLado(0)), fora = lugarDe(ctx, jogo.nomeLado(1));
  const Html sementes = casa > 0 && fora > 0 ? Html::formata("{}.º v {}.º", casa, fora) : Html();
  return Html::formata(
      "<div class=\"jogo-chave\">{}{}{}<p class=\"data\"><span>{}</span><a href=\"{}\">ficha</a>"
      "</p></div>\n",
      numeroJogo(g, ronda.jogos().size(), sementes), lado(0), lado(1),
      feito ? parciaisHtml(jogo) : Html("por jogar"),
      pagina.para(paginaFicha(ronda.epoca.fase, ronda.indice, g)));
}

Html chave(const ContextoSite& ctx, const Pagina& pagina, const TextosChave& textos,
           const std::string& decidido) {
  const DescricaoChave& descricao = descricaoChave(textos.chave);
  std::vector<const RondaSite*> rondas;
  for (const RondaSite& r : ctx.rondas)
    if (r.epoca.fase == faseDe(textos.chave)) rondas.push_back(&r);
  Html colunas;
  for (std::size_t i = 0; i < descricao.rondas.size() || i < rondas.size(); ++i) {
    Html jogos;
    if (i < rondas.size()) {
      for (std::size_t g = 0; g < rondas[i]->jogos().size(); ++g)
        jogos += jogoChave(ctx, pagina, *rondas[i], g);
      colunas += Html::formata(
          "<section class=\"ronda\">\n<h3>{} <small>({})</small></h3>\n{}</section>\n",
          escapaHtml(rondas[i]->epoca.nome), dataHtml(rondas[i]->epoca.ronda.getData()), jogos);
    } else {
      const RondaChave& ronda = descricao.rondas[i];
      for (std::size_t g = 0; g < ronda.jogos.size(); ++g)
        jogos += jogoPorSortear(ctx, pagina, ronda.jogos[g], g, ronda.jogos.size());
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
