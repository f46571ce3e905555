#include "ui/sessao.h"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <utility>

#include "model/volei.h"
#include "persistence/epoca.h"
#include "persistence/escrita.h"
#include "persistence/ficheiros.h"
#include "persistence/liga.h"
#include "persistence/sessao_administrador.h"
#include "ui/consola.h"
#include "ui/gravacao.h"

namespace {

// A new season in memory: the real teams with the real or a random fixture
// list. The old knockout rounds, champion and relegated team are forgotten, and
// the next save removes their files.
void comecaNovaEpoca(Campeonato& campeonato) {
  std::cout << "\n\n1 - Jornadas reais 2009/2010\n2 - Jornadas geradas aleatoriamente\n";
  // Only 1 and 2 here: "0" does not go back.
  const int opcao = leNumero<OpcaoInvalida>("Pretende: ", 1, 2, "Opcao invalida!");
  descartaCaracter();
  campeonato.esqueceEliminatorias();
  campeonato.setAjustes({});
  campeonato.carregarEquipas(ficheiros::kEquipasReais);
  if (opcao == 1) {
    campeonato.carregarJornadas(ficheiros::kJornadasReais);
    campeonato.carregarHorarios(ficheiros::kHorariosReais);
  } else {
    campeonato.criaJornadas();
  }
}

// The question before leaving the administrator's menu: true for "s".
bool confirmaSaida() {
  while (true) {
    std::cout << "Tem a certeza que pretende sair?(s/n): ";
    const std::string resposta = lePalavra();
    try {
      if (resposta != "s" && resposta != "n") throw OpcaoInvalida();
      return resposta == "s";
    } catch (const OpcaoInvalida&) {
      std::cout << "Opcao invalida!" << std::endl;
    }
  }
}

// A save that waits for another process's says so.
void avisaEsperaDeGravacao() {
  std::cout << "A aguardar que outro processo termine de gravar..." << std::endl;
}

}  // namespace

int correVolei() {
  defineAvisoDeEspera(avisaEsperaDeGravacao);
  Liga liga;
  std::string erro;
  if (!leLiga(".", liga, erro)) {
    std::cerr << erro << std::endl;
    return 1;
  }
  if (!liga.nome.empty())
    defineTituloDosEcras(liga.nome + " " + liga.epoca);
  else if (liga.epoca != kEpoca)
    defineTituloDosEcras(std::string("Campeonato Nacional de Voleibol ") + liga.epoca);
  try {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    Campeonato campeonato(kEpoca, {}, {});
    campeonato.setLiga(std::move(liga));
    VersaoEpoca lida = arranca(campeonato);
    User conta("", "");
    menuInicial(campeonato, conta, lida);
  } catch (const FimDeEntrada&) {
    std::cout << std::endl;  // leaves the shell's prompt on a line of its own
  }
  return 0;
}

VersaoEpoca arranca(Campeonato& campeonato) {
  leTextos("BOLA");
  std::cout << "\n\n\n";
  pausa(false);
  espacos();
  return arrancaEpoca(".", campeonato, std::cout);
}

void menuInicial(Campeonato& campeonato, User& conta, VersaoEpoca& lida) {
  while (true) {
    espacos();
    conta.readFile();
    leTextos("MENU_INICIAL");
    std::cout << "\n\n\n1 - Entrar como visitante\n2 - Entrar como administrador\n0 - Sair\n";
    const std::optional<int> opcao = pedeOpcaoUmaVez("Seleccione a opcao desejada: ", 2);
    if (!opcao) continue;
    if (*opcao == 0) return;
    if (*opcao == 1) {
      campeonato.apenasConsulta();
      continue;
    }
    // The login lasts only for this pass: leaving the season prompt or the
    // administrator's menu comes back here and asks for it again.
    if (!entraAdministrador(conta)) continue;
    // Other writers see the session until it ends here (volei-importa waits
    // or refuses).
    const SessaoAdministrador sessao(".");
    if (escolheEpoca(campeonato)) menuAdministrador(campeonato, conta, lida);
  }
}

bool entraAdministrador(const User& conta) {
  espacos();
  leTextos("LOGIN");
  std::cout << "Nome de utilizador: ";
  descartaCaracter();
  const std::string nome = leLinha();
  std::cout << "Password: ";
  try {
    if (!conta.login(nome, leLinhaOculta())) throw DadosInvalidos();
  } catch (const DadosInvalidos&) {
    std::cout << "Nome de utilizador/password invalido! " << std::endl;
    return false;
  }
  return true;
}

bool escolheEpoca(Campeonato& campeonato) {
  std::cout << "\n\n1 - Continuar a corrente epoca\n2 - Comecar nova epoca\n0 - Voltar\n";
  const int opcao = pedeOpcao("Deseja: ", 2);
  if (opcao == 0) return false;
  if (opcao == 2) comecaNovaEpoca(campeonato);
  return true;
}

void menuAdministrador(Campeonato& campeonato, User& conta, VersaoEpoca& lida) {
  while (true) {
    espacos();
    leTextos("UTILIZADOR");
    const std::string liga = campeonato.getLiga().nome;
    std::cout << (liga.empty() ? "" : liga + " - ") << "Epoca " << campeonato.getEpoca() << "\n\n"
              << "1 - Gerir Equipas\n2 - Pesquisar Jogador\n3 - Gerir Campeonato\n4 - Gravar\n"
                 "5 - Alterar dados pessoais\n0 - Voltar para o menu principal\n";
    switch (pedeOpcao("Deseja: ", 5)) {
      case 1:
        campeonato.menuEquipas();
        break;
      case 2:
        campeonato.pesquisaJogador();
        break;
      case 3:
        campeonato.menuCampeonato();
        break;
      case 4:
        gravaTudo(campeonato, conta, lida);
        break;
      case 5:
        conta.alteraDados();
        break;
      default:
        if (confirmaSaida()) return;
    }
  }
}
