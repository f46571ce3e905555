// The season's final order from the two brackets, walked as their description
// says (model/volei.h).
#include <algorithm>
#include <map>
#include <set>

#include "model/volei.h"

namespace {

// Where a team ended in one bracket: the last round it played (from 0) and
// whether it won there; its regular-season place breaks ties.
struct Fim {
  std::string equipa;
  std::size_t ronda = 0;
  bool venceu = false;
  std::size_t lugar = 0;
};

// The bracket's teams in their order, or nothing when a round is missing or a
// game has no result.
template <typename Ronda>
std::optional<std::vector<std::string>> ordemDaChave(
    const DescricaoChave& chave, const std::vector<Ronda>& rondas,
    const std::map<std::string, std::size_t>& lugar) {
  if (rondas.size() < chave.rondas.size()) return std::nullopt;
  std::map<std::string, Fim> fins;
  for (std::size_t r = 0; r < chave.rondas.size(); ++r) {
    const std::vector<Jogo>& jogos = rondas[r].jogosRef();
    if (jogos.size() != chave.rondas[r].jogos.size()) return std::nullopt;
    for (const Jogo& jogo : jogos) {
      if (jogo.verificaFaltaJogo()) return std::nullopt;
      const bool casa_venceu = jogo.getSetsCasa() > jogo.getSetsFora();
      for (std::size_t l = 0; l < 2; ++l) {
        const std::string nome = jogo.nomeLado(l);
        const auto p = lugar.find(nome);
        fins[nome] = {nome, r, (l == 0) == casa_venceu,
                      p != lugar.end() ? p->second : lugar.size()};
      }
    }
  }
  std::vector<Fim> ordem;
  for (const auto& [nome, fim] : fins) ordem.push_back(fim);
  // Where the winners go on, further is better; where the losers do, worse.
  const bool vencedores_seguem = chave.final_decide_vencedor;
  std::sort(ordem.begin(), ordem.end(), [&](const Fim& a, const Fim& b) {
    if (a.ronda != b.ronda) return vencedores_seguem ? a.ronda > b.ronda : a.ronda < b.ronda;
    if (a.venceu != b.venceu) return a.venceu;
    return a.lugar < b.lugar;
  });
  std::vector<std::string> nomes;
  for (const Fim& f : ordem) nomes.push_back(f.equipa);
  return nomes;
}

}  // namespace

std::vector<std::string> ordemFinal(const std::vector<std::string>& tabela,
                                    const std::vector<Playoff>& playoff,
                                    const std::vector<Playout>& playout) {
  std::map<std::string, std::size_t> lugar;
  for (std::size_t i = 0; i < tabela.size(); ++i) lugar.emplace(tabela[i], i);
  const auto cima = ordemDaChave(kChavePlayoff, playoff, lugar);
  const auto baixo = ordemDaChave(kChavePlayout, playout, lugar);
  if (!cima || !baixo) return {};
  std::vector<std::string> ordem = *cima;
  ordem.insert(ordem.end(), baixo->begin(), baixo->end());
  const std::set<std::string> nas_chaves(ordem.begin(), ordem.end());
  for (const std::string& nome : tabela)
    if (nas_chaves.count(nome) == 0) ordem.push_back(nome);
  return ordem;
}
