/*
 * Lays out the results and league table posters and returns each as SVG text. Each starts from
 * comTopo, which gives a drawing with its heading, and works out a grid of sizes from the poster's
 * height and the number of games or teams. One size is then found for all the names, and the rows
 * are drawn from top to bottom. The grids and the drawing functions share fixed offsets, so a
 * margin changed in one must be changed in the other.
 */
#include "publica/cartazes/desenhos.h"

#include <algorithm>

#include <fmt/format.h>

#include "publica/cartazes/frente.h"
#include "publica/cartazes/nomes.h"
#include "publica/colunas_classificacao.h"
#include "publica/desenho.h"
#include "publica/rondas.h"

namespace {

// std::clamp needs minimo no greater than maximo, so kMinimoNome must not pass 52, the lowest
// ceiling it is paired with here.
double limita(double v, double minimo, double maximo) { return std::clamp(v, minimo, maximo); }

// Where a results poster draws its games: one card per game, two rows each.
struct GrelhaJogos {
  double topo = 0;           // the first card's top
  double altura_cartao = 0;  // one card
  double intervalo = 14;     // between cards
  double linha = 0;          // one team's row
  double nome = 0;           // the names' size
  double sets = 0;           // the size of the sets won
  double parcial = 0;        // the size of the set scores
  double coluna = 0;         // the width of one set score
  std::size_t colunas = 3;   // set scores shown (the round's most, at least 3)
};

// Shares the height between the cards, up to 184 each, and centres the block in what is left. At
// that height a row is 84, so the names want 53.76, the sets 63.84, and the set scores are held at
// 34 in columns of 68.
GrelhaJogos grelhaJogos(const FormatoCartaz& formato, const std::vector<Jogo>& jogos) {
  GrelhaJogos g;
  // At least 1, so that a round without games does not divide by zero.
  const double n = static_cast<double>(std::max<std::size_t>(jogos.size(), 1));
  const double espaco = formato.altura - kTopoConteudo - kFundoConteudo;
  g.altura_cartao = std::min((espaco - g.intervalo * (n - 1)) / n, 2 * 84.0 + 16);
  g.topo = kTopoConteudo + (espaco - (g.altura_cartao * n + g.intervalo * (n - 1))) / 2;
  g.linha = (g.altura_cartao - 16) / 2;
  g.nome = limita(g.linha * 0.64, kMinimoNome, 54);
  g.sets = limita(g.linha * 0.76, 40, 64);
  g.parcial = limita(g.linha * 0.5, 28, 34);
  g.coluna = g.parcial * 2;
  for (const Jogo& jogo : jogos) g.colunas = std::max(g.colunas, parciais(jogo).size());
  return g;
}

// The width of a played game's names, the narrowest a name gets.
double larguraNomesJogo(const Desenho& d, const GrelhaJogos& g) {
  // Repeats the positions desenhaJogo uses for a played game, and must follow them. It is also
  // narrower than an unplayed game's space: at the smallest sizes the figures take 20 + 168 + 16 +
  // 44 + 16 = 264 from the right, against 250 there.
  const double direita = d.largura() - kMargem;
  const double x_parciais = direita - 20 - g.coluna * static_cast<double>(g.colunas);
  return x_parciais - 16 - g.sets * 1.1 - 16 - (kMargem + 32);
}

// Works from the right edge inwards: set scores, then sets won, and the names get what remains. y
// is the card's top.
void desenhaJogo(Desenho& d, const GrelhaJogos& g, double y, const Jogo& jogo) {
  const double direita = d.largura() - kMargem;
  d.rectangulo(kMargem, y, direita - kMargem, g.altura_cartao, kCartao, 14);
  const bool feito = jogado(jogo);
  const double x_parciais = direita - 20 - g.coluna * static_cast<double>(g.colunas);
  const double largura_sets = g.sets * 1.1;
  const double x_sets = x_parciais - 16 - largura_sets;
  const double x_nome = kMargem + 32;
  // Without a result there are no figures, and the names stop 230 short of the inner edge: 210 for
  // "por jogar" and 20 between.
  const double fim_nome = feito ? x_sets - 16 : direita - 20 - 230;
  const std::vector<std::pair<int, int>> sets = parciais(jogo);
  if (feito)
    d.rectangulo(x_parciais - 8, y + 8, direita - 12 - (x_parciais - 8), g.altura_cartao - 16,
                 kFaixa, 10);
  for (std::size_t lado = 0; lado < 2; ++lado) {
    // The two rows sit between strips of 8 at the card's top and foot, the 16 that grelhaJogos
    // takes off the height before halving it.
    const double topo_linha = y + 8 + g.linha * static_cast<double>(lado);
    const double meio = topo_linha + g.linha / 2;
    const int ganhos = lado == 0 ? jogo.getSetsCasa() : jogo.getSetsFora();
    const int perdidos = lado == 0 ? jogo.getSetsFora() : jogo.getSetsCasa();
    const bool venceu = feito && ganhos > perdidos;
    if (venceu) d.rectangulo(kMargem, topo_linha + 8, 10, g.linha - 16, kDestaque, 3);
    // The winner is bold and bright and the loser is dimmed; before the game both keep the bright
    // colour, as neither has lost.
    desenhaNome(d, {x_nome, fim_nome - x_nome, meio, g.linha}, jogo.nomeLado(lado, kEquipaNula),
                {g.nome, g.nome, venceu}, venceu || !feito ? kTexto : kSuave);
    if (!feito) continue;
    d.texto({x_sets, largura_sets, linhaBase(meio, g.sets), Alinhamento::kMeio},
            std::to_string(ganhos), {g.sets, g.sets, true}, venceu ? kDestaque : kTexto);
    for (std::size_t s = 0; s < sets.size(); ++s) {
      // Each set is turned to the row's side: a 25-20 set shows a bold 25 in the home row and a
      // plain 20 in the away row.
      const int meu = lado == 0 ? sets[s].first : sets[s].second;
      const int outro = lado == 0 ? sets[s].second : sets[s].first;
      d.texto({x_parciais + g.coluna * static_cast<double>(s), g.coluna, linhaBase(meio, g.parcial),
               Alinhamento::kMeio},
              std::to_string(meu), {g.parcial, g.parcial, meu > outro}, kTexto);
    }
  }
  if (!feito)
    d.texto({direita - 20 - 210, 210, linhaBase(y + g.altura_cartao / 2, 36), Alinhamento::kFim},
            "por jogar", {36, 28, false}, kSuave);
}

// Where a table poster draws: a row of headings, then one row per team, then
// the zones' legend.
struct GrelhaTabela {
  double topo = 0;     // the headings' row
  double linha = 0;    // one team's row
  double letra = 0;    // the size of its text
  double legenda = 0;  // the legend's baseline
};

GrelhaTabela grelhaTabela(const FormatoCartaz& formato, std::size_t equipas) {
  GrelhaTabela g;
  const double n = static_cast<double>(std::max<std::size_t>(equipas, 1));
  g.topo = kTopoConteudo;
  g.legenda = formato.altura - kFundoConteudo - 8;
  // Takes off 44 for the headings and 40 above the legend's baseline, whose squares rise 24, so
  // the last row ends at least 16 above them. Rows stop growing at 96, where the letter would be
  // 59.5 and is held at 52.
  g.linha = std::min((g.legenda - 44 - 40 - g.topo) / n, 96.0);
  g.letra = limita(g.linha * 0.62, kMinimoNome, 52);
  return g;
}

// A table column of figures: its heading and its width in the rows' size of
// letter (two digits and room between).
struct ColunaTabela {
  const char* titulo;
  // A multiple of GrelhaTabela::letra: at a letter of 50, 1.8 makes a column 90 wide.
  double largura;
};
constexpr ColunaTabela kColunas[] = {{"J", 1.8}, {"V", 1.8}, {"D", 1.8}, {"Pts", 2.2}};
// Place of "Pts" in kColunas. Columns after it are treated as criteria, so it must stay the last
// of the counters and move with them.
constexpr std::size_t kIndicePontos = 3;  // drawn bold, in gold

// The table's columns: the counters, then those of the regulation's criteria
// (a quotient "1,545" or "máx.", a difference "-123").
std::vector<ColunaTabela> colunasTabela(const std::vector<ColunaCriterio>& criterios) {
  // cartazClassificacao fills its figures in this same order, counters first and then one per
  // criterion; the two must change together.
  std::vector<ColunaTabela> colunas(std::begin(kColunas), std::end(kColunas));
  for (const ColunaCriterio& c : criterios)
    colunas.push_back({c.sigla, c.criterio == Criterio::kDiferencaPontos ? 2.8 : 3.3});
  return colunas;
}

void legendaZonas(Desenho& d, double y, std::size_t equipas) {
  // With fewer teams than playoff places the range ends at the last team, and the playout half is
  // not drawn at all.
  const double playoff = std::min<double>(kLugaresPlayoff, static_cast<double>(equipas));
  const std::string texto_playoff =
      fmt::format("Playoff ({}.º a {}.º)", 1, static_cast<int>(playoff));
  const std::string texto_playout =
      fmt::format("Playout ({}.º a {}.º)", kLugaresPlayoff + 1, equipas);
  const double meio = (d.largura()) / 2.0;
  d.rectangulo(kMargem, y - 24, 28, 28, kZonaPlayoff, 4);
  d.texto({kMargem + 40, meio - kMargem - 40, y}, texto_playoff, {30, 24, false}, kTexto);
  if (equipas <= static_cast<std::size_t>(kLugaresPlayoff)) return;
  d.rectangulo(meio, y - 24, 28, 28, kZonaPlayout, 4);
  d.texto({meio + 40, meio - kMargem - 40, y}, texto_playout, {30, 24, false}, kTexto);
}

}  // namespace

std::string cartazResultados(const FormatoCartaz& formato, const TopoCartaz& topo,
                             const std::vector<Jogo>& jogos) {
  Desenho d = comTopo(formato, topo, "Resultados");
  GrelhaJogos g = grelhaJogos(formato, jogos);
  std::vector<std::string> nomes;
  for (const Jogo& jogo : jogos)
    for (std::size_t lado = 0; lado < 2; ++lado) nomes.push_back(jogo.nomeLado(lado, kEquipaNula));
  // One size serves every name on the poster, found against the narrowest space a name can get, so
  // that played and unplayed games look alike.
  g.nome = tamanhoNomes(nomes, larguraNomesJogo(d, g), g.linha, g.nome, true);
  // A round of one game with its result (a final): the two sides face to
  // face over the whole poster, its card at the foot.
  if (jogos.size() == 1 && jogado(jogos.front())) {
    // The card leaves its centred place for the foot of the poster; the face to face fills the
    // space from the top of the content to 40 above the card.
    g.topo = d.altura() - kFundoConteudo - g.altura_cartao;
    desenhaFrenteAFrente(d, jogos.front(), kTopoConteudo + 16, g.topo - 40);
  }
  // Cards follow at their height plus the interval: at the full 184, one every 198.
  for (std::size_t i = 0; i < jogos.size(); ++i)
    desenhaJogo(d, g, g.topo + (g.altura_cartao + g.intervalo) * static_cast<double>(i), jogos[i]);
  return d.svg();
}

std::string cartazClassificacao(const FormatoCartaz& formato, const TopoCartaz& topo,
                                const std::vector<Equipa>& tabela,
                                const std::vector<ColunaCriterio>& criterios) {
  Desenho d = comTopo(formato, topo, "Classificação");
  const std::vector<ColunaTabela> colunas = colunasTabela(criterios);
  const GrelhaTabela g = grelhaTabela(formato, tabela.size());
  const double direita = d.largura() - kMargem;
  const double x_lugar = kMargem + 22, largura_lugar = g.letra * 1.4;
  const double x_nome = x_lugar + largura_lugar + 20;
  double x_colunas = direita - 16;
  // Steps back from the right edge by every column's width, which leaves x_colunas at the left
  // edge of the first. Each added criterion therefore narrows the names.
  for (const ColunaTabela& c : colunas) x_colunas -= c.largura * g.letra;
  std::vector<std::string> nomes;
  for (const Equipa& e : tabela) nomes.push_back(e.getNome());
  const double largura_nome = x_colunas - 16 - x_nome;
  const double tamanho_nome = tamanhoNomes(nomes, largura_nome, g.linha - 4, g.letra, false);
  // Draws the headings as well as the teams; negrito is true only for the headings and also
  // selects their colour and plain text. y is the middle of the row, not its top.
  const auto linha = [&](double y, double tamanho, const std::string& lugar,
                         const std::string& nome, const std::vector<std::string>& valores,
                         bool negrito, Cor cor) {
    const double base = linhaBase(y, tamanho);
    d.texto({x_lugar, largura_lugar, base, Alinhamento::kFim}, lugar, {tamanho, tamanho, negrito},
            cor);
    if (negrito)
      d.texto({x_nome, largura_nome, base}, nome, {tamanho, tamanho, negrito}, cor);
    else
      desenhaNome(d, {x_nome, largura_nome, y, g.linha - 4}, nome,
                  {tamanho_nome, tamanho_nome, negrito}, cor);
    double x = x_colunas;
    // valores indexes colunas, so it must not be the longer of the two. Widths come from g.letra
    // and not from tamanho, which keeps the smaller headings over their figures.
    for (std::size_t c = 0; c < valores.size(); ++c) {
      const bool pontos = c == kIndicePontos, criterio = c > kIndicePontos;
      // A criterion's figures a little smaller, so that they keep apart.
      const double t = criterio && !negrito ? tamanho * 0.8 : tamanho;
      d.texto({x, colunas[c].largura * g.letra, base, Alinhamento::kFim}, valores[c],
              {t, t * 0.7, negrito || pontos},
              negrito    ? cor
              : pontos   ? kDestaque
              : criterio ? kSuave
                         : cor);
      x += colunas[c].largura * g.letra;
    }
  };
  std::vector<std::string> titulos;
  for (const ColunaTabela& c : colunas) titulos.push_back(c.titulo);
  // 22 is the middle of the 44 that the headings take; the first team's row begins right below.
  linha(g.topo + 22, 28, "#", "Equipa", titulos, true, kSuave);
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    const Equipa& e = tabela[i];
    const double y = g.topo + 44 + g.linha * static_cast<double>(i);
    // Each band is 2 short at the top and at the bottom, which leaves a gap of 4 between
    // neighbours.
    d.rectangulo(kMargem, y + 2, direita - kMargem, g.linha - 4, i % 2 == 0 ? kCartao : kFaixa, 8);
    // i counts from 0, so exactly the first kLugaresPlayoff rows get the playoff colour, as the
    // legend says.
    const bool playoff = static_cast<int>(i) < kLugaresPlayoff;
    d.rectangulo(kMargem, y + 2, 10, g.linha - 4, playoff ? kZonaPlayoff : kZonaPlayout, 3);
    // In the order of kColunas, with the points at kIndicePontos.
    std::vector<std::string> valores = {
        std::to_string(e.getJogos()), std::to_string(e.getVitorias()),
        std::to_string(e.getDerrotas()), std::to_string(e.getPontos())};
    for (const ColunaCriterio& c : criterios) valores.push_back(valorCriterioLegivel(c, e));
    linha(y + g.linha / 2, g.letra, std::to_string(i + 1), e.getNome(), valores, false, kTexto);
  }
  legendaZonas(d, g.legenda, tabela.size());
  return d.svg();
}

// Three text colours over three backgrounds, nine pairs, built on the first call. Nothing ties the
// list to the drawing code: a new text colour or background has to be added here by hand.
const std::vector<ParCores>& paresDeCores() {
  static const std::vector<ParCores> pares = [] {
    std::vector<ParCores> p;
    for (Cor texto : {kTexto, kSuave, kDestaque})
      for (Cor fundo : {kFundo, kCartao, kFaixa}) p.push_back({texto, fundo});
    return p;
  }();
  return pares;
}
