// The season's times file: one line per game that has a day or a time of its
// own, Latin-1 like the other files of the season.
//
//   <phase>|<round>|<game, from 1>|<day, dd/mm/aaaa, or empty>|<time, HH:MM, or empty>
//
// The phase is "jornada" (the round is the matchday's number), "playoff" or
// "playout" (the round is its place in the bracket, from 1). Lines come in the
// rounds' order: the matchdays, then the playoff's rounds, then the playout's.
// A line of another phase, naming a game the season does not have, or whose
// day or time is not in its form, is skipped, as the other readers skip what
// they cannot use; so a game never carries a day or time its outputs cannot
// read. The day and time are kept in their stored forms (dataGuardada,
// horaGuardada).
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "comum/datas.h"
#include "model/volei.h"
#include "persistence/escrita.h"
#include "persistence/linhas.h"
#include "persistence/texto_ficheiros.h"

namespace {

constexpr const char* kFaseJornada = "jornada";
constexpr const char* kFasePlayoff = "playoff";
constexpr const char* kFasePlayout = "playout";

// The game indice (from 1) of round ronda, nullptr when there is none.
Jogo* jogoDaRonda(std::vector<Jogo>& jogos, int indice) {
  if (indice < 1 || static_cast<std::size_t>(indice) > jogos.size()) return nullptr;
  return &jogos[static_cast<std::size_t>(indice) - 1];
}

template <typename Ronda>
void limpa(std::vector<Ronda>& rondas) {
  for (Ronda& ronda : rondas) {
    std::vector<Jogo> jogos = ronda.getJogos();
    bool tinha = false;
    for (Jogo& jogo : jogos) {
      tinha = tinha || !jogo.getData().empty() || !jogo.getHora().empty();
      jogo.setData("");
      jogo.setHora("");
    }
    if (tinha) ronda.setJogos(std::move(jogos));
  }
}

// Round numero of the list: a matchday by its number, a knockout round by its
// place.
template <typename Ronda>
Ronda* rondaDe(std::vector<Ronda>& rondas, int numero, bool por_numero) {
  if (por_numero) {
    for (Ronda& ronda : rondas)
      if (ronda.getNumero() == numero) return &ronda;
    return nullptr;
  }
  if (numero < 1 || static_cast<std::size_t>(numero) > rondas.size()) return nullptr;
  return &rondas[static_cast<std::size_t>(numero) - 1];
}

template <typename Ronda>
void aplica(Ronda* ronda, int indice, const std::string& data, const std::string& hora) {
  if (ronda == nullptr) return;
  std::vector<Jogo> jogos = ronda->getJogos();
  Jogo* jogo = jogoDaRonda(jogos, indice);
  if (jogo == nullptr) return;
  const std::optional<Dia> dia = leData(data);
  const std::optional<Hora> hora_lida = leHora(hora);
  jogo->setData(dia ? dataGuardada(*dia) : "");
  jogo->setHora(hora_lida ? horaGuardada(*hora_lida) : "");
  ronda->setJogos(std::move(jogos));
}

template <typename Ronda>
void escreve(std::string& texto, const char* fase, const std::vector<Ronda>& rondas,
             bool por_numero) {
  for (std::size_t r = 0; r < rondas.size(); ++r) {
    const std::vector<Jogo>& jogos = rondas[r].jogosRef();
    const long long numero = por_numero ? rondas[r].getNumero() : static_cast<long long>(r + 1);
    for (std::size_t i = 0; i < jogos.size(); ++i) {
      const std::string data = jogos[i].getData();
      const std::string hora = jogos[i].getHora();
      if (data.empty() && hora.empty()) continue;
      texto += std::string(fase) + "|" + std::to_string(numero) + "|" + std::to_string(i + 1) +
               "|" + data + "|" + hora + "\n";
    }
  }
}

}  // namespace

void Campeonato::carregarHorarios(std::istream& in) {
  limpa(jornadas);
  limpa(playoff);
  limpa(playout);
  for (std::string linha; linhas::proximaLinha(in, linha);) {
    const std::string_view texto(linha);
    std::size_t pos = 0;
    const std::string fase = linhas::campo(texto, pos, '|');
    const int numero = linhas::inteiroCampo(texto, pos, '|');
    const int indice = linhas::inteiroCampo(texto, pos, '|');
    const std::string data = linhas::campo(texto, pos, '|');
    const std::string hora = linhas::campo(texto, pos, '|');
    if (fase == kFaseJornada)
      aplica(rondaDe(jornadas, numero, true), indice, data, hora);
    else if (fase == kFasePlayoff)
      aplica(rondaDe(playoff, numero, false), indice, data, hora);
    else if (fase == kFasePlayout)
      aplica(rondaDe(playout, numero, false), indice, data, hora);
  }
}

void Campeonato::carregarHorarios(const std::string& nome) {
  std::ifstream in(nome, std::ios::binary);
  carregarHorarios(in);
}

std::string textoFicheiroHorarios(const std::vector<Jornada>& jornadas) {
  std::string texto;
  escreve(texto, kFaseJornada, jornadas, true);
  return texto;
}

bool Campeonato::gravarHorarios(const std::string& nome) const {
  std::string texto;
  escreve(texto, kFaseJornada, jornadas, true);
  escreve(texto, kFasePlayoff, playoff, false);
  escreve(texto, kFasePlayout, playout, false);
  if (!texto.empty()) return escreveFicheiro(nome, texto);
  struct stat info;
  return stat(nome.c_str(), &info) != 0 || removeFicheiro(nome);
}
