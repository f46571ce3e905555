// The page of the season's data files: the spreadsheets, the whole season in
// JSON and the calendars, each kind under its heading.
#include <string_view>

#include <fmt/format.h>

#include "publica/site/paginas.h"

namespace {

// A kind of data file, told by how its path ends, with what the list says of it.
struct TipoDados {
  std::string_view extensao;
  Html titulo;
  Html explicacao;
};

const TipoDados kTiposDados[] = {
    {".csv", "Folhas de cálculo (CSV)",
     "Separadas por vírgulas, em UTF-8: abrem-se numa folha de cálculo."},
    {".json", "A época completa (JSON)",
     "Equipas, jogos, jogadores e classificação num só ficheiro, para programas."},
    {".ics", "Calendários (iCal)",
     "Para juntar ao calendário do telemóvel ou do computador: todos os jogos, ou só os de uma "
     "equipa."},
};

bool terminaEm(const std::string& caminho, std::string_view fim) {
  return caminho.size() >= fim.size() &&
         caminho.compare(caminho.size() - fim.size(), fim.size(), fim.data(), fim.size()) == 0;
}

}  // namespace

std::string paginaDados(const ContextoSite& ctx, const Pagina& pagina) {
  Html corpo;
  for (const TipoDados& tipo : kTiposDados) {
    Html itens;
    for (const Ligacao& l : ctx.opcoes.transferencias)
      if (terminaEm(l.caminho, tipo.extensao))
        itens += Html::formata("<li><a href=\"{}\">{}</a></li>\n", pagina.para(l.caminho), l.texto);
    if (!itens.empty())
      corpo += Html::formata("<h2>{}</h2>\n<p>{}</p>\n<ul>\n{}</ul>\n", tipo.titulo,
                             tipo.explicacao, itens);
  }
  if (corpo.empty()) corpo = "<p>Esta época não tem ficheiros de dados.</p>\n";
  return documentoHtml(pagina, ctx.moldura("Dados da época"), corpo);
}
