// The teams and the calendar a league brings from its spreadsheets
// (volei-importa equipas and calendario): what each file must hold, with the
// line of every refusal, and what importing them does to a season with and
// without results.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "importa/calendario.h"
#include "importa/equipas.h"
#include "importa/leitor_csv.h"

namespace {

// The prefix "Clube " is six characters long; the calendar test cuts it off with substr(6) to get
// the team's number.
std::string clube(int i) { return "Clube " + std::to_string(i); }

// Twelve teams, each on three rows: its coach, then players 1 and 2.
std::vector<std::string> linhasEquipas() {
  std::vector<std::string> l = {"equipa,estadio,numero,nome,posicao,funcao"};
  for (int i = 1; i <= kEquipasDaLiga; ++i) {
    const std::string e = clube(i), n = std::to_string(i);
    // Only the coach's row gives the stadium. The player rows leave it empty, so the reader has to
    // accept a team whose stadium appears on just one of its rows.
    l.push_back(e + ",Pavilhao " + n + ",,Treinador " + n + ",,Treinador");
    l.push_back(e + ",,1,Jogador " + n + "-1,Distribuidor,");
    l.push_back(e + ",,2,Jogador " + n + "-2,Libero,");
  }
  return l;
}

// The double round robin by the circle method: team 1 fixed, the others
// turning; the second half is the first with home and away swapped.
std::vector<std::string> linhasCalendario() {
  std::vector<std::string> l = {"ronda,data,casa,fora"};
  std::vector<int> roda;
  for (int i = 1; i <= kEquipasDaLiga; ++i) roda.push_back(i);
  const int metade = kEquipasDaLiga - 1;
  std::vector<std::vector<std::pair<int, int>>> primeira;
  for (int r = 0; r < metade; ++r) {
    std::vector<std::pair<int, int>> jogos;
    for (int k = 0; k < kEquipasDaLiga / 2; ++k) {
      // Pairs the wheel from its two ends inwards: the first round gives 1-12, 2-11, 3-10, 4-9,
      // 5-8 and 6-7.
      const int a = roda[static_cast<std::size_t>(k)];
      const int b = roda[static_cast<std::size_t>(kEquipasDaLiga - 1 - k)];
      // Swapping the sides in every other round makes team 1, which never leaves the front of the
      // wheel, alternate between home and away.
      jogos.push_back(r % 2 == 0 ? std::pair{a, b} : std::pair{b, a});
    }
    primeira.push_back(jogos);
    // Moves the last team to second place and leaves team 1 in front: 1, 2, ..., 12 becomes 1, 12,
    // 2, ..., 11. With the sides swapped, round 2 therefore opens with Clube 11 at home to Clube
    // 1.
    roda.insert(roda.begin() + 1, roda.back());
    roda.pop_back();
  }
  for (int volta = 0; volta < 2; ++volta)
    for (int r = 0; r < metade; ++r)
      for (const auto& [casa, fora] : primeira[static_cast<std::size_t>(r)]) {
        // The round number is also the day of October, which stays a real date because there are
        // only 22 rounds. Round 12 (volta 1, r 0) repeats round 1's pairs with the sides swapped,
        // so it opens with Clube 12 at home to Clube 1.
        const int ronda = volta * metade + r + 1;
        const std::string dia = (ronda < 10 ? "0" : "") + std::to_string(ronda);
        l.push_back(std::to_string(ronda) + "," + dia + "/10/2009," +
                    clube(volta == 0 ? casa : fora) + "," + clube(volta == 0 ? fora : casa));
      }
  return l;
}

std::string texto(const std::vector<std::string>& linhas) {
  std::string t;
  for (const std::string& l : linhas) t += l + "\n";
  return t;
}

// Goes through the same reader the tests examine. A refusal here means the base rows themselves
// are no longer accepted, and it fails every test that builds on them.
std::vector<Equipa> equipasBase() {
  std::vector<Recusa> recusas;
  std::vector<Equipa> e = leEquipasDaFolha(leCsv(texto(linhasEquipas())), recusas);
  EXPECT_TRUE(recusas.empty());
  return e;
}

// The teams are read first because the calendar reader looks up the names in casa and fora among
// them.
Campeonato epocaBase() {
  const std::vector<Equipa> equipas = equipasBase();
  std::vector<Recusa> recusas;
  std::vector<Jornada> jornadas =
      leCalendarioDaFolha(leCsv(texto(linhasCalendario())), equipas, {}, recusas);
  EXPECT_TRUE(recusas.empty());
  return Campeonato(kEpoca, equipas, jornadas);
}

// A change of the base file's lines, and the refusal it must bring.
struct Caso {
  const char* nome;
  std::function<void(std::vector<std::string>&)> muda;
  // The line as the reader counts it, header included; 0 when the refusal concerns the whole file
  // or a round rather than one row.
  int linha;
  const char* coluna;
  const char* razao;  // a part of it
};

// Each case changes its own copy of base, so the cases don't affect one another. A case passes
// when at least one refusal has its line and column and contains its piece of the reason; further
// refusals are allowed, because one changed row can break more than one rule.
void verificaCasos(const std::vector<Caso>& casos, const std::vector<std::string>& base,
                   const std::function<std::vector<Recusa>(const FolhaCsv&)>& le) {
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<std::string> linhas = base;
    c.muda(linhas);
    const std::vector<Recusa> recusas = le(leCsv(texto(linhas)));
    bool achada = false;
    for (const Recusa& r : recusas)
      achada = achada || (r.linha == c.linha && r.coluna == c.coluna &&
                          r.razao.find(c.razao) != std::string::npos);
    // Lists what was refused instead, so that a failing case can be understood from its message
    // alone.
    std::string todas;
    for (const Recusa& r : recusas)
      todas += std::to_string(r.linha) + " (" + r.coluna + "): " + r.razao + "\n";
    EXPECT_TRUE(achada) << todas;
  }
}

// Index 2 is the third team of the file. Of its three rows, the one with a funcao must become
// staff and the two with a number must become players, in the order of the rows.
TEST(LeEquipas, DozeEquipasComOsSeusEstadiosPlanteisEStaff) {
  const std::vector<Equipa> equipas = equipasBase();
  ASSERT_EQ(equipas.size(), 12u);
  EXPECT_EQ(equipas[2].getNome(), "Clube 3");
  EXPECT_EQ(equipas[2].getEstadio(), "Pavilhao 3");
  ASSERT_EQ(equipas[2].jogadoresRef().size(), 2u);
  EXPECT_EQ(equipas[2].jogadoresRef()[1].getNome(), "Jogador 3-2");
  EXPECT_EQ(equipas[2].jogadoresRef()[1].getPosicao(), "Libero");
  ASSERT_EQ(equipas[2].staffRef().size(), 1u);
  EXPECT_EQ(equipas[2].staffRef()[0].getFuncao(), "Treinador");
}

TEST(LeEquipas, CadaRecusaComALinha) {
  using L = std::vector<std::string>;
  const std::vector<Caso> casos = {
      {"equipa a menos", [](L& l) { l.resize(l.size() - 3); }, 0, "equipa", "tem 11 equipas"},
      {"equipa a mais", [](L& l) { l.push_back("Clube 13,Pavilhao 13,1,A,Oposto,"); }, 0, "equipa",
       "tem 13 equipas; a liga tem 12"},
      {"numero repetido", [](L& l) { l[3] = "Clube 1,,1,Outro,Oposto,"; }, 4, "numero",
       "numero 1 repetido em Clube 1 (ja na linha 3)"},
      {"nome de jogador repetido", [](L& l) { l[3] = "Clube 1,,5,Jogador 1-1,Oposto,"; }, 4, "nome",
       "jogador repetido em Clube 1 (ja na linha 3)"},
      {"numero fora dos limites", [](L& l) { l[2] = "Clube 1,,100,A,Oposto,"; }, 3, "numero",
       "de 1 a 99"},
      {"jogador sem numero", [](L& l) { l[2] = "Clube 1,,,A,Oposto,"; }, 3, "numero",
       "numero invalido ''"},
      {"jogador sem posicao", [](L& l) { l[2] = "Clube 1,,1,A,,"; }, 3, "posicao", "vazio"},
      {"staff com numero", [](L& l) { l[1] = "Clube 1,Pavilhao 1,4,T,,Treinador"; }, 2, "numero",
       "um elemento do staff (com funcao) nao tem numero"},
      {"staff com chaveta", [](L& l) { l[1] = "Clube 1,Pavilhao 1,,T{x,,Treinador"; }, 2, "nome",
       "'{'"},
      {"dois estadios", [](L& l) { l[2] = "Clube 1,Outro Pavilhao,1,A,Oposto,"; }, 3, "estadio",
       "diferente de 'Pavilhao 1' da linha 2 para a mesma equipa"},
      {"sem estadio", [](L& l) { l[1] = "Clube 1,,,Treinador 1,,Treinador"; }, 2, "estadio",
       "nao tem estadio"},
      {"nome com barra", [](L& l) { l[4] = "Clube|2,Pavilhao 2,,T,,Treinador"; }, 5, "equipa",
       "'|'"},
      {"equipa escrita de outra forma", [](L& l) { l[5] = "clube  2,,1,Jogador 2-1,Oposto,"; }, 6,
       "equipa", "escrita de outra forma na linha 5 ('Clube 2')"},
      {"sem a coluna nome", [](L& l) { l[0] = "equipa,estadio,numero,jogador,posicao,funcao"; }, 1,
       "jogador", "coluna desconhecida"},
  };
  verificaCasos(casos, linhasEquipas(), [](const FolhaCsv& folha) {
    std::vector<Recusa> recusas;
    const std::vector<Equipa> e = leEquipasDaFolha(folha, recusas);
    // A single refusal empties the whole result, so a caller never gets a partial list of teams.
    EXPECT_TRUE(e.empty());
    return recusas;
  });
}

TEST(LeCalendario, UmaVoltaEASegundaComDatasELocais) {
  Campeonato c = epocaBase();
  // This is a copy of the season's rounds, and jogo below refers into it, so the last check
  // compares the referee after the second import with the one drawn by the first.
  const std::vector<Jornada> jornadas = c.getJornadas();
  ASSERT_EQ(jornadas.size(), 22u);
  EXPECT_EQ(jornadas[4].getNumero(), 5);
  EXPECT_EQ(jornadas[4].getData(), "05/10/2009");
  ASSERT_EQ(jornadas[4].jogosRef().size(), 6u);
  const Jogo& jogo = jornadas[4].jogosRef()[0];
  // No venue given: the home team's stadium; no referee: one drawn, as for a
  // generated calendar.
  EXPECT_EQ(jogo.getInfo(), "Pavilhao " + jogo.nomeLado(0).substr(6));
  EXPECT_NE(jogo.getArbitro(), kArbitroDesconhecido);
  EXPECT_NE(jogo.getArbitro(), "");
  EXPECT_FALSE(jogado(jogo));
  // The same file again keeps the season's venues and referees: an empty
  // value changes nothing.
  const Importacao outra = importaCalendario(c, leCsv(texto(linhasCalendario())), false);
  EXPECT_FALSE(outra.altera);
  EXPECT_EQ(c.getJornadas()[4].jogosRef()[0].getArbitro(), jogo.getArbitro());
}

TEST(LeCalendario, CadaRecusaComALinha) {
  using L = std::vector<std::string>;
  // Row 2 is round 1's first game, Clube 1 at home to Clube 12; row 3 its
  // second, Clube 2 - Clube 11.
  const std::vector<Caso> casos = {
      {"equipa desconhecida", [](L& l) { l[1] = "1,01/10/2009,Clube 1,Clube 21"; }, 2, "fora",
       "equipa desconhecida 'Clube 21'; quis dizer 'Clube 1'?"},
      {"equipa contra si mesma", [](L& l) { l[1] = "1,01/10/2009,Clube 1,Clube 1"; }, 2, "fora",
       "contra si mesma"},
      {"equipa duas vezes na ronda", [](L& l) { l[2] = "1,01/10/2009,Clube 2,Clube 12"; }, 3,
       "fora", "Clube 12 joga duas vezes na ronda 1 (ja na linha 2)"},
      {"par repetido em casa", [](L& l) { l.push_back("22,22/10/2009,Clube 1,Clube 12"); }, 134,
       "fora", "repete o da linha 2"},
      {"ronda fora dos limites", [](L& l) { l[1] = "23,01/10/2009,Clube 1,Clube 12"; }, 2, "ronda",
       "de 1 a 22"},
      {"ronda com um jogo a menos", [](L& l) { l.erase(l.begin() + 1); }, 0, "ronda",
       "a ronda 1 tem 5 jogos; cada ronda tem 6"},
      {"data sem forma", [](L& l) { l[1] = "1,1 de Outubro,Clube 1,Clube 12"; }, 2, "data",
       "data invalida '1 de Outubro' (dd/mm/aaaa"},
      {"hora sem forma",
       [](L& l) {
         // The base calendar has no hora column, so the case adds it to the header as well as to
         // the row under test.
         l[0] += ",hora";
         l[1] += ",18h30";
       },
       2, "hora", "hora invalida '18h30' (HH:MM"},
      {"local com barra",
       [](L& l) {
         l[0] += ",local";
         l[1] += ",A|B";
       },
       2, "local", "'|'"},
  };
  const std::vector<Equipa> equipas = equipasBase();
  verificaCasos(casos, linhasCalendario(), [&](const FolhaCsv& folha) {
    std::vector<Recusa> recusas;
    EXPECT_TRUE(leCalendarioDaFolha(folha, equipas, {}, recusas).empty());
    return recusas;
  });
}

// A file of teams with Clube 1 renamed and Clube 2 at a new stadium.
std::string equipasMudadas() {
  std::vector<std::string> l = linhasEquipas();
  for (std::string& linha : l) {
    // The comma keeps Clube 10, Clube 11 and Clube 12 from matching. The 7 characters replaced are
    // the name without the comma, on all three of the team's rows.
    if (linha.rfind("Clube 1,", 0) == 0) linha.replace(0, 7, "Clube Um");
    // Matches only the coach's row, the one with a stadium. 18 is the length of "Clube 2,Pavilhao
    // 2", so the rest of the row is kept.
    if (linha.rfind("Clube 2,Pavilhao 2", 0) == 0) linha = "Clube 2,Arena 2" + linha.substr(18);
  }
  return texto(l);
}

TEST(ImportaEquipas, RenomearEMudarDeEstadioSoComSubstituirEEmTodaAEpoca) {
  Campeonato c = epocaBase();
  // An adjustment refers to its team by name, so a rename has to reach it too or the points taken
  // off would belong to no team.
  c.setAjustes({{"Clube 1", -3, "Inscricao irregular"}});
  const FolhaCsv folha = leCsv(equipasMudadas());

  // The refused import runs on a copy, which leaves c as the base season for the accepted one.
  Campeonato sem = c;
  const Importacao recusada = importaEquipas(sem, folha, false);
  ASSERT_EQ(recusada.recusas.size(), 2u);
  EXPECT_EQ(recusada.recusas[0].linha, 2);
  EXPECT_EQ(recusada.recusas[0].razao,
            "a equipa 'Clube 1' passaria a chamar-se 'Clube Um': so com --substituir");
  EXPECT_EQ(recusada.recusas[1].linha, 5);
  EXPECT_EQ(recusada.recusas[1].coluna, "estadio");
  // A refused import leaves the season as it was.
  EXPECT_EQ(sem.getEquipas()[0].getNome(), "Clube 1");

  const Importacao feita = importaEquipas(c, folha, true);
  ASSERT_TRUE(feita.recusas.empty());
  EXPECT_TRUE(feita.altera);
  EXPECT_EQ(feita.resumo, (std::vector<std::string>{"Clube Um: nome 'Clube 1' -> 'Clube Um'",
                                                    "Clube 2: estadio 'Pavilhao 2' -> 'Arena 2'"}));
  EXPECT_EQ(feita.contagem, "2 equipas alteradas, 10 sem alteracoes");
  EXPECT_EQ(c.getEquipas()[0].getNome(), "Clube Um");
  EXPECT_EQ(c.getAjustes()[0].equipa, "Clube Um");
  // Each team plays 22 games, 11 of them at home. The totals prove that the renamed team is found
  // in all of its games and that the venue check ran for every home game of Clube 2.
  int jogos_um = 0, em_casa_2 = 0;
  for (const Jornada& j : c.getJornadas())
    for (const Jogo& jogo : j.jogosRef()) {
      for (std::size_t lado = 0; lado < 2; ++lado) {
        EXPECT_NE(jogo.nomeLado(lado), "Clube 1");
        jogos_um += jogo.nomeLado(lado) == "Clube Um";
      }
      if (jogo.nomeLado(0) == "Clube 2") {
        EXPECT_EQ(jogo.getInfo(), "Arena 2");
        ++em_casa_2;
      }
    }
  EXPECT_EQ(jogos_um, 22);
  EXPECT_EQ(em_casa_2, 11);

  // The same file again changes nothing.
  const Importacao outra = importaEquipas(c, folha, true);
  EXPECT_FALSE(outra.altera);
  EXPECT_EQ(outra.contagem, "0 equipas alteradas, 12 sem alteracoes");
}

TEST(ImportaEquipas, NomeNovoSemEquipaQueSubstitua) {
  Campeonato c = epocaBase();
  // Clube Um for Clube 1 (a rename: same stadium), and Clube Tres for Clube 3
  // at a stadium no team left out has: which team it replaces is not told.
  std::vector<std::string> l = linhasEquipas();
  for (std::string& linha : l) {
    if (linha.rfind("Clube 1,", 0) == 0) linha.replace(0, 7, "Clube Um");
    if (linha.rfind("Clube 3,", 0) == 0) linha.replace(0, 7, "Clube Tres");
    // Runs after the rename above, so it has to look for the new name. 21 is the length of "Clube
    // Tres,Pavilhao 3".
    if (linha.rfind("Clube Tres,Pavilhao 3", 0) == 0) linha = "Clube Tres,Arena" + linha.substr(21);
  }
  const Importacao r = importaEquipas(c, leCsv(texto(l)), true);
  // Clube Um brings no refusal, since Pavilhao 1 ties it to Clube 1. Clube Tres shares no stadium
  // with the team missing from the file, and is refused once, at its first row, not once for each
  // of its three rows.
  ASSERT_EQ(r.recusas.size(), 1u);
  EXPECT_EQ(r.recusas[0].linha, 8);
  EXPECT_NE(r.recusas[0].razao.find("equipa desconhecida 'Clube Tres'"), std::string::npos)
      << r.recusas[0].razao;
}

TEST(ImportaEquipasECalendario, DepoisDoPrimeiroResultadoSoOQueNaoMuda) {
  Campeonato c = epocaBase();
  std::vector<Jornada> jornadas = c.getJornadas();
  // jornadas and jogos are copies, so the result only reaches the season through setJogos and then
  // setJornadas.
  std::vector<Jogo> jogos = jornadas[0].getJogos();
  jogos[0].setPtsCasa({25, 25, 25});
  jogos[0].setPtsFora({20, 20, 20});
  jogos[0].setSetsCasa(3);
  jornadas[0].setJogos(jogos);
  c.setJornadas(jornadas);
  // Without a result in the season the refusal below could not be expected, so the test stops here
  // if the setup did not take.
  ASSERT_TRUE(temResultados(c));

  // With a result in the season, files that repeat what it already holds are still accepted, even
  // without replacing.
  EXPECT_TRUE(importaEquipas(c, leCsv(texto(linhasEquipas())), false).recusas.empty());
  EXPECT_TRUE(importaCalendario(c, leCsv(texto(linhasCalendario())), false).recusas.empty());

  std::vector<std::string> l = linhasCalendario();
  // Moves every game from October to November. It starts at 1 because the header has no "/10/":
  // find would return npos there and replace would throw.
  for (std::size_t i = 1; i < l.size(); ++i) l[i].replace(l[i].find("/10/"), 4, "/11/");
  const Importacao calendario = importaCalendario(c, leCsv(texto(l)), false);
  // The whole file is refused once, not once for each of its 132 changed rows.
  ASSERT_EQ(calendario.recusas.size(), 1u);
  EXPECT_NE(calendario.recusas[0].razao.find("o calendario so se importa antes do primeiro"),
            std::string::npos);
  // Round 4 still has its October date, so nothing of the refused file was applied.
  EXPECT_EQ(c.getJornadas()[3].getData(), "04/10/2009");
}

// The base season with its first game (Clube 1 at home to Clube 12) played,
// and Clube 1's player 1 with 5 points in it.
Campeonato epocaComResultado() {
  Campeonato c = epocaBase();
  std::vector<Equipa> equipas = c.getEquipas();
  std::vector<Jogador> jogadores = equipas[0].getJogadores();
  std::vector<int> pts = jogadores[0].getPtsJogo();
  pts[0] = 5;
  jogadores[0].setPtsJogo(pts);
  equipas[0].setJogadores(jogadores);
  c.setEquipas(equipas);
  std::vector<Jornada> jornadas = c.getJornadas();
  std::vector<Jogo> jogos = jornadas[0].getJogos();
  // The scorer's points must be in both places: in the season's list of teams, set above, and in
  // the team the game itself holds. The opponent stays as the calendar gave it.
  jogos[0].setEquipas({equipas[0], jogos[0].getEquipas()[1]});
  jogos[0].setPtsCasa({25, 25, 25});
  jogos[0].setPtsFora({20, 20, 20});
  jogos[0].setSetsCasa(3);
  jornadas[0].setJogos(jogos);
  c.setJornadas(jornadas);
  c.setAjustes({{"Clube 1", -3, "Inscricao irregular"}});
  return c;
}

// Clube 1's rows changed by muda (the lines are the base file's).
std::string comClube1(const std::function<void(std::vector<std::string>&)>& muda) {
  std::vector<std::string> l = linhasEquipas();
  muda(l);
  return texto(l);
}

TEST(ImportaEquipas, ANmeioDaEpocaMudaNomesEEstadioSemTocarNosResultados) {
  struct Mudanca {
    const char* nome;
    std::function<void(std::vector<std::string>&)> muda;
    const char* equipa;   // Clube 1's name after it
    const char* estadio;  // its stadium after it
    const char* jogador;  // its player 1's name after it
    // The size of its squad after it; only the case that adds a player goes from 2 to 3.
    std::size_t jogadores;
  };
  const std::vector<Mudanca> casos = {
      {"a equipa com outro nome (um patrocinador novo)",
       [](auto& l) {
         // All three rows must change together: a row left as Clube 1 would stand for a thirteenth
         // team.
         for (int i = 1; i <= 3; ++i) l[static_cast<std::size_t>(i)].replace(0, 7, "Clube Um");
       },
       "Clube Um", "Pavilhao 1", "Jogador 1-1", 2},
      {"outro estadio", [](auto& l) { l[1] = "Clube 1,Arena 1,,Treinador 1,,Treinador"; },
       "Clube 1", "Arena 1", "Jogador 1-1", 2},
      {"um jogador com outro nome", [](auto& l) { l[2] = "Clube 1,,1,Joao Um,Distribuidor,"; },
       "Clube 1", "Pavilhao 1", "Joao Um", 2},
      {"um jogador novo", [](auto& l) { l.insert(l.begin() + 4, "Clube 1,,3,Novo,Libero,"); },
       "Clube 1", "Pavilhao 1", "Jogador 1-1", 3},
  };
  for (const Mudanca& m : casos) {
    SCOPED_TRACE(m.nome);
    // Each case needs a fresh season, because the import changes it.
    Campeonato c = epocaComResultado();
    const FolhaCsv folha = leCsv(comClube1(m.muda));
    const Importacao feita = importaEquipas(c, folha, true);
    // The message is only evaluated when the check fails, and then the list has a first refusal to
    // show.
    ASSERT_TRUE(feita.recusas.empty()) << feita.recusas[0].razao;
    EXPECT_TRUE(feita.altera);
    EXPECT_FALSE(feita.inicio_da_epoca);  // the files a new season starts from stay
    const std::vector<Equipa> equipas = c.getEquipas();
    // The pointer leads into the local equipas, which therefore has to outlive every use of e.
    const Equipa* e = equipaDeNome(equipas, m.equipa);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getEstadio(), m.estadio);
    ASSERT_EQ(e->jogadoresRef().size(), m.jogadores);
    EXPECT_EQ(e->jogadoresRef()[0].getNome(), m.jogador);
    // The points stay with number 1 whatever the name on the row: Joao Um keeps the 5 scored as
    // Jogador 1-1.
    EXPECT_EQ(e->jogadoresRef()[0].somaPontos(), 5);
    EXPECT_EQ(c.getAjustes()[0].equipa, m.equipa);
    // Every game names the team as it now is; the game played keeps its
    // result and its venue, the ones to play at home move with the stadium.
    int jogos = 0;
    for (const Jornada& j : c.getJornadas())
      for (const Jogo& jogo : j.jogosRef())
        for (std::size_t lado = 0; lado < 2; ++lado) {
          // Only the rename rules out the old name; in the other cases Clube 1 is still the right
          // one.
          EXPECT_NE(jogo.nomeLado(lado), std::string(m.equipa) == "Clube 1" ? "" : "Clube 1");
          if (jogo.nomeLado(lado) != m.equipa) continue;
          ++jogos;
          // A game holds its teams with their squads, so a player's new name has to reach every
          // game and not just the season's list.
          EXPECT_EQ(jogo.getEquipas()[lado].jogadoresRef()[0].getNome(), m.jogador);
          if (lado == 0 && !jogado(jogo)) {
            EXPECT_EQ(jogo.getInfo(), m.estadio);
          }
        }
    EXPECT_EQ(jogos, 22);
    const Jogo primeiro = c.getJornadas()[0].jogosRef()[0];
    EXPECT_EQ(primeiro.getSetsCasa(), 3);
    EXPECT_EQ(primeiro.getInfo(), "Pavilhao 1");
    // The same file again: nothing to save.
    EXPECT_FALSE(importaEquipas(c, folha, true).altera);
  }
}

TEST(ImportaEquipas, ANmeioDaEpocaUmJogadorComPontosNaoSai) {
  Campeonato c = epocaComResultado();
  const Importacao r =
      importaEquipas(c, leCsv(comClube1([](auto& l) { l.erase(l.begin() + 2); })), true);
  ASSERT_EQ(r.recusas.size(), 1u);
  EXPECT_EQ(r.recusas[0].linha, 2);
  EXPECT_EQ(r.recusas[0].coluna, "numero");
  EXPECT_EQ(r.recusas[0].razao,
            "o jogador #1 Jogador 1-1 de Clube 1 tem 5 pontos na epoca e falta no ficheiro: um "
            "jogador com pontos nao sai da equipa");
  // The refused import removed nobody, so the next import starts again from both players.
  EXPECT_EQ(c.getEquipas()[0].jogadoresRef().size(), 2u);
  // One without points may leave.
  const Importacao sai =
      importaEquipas(c, leCsv(comClube1([](auto& l) { l.erase(l.begin() + 3); })), true);
  EXPECT_TRUE(sai.recusas.empty());
  // Erasing l[3] leaves out player 2, who has no points; only player 1 remains.
  EXPECT_EQ(c.getEquipas()[0].jogadoresRef().size(), 1u);
}

TEST(ImportaCalendario, SubstituiAsJornadasDeUmaEpocaSemResultados) {
  Campeonato c = epocaBase();
  std::vector<std::string> l = linhasCalendario();
  l[0] += ",local,arbitro";
  // Adds an empty local and the same referee to every game. The first two rows are then rewritten
  // whole, with values of their own.
  for (std::size_t i = 1; i < l.size(); ++i) l[i] += ",,Rui Sa";
  l[1] = "1,2009-10-01,Clube 1,Clube 12,Campo Neutro,Ana Reis";
  // Round 1 spreads over the weekend: its second game on the Sunday, at 18:30.
  l[0] += ",hora";
  // The other rows have no field for the new hora column, and the import must accept them as games
  // without a time.
  l[2] = "1,02/10/2009,Clube 2,Clube 11,,Rui Sa,18:30";
  const Importacao r = importaCalendario(c, leCsv(texto(l)), false);
  ASSERT_TRUE(r.recusas.empty());
  // Pairs and round dates are the same as before, but the named referee replaces the drawn ones,
  // so all 22 rounds count as changed.
  EXPECT_EQ(r.contagem, "22 rondas alteradas, 0 sem alteracoes");
  EXPECT_EQ(r.resumo[0], "ronda 1 (01/10/2009): 6 jogos");
  const std::vector<Jornada> jornadas = c.getJornadas();
  const Jornada& ronda = jornadas[0];
  const Jogo& jogo = ronda.jogosRef()[0];
  EXPECT_EQ(jogo.getInfo(), "Campo Neutro");
  EXPECT_EQ(jogo.getArbitro(), "Ana Reis");
  // The first row's 2009-10-01 is stored as 01/10/2009. The round keeps its earliest day, and only
  // the game on the 2nd stores a day of its own.
  EXPECT_EQ(ronda.getData(), "01/10/2009");
  EXPECT_EQ(jogo.getData(), "");  // the round's
  EXPECT_EQ(ronda.jogosRef()[1].getArbitro(), "Rui Sa");
  EXPECT_EQ(ronda.jogosRef()[1].getData(), "02/10/2009");
  EXPECT_EQ(ronda.jogosRef()[1].getHora(), "18:30");
}

}  // namespace
