#include "publica/cartazes/nomes.h"

#include <algorithm>
#include <cmath>

namespace {

// The pitch of a name's lines, for its size.
constexpr double kPassoLinhas = 1.04;

std::vector<std::string> palavras(const std::string& nome) {
  std::vector<std::string> p;
  std::size_t i = 0;
  while (i < nome.size()) {
    const std::size_t fim = std::min(nome.find(' ', i), nome.size());
    if (fim > i) p.push_back(nome.substr(i, fim - i));
    i = fim + 1;
  }
  return p;
}

// The name in lines of whole words, at most `linhas`, each within largura at
// tamanho; empty when it does not fit so.
std::vector<std::string> quebra(const std::string& nome, double largura, double tamanho,
                                bool negrito, std::size_t linhas) {
  std::vector<std::string> feitas;
  for (const std::string& palavra : palavras(nome)) {
    const std::string junta = feitas.empty() ? palavra : feitas.back() + " " + palavra;
    if (!feitas.empty() && larguraTexto(junta, tamanho, negrito) <= largura)
      feitas.back() = junta;
    else if (larguraTexto(palavra, tamanho, negrito) <= largura && feitas.size() < linhas)
      feitas.push_back(palavra);
    else
      return {};
  }
  return feitas;
}

}  // namespace

std::size_t linhasCabem(double altura, double tamanho, std::size_t maximo) {
  // Two lines from 2.1 times the size, one more every further pitch.
  if (maximo < 2 || altura < 2.1 * tamanho) return 1;
  const double mais = std::floor((altura - 2.1 * tamanho) / (kPassoLinhas * tamanho));
  return std::min(maximo, 2 + static_cast<std::size_t>(mais));
}

std::vector<std::string> linhasNome(const std::string& nome, double largura, double tamanho,
                                    bool negrito, std::size_t linhas) {
  std::vector<std::string> feitas = quebra(nome, largura, tamanho, negrito, linhas);
  if (!feitas.empty() || nome.empty()) return feitas;
  // Only the last line keeps room for the ellipsis.
  const auto cabe = [&](const std::string& linha, bool ultima) {
    return larguraTexto(ultima ? linha + "\u2026" : linha, tamanho, negrito) <= largura;
  };
  for (const std::string& palavra : palavras(nome)) {
    const std::string junta = feitas.empty() ? palavra : feitas.back() + " " + palavra;
    if (!feitas.empty() && cabe(junta, feitas.size() == linhas))
      feitas.back() = junta;
    else if (feitas.size() < linhas && cabe(palavra, feitas.size() + 1 == linhas))
      feitas.push_back(palavra);
    else
      break;
  }
  // Not even its first word fits: that word is cut where it must be, by
  // Desenho::texto, rather than leave the name out.
  if (feitas.empty()) return {nome};
  feitas.back() += "\u2026";
  return feitas;
}

double tamanhoNomes(const std::vector<std::string>& nomes, double largura, double altura,
                    double maximo, bool negrito, double piso, std::size_t linhas) {
  for (double t = maximo; t > piso; t -= 1) {
    bool cabem = true;
    for (const std::string& nome : nomes)
      cabem = cabem && (nome.empty() ||
                        !quebra(nome, largura, t, negrito, linhasCabem(altura, t, linhas)).empty());
    if (cabem) return t;
  }
  return piso;
}

void desenhaNome(Desenho& d, const CaixaNome& caixa, const std::string& nome, const Letra& letra,
                 Cor cor) {
  const double t = letra.tamanho;
  const std::vector<std::string> linhas =
      linhasNome(nome, caixa.largura, t, letra.negrito, linhasCabem(caixa.altura, t, caixa.linhas));
  const double passo = t * kPassoLinhas;
  double y = caixa.meio - passo * static_cast<double>(linhas.size() - 1) / 2;
  for (const std::string& linha : linhas) {
    d.texto({caixa.x, caixa.largura, y + t * 0.36, caixa.alinhamento}, linha, {t, t, letra.negrito},
            cor);
    y += passo;
  }
}

void textoInteiro(Desenho& d, const CaixaTexto& caixa, const std::string& texto, const Letra& letra,
                  Cor cor) {
  double t = letra.tamanho;
  while (t > letra.minimo && larguraTexto(texto, t, letra.negrito) > caixa.largura) t -= 1;
  const std::vector<std::string> linhas = linhasNome(texto, caixa.largura, t, letra.negrito, 1);
  d.texto(caixa, linhas.empty() ? "" : linhas.front(), {t, t, letra.negrito}, cor);
}
