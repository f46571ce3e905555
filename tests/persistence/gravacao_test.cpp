#include "persistence/gravacao.h"

#include <filesystem>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"
#include "apoio/programa_teste.h"
#include "model/volei.h"
#include "persistence/epoca.h"
#include "persistence/ficheiros.h"

namespace {

// Every season file another program may replace, write or remove after the
// season was read: the save writes nothing and says so.
TEST(GravaEpoca, NaoGravaSobreUmaEpocaAlteradaDepoisDeLida) {
  for (const char* nome : ficheiros::kEpoca) {
    for (const bool remove : {false, true}) {
      SCOPED_TRACE(std::string(nome) + (remove ? " removido" : " escrito"));
      PastaTemporaria pasta;
      preparaEpocaPequena(pasta);
      Campeonato c(kEpoca, {}, {});
      VersaoEpoca lida;
      saidaDe("", [&] { lida = arrancaEpoca(".", c, std::cout); });
      if (remove && !pasta.existe(nome)) continue;
      if (remove)
        std::remove(pasta.em(nome).c_str());
      else
        pasta.escreve(nome, pasta.le(nome) + "\n");
      const Fotografia antes = fotografa(pasta.caminho());
      const VersaoEpoca guardada = lida;
      const ResultadoGravacao r = gravaEpoca(".", c, nullptr, lida, std::cout);
      EXPECT_TRUE(r.alterada);
      EXPECT_FALSE(r.escrito);
      EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
      EXPECT_EQ(lida, guardada);
    }
  }
}

// The writer's own save is what it has read next: saving twice works, and so
// does saving after the start built and wrote the first knockout rounds.
TEST(GravaEpoca, AsGravacoesDoProprioEscritorContamComoLidas) {
  for (const bool jogada : {false, true}) {
    SCOPED_TRACE(jogada ? "fase regular acabada" : "fase regular a meio");
    PastaTemporaria pasta;
    preparaEpocaPequena(pasta, jogada);
    Campeonato c(kEpoca, {}, {});
    VersaoEpoca lida;
    saidaDe("", [&] { lida = arrancaEpoca(".", c, std::cout); });
    EXPECT_EQ(pasta.existe(ficheiros::kPlayout[0]), jogada);
    for (int i = 0; i < 2; ++i) {
      const ResultadoGravacao r = gravaEpoca(".", c, nullptr, lida, std::cout);
      EXPECT_TRUE(r.escrito) << "save " << i;
      EXPECT_FALSE(r.alterada) << "save " << i;
      EXPECT_EQ(lida, versaoEpoca(".")) << "save " << i;
    }
  }
}

// A new season's first save takes the clubs' submissions of the earlier
// one away in its own step; a save that archives nothing (no new season), or
// that fails (an arquivo/ that is a link), leaves them.
TEST(GravaEpoca, NovaEpocaLevaAsSubmissoesDaAnterior) {
  const struct {
    const char* caso;
    bool nova;
    bool arquivo_ligado;
    bool ficam;
  } casos[] = {{"nova epoca", true, false, false},
               {"mesma epoca", false, false, true},
               {"gravacao recusada", true, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PastaTemporaria pasta;
    preparaEpocaPequena(pasta);
    std::filesystem::create_directory(ficheiros::kSubmissoes);
    pasta.escreve(std::string(ficheiros::kSubmissoes) + "/jornada-1-41-42.casa.csv", "x");
    if (c.arquivo_ligado) {
      std::filesystem::create_directory("fora");
      std::filesystem::create_directory_symlink("fora", ficheiros::kArquivo);
    }
    Campeonato campeonato(kEpoca, {}, {});
    VersaoEpoca lida;
    saidaDe("", [&] { lida = arrancaEpoca(".", campeonato, std::cout); });
    if (c.nova) campeonato.esqueceEliminatorias();
    const ResultadoGravacao r = gravaEpoca(".", campeonato, nullptr, lida, std::cout);
    EXPECT_EQ(r.escrito, !c.arquivo_ligado);
    EXPECT_EQ(pasta.existe(std::string(ficheiros::kSubmissoes) + "/jornada-1-41-42.casa.csv"),
              c.ficam);
  }
}

}  // namespace
