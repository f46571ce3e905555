// The home-and-away results grid: row i is team i at home, column j team j
// away, in the table's order; each cell is that one game.
#include <map>
#include <utility>

#include <fmt/format.h>

#include "publica/site/paginas.h"
#include "publica/texto.h"

namespace {

// Indices, not a pointer: ronda counts within ctx.jornadas, jogo within that matchday's
// jogosRef(). The same two numbers later fetch the game and name its sheet.
struct Posicao {
  std::size_t ronda, jogo;
};

// The first regular game of each (home, away) pairing, as the console's grid
// finds it.
std::map<std::pair<std::string, std::string>, Posicao> jogosPorPar(const ContextoSite& ctx) {
  std::map<std::pair<std::string, std::string>, Posicao> pares;
  for (std::size_t r = 0; r < ctx.jornadas.size(); ++r) {
    const std::vector<Jogo>& jogos = ctx.jornadas[r].jogosRef();
    // emplace leaves an existing key alone, so walking the matchdays in order keeps the earliest
    // game: if A hosts B in the matchdays at 0 and 11, the entry stays {0, g}. The pair is
    // ordered, so B hosting A is another key.
    for (std::size_t g = 0; g < jogos.size(); ++g)
      pares.emplace(std::make_pair(jogos[g].nomeLado(0), jogos[g].nomeLado(1)), Posicao{r, g});
  }
  return pares;
}

}  // namespace

std::string paginaResultados(const ContextoSite& ctx, const Pagina& pagina) {
  const auto pares = jogosPorPar(ctx);
  Html cabecalho = "<th scope=\"col\">Casa \\ Fora</th>";
  for (std::size_t j = 0; j < ctx.equipas.size(); ++j) {
    // The short name where the league gives one, else the team's place.
    const std::string& nome = ctx.equipas[j].getNome();
    const std::string& curto = ctx.campeonato.identidade().daEquipa(nome).curto;
    // Without a short name the header shows j + 1, the number that also starts that team's row:
    // the third team is column 3 and row 3. The title holds the full name either way.
    cabecalho += Html::formata("<th scope=\"col\" class=\"n\"><abbr title=\"{}\">{}</abbr></th>",
                               escapaHtml(nome),
                               curto.empty() ? Html::formata("{}", j + 1) : escapaHtml(curto));
  }
  Html linhas;
  for (std::size_t i = 0; i < ctx.equipas.size(); ++i) {
    const std::string casa = ctx.equipas[i].getNome();
    Html celulas =
        Html::formata("<th scope=\"row\">{}. {}</th>", i + 1, ctx.ligacaoEquipa(pagina, casa));
    for (std::size_t j = 0; j < ctx.equipas.size(); ++j) {
      Html celula;
      const auto p = pares.find({casa, ctx.equipas[j].getNome()});
      // The diagonal comes before the lookup's result, or a team against itself would read "sem
      // jogo".
      if (i == j) {
        celula = "<td class=\"n\">&#8212;</td>";
      } else if (p == pares.end()) {
        celula = "<td class=\"n\"><span class=\"por-jogar\">sem jogo</span></td>";
      } else {
        const Jogo& jogo = ctx.jornadas[p->second.ronda].jogosRef()[p->second.jogo];
        // A pairing can be scheduled without a result, so the sets are shown only when jogado
        // holds; the link to the sheet is there in both cases.
        const Html texto = jogado(jogo)
                               ? Html::formata("{}-{}", jogo.getSetsCasa(), jogo.getSetsFora())
                               : Html("<span class=\"por-jogar\">por jogar</span>");
        // The matchday's index, from 0, has to equal the RondaSite::indice under which
        // renderizaSite writes the sheet, or the link would lead nowhere.
        celula = Html::formata(
            "<td class=\"n\"><a href=\"{}\">{}</a></td>",
            pagina.para(paginaFicha(Fase::kRegular, p->second.ronda, p->second.jogo)), texto);
      }
      celulas += celula;
    }
    linhas += "<tr>" + celulas + "</tr>\n";
  }
  const Html corpo = Html::formata(
      "<p>Cada linha é a equipa da casa, cada coluna a visitante; cada célula é esse jogo "
      "(sets da casa primeiro).</p>\n<div class=\"rolar\"><table class=\"grelha\">\n"
      "<thead><tr>{}</tr></thead>\n<tbody>\n{}</tbody>\n</table></div>\n",
      cabecalho, linhas);
  return documentoHtml(pagina, ctx.moldura("Resultados casa e fora"), corpo);
}
