// The site's Atom feed: one entry per round with a result, newest first. It
// is XML: file text goes into it through escapaXml.
#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "comum/datas.h"
#include "publica/site/paginas.h"
#include "publica/texto.h"

namespace {

// The feed's ids are tag URIs of this program: a site's season and place under
// the output, and a round within it, as the jornadas page's section names it.
constexpr const char* kTag = "tag:volei-publica,2026:";

std::string instante(std::time_t t) {
  std::tm utc{};
  gmtime_r(&t, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                     utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// A round's entry is dated by the round's day, when its file holds a real
// one, or else by the season files' latest change.
std::string actualizada(const RondaSite& ronda, std::time_t carimbo) {
  const auto dia = leData(ronda.epoca.ronda.getData());
  return dia ? dataIso(*dia) + "T00:00:00Z" : instante(carimbo);
}

// The round's results as HTML: "Casa 3 - 1 Fora (25-20, ...)" per game played,
// and ", 11/10/2009, 18:30" after it for a game with its own day or a time.
Html resultados(const RondaSite& ronda) {
  Html itens;
  for (const Jogo& jogo : ronda.jogos()) {
    if (!jogado(jogo)) continue;
    const bool quando = !jogo.getData().empty() || !jogo.getHora().empty();
    itens += Html::formata("<li>{} {} {} ({}){}</li>", escapaHtml(jogo.nomeLado(0)),
                           resultadoHtml(jogo), escapaHtml(jogo.nomeLado(1)), parciaisHtml(jogo),
                           quando ? ", " + quandoHtml(ronda.epoca.ronda, jogo, ", ") : Html());
  }
  return "<ul>" + itens + "</ul>";
}

// The rounds in the order they are played: the matchdays, then the knockout
// rounds stage by stage (the playoff's round before the playout's).
std::vector<const RondaSite*> ordemDeJogo(const std::vector<RondaSite>& rondas) {
  std::vector<const RondaSite*> ordem;
  for (const RondaSite& r : rondas) ordem.push_back(&r);
  std::stable_sort(ordem.begin(), ordem.end(), [](const RondaSite* a, const RondaSite* b) {
    const bool ja = a->epoca.fase == Fase::kRegular, jb = b->epoca.fase == Fase::kRegular;
    if (ja != jb) return ja;
    return !ja && a->indice < b->indice;
  });
  return ordem;
}

}  // namespace

std::string feedAtom(const ContextoSite& ctx) {
  const OpcoesSite& o = ctx.opcoes;
  const Xml epoca = escapaXml(ctx.campeonato.getEpoca());
  const std::string nome_liga = ctx.campeonato.getLiga().nome;
  const Xml liga = escapaXml(nome_liga.empty() ? std::string("Volei") : nome_liga);
  const Xml id = escapaXml(kTag + percentagem(o.prefixo) + percentagem(ctx.campeonato.getEpoca()));
  // With an address every link is absolute; without, relative to the feed.
  const Xml base = o.url.empty() ? Xml() : escapaXml(o.url + o.prefixo);
  Xml texto = Xml::formata(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<feed xmlns=\"http://www.w3.org/2005/Atom\" xml:lang=\"pt\">\n"
      "<title>Resultados - {4} {0}</title>\n"
      "<subtitle>Os resultados de cada jornada e eliminatória da época {0}.</subtitle>\n"
      "<id>{1}</id>\n<updated>{2}</updated>\n<author><name>volei-publica</name></author>\n"
      "<generator>volei-publica</generator>\n"
      "<link rel=\"alternate\" type=\"text/html\" href=\"{3}index.html\"/>\n",
      epoca, id, escapaXml(instante(o.carimbo)), base, liga);
  if (!base.empty())
    texto += Xml::formata("<link rel=\"self\" type=\"application/atom+xml\" href=\"{}{}\"/>\n",
                          base, escapaXml(kFeed));
  const std::vector<const RondaSite*> ordem = ordemDeJogo(ctx.rondas);
  for (auto r = ordem.rbegin(); r != ordem.rend(); ++r) {
    const RondaSite& ronda = **r;
    if (!algumJogado(ronda.epoca.ronda)) continue;
    const Xml seccao =
        escapaXml(fmt::format("{}-{}", nomeFase(ronda.epoca.fase), ronda.indice + 1));
    // The content is HTML carried as XML text: escaped once more, as XML.
    texto += Xml::formata(
        "<entry>\n<title>{0}</title>\n<id>{1}/{2}</id>\n<updated>{3}</updated>\n"
        "<link rel=\"alternate\" type=\"text/html\" href=\"{4}jornadas.html#{2}\"/>\n"
        "<content type=\"html\">{5}</content>\n</entry>\n",
        escapaXml(ronda.epoca.titulo), id, seccao, escapaXml(actualizada(ronda, o.carimbo)), base,
        escapaXml(resultados(ronda).texto()));
  }
  return (texto + "</feed>\n").texto();
}
