/*
 * Draws one card for each game it is given, without looking at results, so the caller passes only
 * those still to play. The card height follows from the number of games, and the row height from
 * the card. The sizes of names and venues are settled over all the games before the first card is
 * drawn, so that they match from card to card. quando and local return "" for what is unknown, and
 * the panel is arranged by which of them is empty.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "publica/cartazes/desenhos.h"
#include "publica/cartazes/nomes.h"
#include "publica/rondas.h"

namespace {

constexpr double kIntervalo = 14;   // between cards
constexpr double kPainel = 360;     // the right-hand panel: when and where
constexpr double kMaximoNome = 54;  // as on the results poster

// When a game is played, beyond the round's date at the top: its own day when
// it has one of its own, and its time; "" when it has neither.
std::string quando(const Jogo& jogo, const std::string& data_ronda) {
  std::string dia = jogo.getData();
  if (dia == data_ronda || !dataConhecida(dia)) dia.clear();
  const std::string hora = jogo.getHora();
  // With one part missing the sum is just the other, with no separator.
  if (dia.empty() || hora.empty()) return dia + hora;
  return dia + " · " + hora;
}

// The game's venue, "" when it has none.
std::string local(const Jogo& jogo) {
  const std::string info = jogo.getInfo();
  return info == kLocalDesconhecido ? "" : info;
}

}  // namespace

std::string cartazProximos(const FormatoCartaz& formato, const TopoCartaz& topo,
                           const std::vector<Jogo>& jogos) {
  Desenho d = comTopo(formato, topo, "Próximos jogos");
  // Counting at least one avoids a division by zero; with no games just the frame is drawn.
  const double n = static_cast<double>(std::max<std::size_t>(jogos.size(), 1));
  const double espaco = formato.altura - kTopoConteudo - kFundoConteudo;
  // Cards share the room up to 184 high: at a poster height of 1080, eight games give (824 - 98) /
  // 8 = 90.75, while four would give 195.5 and are held to 184.
  const double altura = std::min((espaco - kIntervalo * (n - 1)) / n, 2 * 84.0 + 16);
  const double primeiro = kTopoConteudo + (espaco - (altura * n + kIntervalo * (n - 1))) / 2;
  const double linha = (altura - 16) / 2;
  const double direita = d.largura() - kMargem;
  const double x_painel = direita - 12 - kPainel;
  const double x_nome = kMargem + 32;
  const double largura_nome = x_painel - 24 - x_nome;
  std::vector<std::string> nomes;
  for (const Jogo& jogo : jogos)
    for (std::size_t lado = 0; lado < 2; ++lado) nomes.push_back(jogo.nomeLado(lado, kEquipaNula));
  // Rows 84 high start at 53.76; rows under 56.25 start at the floor itself, so their names do not
  // shrink further.
  const double maximo = std::clamp(linha * 0.64, kMinimoNome, kMaximoNome);
  const double tamanho = tamanhoNomes(nomes, largura_nome, linha, maximo, true);
  const double letra = std::clamp(linha * 0.5, 24.0, 32.0);
  std::vector<std::string> locais;
  for (const Jogo& jogo : jogos) locais.push_back(local(jogo));
  const double x_painel_texto = x_painel + 16, largura_painel = kPainel - 32;
  const double tamanho_local = tamanhoNomes(locais, largura_painel, linha, letra, false, 22);
  for (std::size_t i = 0; i < jogos.size(); ++i) {
    const Jogo& jogo = jogos[i];
    const double y = primeiro + (altura + kIntervalo) * static_cast<double>(i);
    d.rectangulo(kMargem, y, direita - kMargem, altura, kCartao, 14);
    d.rectangulo(x_painel, y + 8, direita - 12 - x_painel, altura - 16, kFaixa, 10);
    for (std::size_t lado = 0; lado < 2; ++lado)
      desenhaNome(d,
                  {x_nome, largura_nome, y + 8 + linha * (static_cast<double>(lado) + 0.5), linha},
                  jogo.nomeLado(lado, kEquipaNula), {tamanho, tamanho, true}, kTexto);
    // When on the first row and where on the second; either alone in the middle.
    const std::string q = quando(jogo, topo.data), l = local(jogo);
    const double meio = y + altura / 2;
    const double y_quando = l.empty() ? meio : y + 8 + linha / 2;
    const double y_local = q.empty() ? meio : y + 8 + linha * 1.5;
    if (!q.empty())
      textoInteiro(d, {x_painel_texto, largura_painel, linhaBase(y_quando, letra)}, q,
                   {letra, 22, true}, kDestaque);
    // A venue alone has the height of both rows, so it may take two lines where a single row holds
    // one.
    if (!l.empty())
      desenhaNome(
          d,
          {x_painel_texto, largura_painel, y_local, l.empty() || q.empty() ? altura - 16 : linha},
          l, {tamanho_local, tamanho_local, false}, kSuave);
  }
  return d.svg();
}
