#include <utility>

#include "model/volei.h"

Equipa::Equipa() : Equipa("nula", {}, {}, "nula", 0, 0, 0, 0) {}

Equipa::Equipa(std::string nome, std::vector<Jogador> jogadores, std::vector<Staff> staff,
               std::string estadio, int vitorias, int derrotas, int s_ganh, int s_lost)
    : estadio(std::move(estadio)),
      nome(std::move(nome)),
      jogadores(std::move(jogadores)),
      staff(std::move(staff)),
      derrotas(derrotas),
      vitorias(vitorias),
      jogos(vitorias + derrotas),
      pontos(2 * vitorias + derrotas),
      s_ganh(s_ganh),
      s_lost(s_lost),
      dif(s_ganh - s_lost) {}

std::string Equipa::getEstadio() const { return estadio; }
std::string Equipa::getNome() const { return nome; }
std::vector<Jogador> Equipa::getJogadores() const { return jogadores; }
std::vector<Staff> Equipa::getStaff() const { return staff; }
int Equipa::getVitorias() const { return vitorias; }
int Equipa::getDerrotas() const { return derrotas; }
int Equipa::getJogos() const { return jogos; }
int Equipa::getPontos() const { return pontos; }
int Equipa::getSGanh() const { return s_ganh; }
int Equipa::getSLost() const { return s_lost; }
int Equipa::getdif_sets() const { return dif; }
void Equipa::setEstadio(std::string valor) { estadio = std::move(valor); }
void Equipa::setNome(std::string valor) { nome = std::move(valor); }
void Equipa::setJogadores(std::vector<Jogador> valor) { jogadores = std::move(valor); }
void Equipa::setStaff(std::vector<Staff> valor) { staff = std::move(valor); }
void Equipa::setVitorias(int valor) { vitorias = valor; }
void Equipa::setDerrotas(int valor) { derrotas = valor; }
void Equipa::setJogos(int valor) { jogos = valor; }
void Equipa::setPontos(int valor) { pontos = valor; }
void Equipa::setSGanh(int valor) { s_ganh = valor; }
void Equipa::setSLost(int valor) { s_lost = valor; }
void Equipa::setdif_sets(int valor) { dif = valor; }
