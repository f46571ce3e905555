// The games' own days and times: kept in horarios.txt by the save's one
// batch, read back by the console's start and by the companions' read, the
// file absent when no game has either.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"
#include "apoio/programa_teste.h"
#include "model/volei.h"
#include "persistence/epoca.h"
#include "persistence/ficheiros.h"
#include "persistence/gravacao.h"

namespace {

// Sets game indice of round ronda (of the list) to data and hora.
template <typename Ronda>
void marca(std::vector<Ronda>& rondas, std::size_t ronda, std::size_t indice,
           const std::string& data, const std::string& hora) {
  std::vector<Jogo> jogos = rondas.at(ronda).getJogos();
  jogos.at(indice).setData(data);
  jogos.at(indice).setHora(hora);
  rondas.at(ronda).setJogos(jogos);
}

std::string horarioDe(const Jornada& ronda, std::size_t indice) {
  const Jogo& jogo = ronda.jogosRef().at(indice);
  return jogo.getData() + " " + jogo.getHora();
}

TEST(Horarios, GuardadosNaGravacaoELidosPeloArranqueEPelaLeitura) {
  PastaTemporaria pasta;
  preparaEpocaPequena(pasta, true);  // the regular season over: the brackets are built
  Campeonato c(kEpoca, {}, {});
  VersaoEpoca lida;
  saidaDe("", [&] { lida = arrancaEpoca(".", c, std::cout); });
  ASSERT_FALSE(c.getPlayoff().empty());
  std::vector<Jornada> jornadas = c.getJornadas();
  marca(jornadas, 0, 1, "03/10/2009", "18:30");  // its own day and time
  marca(jornadas, 1, 5, "", "09:05");            // the round's day, a time
  c.setJornadas(jornadas);
  std::vector<Playoff> playoff = c.getPlayoff();
  marca(playoff, 0, 0, "01/05/2010", "");
  c.setPlayoff(playoff);
  ASSERT_TRUE(gravaEpoca(".", c, nullptr, lida, std::cout).escrito);
  EXPECT_EQ(pasta.le(ficheiros::kHorarios),
            "jornada|1|2|03/10/2009|18:30\n"
            "jornada|2|6||09:05\n"
            "playoff|1|1|01/05/2010|\n");

  Campeonato arrancado(kEpoca, {}, {});
  saidaDe("", [&] { arrancaEpoca(".", arrancado, std::cout); });
  Campeonato lido;
  std::string erro;
  ASSERT_TRUE(leEpoca(".", lido, erro)) << erro;
  for (const Campeonato* campeonato : {&arrancado, &lido}) {
    const std::vector<Jornada> j = campeonato->getJornadas();
    EXPECT_EQ(horarioDe(j[0], 1), "03/10/2009 18:30");
    EXPECT_EQ(horarioDe(j[0], 0), " ");
    EXPECT_EQ(horarioDe(j[1], 5), " 09:05");
    EXPECT_EQ(dataDoJogo(j[1], j[1].jogosRef()[5]), j[1].getData());
    EXPECT_EQ(horarioDe(campeonato->getPlayoff().at(0), 0), "01/05/2010 ");
  }

  // Every time taken away again: the file goes, by the same batch.
  std::vector<Jornada> sem = arrancado.getJornadas();
  marca(sem, 0, 1, "", "");
  marca(sem, 1, 5, "", "");
  arrancado.setJornadas(sem);
  std::vector<Playoff> sem_playoff = arrancado.getPlayoff();
  marca(sem_playoff, 0, 0, "", "");
  arrancado.setPlayoff(sem_playoff);
  VersaoEpoca versao = versaoEpoca(".");
  ASSERT_TRUE(gravaEpoca(".", arrancado, nullptr, versao, std::cout).escrito);
  EXPECT_FALSE(pasta.existe(ficheiros::kHorarios));
}

// A season whose games have neither writes no file at all.
TEST(Horarios, SemHorariosNaoHaFicheiro) {
  PastaTemporaria pasta;
  preparaEpocaPequena(pasta);
  Campeonato c(kEpoca, {}, {});
  VersaoEpoca lida;
  saidaDe("", [&] { lida = arrancaEpoca(".", c, std::cout); });
  ASSERT_TRUE(gravaEpoca(".", c, nullptr, lida, std::cout).escrito);
  EXPECT_FALSE(pasta.existe(ficheiros::kHorarios));
}

// What the reader keeps of each line: a day and a time only in their forms
// (stored as dataGuardada and horaGuardada write them), nothing of a line
// naming no game; a reading replaces what the games held.
TEST(Horarios, OLeitorGuardaSoOQueAsSaidasLeem) {
  struct Caso {
    const char* linha;
    const char* esperado;  // game 1 of matchday 1: "day time"
  };
  const Caso casos[] = {
      {"jornada|1|1|03/10/2009|18:30", "03/10/2009 18:30"},
      {"jornada|1|1|3/10/2009|9:05", "03/10/2009 09:05"},
      {"jornada|1|1|31/02/2010|24:00", " "},
      {"jornada|1|1|2009-10-03|18h30", " "},
      {"jornada|1|1|NoDate|18:5", " "},
      {"jornada|1|1||00:00", " 00:00"},
      {"jornada|1|1|03/10/2009", "03/10/2009 "},
      {"jornada|1|7|03/10/2009|18:30", " "},  // the matchday has six games
      {"jornada|9|1|03/10/2009|18:30", " "},
      {"playoff|1|1|03/10/2009|18:30", " "},  // no knockout round yet
      {"J|1|1|03/10/2009|18:30", " "},
  };
  std::istringstream equipas(ficheiroEquipasPequeno());
  std::istringstream jornadas(ficheiroJornadasPequeno());
  Campeonato c(kEpoca, {}, {});
  c.carregarEquipas(equipas);
  c.carregarJornadas(jornadas);
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.linha);
    std::istringstream antes("jornada|2|1|01/01/2010|10:00\n");
    c.carregarHorarios(antes);
    std::istringstream in(std::string(caso.linha) + "\n");
    c.carregarHorarios(in);
    EXPECT_EQ(horarioDe(c.getJornadas()[0], 0), caso.esperado);
    EXPECT_EQ(horarioDe(c.getJornadas()[1], 0), " ");
  }
}

}  // namespace
