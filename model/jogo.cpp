/*
 * Keeps the record of one game: its teams, sets won, set scores, schedule, referee and the players
 * listed for each side. The first team is the home side and the second the away side, here and in
 * the dialogs. Storing set scores also clears the absence mark, so code that records a forfeit
 * must set the scores first and the mark last.
 */
#include <utility>

#include "model/volei.h"

// The set score lists start empty, which addScore takes to mean that no result has been entered.
Jogo::Jogo() : espectadores(0), sets_eq_casa(0), sets_eq_fora(0), numero(0) {}

// The number stays 0 and both sides' player lists stay empty until their setters are called.
Jogo::Jogo(std::vector<Equipa> equipas, int sets_casa, int sets_fora, std::vector<int> pts_casa,
           std::vector<int> pts_fora, std::string arbitro, std::string info, int espectadores)
    : equipas(std::move(equipas)),
      espectadores(espectadores),
      sets_eq_casa(sets_casa),
      sets_eq_fora(sets_fora),
      numero(0),
      pts_casa(std::move(pts_casa)),
      pts_fora(std::move(pts_fora)),
      arbitro(std::move(arbitro)),
      info(std::move(info)) {}

std::vector<Equipa> Jogo::getEquipas() const { return equipas; }
int Jogo::getEspectadores() const { return espectadores; }
int Jogo::getSetsCasa() const { return sets_eq_casa; }
int Jogo::getSetsFora() const { return sets_eq_fora; }
int Jogo::getNumero() const { return numero; }
std::vector<int> Jogo::getPtsCasa() const { return pts_casa; }
std::vector<int> Jogo::getPtsFora() const { return pts_fora; }
std::string Jogo::getArbitro() const { return arbitro; }
std::string Jogo::getInfo() const { return info; }
std::vector<Jogador> Jogo::getJogadoresCasa() const { return jogadores_casa; }
std::vector<Jogador> Jogo::getJogadoresFora() const { return jogadores_fora; }
void Jogo::setEquipas(std::vector<Equipa> valor) { equipas = std::move(valor); }
void Jogo::setEspectadores(int valor) { espectadores = valor; }
void Jogo::setSetsCasa(int valor) { sets_eq_casa = valor; }
void Jogo::setSetsFora(int valor) { sets_eq_fora = valor; }
void Jogo::setNumero(int valor) { numero = valor; }
// Set scores written over a forfeit's are a game played: the mark goes.
void Jogo::setPtsCasa(std::vector<int> valor) {
  pts_casa = std::move(valor);
  ausencia = Ausencia::kNenhuma;
}
void Jogo::setPtsFora(std::vector<int> valor) {
  pts_fora = std::move(valor);
  ausencia = Ausencia::kNenhuma;
}
void Jogo::setArbitro(std::string valor) { arbitro = std::move(valor); }
void Jogo::setInfo(std::string valor) { info = std::move(valor); }
void Jogo::setJogadoresCasa(std::vector<Jogador> valor) { jogadores_casa = std::move(valor); }
void Jogo::setJogadoresFora(std::vector<Jogador> valor) { jogadores_fora = std::move(valor); }
Ausencia Jogo::getAusencia() const { return ausencia; }
void Jogo::setAusencia(Ausencia valor) { ausencia = valor; }
std::string Jogo::getData() const { return data; }
std::string Jogo::getHora() const { return hora; }
void Jogo::setData(std::string valor) { data = std::move(valor); }
void Jogo::setHora(std::string valor) { hora = std::move(valor); }

// These references point into the game itself: replacing the list through its setter changes what
// they show and invalidates references to its elements.
const std::vector<Equipa>& Jogo::equipasRef() const { return equipas; }
const std::vector<Jogador>& Jogo::jogadoresCasaRef() const { return jogadores_casa; }
const std::vector<Jogador>& Jogo::jogadoresForaRef() const { return jogadores_fora; }

std::string Jogo::nomeLado(std::size_t lado, const std::string& sem_equipa) const {
  // The bound check covers a game with fewer than two teams: with one team, side 1 gives
  // sem_equipa.
  return lado < equipas.size() ? equipas[lado].getNome() : sem_equipa;
}
