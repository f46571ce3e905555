// The administrator's championship menu, the choice of a matchday to edit, and
// the team menu. They change the championship in memory only; saving is a
// separate choice of the administrator's main menu.
#include <iostream>
#include <string>
#include <vector>

#include "model/volei.h"
#include "ui/consola.h"
#include "ui/menus_comum.h"

namespace {

// The administrator's championship screens, in menu order.
const std::vector<OpcaoMenu<Campeonato>>& opcoesCampeonato() {
  static const std::vector<OpcaoMenu<Campeonato>> opcoes = {
      {"Consulta Resultados", &Campeonato::consultaJogos},
      {"Editar resultados", &Campeonato::editaJogos},
      {"Ver Classificacao Geral", &Campeonato::classificacao},
      {"Estatisticas", &Campeonato::estatisticas},
      {"Tabela dos resultados", &Campeonato::TabelaResultados},
      {"Playoff", &Campeonato::menuPlayoff},
      {"Playout", &Campeonato::menuPlayout},
  };
  return opcoes;
}

// The roster dialogs of one team, in menu order.
const std::vector<OpcaoMenu<Equipa>>& opcoesEquipa() {
  static const std::vector<OpcaoMenu<Equipa>> opcoes = {
      {"Editar Jogador", &Equipa::editaJogador},
      {"Adicionar Jogador", &Equipa::adicionaJogador},
      {"Eliminar jogador", &Equipa::eliminaJogador},
      {"Editar Staff", &Equipa::editaStaff},
      {"Adicionar Staff", &Equipa::adicionaStaff},
      {"Eliminar Staff", &Equipa::eliminaStaff},
  };
  return opcoes;
}

// One team's menu: its sheet, then a roster dialog, until the administrator
// goes back. Works on the team inside the championship's list.
void menuEquipa(Equipa& equipa) {
  const auto& opcoes = opcoesEquipa();
  for (;;) {
    equipa.Imprime();
    std::cout << numeraOpcoes(opcoes, "\n", "");
    const int escolha = pedeOpcao("\nPretende(0 - Voltar): ", static_cast<int>(opcoes.size()));
    if (escolha == 0) return;
    (equipa.*opcoes[escolha - 1].accao)();
  }
}

}  // namespace

void Campeonato::menuCampeonato() {
  const auto& opcoes = opcoesCampeonato();
  for (;;) {
    espacos();
    leTextos("CAMPEONATO");
    // Every drawing recounts the table, so a result just edited is counted.
    actualizaEquipas();
    ordenaEquipas();
    std::cout << "\n\nNota: Para a criacao dos playoff e playout, tera de gravar o campeonato\n"
                 "      e reiniciar o programa \n\n"
              << numeraOpcoes(opcoes, "", "\n") << "0 - Sair\n";
    const int escolha = pedeOpcao("Deseja: ", static_cast<int>(opcoes.size()));
    if (escolha == 0) return;
    (this->*opcoes[escolha - 1].accao)();
  }
}

void Campeonato::editaJogos() {
  const int n = static_cast<int>(jornadas.size());
  for (;;) {
    actualizaJogadores();
    const int j = pedeQuantidade(
        "\n\nIndique que jornada (1 - " + std::to_string(n) + ") pretende editar (0 - Sair): ", n);
    if (j == 0) return;
    // The games take the teams' current squads before they are edited.
    jornadas[j - 1].actualizaVecEquipas_Jogos(equipas);
    jornadas[j - 1].editaJogo(ofereceHorario());
  }
}

void Campeonato::menuEquipas() {
  for (;;) {
    const int t = escolheEquipa(equipas);
    if (t == 0) return;
    menuEquipa(equipas[t - 1]);
  }
}
