/*
 * Flattens the season into one list of rounds and answers questions about its games, teams and
 * table. The list is built from copies, so the championship passed in stays as it was. A table
 * after some matchdays comes from a temporary championship that holds only those, with the model
 * doing the counting and the ordering.
 */
#include "publica/rondas.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Appends one bracket's rounds after those already in rondas. A round beyond the names chave gives
// is called by its number: the fourth round of a bracket with three names becomes "Ronda 4".
template <typename Ronda>
void juntaEliminatoria(std::vector<RondaEpoca>& rondas, const DescricaoChave& chave,
                       std::vector<Ronda> eliminatoria) {
  for (std::size_t i = 0; i < eliminatoria.size(); ++i) {
    const int numero = static_cast<int>(i) + 1;
    std::string nome =
        i < chave.rondas.size() ? chave.rondas[i].nome : "Ronda " + std::to_string(numero);
    // Has to be built before nome is moved into the list below.
    std::string titulo = std::string(chave.nome) + " - " + nome;
    rondas.push_back({faseDe(chave.chave), numero, std::move(nome), std::move(titulo),
                      std::move(eliminatoria[i])});
  }
}

}  // namespace

const char* nomeFase(Fase fase) {
  switch (fase) {
    case Fase::kRegular:
      return "jornada";
    case Fase::kPlayoff:
      return "playoff";
    case Fase::kPlayout:
      return "playout";
  }
  return "";
}

// The getters give copies: each round is moved from them, not copied again.
std::vector<RondaEpoca> rondasDaEpoca(const Campeonato& campeonato) {
  std::vector<RondaEpoca> rondas;
  std::vector<Jornada> jornadas = campeonato.getJornadas();
  rondas.reserve(jornadas.size() + kChavePlayoff.rondas.size() + kChavePlayout.rondas.size());
  for (Jornada& j : jornadas) {
    const int numero = j.getNumero();
    const std::string nome = "Jornada " + std::to_string(numero);
    rondas.push_back({Fase::kRegular, numero, nome, nome, std::move(j)});
  }
  juntaEliminatoria(rondas, kChavePlayoff, campeonato.getPlayoff());
  juntaEliminatoria(rondas, kChavePlayout, campeonato.getPlayout());
  return rondas;
}

bool algumaHora(const std::vector<RondaEpoca>& rondas) {
  for (const RondaEpoca& ronda : rondas)
    for (const Jogo& jogo : ronda.ronda.jogosRef())
      if (!jogo.getHora().empty()) return true;
  return false;
}

std::size_t ultimaComResultado(const std::vector<Jornada>& jornadas) {
  // Counts by position in the list: with results in the first and third of four matchdays the
  // answer is 3, whatever the second lacks.
  std::size_t ultima = 0;
  for (std::size_t j = 0; j < jornadas.size(); ++j)
    for (const Jogo& jogo : jornadas[j].jogosRef())
      if (jogado(jogo)) ultima = j + 1;
  return ultima;
}

bool decidido(const Equipa& equipa) { return equipa.getNome() != kEquipaNula; }

std::vector<std::pair<int, int>> parciais(const Jogo& jogo) {
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  std::vector<std::pair<int, int>> sets;
  // Stops at the shorter list and skips a set only when both sides are 0. Home 25, 20, 0 against
  // away 18, 25, 0 gives (25, 18) and (20, 25).
  for (std::size_t i = 0; i < casa.size() && i < fora.size(); ++i)
    if (casa[i] != 0 || fora[i] != 0) sets.emplace_back(casa[i], fora[i]);
  return sets;
}

bool dataConhecida(const std::string& data) {
  return !data.empty() && data != kSemDataJornada && data != kSemDataEliminatoria;
}

std::vector<Equipa> equipasNaOrdem(const std::vector<Equipa>& equipas,
                                   const std::vector<std::string>& ordem) {
  std::vector<Equipa> ordenadas;
  // A name without a team adds nothing, and the length test below then gives up the whole order:
  // three teams found out of four return equipas unchanged.
  for (const std::string& nome : ordem)
    if (const Equipa* e = equipaDeNome(equipas, nome)) ordenadas.push_back(*e);
  return ordenadas.size() == equipas.size() ? ordenadas : equipas;
}

RegrasTabela regrasDe(const Campeonato& campeonato) {
  return {campeonato.regulamento(), campeonato.getAjustes()};
}

std::vector<Equipa> classificacaoAte(const std::vector<Equipa>& ordem,
                                     const std::vector<Jornada>& jornadas, std::size_t k,
                                     const RegrasTabela& regras) {
  // A k beyond the last matchday is cut to the number there are, and k = 0 gives a championship
  // without matchdays.
  Campeonato parcial(
      "", ordem,
      std::vector<Jornada>(jornadas.begin(), jornadas.begin() + std::min(k, jornadas.size())));
  // The rules go in before the recount, which applies them, and the ordering comes last because it
  // needs the new counters.
  Liga liga;
  liga.regulamento = regras.regulamento;
  parcial.setLiga(liga);
  parcial.setAjustes(regras.ajustes);
  parcial.actualizaEquipas();
  parcial.ordenaEquipas();
  return parcial.getEquipas();
}

std::vector<bool> formaDaEquipa(const std::vector<Jornada>& jornadas, const std::string& nome) {
  constexpr std::size_t kJogosDaForma = 5;
  std::vector<bool> forma;
  for (const Jornada& jornada : jornadas) {
    const std::optional<JogoQueConta> j = jornada.jogoDaEquipa(nome);
    if (j && (j->vitoria || j->derrota)) forma.push_back(j->vitoria);
  }
  // The oldest results are at the front, so seven results lose the first two. The size test keeps
  // the subtraction from going before the beginning of a shorter list.
  if (forma.size() > kJogosDaForma) forma.erase(forma.begin(), forma.end() - kJogosDaForma);
  return forma;
}
