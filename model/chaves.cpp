// The bracket builders: each round's games as the brackets' description places
// them (model/volei.h). Each game starts unplayed, with the placeholder referee
// and venue that its round's constructor replaces.
#include <cstddef>
#include <optional>
#include <utility>

#include "model/volei.h"

namespace {

// A knockout game as the bracket builds it: five 0-0 placeholder pairs, the
// placeholder referee and venue.
Jogo jogoDaChave(const Equipa& casa, const Equipa& fora) {
  return Jogo({casa, fora}, 0, 0, std::vector<int>(kSetsPorJogo, 0),
              std::vector<int>(kSetsPorJogo, 0), kArbitroDesconhecido, kLocalDesconhecido, 0);
}

// The team a side of a bracket game comes from: a place of the team list, or a
// game's winner or loser of the round before; nothing when it is not there.
std::optional<Equipa> equipaDoLado(const OrigemLado& origem, const std::vector<Equipa>& equipas,
                                   const std::vector<Jogo>& anterior) {
  const auto i = static_cast<std::size_t>(origem.numero - 1);
  switch (origem.tipo) {
    case OrigemLado::Tipo::kLugar:
      if (i < equipas.size()) return equipas[i];
      break;
    case OrigemLado::Tipo::kVencedor:
      if (i < anterior.size()) return anterior[i].returnVencedor();
      break;
    case OrigemLado::Tipo::kVencido:
      if (i < anterior.size()) return anterior[i].returnPerdedor();
      break;
  }
  return std::nullopt;
}

// The games of a bracket round, from the team list (a first round) or the
// round before; empty when a team it needs is not there.
std::vector<Jogo> jogosDaRonda(const RondaChave& ronda, const std::vector<Equipa>& equipas,
                               const std::vector<Jogo>& anterior) {
  std::vector<Jogo> jogos;
  for (const JogoChave& jogo : ronda.jogos) {
    const std::optional<Equipa> casa = equipaDoLado(jogo.casa, equipas, anterior);
    const std::optional<Equipa> fora = equipaDoLado(jogo.fora, equipas, anterior);
    if (!casa || !fora) return {};
    jogos.push_back(jogoDaChave(*casa, *fora));
  }
  return jogos;
}

// Appends round r (from 1) of the bracket, built from round r - 1, when that
// round exists and the new one gets all its games.
template <typename Ronda>
void acrescentaRonda(std::vector<Ronda>& rondas, const DescricaoChave& chave, std::size_t r,
                     const std::vector<Equipa>& equipas) {
  if (rondas.size() < r) return;
  std::vector<Jogo> jogos = jogosDaRonda(chave.rondas[r], equipas, rondas[r - 1].getJogos());
  if (jogos.empty()) return;
  rondas.push_back(Ronda(static_cast<int>(r), kSemDataEliminatoria, std::move(jogos)));
}

}  // namespace

// With fewer teams than the places it takes, the first round is empty.
Playoff Campeonato::criaplayoff() {
  return Playoff(0, kSemDataEliminatoria, jogosDaRonda(kChavePlayoff.rondas[0], equipas, {}));
}

void Campeonato::criasemiplayoff() { acrescentaRonda(playoff, kChavePlayoff, 1, equipas); }

void Campeonato::criafinalplayoff() { acrescentaRonda(playoff, kChavePlayoff, 2, equipas); }

Playout Campeonato::criaplayout() {
  return Playout(0, kSemDataEliminatoria, jogosDaRonda(kChavePlayout.rondas[0], equipas, {}));
}

void Campeonato::criafinalplayout() { acrescentaRonda(playout, kChavePlayout, 1, equipas); }
