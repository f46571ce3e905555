// Game dialogs: the details menu, the set-by-set entry of a new result, the
// editing menu of a result already entered, and the players' points of one
// team (the dialog and the operation it calls with each answer).
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "comum/datas.h"
#include "model/aritmetica.h"
#include "model/volei.h"
#include "ui/consola.h"
#include "ui/formato.h"

namespace {

// The menu is kept in three pieces so that the schedule option can go in before the exit line, or
// be left out.
constexpr const char* kMenuDetalhes =
    "1 - Editar Resultado\n2 - Editar Local\n3 - Editar Arbitro\n4 - Editar Espectadores\n";
constexpr const char* kOpcaoHorario = "5 - Editar Dia e Hora\n";
constexpr const char* kSairDetalhes = "0 - Sair\n";

// A game's own day (dd/mm/aaaa) and time (HH:MM), each asked until it is in
// its form or left empty: an empty day is the round's, an empty time none.
void pedeHorario(Jogo& jogo) {
  // le turns the text into an optional value and guarda turns that value into the text to store.
  // Both returns must have the same type, so guarda has to give a std::string like the empty
  // answer.
  const auto pede = [](const char* pergunta, const char* erro, auto le, auto guarda) {
    while (true) {
      std::cout << pergunta;
      const std::string texto = leLinha();
      if (texto.empty()) return std::string();
      if (const auto valor = le(texto)) return guarda(*valor);
      std::cout << erro << std::endl;
    }
  };
  jogo.setData(pede("Insira o dia do jogo (dd/mm/aaaa; vazio: o da jornada): ", "Data invalida!",
                    leData, dataGuardada));
  jogo.setHora(pede("Insira a hora do jogo (HH:MM; vazio: sem hora): ", "Hora invalida!", leHora,
                    horaGuardada));
}

int lePontos(const std::string& pergunta, const std::string& mensagem) {
  return leNaoNegativo<NumeroInvalido>(pergunta, mensagem);
}

// A pair of scores read home team first.
struct Par {
  int casa;
  int fora;
};

// Reads the pair without judging it as a set; callers pass it to valido and ask for both scores
// again when it is refused.
Par leSet(const std::string& casa, const std::string& fora, const std::string& sufixo,
          const std::string& mensagem) {
  const int a = lePontos("Insira pontos(" + casa + ")" + sufixo, mensagem);
  const int b = lePontos("Insira pontos(" + fora + ")" + sufixo, mensagem);
  return {a, b};
}

// i is the number shown, one above the player's index; addPtsJogador takes the one off again after
// the choice.
std::string linhaPontosJogador(std::size_t i, const Jogador& j, int jorn) {
  const int comprimento = static_cast<int>(j.getNome().size());
  return "| " + direita(static_cast<long long>(i), 2) + " - " + j.getNome() +
         brancos(30 - comprimento) + direita(j.pontosNaJornada(jorn), 3) + " pontos neste jogo|";
}

// The frame's 57 dashes match the inside of a row: 1 blank, 2 for the number, 3 for the dash, 30
// for the name, 3 for the points and 18 for the closing text.
std::string caixaPontos(const std::vector<Jogador>& plantel, int jorn) {
  std::string caixa = "." + repete('-', 57) + ".\n";
  for (std::size_t i = 0; i < plantel.size(); ++i) {
    caixa += linhaPontosJogador(i + 1, plantel[i], jorn) + "\n";
  }
  return caixa + " " + repete('-', 57) + " \n\n";
}

long long totalJogadores(const std::vector<Jogador>& plantel, int jorn) {
  // Summed in long long because the points are plain ints with no upper limit checked here.
  long long total = 0;
  for (const Jogador& j : plantel) total += j.pontosNaJornada(jorn);
  return total;
}

// The texts and range where the regular and the knockout editing menus differ.
struct MenuEdicao {
  const char* opcoes;
  int maior_opcao;
};

// maior_opcao must follow the text beside it, as it is the highest answer the menu asks for.
constexpr MenuEdicao kMenuJornada = {
    "1 - Editar set\n2 - Acrescentar set\n3 - Acrescentar pontos a um jogador\n0 - Voltar\n", 3};
constexpr MenuEdicao kMenuEliminatoria = {"1 - Editar set\n2 - Acrescentar set\n0 - Voltar\n", 2};

std::string listaSets(const std::vector<int>& casa, const std::vector<int>& fora) {
  std::string lista;
  // The shorter list sets the limit, so lists of unequal length are not read past their end.
  const std::size_t n = std::min(casa.size(), fora.size());
  for (std::size_t k = 0; k < n; ++k) {
    lista += std::to_string(k + 1) + ". set -> " + std::to_string(casa[k]) + " - " +
             std::to_string(fora[k]) + "\n";
  }
  // Sets without scores are filled in as 0 - 0: with three entered, this loop starts at set 4.
  for (std::size_t k = n + 1; k <= kSetsPorJogo; ++k) {
    lista += std::to_string(k) + ". set -> 0 - 0\n";
  }
  return lista;
}

// Set-by-set entry of a game without set scores: ends only when one team has
// three sets, going to the fifth set at 2-2.
void entradaSets(Jogo& jogo) {
  const std::string casa = jogo.nomeLado(0, kEquipaNula);
  const std::string fora = jogo.nomeLado(1, kEquipaNula);
  int sets_casa = 0;
  int sets_fora = 0;
  int m = 0;
  while (true) {
    // This test has to come before the one for the fifth set. At 3-1 four sets have been played
    // and m is 4, so the other order would ask for a fifth set in a match already won; at 2-2 this
    // test fails and the fifth set follows.
    if (sets_casa != sets_fora && (sets_casa == kSetsParaGanhar || sets_fora == kSetsParaGanhar)) {
      break;
    }
    if (m == 4) {
      // Both counters go by reference, so the fifth set's winner is already counted when the loop
      // ends.
      jogo.quintoSet(sets_casa, sets_fora);
      break;
    }
    const std::string sufixo = " no " + std::to_string(m + 1) + ".set: ";
    const Par set = leSet(casa, fora, sufixo, "Numero invalido de pontos");
    try {
      // A refused score throws before the counters move, so m is unchanged and the same set is
      // asked again.
      if (!jogo.valido(set.casa, set.fora, m + 1)) throw ResultadoInvalido();
      (set.casa > set.fora ? sets_casa : sets_fora) += 1;
      ++m;
      jogo.adicionaPontosSet(set.casa, set.fora);
    } catch (const ResultadoInvalido&) {
      std::cout << "Resultado invalido!\n";
    }
  }
  // The sets won are written to the game only once the match is decided, whereas the scores went
  // in set by set.
  jogo.setSetsCasa(sets_casa);
  jogo.setSetsFora(sets_fora);
}

// Asks a set's scores until they form a valid set number k.
Par leSetValido(const Jogo& jogo, int k, const std::string& mensagem) {
  const std::string casa = jogo.nomeLado(0, kEquipaNula);
  const std::string fora = jogo.nomeLado(1, kEquipaNula);
  while (true) {
    const Par set = leSet(casa, fora, ": ", mensagem);
    try {
      if (!jogo.valido(set.casa, set.fora, k)) throw ResultadoInvalido();
      return set;
    } catch (const ResultadoInvalido&) {
      std::cout << "Resultado invalido!\n";
    }
  }
}

// Works on copies of both score lists and writes them back only after a valid pair has been read,
// so choosing 0 changes nothing.
void editaSet(Jogo& jogo) {
  std::vector<int> casa = jogo.getPtsCasa();
  std::vector<int> fora = jogo.getPtsFora();
  while (true) {
    const int k = pedeOpcao("Que set deseja editar? (0-voltar): ", kSetsPorJogo);
    if (k == 0) return;
    // Any set of a full match may be typed, but only one with scores can be edited: with three
    // sets stored, 4 gets the message and the question again.
    if (k > static_cast<int>(casa.size())) {
      std::cout << "Esse set ainda nao foi jogado, portanto nao pode ser editado.\n";
      continue;
    }
    const Par set = leSetValido(jogo, k, "Numero de pontos invalido!");
    casa[static_cast<std::size_t>(k - 1)] = set.casa;
    fora[static_cast<std::size_t>(k - 1)] = set.fora;
    // Only the scores change here, and the setters clear the absence mark. The sets won are left
    // to determinaResultado, which menuEdicao calls before showing the menu again.
    jogo.setPtsCasa(casa);
    jogo.setPtsFora(fora);
    return;
  }
}

void acrescentaSet(Jogo& jogo) {
  // Reads the stored set counts, so they must be up to date when this is called; menuEdicao sees
  // to it before each choice.
  if (jogo.getSetsCasa() >= kSetsParaGanhar || jogo.getSetsFora() >= kSetsParaGanhar) {
    std::cout << "Nao pode acrescentar sets.\n";
    return;
  }
  const int n = static_cast<int>(jogo.getPtsCasa().size());
  // The set's number goes into the check: with two sets stored, the new one is judged as set 3.
  const Par set = leSetValido(jogo, n + 1, "Numero invalido de pontos");
  jogo.adicionaPontosSet(set.casa, set.fora);
}

void menuPontosJogadores(Jogo& jogo, int jorn) {
  const std::string casa = jogo.nomeLado(0, kEquipaNula);
  const std::string fora = jogo.nomeLado(1, kEquipaNula);
  while (true) {
    std::cout << "1 - " << casa << "\n2 - " << fora << "\n";
    const int eq = pedeOpcao("Equipa?(0 - voltar): ", 2);
    if (eq == 0) return;
    // The menu numbers the teams 1 and 2, while the game's sides are 0 and 1.
    jogo.addPtsJogador(eq - 1, jorn);
  }
}

// The menu leaves only on a complete result: one team on exactly three sets.
bool podeSair(const Jogo& jogo) {
  const int sc = jogo.getSetsCasa();
  const int sf = jogo.getSetsFora();
  // Tested before the equality below, so that 4-1 gets the message about too many sets and not the
  // one saying that no team has three.
  if (sc > kSetsParaGanhar || sf > kSetsParaGanhar) {
    std::cout << "O resultado \xe9 invalido. Uma equipa tem 4 sets ou mais a seu favor. Por "
                 "favor, altere o resultado.\n";
    return false;
  }
  if (sc == kSetsParaGanhar || sf == kSetsParaGanhar) return true;
  std::cout << "O resultado \xe9 invalido. Nenhuma das equipas tem 3 sets a seu favor. Por "
               "favor, altere o resultado.\n";
  return false;
}

// Editing menu of a game with sets; the knockout menu has no players' points.
void menuEdicao(Jogo& jogo, int jorn, const MenuEdicao& menu) {
  while (true) {
    espacos();
    // Runs at the start of every turn because editaSet changes only the scores, while
    // acrescentaSet and podeSair read the sets won.
    jogo.determinaResultado();
    std::cout << listaSets(jogo.getPtsCasa(), jogo.getPtsFora()) << menu.opcoes;
    const int opcao = pedeOpcao("Deseja: ", menu.maior_opcao);
    switch (opcao) {
      case 1:
        editaSet(jogo);
        break;
      case 2:
        acrescentaSet(jogo);
        break;
      // Offered only by the matchday menu; the knockout menu's highest option is 2.
      case 3:
        menuPontosJogadores(jogo, jorn);
        break;
      default:
        // On an incomplete result the loop goes on and the menu is shown again, so 0 does not
        // always leave.
        if (podeSair(jogo)) return;
    }
  }
}

}  // namespace

// Returns false only when the user leaves with 0, and true after any other option has run. A
// jornada of 0 marks a knockout game, which has no matchday and so no players' points to edit.
bool Jogo::editaDetalhes(const EdicaoDetalhes& edicao) {
  std::cout << kMenuDetalhes << (edicao.horario ? kOpcaoHorario : "") << kSairDetalhes;
  // The range reaches 5 only when the schedule option is shown, so the default branch stands for
  // that option.
  switch (leNumero<OpcaoInvalida>("Deseja: ", 0, edicao.horario ? 5 : 4, edicao.opcao_invalida)) {
    case 0:
      return false;
    case 1:
      if (edicao.jornada == 0)
        addScorePlayoffPlayout();
      else
        addScore(edicao.jornada);
      break;
    case 2:
      setInfo(leTextoSeguro("Insira o nome do novo local: ", kProibidosJogo, true));
      break;
    case 3:
      setArbitro(leTextoSeguro("Insira o nome do novo arbitro: ", kProibidosJogo, true));
      break;
    case 4:
      setEspectadores(
          leNaoNegativo<NumeroInvalido>(edicao.pergunta_espectadores, "Numero invalido!"));
      break;
    default:
      descartaCaracter();  // the option's line end, before the lines asked
      pedeHorario(*this);
      break;
  }
  return true;
}

void Jogo::addScore(int jorn) {
  // Empty home scores mean that no result exists yet: the sets are entered from the start.
  // Otherwise the editing menu opens on what is stored.
  if (pts_casa.empty()) {
    entradaSets(*this);
  } else {
    editScore(jorn);
  }
}

void Jogo::addScorePlayoffPlayout() {
  if (pts_casa.empty()) {
    entradaSets(*this);
  } else {
    editScorePlayoffPlayout();
  }
}

// Asks until the scores form a valid last set, then adds one to the winner's counter in the
// caller. Coming from 2-2, that gives 3-2 or 2-3 and decides the match.
void Jogo::quintoSet(int& sets_casa, int& sets_fora) {
  const std::string casa = nomeLado(0, kEquipaNula);
  const std::string fora = nomeLado(1, kEquipaNula);
  while (true) {
    const Par set = leSet(
        casa, fora, " no " + std::to_string(kSetsPorJogo) + ". set: ", "Numero invalido de pontos");
    try {
      if (!valido(set.casa, set.fora, kSetsPorJogo)) throw ResultadoInvalido();
      (set.casa > set.fora ? sets_casa : sets_fora) += 1;
      adicionaPontosSet(set.casa, set.fora);
      return;
    } catch (const ResultadoInvalido&) {
      std::cout << "Resultado invalido!\n";
    }
  }
}

void Jogo::editScore(int jorn) { menuEdicao(*this, jorn, kMenuJornada); }

// The 0 stands for no matchday and is not used, since this menu does not offer the players'
// points.
void Jogo::editScorePlayoffPlayout() { menuEdicao(*this, 0, kMenuEliminatoria); }

void Jogo::addPtsJogador(int eq, int jorn) {
  if (eq < 0 || eq > 1 || static_cast<std::size_t>(eq) >= equipas.size()) return;
  // Players have one points slot per matchday from 1 to kJornadasPorJogador, so a matchday outside
  // that range has nowhere to be stored.
  if (jorn < 1 || jorn > kJornadasPorJogador) {
    std::cout << "Jornada sem registo de pontos dos jogadores.\n";
    return;
  }
  const std::size_t e = static_cast<std::size_t>(eq);
  while (true) {
    espacos();
    // Read again on each turn, because an accepted value replaces the team's squad and the box
    // must show the new points.
    std::vector<Jogador> plantel = equipas[e].getJogadores();
    const long long pontos_equipa = somaDe(eq == 0 ? pts_casa : pts_fora);
    const long long pontos_jogadores = totalJogadores(plantel, jorn);
    std::cout << caixaPontos(plantel, jorn);
    const std::string totais =
        "Pontos da equipa no jogo: " + std::to_string(pontos_equipa) +
        "\nPontos dos jogadores neste jogo: " + std::to_string(pontos_jogadores) + "\n\n";
    const int escolha =
        pedeOpcao(totais + "Em que jogador pretende adicionar pontos?(0 - voltar): ",
                  static_cast<int>(plantel.size()));
    if (escolha == 0) return;
    const int valor = lePontos("Quantos pontos?: ", "Numero de pontos invalido!");
    // The side and matchday were checked above and the answers are asked within range, so a
    // refusal here comes from the sum. Nothing has been stored then, and the loop asks again.
    if (!definePontosJogador(eq, jorn, static_cast<std::size_t>(escolha - 1), valor))
      std::cout << "A soma dos pontos dos jogadores excedeu os " << pontos_equipa << " pontos\n";
  }
}

// A single value is a batch of one, so both ways in obey the same checks.
bool Jogo::definePontosJogador(int eq, int jorn, std::size_t indice, int valor) {
  return definePontosJogadores(eq, jorn, {{indice, valor}});
}

// All or nothing: every check runs before the first write, so false leaves the game as it was. The
// players' total may equal the team's points but not pass them. With 75 for the team and players
// on 40 and 30, raising the second to 35 is accepted, while 36 makes 76 and is refused.
bool Jogo::definePontosJogadores(int eq, int jorn,
                                 const std::vector<std::pair<std::size_t, int>>& pontos) {
  if (eq < 0 || eq > 1 || static_cast<std::size_t>(eq) >= equipas.size()) return false;
  if (jorn < 1 || jorn > kJornadasPorJogador) return false;
  const std::size_t e = static_cast<std::size_t>(eq);
  const std::size_t slot = static_cast<std::size_t>(jorn - 1);
  // Refers to the squad the team holds now, so it must not be used after setJogadores below
  // replaces that squad.
  const std::vector<Jogador>& actual = equipas[e].jogadoresRef();
  // Each value replaces the player's earlier points for the matchday; the
  // last value given for a player is the one that stays.
  std::vector<int> finais(actual.size());
  // Starting from the current points keeps the players not named in pontos in the sum.
  for (std::size_t i = 0; i < actual.size(); ++i) finais[i] = actual[i].pontosNaJornada(jorn);
  for (const auto& [indice, valor] : pontos) {
    if (indice >= actual.size() || valor < 0) return false;
    finais[indice] = valor;
  }
  long long jogadores = 0;
  for (const int v : finais) jogadores += v;
  if (jogadores > somaDe(eq == 0 ? pts_casa : pts_fora)) return false;
  // One new squad for the team copy (its squad is shared, so never changed in
  // place); the side's squad takes it by assignment, reusing its own storage.
  std::vector<Jogador> plantel = actual;
  for (const auto& [indice, valor] : pontos) {
    // As a new record of the player: the points changed, the record's own
    // total back to 0, as the constructor leaves it.
    Jogador& jogador = plantel[indice];
    std::vector<int> pts = jogador.getPtsJogo();
    // A shorter list is filled with zeros so that the slot exists; a longer one keeps its extra
    // entries.
    if (pts.size() < static_cast<std::size_t>(kJornadasPorJogador)) pts.resize(kJornadasPorJogador);
    pts[slot] = valor;
    jogador.setPtsJogo(std::move(pts));
    jogador.setPontos(0);
  }
  (eq == 0 ? jogadores_casa : jogadores_fora) = plantel;
  // The squad is moved away here, so the copy for the side has to be made before this line.
  equipas[e].setJogadores(std::move(plantel));
  return true;
}
