// Season statistics: the averages, the statistics menu, the top scorers and
// the championship and team reports. Only regular-season games count here.
#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "model/volei.h"
#include "ui/consola.h"
#include "ui/formato.h"

namespace {

// A ranked entry: a player with his team, or a team alone (equipa empty).
struct Marca {
  std::string nome;
  std::string equipa;
  int pontos;
};

// Highest points first. The sort is stable, so equal points keep the order in
// which the entries were collected (team order, then squad order).
void ordenaMarcas(std::vector<Marca>& marcas) {
  std::stable_sort(marcas.begin(), marcas.end(),
                   [](const Marca& a, const Marca& b) { return a.pontos > b.pontos; });
}

// valor in the general floating format with at most digitos significant digits
// and no trailing zeros: 45.3333 with 5 gives 45.333, 100.67 with 3 gives 101.
std::string significativos(double valor, int digitos) {
  std::ostringstream texto;
  texto.precision(digitos);
  texto << valor;
  return texto.str();
}

void esperaEnter(const std::string& antes) {
  std::cout << antes;
  pausa();
}

// ----- Top scorers ----------------------------------------------------------

std::string cabecalhoMarcadores() {
  return "\n\n." + repete('-', 62) + ".\n| Pos | Nome" + repete(' ', 20) + "| Equipa " +
         repete(' ', 13) + "| Pontos |\n|" + repete('-', 62) + "|\n";
}

std::string linhaMarcador(int posicao, const Marca& marca) {
  return "| " + direita(posicao, 2) + ". | " + preenche(marca.nome, 24) + "| " +
         preenche(marca.equipa, 20) + "| " + direita(marca.pontos, 4) + "   |\n";
}

std::vector<Marca> marcadores(const std::vector<Equipa>& equipas) {
  std::vector<Marca> marcas;
  for (const Equipa& equipa : equipas) {
    for (const Jogador& jogador : equipa.getJogadores()) {
      const int pontos = jogador.somaPontos();
      if (pontos > 0) marcas.push_back({jogador.getNome(), equipa.getNome(), pontos});
    }
  }
  ordenaMarcas(marcas);
  return marcas;
}

// ----- Team statistics ------------------------------------------------------

std::string cabecalhoEquipas() {
  return "\n\nMPJ - Media de pontos por jogo\nMSJ - Media de sets ganhos por jogo\n." +
         repete('-', 40) + ".\n| Equipa" + repete(' ', 19) + "|  MPJ |  MSJ |\n|" +
         repete('-', 40) + "|\n";
}

// A team's averages per game; 0 for a team that has not played.
std::string media(int total, int jogos) {
  const double valor = jogos == 0 ? 0.0 : static_cast<double>(total) / jogos;
  return direita(significativos(valor, 3), 4);
}

std::string linhaEquipa(const Equipa& equipa, int pontos) {
  return "| " + preenche(equipa.getNome(), 25) + "| " + media(pontos, equipa.getJogos()) + " | " +
         media(equipa.getSGanh(), equipa.getJogos()) + " |\n";
}

std::string entradaPontos(const Marca& marca) {
  return marca.nome + "(" + std::to_string(marca.pontos) + " pontos)";
}

// The three teams with most rally points and the one with fewest, among the
// teams that scored at all.
std::string destaquesEquipas(const std::vector<Marca>& ranking) {
  if (ranking.empty()) return "\n\nAinda nao foram disputados jogos\n";
  std::string texto = "\nEquipas com mais pontos a favor:\n\n";
  for (size_t i = 0; i < ranking.size() && i < 3; ++i) {
    texto += std::to_string(i + 1) + ". " + entradaPontos(ranking[i]) + "\n";
  }
  return texto + "\nEquipa com menos pontos a favor: " + entradaPontos(ranking.back()) + "\n";
}

// ----- Averages -------------------------------------------------------------

// The total of medida over every regular game, divided by the number of games
// in which it is above 0; 0 when there is none.
template <class Medida>
double mediaDosJogos(const std::vector<Jornada>& jornadas, Medida medida) {
  long long total = 0;
  int contados = 0;
  for (const Jornada& jornada : jornadas) {
    for (const Jogo& jogo : jornada.jogosRef()) {
      const int valor = medida(jogo);
      total += valor;
      if (valor > 0) ++contados;
    }
  }
  return contados == 0 ? 0.0 : static_cast<double>(total) / contados;
}

}  // namespace

int Campeonato::calculaMediaEspectadores() const {
  long long total = 0;
  int jogados = 0;
  for (const Jornada& jornada : jornadas) {
    for (const Jogo& jogo : jornada.jogosRef()) {
      total += jogo.getEspectadores();
      if (!jogo.getPtsCasa().empty()) ++jogados;
    }
  }
  return jogados == 0 ? 0 : static_cast<int>(total / jogados);
}

double Campeonato::calculaMediaPts() const {
  return mediaDosJogos(jornadas, [](const Jogo& jogo) { return jogo.calculaTotalPts(); });
}

double Campeonato::calculaMediaSets() const {
  return mediaDosJogos(jornadas, [](const Jogo& jogo) { return jogo.calculaTotalSets(); });
}

// The statistics menu: one row per option, its text and its screen, so that
// the menu's lines and its range come from the same table.
void Campeonato::estatisticas() {
  struct Opcao {
    const char* texto;
    void (Campeonato::*ecra)();
  };
  static constexpr Opcao kOpcoes[] = {
      {"Melhores marcadores", &Campeonato::melhoresMarcadores},
      {"Estatisticas Campeonato", &Campeonato::estatisticasCampeonato},
      {"Estatisticas Equipas", &Campeonato::estatisticasEquipas},
  };
  constexpr int kNumeroOpcoes = static_cast<int>(std::size(kOpcoes));
  for (;;) {
    espacos();
    leTextos("ESTATISTICAS");
    for (int i = 0; i < kNumeroOpcoes; ++i) std::cout << i + 1 << " - " << kOpcoes[i].texto << "\n";
    std::cout << "0 - Sair\n";
    const int escolha = pedeOpcao("Opcao: ", kNumeroOpcoes);
    if (escolha == 0) return;
    (this->*kOpcoes[escolha - 1].ecra)();
  }
}

void Campeonato::melhoresMarcadores() {
  espacos();
  leTextos("MELHORES_MARCADORES");
  std::string texto = cabecalhoMarcadores();
  const std::vector<Marca> marcas = marcadores(equipas);
  for (size_t i = 0; i < marcas.size(); ++i) {
    texto += linhaMarcador(static_cast<int>(i + 1), marcas[i]);
  }
  std::cout << texto << " " << repete('-', 62) << " \n\n";
  esperaEnter("\n");
}

void Campeonato::estatisticasCampeonato() {
  int casa = 0;
  int fora = 0;
  for (const Jornada& jornada : jornadas) {
    for (const Jogo& jogo : jornada.getJogos()) {
      if (jogo.getSetsCasa() > jogo.getSetsFora()) ++casa;
      if (jogo.getSetsCasa() < jogo.getSetsFora()) ++fora;
    }
  }
  espacos();
  leTextos("ESTATISTICAS_CAMPEONATO");
  std::cout << "\n\n\nMedia de espectadores/jogo: " << calculaMediaEspectadores()
            << "\nMedia de pontos/jogo: " << significativos(calculaMediaPts(), 5)
            << "\nMedia de sets/jogo: " << significativos(calculaMediaSets(), 3)
            << "\nVitorias em casa: " << casa << "\nVitorias fora: " << fora;
  esperaEnter("\n\n\n");
}

void Campeonato::estatisticasEquipas() {
  espacos();
  leTextos("ESTATISTICAS_EQUIPAS");
  std::string texto = cabecalhoEquipas();
  std::vector<Marca> ranking;
  for (const Equipa& equipa : equipas) {
    const int pontos = somaTodosPontosJornada(equipa.getNome());
    texto += linhaEquipa(equipa, pontos);
    ranking.push_back({equipa.getNome(), "", pontos});
  }
  texto += " " + repete('-', 40) + " \n";
  ordenaMarcas(ranking);
  std::erase_if(ranking, [](const Marca& marca) { return marca.pontos == 0; });
  std::cout << texto << destaquesEquipas(ranking);
  esperaEnter("\n\n\n");
}
