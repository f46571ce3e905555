// The visitor's read-only tour of the championship, and the two consultations
// the administrator shares with it: the matchday results and the player search.
#include <iostream>
#include <string>
#include <vector>

#include "model/volei.h"
#include "ui/consola.h"
#include "ui/menus_comum.h"

namespace {

// The visitor's championship screens, in menu order.
const std::vector<OpcaoMenu<Campeonato>>& opcoesCampeonatoVisitante() {
  static const std::vector<OpcaoMenu<Campeonato>> opcoes = {
      {"Consulta Resultados", &Campeonato::consultaJogos},
      {"Ver Classificacao Geral", &Campeonato::classificacao},
      {"Estatisticas", &Campeonato::estatisticas},
      {"Tabela dos Resultados", &Campeonato::TabelaResultados},
      {"Playoff", &Campeonato::menuPlayoffVis},
      {"Playout", &Campeonato::menuPlayoutVis},
  };
  return opcoes;
}

// What the search shows of one player found in team equipa.
std::string fichaJogador(const Jogador& jogador, const std::string& equipa) {
  return "\nNome: " + jogador.getNome() + "\nEquipa: " + equipa +
         "\nPosicao: " + jogador.getPosicao() + "\nNumero: " + std::to_string(jogador.getNumero()) +
         "\nPontos: " + std::to_string(jogador.somaPontos()) + "\n";
}

// Shows every player named exactly nome, each with its own pause; false when
// there is none.
bool mostraJogadores(const std::vector<Equipa>& equipas, const std::string& nome) {
  bool encontrou = false;
  for (const Equipa& equipa : equipas) {
    for (const Jogador& jogador : equipa.getJogadores()) {
      if (jogador.getNome() != nome) continue;
      encontrou = true;
      std::cout << fichaJogador(jogador, equipa.getNome());
      std::cout << "\n";
      pausa(false);
    }
  }
  return encontrou;
}

// Team sheets, one after the other, until the visitor goes back.
void verEquipas(const std::vector<Equipa>& equipas) {
  for (;;) {
    const int t = escolheEquipa(equipas);
    if (t == 0) return;
    equipas[t - 1].Imprime();
  }
}

// The visitor's championship menu, until the visitor goes back.
void verCampeonato(Campeonato& campeonato) {
  const auto& opcoes = opcoesCampeonatoVisitante();
  for (;;) {
    espacos();
    campeonato.actualizaJogadores();
    leTextos("CAMPEONATO");
    std::cout << numeraOpcoes(opcoes, "", "\n") << "0 - Sair\n";
    const int escolha = pedeOpcao("Deseja: ", static_cast<int>(opcoes.size()));
    if (escolha == 0) return;
    (campeonato.*opcoes[escolha - 1].accao)();
  }
}

}  // namespace

void Campeonato::apenasConsulta() {
  for (;;) {
    espacos();
    actualizaEquipas();
    ordenaEquipas();
    leTextos("VISITANTE");
    std::cout << "\n1 - Ver Equipas\n2 - Pesquisar Jogador\n3 - Ver Campeonato\n"
                 "0 - Voltar para o menu principal\n";
    switch (pedeOpcao("Deseja: ", 3)) {
      case 0:
        return;
      case 1:
        verEquipas(equipas);
        break;
      case 2:
        pesquisaJogador();
        break;
      default:
        verCampeonato(*this);
        break;
    }
  }
}

void Campeonato::consultaJogos() {
  const int n = static_cast<int>(jornadas.size());
  for (;;) {
    const int j = pedeQuantidade(
        "\n\nIndique que jornada(1 - " + std::to_string(n) + ") pretende consultar (0 - Sair): ",
        n);
    if (j == 0) return;
    jornadas[j - 1].consultaJogo();
  }
}

void Campeonato::pesquisaJogador() {
  espacos();
  leTextos("PESQUISA_JOGADORES");
  descartaCaracter();
  for (;;) {
    std::cout << "\nInsira o nome completo do jogador a pesquisar(0 -> Sair): ";
    const std::string nome = leLinha();
    if (nome == "0") return;
    try {
      if (!mostraJogadores(equipas, nome)) throw JogadorInexistente();
    } catch (const JogadorInexistente&) {
      std::cout << "Jogador inexistente!" << std::endl;
    }
    std::cout << "\n\n";
  }
}
