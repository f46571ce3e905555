// The console's prompt for a game's own day and time: offered in the game's
// details menu only where the season has a league of its own or times
// already, each answer asked again until it is in its form or left empty,
// and the game's sheet showing what is set.
#include <gtest/gtest.h>

#include <string>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "apoio/pagina_teste.h"
#include "apoio/pasta_teste.h"
#include "model/volei.h"

namespace {

const EdicaoDetalhes kComHorario{1, "Opcao invalida", "Espectadores: ", true};
const EdicaoDetalhes kSemHorario{1, "Opcao invalida", "Espectadores: ", false};

TEST(HorarioConsola, PedidoAteEstarNaFormaOuVazio) {
  struct Caso {
    const char* entrada;
    const char* data;
    const char* hora;
  } casos[] = {
      {"5\n3/1/2010\n18:30\n", "03/01/2010", "18:30"},
      {"5\n31/02/2010\n2010-01-03\n03/01/2010\n24:00\n18h30\n9:05\n", "03/01/2010", "09:05"},
      {"5\n\n\n", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    Jogo jogo = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
    jogo.setData("10/10/2009");
    jogo.setHora("21:00");
    const Sessao s = corre(c.entrada, [&] { EXPECT_TRUE(jogo.editaDetalhes(kComHorario)); });
    EXPECT_FALSE(s.fim_entrada) << s.saida;
    EXPECT_NE(s.saida.find("4 - Editar Espectadores\n5 - Editar Dia e Hora\n0 - Sair\n"),
              std::string::npos);
    EXPECT_EQ(jogo.getData(), c.data);
    EXPECT_EQ(jogo.getHora(), c.hora);
    const std::string texto(c.entrada);
    EXPECT_EQ(conta(s.saida, "Data invalida!"), texto.find("31/02") != std::string::npos ? 2 : 0);
    EXPECT_EQ(conta(s.saida, "Hora invalida!"), texto.find("24:00") != std::string::npos ? 2 : 0);
  }
}

// Without it the menu is the one it always was, and 5 is out of its range.
TEST(HorarioConsola, MenuDeSempreSemHorario) {
  Jogo jogo = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
  const Sessao s = corre("5\n0\n", [&] { EXPECT_FALSE(jogo.editaDetalhes(kSemHorario)); });
  EXPECT_EQ(s.saida.find("Editar Dia e Hora"), std::string::npos);
  EXPECT_NE(s.saida.find("4 - Editar Espectadores\n0 - Sair\n"), std::string::npos);
  EXPECT_NE(s.saida.find("Opcao invalida"), std::string::npos);
}

// man volei names every option of the details menu as the menu prints it.
TEST(HorarioConsola, OpcoesDoMenuNaPaginaDoManual) {
  const std::string pagina =
      textoDaPagina(leFicheiro(std::string(VOLEI_RAIZ) + "/instalacao/man/volei.1"));
  Jogo jogo = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
  const Sessao s = corre("0\n", [&] { jogo.editaDetalhes(kComHorario); });
  int opcoes = 0;
  for (std::size_t a = 0, b; (b = s.saida.find('\n', a)) != std::string::npos; a = b + 1) {
    const std::string linha = s.saida.substr(a, b - a);
    if (linha.find(" - Editar ") != 1) continue;
    ++opcoes;
    EXPECT_NE(pagina.find('"' + linha + '"'), std::string::npos) << linha;
  }
  EXPECT_EQ(opcoes, 5) << s.saida;
}

TEST(HorarioConsola, FolhaDoJogoEQuandoSeOferece) {
  Jogo jogo = jogoPorJogar(equipaExemplo("Alfa"), equipaExemplo("Beta"));
  EXPECT_EQ(saidaDe("", [&] { jogo.imprime(1); }).find("Dia e hora"), std::string::npos);
  jogo.setHora("18:30");
  EXPECT_EQ(saidaDe("", [&] { jogo.imprime(1); }).rfind("Dia e hora: 18:30\nLocal: ", 0), 0u);
  jogo.setData("03/01/2010");
  EXPECT_EQ(saidaDe("", [&] { jogo.imprimePlayoffPlayout(); })
                .rfind("Dia e hora: 03/01/2010 18:30\nLocal: ", 0),
            0u);

  Campeonato c(kEpoca, ligaExemplo(2), {});
  EXPECT_FALSE(c.ofereceHorario());
  Liga liga;
  liga.fuso = "Atlantic/Azores";
  c.setLiga(liga);
  EXPECT_FALSE(c.ofereceHorario());  // a zone alone changes no screen
  c.setJornadas({Jornada(1, "10/10/2009", {jogo})});
  EXPECT_TRUE(c.ofereceHorario());
  c.setJornadas({});
  liga.nome = "Taca";
  c.setLiga(liga);
  EXPECT_TRUE(c.ofereceHorario());
}

}  // namespace
