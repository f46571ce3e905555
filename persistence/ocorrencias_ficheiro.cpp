// The season's facts file: one line per forfeit and per point adjustment,
// Latin-1 like the other files of the season.
//
//   F|<matchday>|<game, from 1>|<casa or fora: the side that did not show up>
//   A|<team>|<points, negative to deduct>|<reason: the rest of the line>
//
// Forfeits come first, in the matchdays' order, then the adjustments in their
// own. A line of another kind, or naming a game the matchdays do not have, is
// skipped, as the other readers skip what they cannot use.
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include <sys/stat.h>

#include "model/volei.h"
#include "persistence/escrita.h"
#include "persistence/linhas.h"

namespace {

constexpr const char* kCasa = "casa";
constexpr const char* kFora = "fora";

}  // namespace

void Campeonato::carregarOcorrencias(std::istream& in) {
  ajustes.clear();
  for (Jornada& jornada : jornadas) {
    std::vector<Jogo> jogos = jornada.getJogos();
    bool marcada = false;
    for (Jogo& jogo : jogos)
      if (jogo.getAusencia() != Ausencia::kNenhuma) {
        jogo.setAusencia(Ausencia::kNenhuma);
        marcada = true;
      }
    if (marcada) jornada.setJogos(std::move(jogos));
  }
  for (std::string linha; linhas::proximaLinha(in, linha);) {
    const std::string_view texto(linha);
    if (texto.size() < 2 || texto[1] != '|') continue;
    std::size_t pos = 2;
    if (texto[0] == 'F') {
      const int numero = linhas::inteiroCampo(texto, pos, '|');
      const int indice = linhas::inteiroCampo(texto, pos, '|');
      const std::string lado = linhas::campo(texto, pos, '|');
      if (lado != kCasa && lado != kFora) continue;
      for (Jornada& jornada : jornadas) {
        std::vector<Jogo> jogos = jornada.getJogos();
        if (jornada.getNumero() != numero || indice < 1 ||
            static_cast<std::size_t>(indice) > jogos.size())
          continue;
        jogos[static_cast<std::size_t>(indice) - 1].setAusencia(lado == kCasa ? Ausencia::kCasa
                                                                              : Ausencia::kFora);
        jornada.setJogos(std::move(jogos));
        break;
      }
    } else if (texto[0] == 'A') {
      Ajuste ajuste;
      ajuste.equipa = linhas::campo(texto, pos, '|');
      ajuste.pontos = linhas::inteiroCampo(texto, pos, '|');
      ajuste.motivo = std::string(texto.substr(std::min(pos, texto.size())));
      ajustes.push_back(std::move(ajuste));
    }
  }
}

void Campeonato::carregarOcorrencias(const std::string& nome) {
  std::ifstream in(nome, std::ios::binary);
  carregarOcorrencias(in);
}

bool Campeonato::gravarOcorrencias(const std::string& nome) const {
  std::string texto;
  for (const Jornada& jornada : jornadas) {
    const std::vector<Jogo>& jogos = jornada.jogosRef();
    for (std::size_t i = 0; i < jogos.size(); ++i) {
      const Ausencia a = jogos[i].getAusencia();
      if (a == Ausencia::kNenhuma) continue;
      texto += "F|" + std::to_string(jornada.getNumero()) + "|" + std::to_string(i + 1) + "|" +
               (a == Ausencia::kCasa ? kCasa : kFora) + "\n";
    }
  }
  for (const Ajuste& a : ajustes)
    texto += "A|" + a.equipa + "|" + std::to_string(a.pontos) + "|" + a.motivo + "\n";
  if (!texto.empty()) return escreveFicheiro(nome, texto);
  struct stat info;
  return stat(nome.c_str(), &info) != 0 || removeFicheiro(nome);
}
