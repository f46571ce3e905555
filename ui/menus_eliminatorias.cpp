// The knockout menus. The playoff and the playout screens are one set of
// functions over the round type, told apart by a small table of differences.
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "model/volei.h"
#include "ui/consola.h"

namespace {

// Where the playoff and playout screens differ, and how to reach the rounds.
template <typename Ronda>
struct Eliminatoria {
  const char* nao_definidos;  // entering a menu before any round exists
  const char* etiqueta;       // banner of both menus
  const char* nota;           // top of the administrator's menu
  bool limpa_antes_do_jogo;   // clear the screen before a game sheet
  const char* pergunta_espectadores;
  const char* inicio_pergunta_data;
  std::vector<Ronda> (Campeonato::*rondas)() const;
  void (Campeonato::*guardaRondas)(std::vector<Ronda>);
  void (Campeonato::*tabela)();
};

const Eliminatoria<Playoff> kPlayoff = {
    "Os playoff ainda nao foram definidos",
    "PLAYOFF",
    "Nota: Para a criacao das fases posteriores do playoff, tera de gravar\n"
    "      o campeonato e reiniciar o programa",
    false,
    "Insira o numero de espectadores: ",
    "\nIntroduza o numero da jornada(",
    &Campeonato::getPlayoff,
    &Campeonato::setPlayoff,
    &Campeonato::imprimeTabelaPlayoff,
};

const Eliminatoria<Playout> kPlayout = {
    "Os playout ainda nao foram definidos",
    "PLAYOUT",
    "Nota: Para a criacao da final do playout, tera de gravar o campeonato\n"
    "      e reiniciar o programa",
    true,
    "Insira o n\xfamero de espectadores: ",
    "\n\nIntroduza o numero da jornada(",
    &Campeonato::getPlayout,
    &Campeonato::setPlayout,
    &Campeonato::imprimeTabelaPlayout,
};

// The round prompts name how many rounds there are: "(n jornada(s) disponiveis) ".
std::string disponiveis(std::size_t n) { return std::to_string(n) + " jornada(s) disponiveis) "; }

// Asks for a round number; 0 means go back.
int pedeRonda(const std::string& inicio, std::size_t n, const std::string& fim) {
  return pedeOpcao(inicio + disponiveis(n) + fim, static_cast<int>(n));
}

// Lists round r's games and asks for one of them; 0 means go back.
template <typename Ronda>
int pedeJogo(const Ronda& ronda, const std::string& pergunta) {
  std::cout << "\n\n";
  ronda.imprimeTituloJogos();
  return pedeOpcao(pergunta, static_cast<int>(ronda.getJogos().size()));
}

template <typename Ronda>
void mostraJogo(const Eliminatoria<Ronda>& e, const Jogo& jogo) {
  if (e.limpa_antes_do_jogo) espacos();
  jogo.imprimePlayoffPlayout();
}

// Stores game g of round r back into the championship, through a copy of the
// round's games.
template <typename Ronda>
void guardaJogo(Campeonato& c, const Eliminatoria<Ronda>& e, int r, int g, const Jogo& jogo) {
  std::vector<Ronda> rondas = (c.*e.rondas)();
  std::vector<Jogo> jogos = rondas[r - 1].getJogos();
  jogos[g - 1] = jogo;
  rondas[r - 1].setJogos(jogos);
  (c.*e.guardaRondas)(rondas);
}

template <typename Ronda>
void consulta(Campeonato& c, const Eliminatoria<Ronda>& e) {
  for (;;) {
    const std::vector<Ronda> rondas = (c.*e.rondas)();
    const int r = pedeRonda("\n\nIntroduza o numero da jornada(", rondas.size(),
                            "que pretende consultar(0 - voltar): ");
    if (r == 0) return;
    for (;;) {
      const int g =
          pedeJogo(rondas[r - 1], "\n\nIntroduza o jogo que pretende visualizar(0 - voltar): ");
      if (g == 0) break;
      mostraJogo(e, rondas[r - 1].getJogos()[g - 1]);
      pausa();
    }
  }
}

// Changes one thing of one game; false when the administrator chose 0.
template <typename Ronda>
bool editaUmJogo(Campeonato& c, const Eliminatoria<Ronda>& e, int r, int g) {
  Jogo jogo = (c.*e.rondas)()[r - 1].getJogos()[g - 1];
  mostraJogo(e, jogo);
  if (!jogo.editaDetalhes({0, "Opcao invalida!", e.pergunta_espectadores, c.ofereceHorario()}))
    return false;
  guardaJogo(c, e, r, g, jogo);
  return true;
}

template <typename Ronda>
void editaJogos(Campeonato& c, const Eliminatoria<Ronda>& e) {
  for (;;) {
    const int r = pedeRonda("\n\nIntroduza o numero da jornada(", (c.*e.rondas)().size(),
                            "que pretende editar(0 - voltar): ");
    if (r == 0) return;
    for (;;) {
      const Ronda ronda = (c.*e.rondas)()[r - 1];
      const int g = pedeJogo(ronda, "\n\nIntroduza o jogo que pretende editar(0 - voltar): ");
      // Both 0 here and 0 at the game's menu go back to the round prompt.
      if (g == 0 || !editaUmJogo(c, e, r, g)) break;
    }
  }
}

// The date is one word, kept as typed when textoAceite; a "|" would break the
// round's file.
std::string pedeData() {
  const std::string pergunta = "\nInsira nova data(dd/mm/aaaa): ";
  std::cout << pergunta;
  std::string data = lePalavra();
  while (!textoAceite(data, "|")) {
    std::cout << "Texto invalido!" << std::endl << pergunta;
    data = lePalavra();
  }
  return data;
}

template <typename Ronda>
void editaDatas(Campeonato& c, const Eliminatoria<Ronda>& e) {
  for (;;) {
    espacos();
    std::vector<Ronda> rondas = (c.*e.rondas)();
    const int r =
        pedeRonda(e.inicio_pergunta_data, rondas.size(), "para alterar a data(0 - voltar): ");
    if (r == 0) return;
    rondas[r - 1].setData(pedeData());
    (c.*e.guardaRondas)(rondas);
  }
}

template <typename Ronda>
void submenuEdicao(Campeonato& c, const Eliminatoria<Ronda>& e) {
  for (;;) {
    std::cout << "\n1 - Editar Jogos\n2 - Editar Data\n0 - Sair\n";
    switch (pedeOpcao("Opcao: ", 2)) {
      case 0:
        return;
      case 1:
        editaJogos(c, e);
        break;
      default:
        editaDatas(c, e);
        break;
    }
  }
}

// One of the four knockout menus: before any round exists only its message;
// then the banner, cabecalho and the numbered options, until "0".
struct Escolha {
  const char* texto;
  std::function<void()> accao;
};

template <typename Ronda>
void menuEliminatoria(Campeonato& c, const Eliminatoria<Ronda>& e, const std::string& cabecalho,
                      const std::vector<Escolha>& escolhas) {
  if ((c.*e.rondas)().empty()) {
    std::cout << e.nao_definidos << std::endl;
    return;
  }
  for (;;) {
    espacos();
    leTextos(e.etiqueta);
    std::cout << cabecalho;
    for (std::size_t i = 0; i < escolhas.size(); ++i)
      std::cout << i + 1 << " - " << escolhas[i].texto << "\n";
    std::cout << "0 - Sair\n";
    const int escolha = pedeOpcao("Opcao: ", static_cast<int>(escolhas.size()));
    if (escolha == 0) return;
    escolhas[escolha - 1].accao();
  }
}

template <typename Ronda>
void menuEliminatoriaAdministrador(Campeonato& c, const Eliminatoria<Ronda>& e) {
  menuEliminatoria(c, e, std::string(e.nota) + "\n\n",
                   {{"Consultar Resultados", [&] { consulta(c, e); }},
                    {"Editar Jogos", [&] { submenuEdicao(c, e); }},
                    {"Ver tabela do torneio", [&] { (c.*e.tabela)(); }}});
}

template <typename Ronda>
void menuEliminatoriaVisitante(Campeonato& c, const Eliminatoria<Ronda>& e) {
  menuEliminatoria(c, e, "\n",
                   {{"Consulta Resultados", [&] { consulta(c, e); }},
                    {"Ver tabela do torneio", [&] { (c.*e.tabela)(); }}});
}

}  // namespace

void Campeonato::menuPlayoff() { menuEliminatoriaAdministrador(*this, kPlayoff); }
void Campeonato::menuPlayout() { menuEliminatoriaAdministrador(*this, kPlayout); }
void Campeonato::menuPlayoffVis() { menuEliminatoriaVisitante(*this, kPlayoff); }
void Campeonato::menuPlayoutVis() { menuEliminatoriaVisitante(*this, kPlayout); }
void Campeonato::consultaJogosPlayoff() { consulta(*this, kPlayoff); }
void Campeonato::consultaJogosPlayout() { consulta(*this, kPlayout); }
