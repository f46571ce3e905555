// Games as every page shows them, and the page of all matchdays.
#include <fmt/format.h>

#include "publica/site_paginas.h"
#include "publica/texto.h"

// The set counts are read only once jogado accepts the game, so an unplayed one shows words
// instead of a score such as "0 - 0". The return value is already markup and tabelaJogos inserts
// it as it is.
std::string resultadoHtml(const Jogo& jogo) {
  if (!jogado(jogo)) return "<span class=\"por-jogar\">por jogar</span>";
  return fmt::format("{} - {}", jogo.getSetsCasa(), jogo.getSetsFora());
}

// Pairs the two lists by position, home first, as in "25-20, 23-25". Stopping at the shorter list
// keeps both indexes in range; with no pair left to show, the text is empty.
std::string parciaisHtml(const Jogo& jogo) {
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  std::string texto;
  for (std::size_t i = 0; i < casa.size() && i < fora.size(); ++i) {
    if (casa[i] == 0 && fora[i] == 0) continue;  // a placeholder, not a set
    // The separator depends on the text so far, not on i: a skipped first pair followed by 25-20
    // gives "25-20", with no leading comma.
    texto += fmt::format("{}{}-{}", texto.empty() ? "" : ", ", casa[i], fora[i]);
  }
  return texto;
}

// paginaJornadas inserts this result without escaping it, so a real date has to be escaped here.
std::string dataHtml(const std::string& data) {
  if (data.empty() || data == kSemDataJornada || data == kSemDataEliminatoria) return "sem data";
  return escapaHtml(data);
}

// ronda.jogos is dereferenced unchecked and must not be null. The position g also picks each
// game's page through paginaFicha, so leaving out or reordering rows must not change g.
std::string tabelaJogos(const ContextoSite& ctx, const Pagina& pagina, const RondaSite& ronda) {
  std::string linhas;
  for (std::size_t g = 0; g < ronda.jogos->size(); ++g) {
    const Jogo& jogo = (*ronda.jogos)[g];
    const bool feito = jogado(jogo);
    const auto lado = [&](std::size_t l) {
      const std::string nome = jogo.nomeLado(l, kEquipaNula);
      // With sets 1-3 the comparison is false, so side 1 wins because l == 0 is false too. Without
      // feito, an unplayed 0-0 would mark the away side the same way.
      const bool venceu = feito && (l == 0) == (jogo.getSetsCasa() > jogo.getSetsFora());
      const std::string ligacao = ctx.ligacaoEquipa(pagina, nome);
      return venceu ? "<span class=\"vencedor\">" + ligacao + "</span>" : ligacao;
    };
    // A played game shows its attendance even when it is 0; an unplayed one shows it only above 0.
    linhas += fmt::format(
        "<tr><td>{}</td><td class=\"n\">{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td>"
        "<td class=\"n\">{}</td><td><a href=\"{}\">ficha</a></td></tr>\n",
        lado(0), resultadoHtml(jogo), lado(1), feito ? parciaisHtml(jogo) : "",
        escapaHtml(jogo.getArbitro()), escapaHtml(jogo.getInfo()),
        feito || jogo.getEspectadores() > 0 ? std::to_string(jogo.getEspectadores()) : "",
        pagina.para(paginaFicha(ronda.fase, ronda.indice, g)));
  }
  return fmt::format(
      "<div class=\"rolar\"><table class=\"jogos\">\n<thead><tr><th scope=\"col\">Casa</th>"
      "<th scope=\"col\" class=\"n\">Sets</th><th scope=\"col\">Fora</th>"
      "<th scope=\"col\">Parciais</th><th scope=\"col\">Árbitro</th><th scope=\"col\">Local</th>"
      "<th scope=\"col\" class=\"n\">Espectadores</th><th scope=\"col\">Ficha</th></tr></thead>\n"
      "<tbody>\n{}</tbody>\n</table></div>\n",
      linhas);
}

// Every round's games with their details: the matchdays, then the knockout
// rounds that exist (section ids "jornada-3", "playoff-1", "playout-2").
std::string paginaJornadas(const ContextoSite& ctx, const Pagina& pagina) {
  std::string corpo;
  for (const RondaSite& ronda : ctx.rondas) {
    corpo += fmt::format("<section id=\"{}-{}\">\n<h2>{} <small>({})</small></h2>\n{}",
                         nomeFase(ronda.fase), ronda.indice + 1, ronda.titulo, dataHtml(ronda.data),
                         tabelaJogos(ctx, pagina, ronda));
    corpo += "</section>\n";
  }
  // A round without games still adds its section, so the body is empty only when ctx.rondas is.
  if (corpo.empty()) corpo = "<p>A época ainda não tem jornadas.</p>\n";
  return documentoHtml(pagina, ctx.moldura("Jornadas"), corpo);
}
