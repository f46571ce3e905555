#include "publica/cartazes/frente.h"

#include <algorithm>
#include <string>
#include <vector>

#include "publica/cartazes/moldura.h"
#include "publica/cartazes/nomes.h"

namespace {

constexpr double kEntreColunas = 150;  // the dash's room between the two sides
constexpr double kMaximoNome = 66;
constexpr double kPisoUmaLinha = 48;  // the least size at which both stay on one line
constexpr double kPisoFrente = 40;
constexpr std::size_t kLinhasFrente = 4;

// Whether every name fits its width on one line at that size.
bool numaLinha(const std::vector<std::string>& nomes, double largura, double tamanho) {
  return std::all_of(nomes.begin(), nomes.end(), [&](const std::string& n) {
    return larguraTexto(n, tamanho, true) <= largura;
  });
}

}  // namespace

void desenhaFrenteAFrente(Desenho& d, const Jogo& jogo, double topo, double fundo) {
  const double largura = d.largura() - 2 * kMargem;
  const double coluna = (largura - kEntreColunas) / 2;
  const double largura_nome = coluna - 16;
  const double altura = fundo - topo;
  const double figura = std::clamp(altura * 0.4, 120.0, 240.0);
  const std::vector<std::string> nomes{jogo.nomeLado(0, kEquipaNula),
                                       jogo.nomeLado(1, kEquipaNula)};
  // Both names on one line at the largest size that holds them down to
  // kPisoUmaLinha; else wrapped, at one size, in up to four lines.
  double tamanho = kMaximoNome;
  while (tamanho > kPisoUmaLinha && !numaLinha(nomes, largura_nome, tamanho)) tamanho -= 1;
  const double altura_linhas = static_cast<double>(kLinhasFrente) * 1.04 * kMaximoNome;
  if (!numaLinha(nomes, largura_nome, tamanho))
    tamanho = tamanhoNomes(nomes, largura_nome, altura_linhas, kMaximoNome, true, kPisoFrente,
                           kLinhasFrente);
  std::size_t linhas = 1;
  for (const std::string& n : nomes)
    linhas = std::max(linhas, linhasNome(n, largura_nome, tamanho, true,
                                         linhasCabem(altura_linhas, tamanho, kLinhasFrente))
                                  .size());
  // The names' block over the figures, the two centred together in the room.
  const double altura_nomes = static_cast<double>(linhas) * 1.04 * tamanho;
  const double grupo = altura_nomes + 48 + figura * 0.73;
  const double inicio = topo + std::max(0.0, (altura - grupo) / 2);
  const double base_figura = inicio + grupo;
  for (std::size_t lado = 0; lado < 2; ++lado) {
    const double x = kMargem + static_cast<double>(lado) * (coluna + kEntreColunas);
    const bool venceu = jogo.getSetsCasa() != jogo.getSetsFora() &&
                        (jogo.getSetsCasa() > jogo.getSetsFora()) == (lado == 0);
    desenhaNome(d,
                {x + 8, largura_nome, inicio + altura_nomes / 2, altura_linhas, Alinhamento::kMeio,
                 kLinhasFrente},
                nomes[lado], {tamanho, tamanho, true}, kTexto);
    d.texto({x, coluna, base_figura, Alinhamento::kMeio},
            std::to_string(lado == 0 ? jogo.getSetsCasa() : jogo.getSetsFora()),
            {figura, figura, true}, venceu ? kDestaque : kTexto);
  }
  d.texto({kMargem + coluna, kEntreColunas, base_figura - figura * 0.17, Alinhamento::kMeio},
          "\u2013", {figura * 0.6, figura * 0.6, true}, kSuave);
}
