#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "apoio/regulamento_teste.h"
#include "model/volei.h"

namespace {

std::vector<std::string> nomes(const std::vector<Equipa>& equipas) {
  std::vector<std::string> r;
  for (const Equipa& e : equipas) r.push_back(e.getNome());
  return r;
}

TEST(RegulamentoPontos, CadaResultadoEAFalta) {
  struct Caso {
    int ganhos, perdidos;
    bool faltou;
    int padrao, internacional;
  };
  const Caso casos[] = {
      {3, 0, false, 2, 3},
      {3, 1, false, 2, 3},
      {3, 2, false, 2, 2},
      {2, 3, false, 1, 1},
      {1, 3, false, 1, 0},
      {0, 3, false, 1, 0},
      {0, 0, false, 0, 0},
      // The side that did not show up gets a 0-3 defeat's points by default.
      {0, 3, true, 1, 0},
  };
  Regulamento falta_penalizada = regulamentoInternacional();
  falta_penalizada.pontos_falta = -1;
  for (const Caso& k : casos) {
    JogoQueConta c;
    c.sets_ganhos = k.ganhos;
    c.sets_perdidos = k.perdidos;
    c.vitoria = k.ganhos > k.perdidos;
    c.derrota = k.ganhos < k.perdidos;
    c.faltou = k.faltou;
    const std::string nome = std::to_string(k.ganhos) + "-" + std::to_string(k.perdidos);
    EXPECT_EQ(pontosDoJogo(Regulamento(), c), k.padrao) << nome;
    EXPECT_EQ(pontosDoJogo(regulamentoInternacional(), c), k.internacional) << nome;
    EXPECT_EQ(pontosDoJogo(falta_penalizada, c), k.faltou ? -1 : k.internacional) << nome;
  }
}

// A result typed over a forfeit (the score dialogs append or replace sets)
// is a game played: the mark goes, and with it the forfeit's points.
TEST(RegulamentoPontos, SetsEscritosTiramAFalta) {
  for (int caso = 0; caso < 2; ++caso) {
    Jogo jogo({equipaExemplo("A"), equipaExemplo("B")}, 0, 3, {0, 0, 0}, {25, 25, 25}, "x", "y", 0);
    jogo.setAusencia(Ausencia::kCasa);
    if (caso == 0) {
      jogo.setPtsCasa({25, 25, 25});
      jogo.setPtsFora({20, 20, 20});
    } else {
      jogo.adicionaPontosSet(25, 20);
    }
    EXPECT_EQ(jogo.getAusencia(), Ausencia::kNenhuma) << caso;
  }
}

// The hand-ranked league through the console's table: the points of 3-2-1-0
// in the Pts column, and the places its criteria give.
TEST(RegulamentoOrdem, LigaInternacionalNoEcraDaClassificacao) {
  PastaTemporaria pasta;  // no textos.txt: no banner
  Campeonato c = ligaInternacional();
  const std::string saida = saidaDe("\n\n", [&] { c.classificacao(); });
  std::vector<std::string> l;
  std::istringstream in(saida);
  for (std::string linha; std::getline(in, linha);) l.push_back(linha);
  const std::size_t primeira = 15;  // 12 blank lines and the three header lines
  ASSERT_GE(l.size(), primeira + 11);
  const char* esperadas[] = {
      "| 1.| Z                  |  9 |  4 |  5 | 17 | 20 |  -3 |  11 |   [Playoff]",
      "| 2.| D                  |  6 |  3 |  3 | 12 | 12 |   0 |   9 |   [Playoff]",
      "| 3.| A                  |  4 |  2 |  2 |  8 |  8 |   0 |   6 |   [Playoff]",
      "| 4.| B                  |  4 |  2 |  2 |  7 |  7 |   0 |   6 |   [Playoff]",
      "| 5.| C                  |  4 |  2 |  2 |  9 |  9 |   0 |   6 |   [Playoff]",
      "| 6.| G                  |  1 |  1 |  0 |  3 |  0 |   3 |   3 |   [Playoff]",
      "| 7.| H                  |  1 |  1 |  0 |  3 |  1 |   2 |   3 |   [Playoff]",
      "| 8.| I                  |  1 |  1 |  0 |  3 |  1 |   2 |   3 |   [Playoff]",
      "| 9.| J                  |  1 |  1 |  0 |  3 |  1 |   2 |   3 |   [Playout]",
      "|10.| E                  |  3 |  1 |  2 |  4 |  8 |  -4 |   2 |   [Playout]",
      "|11.| F                  |  2 |  0 |  2 |  4 |  6 |  -2 |   2 |   [Playout]",
  };
  for (std::size_t i = 0; i < std::size(esperadas); ++i)
    EXPECT_EQ(l[primeira + i], esperadas[i]) << i;
}

// The same league under other criteria lists: what each criterion decides,
// and a tie no criterion breaks keeping the list's order (the list is the
// reverse of the international order).
TEST(RegulamentoOrdem, CadaListaDeCriterios) {
  using C = Criterio;
  struct Caso {
    const char* nome;
    std::vector<Criterio> criterios;
    std::vector<std::string> esperado;
  };
  const Caso casos[] = {
      {"sem confronto direto o empate a tres fica pela lista",
       {C::kPontos, C::kVitorias, C::kQuocienteSets, C::kQuocientePontos},
       {"Z", "D", "C", "B", "A", "G", "H", "I", "J", "E", "F"}},
      {"o padrao: a diferenca de sets poe F a frente de E e separa G",
       {C::kPontos, C::kDiferencaSets},
       {"Z", "D", "C", "B", "A", "G", "J", "I", "H", "F", "E"}},
      {"diferenca de pontos em vez de quocientes",
       {C::kPontos, C::kDiferencaPontos},
       {"Z", "D", "C", "B", "A", "H", "I", "G", "J", "F", "E"}},
      {"vitorias antes dos pontos; H, I e J sem jogos entre si ficam pela lista",
       {C::kVitorias, C::kPontos, C::kQuocienteSets, C::kConfrontoDireto},
       {"Z", "D", "A", "B", "C", "G", "J", "I", "H", "E", "F"}},
      {"o confronto direto sozinho: os pontos dos jogos entre todas",
       {C::kConfrontoDireto},
       {"Z", "D", "C", "B", "A", "J", "I", "H", "G", "F", "E"}},
  };
  for (const Caso& k : casos) {
    Campeonato c = ligaInternacional();
    Liga liga = c.getLiga();
    liga.regulamento.criterios = k.criterios;
    c.setLiga(liga);
    std::vector<Equipa> lista = c.getEquipas();
    std::reverse(lista.begin(), lista.end());
    c.setEquipas(lista);
    c.ordenaEquipas();
    EXPECT_EQ(nomes(c.getEquipas()), k.esperado) << k.nome;
  }
}

}  // namespace
