/*
 * Holds a team's data behind getters and setters, with the squad and the staff kept as shared
 * pointers to constant vectors. A change never edits such a list in place: it takes a copy, alters
 * it and stores a new vector through the setter, so whoever shares the old one keeps it unchanged.
 * partilhado and vista are the two ends of this, turning an empty list into null and null back
 * into an empty list. A free lookup finds a team by its exact name.
 */
#include <algorithm>
#include <utility>

#include "model/volei.h"

namespace {

// An empty squad or staff is stored as null: the placeholder team and the
// teams without staff allocate nothing.
template <class T>
std::shared_ptr<const std::vector<T>> partilhado(std::vector<T> valor) {
  if (valor.empty()) return nullptr;
  return std::make_shared<const std::vector<T>>(std::move(valor));
}

// One static empty vector per element type stands in for null, so a reference can be returned even
// when no list is stored.
template <class T>
const std::vector<T>& vista(const std::shared_ptr<const std::vector<T>>& p) {
  static const std::vector<T> vazio;
  return p ? *p : vazio;
}

}  // namespace

Equipa::Equipa() : Equipa(kEquipaNula, {}, {}, kEquipaNula, 0, 0, 0, 0) {}

// Games, points and set difference are derived here: 3 wins and 1 defeat give 4 games. The setters
// do not keep them in step, so code that changes the wins sets the others itself, as
// actualizaEquipas does.
Equipa::Equipa(std::string nome, std::vector<Jogador> jogadores, std::vector<Staff> staff,
               std::string estadio, int vitorias, int derrotas, int s_ganh, int s_lost)
    : estadio(std::move(estadio)),
      nome(std::move(nome)),
      jogadores(partilhado(std::move(jogadores))),
      staff(partilhado(std::move(staff))),
      derrotas(derrotas),
      vitorias(vitorias),
      jogos(vitorias + derrotas),
      pontos(calculaPontos(vitorias, derrotas)),
      s_ganh(s_ganh),
      s_lost(s_lost),
      dif(s_ganh - s_lost) {}

std::string Equipa::getEstadio() const { return estadio; }
std::string Equipa::getNome() const { return nome; }
std::vector<Jogador> Equipa::getJogadores() const { return vista(jogadores); }
std::vector<Staff> Equipa::getStaff() const { return vista(staff); }
int Equipa::getVitorias() const { return vitorias; }
int Equipa::getDerrotas() const { return derrotas; }
int Equipa::getJogos() const { return jogos; }
int Equipa::getPontos() const { return pontos; }
int Equipa::getSGanh() const { return s_ganh; }
int Equipa::getSLost() const { return s_lost; }
int Equipa::getdif_sets() const { return dif; }
long long Equipa::getPtsMarcados() const { return pts_marcados; }
long long Equipa::getPtsSofridos() const { return pts_sofridos; }
void Equipa::setPtsMarcados(long long pts) { pts_marcados = pts; }
void Equipa::setPtsSofridos(long long pts) { pts_sofridos = pts; }
void Equipa::setEstadio(std::string valor) { estadio = std::move(valor); }
void Equipa::setNome(std::string valor) { nome = std::move(valor); }
void Equipa::setJogadores(std::vector<Jogador> valor) { jogadores = partilhado(std::move(valor)); }
void Equipa::setStaff(std::vector<Staff> valor) { staff = partilhado(std::move(valor)); }
void Equipa::setVitorias(int valor) { vitorias = valor; }
void Equipa::setDerrotas(int valor) { derrotas = valor; }
void Equipa::setJogos(int valor) { jogos = valor; }
void Equipa::setPontos(int valor) { pontos = valor; }
void Equipa::setSGanh(int valor) { s_ganh = valor; }
void Equipa::setSLost(int valor) { s_lost = valor; }
void Equipa::setdif_sets(int valor) { dif = valor; }

// Spares the copy getJogadores makes, but the reference must not be kept across setJogadores,
// which lets go of the vector behind it.
const std::vector<Jogador>& Equipa::jogadoresRef() const { return vista(jogadores); }
const std::vector<Staff>& Equipa::staffRef() const { return vista(staff); }

void Equipa::acrescentaJogador(int numero, std::string nome_jogador, std::string posicao) {
  std::vector<Jogador> plantel = getJogadores();
  // The new player starts with one zero for each matchday slot.
  plantel.push_back(Jogador(numero, std::move(nome_jogador), std::move(posicao),
                            std::vector<int>(kJornadasPorJogador, 0)));
  setJogadores(std::move(plantel));
}

void Equipa::acrescentaStaff(std::string nome_membro, std::string funcao) {
  std::vector<Staff> membros = getStaff();
  membros.push_back(Staff(std::move(nome_membro), std::move(funcao)));
  setStaff(std::move(membros));
}

// Gives the first match, or null when there is none. The pointer goes into the vector, so it is
// lost once the vector reallocates.
const Equipa* equipaDeNome(const std::vector<Equipa>& equipas, const std::string& nome) {
  const auto e = std::find_if(equipas.begin(), equipas.end(),
                              [&](const Equipa& equipa) { return equipa.getNome() == nome; });
  return e == equipas.end() ? nullptr : &*e;
}

Equipa* equipaDeNome(std::vector<Equipa>& equipas, const std::string& nome) {
  // The cast only takes back the const added by as_const on this line; the vector came in as
  // non-const.
  return const_cast<Equipa*>(equipaDeNome(std::as_const(equipas), nome));
}
