/*
 * Checks the text format of the team file by sending real files through Campeonato's reader and
 * writer. Most cases use a helper pair: carrega turns file text into teams, grava turns teams into
 * file text, and staffDe reduces a team's staff to pairs that compare in one step. The loading
 * tests fix how each kind of line is read, including short, oversized and stray ones. The saving
 * tests fix the exact text produced, and the last round trips check that nothing is lost between
 * the two.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"
#include "apoio/ida_volta.h"
#include "model/volei.h"

namespace {

// n point fields of 0, each followed by "|".
std::string zeros(int n) {
  // The example players list five points by hand and take 21 zeros from here, which makes the 26
  // fields of a full player line.
  std::string s;
  for (int i = 0; i < n; ++i) s += "0|";
  return s;
}

// The example block of the team file: two staff, a stadium, two players.
const std::string kBlocoAlfa =
    "[Clube Alfa|2|1|7|4|\n"
    "}Treinador}Artur Lemos\n"
    "{Beatriz Nunes{Fisioterapeuta{\n"
    "&Pavilhao Alfa\n"
    "|7|Diogo Reis|Distribuidor|3|5|0|8|2|" +
    zeros(21) +
    "\n"
    "|10|Pedro Matos|Oposto|11|0|7|9|14|" +
    zeros(21) +
    "\n"
    "[]\n";

std::vector<Equipa> carrega(const std::string& texto) {
  // The reader gets a bare file name, which resolves inside this folder, so the folder must exist
  // before the call and outlive it.
  PastaTemporaria pasta;
  pasta.escreve("equipas.txt", texto);
  Campeonato c;
  c.carregarEquipas("equipas.txt");
  return c.getEquipas();
}

std::string grava(const std::vector<Equipa>& equipas) {
  PastaTemporaria pasta;
  Campeonato c("2009/2010", equipas, {});
  // A failed save is recorded but does not stop the helper; the caller's comparison still runs on
  // whatever text is found.
  EXPECT_TRUE(c.gravarEquipas("equipas.txt"));
  return pasta.le("equipas.txt");
}

// The four zeros are wins, losses, sets won and sets lost, which is why the saved header of such a
// team reads "[Clube|0|0|0|0|".
Equipa equipaCom(std::vector<Staff> staff) {
  return Equipa("Clube", {}, std::move(staff), "Pavilhao", 0, 0, 0, 0);
}

// Pairs are (name, function) in list order, so one comparison checks content, count and order
// together.
std::vector<std::pair<std::string, std::string>> staffDe(const Equipa& e) {
  std::vector<std::pair<std::string, std::string>> r;
  for (const Staff& s : e.getStaff()) r.emplace_back(s.getNome(), s.getFuncao());
  return r;
}

using Pessoas = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST(CarregarEquipas, LeOBlocoDeExemplo) {
  const std::vector<Equipa> equipas = carrega(kBlocoAlfa);
  ASSERT_EQ(equipas.size(), 1u);
  const Equipa& e = equipas[0];
  EXPECT_EQ(e.getNome(), "Clube Alfa");
  EXPECT_EQ(e.getVitorias(), 2);
  EXPECT_EQ(e.getDerrotas(), 1);
  // Games, points and set difference are not in the file but derived from its counters: 2 wins and
  // 1 loss give 3 games and 2*2+1 = 5 points, and sets 7 and 4 give a difference of 3.
  EXPECT_EQ(e.getJogos(), 3);
  EXPECT_EQ(e.getPontos(), 5);
  EXPECT_EQ(e.getSGanh(), 7);
  EXPECT_EQ(e.getSLost(), 4);
  EXPECT_EQ(e.getdif_sets(), 3);
  EXPECT_EQ(e.getEstadio(), "Pavilhao Alfa");
  EXPECT_EQ(staffDe(e),
            (Pessoas{{"Artur Lemos", "Treinador"}, {"Beatriz Nunes", "Fisioterapeuta"}}));
  const std::vector<Jogador> jogadores = e.getJogadores();
  ASSERT_EQ(jogadores.size(), 2u);
  EXPECT_EQ(jogadores[0].getNumero(), 7);
  EXPECT_EQ(jogadores[0].getNome(), "Diogo Reis");
  EXPECT_EQ(jogadores[0].getPosicao(), "Distribuidor");
  EXPECT_EQ(jogadores[0].getPtsJogo().size(), 26u);
  // 3+5+0+8+2 = 18 for the first player and 11+0+7+9+14 = 41 for the second; the 21 trailing zeros
  // add nothing.
  EXPECT_EQ(jogadores[0].somaPontos(), 18);
  EXPECT_EQ(jogadores[1].somaPontos(), 41);
}

TEST(CarregarEquipas, OTreinadorEDeFuncaoTreinadorSejaQualForOTexto) {
  struct Caso {
    std::string linha;
    std::string nome;
  };
  const Caso casos[] = {
      {"}Fisioterapeuta}Rui Sousa", "Rui Sousa"},
      {"}}Rui Sousa", "Rui Sousa"},
      {"}Rui Sousa", "Rui Sousa"},    // no second "}": the whole rest
      {"}a}Rui}Sousa", "Rui}Sousa"},  // everything after the first "}"
      {"}Treinador}Rui | Sousa", "Rui | Sousa"},
  };
  // Whatever stands between the two "}" is dropped and the function becomes "Treinador". A "|" has
  // no meaning on this line, so it stays in the name.
  for (const Caso& c : casos) {
    const auto equipas = carrega("[X|0|0|0|0|\n" + c.linha + "\n[]\n");
    ASSERT_EQ(equipas.size(), 1u) << c.linha;
    EXPECT_EQ(staffDe(equipas[0]), (Pessoas{{c.nome, "Treinador"}})) << c.linha;
  }
}

// The stadium is not reset when "[]" closes a block: C has no "&" line and keeps B's, while A,
// read before there was one, gets the empty string.
TEST(CarregarEquipas, OEstadioPassaParaOBlocoSeguinte) {
  const auto equipas = carrega(
      "[A|0|0|0|0|\n[]\n"
      "[B|0|0|0|0|\n&Pavilhao B\n[]\n"
      "[C|0|0|0|0|\n[]\n");
  ASSERT_EQ(equipas.size(), 3u);
  EXPECT_EQ(equipas[0].getEstadio(), "");
  EXPECT_EQ(equipas[1].getEstadio(), "Pavilhao B");
  EXPECT_EQ(equipas[2].getEstadio(), "Pavilhao B");
  EXPECT_TRUE(equipas[2].getJogadores().empty());
}

TEST(CarregarEquipas, CamposEmFaltaValemZero) {
  const auto equipas = carrega(
      "[Curta|3|\n"
      "|5|Ana|Libero|4|6|\n"
      "|abc|Sem numero\n"
      "[]\n");
  ASSERT_EQ(equipas.size(), 1u);
  EXPECT_EQ(equipas[0].getVitorias(), 3);
  EXPECT_EQ(equipas[0].getDerrotas(), 0);
  EXPECT_EQ(equipas[0].getSLost(), 0);
  const auto jogadores = equipas[0].getJogadores();
  ASSERT_EQ(jogadores.size(), 2u);
  // A player ends up with 26 values however few the line holds: here 4 and 6 fill the first two
  // places and the other 24 stay 0.
  std::vector<int> esperado(26, 0);
  esperado[0] = 4;
  esperado[1] = 6;
  EXPECT_EQ(jogadores[0].getPtsJogo(), esperado);
  EXPECT_EQ(jogadores[1].getNumero(), 0);
  EXPECT_EQ(jogadores[1].getPosicao(), "");
  EXPECT_EQ(jogadores[1].getPtsJogo(), std::vector<int>(26, 0));
}

// Conversion skips leading spaces, takes an optional sign and stops at the first character that is
// not a digit. No digits gives 0, as in "- 3", where a space follows the sign. A value beyond the
// int range is clamped to its nearer end instead of wrapping.
TEST(CarregarEquipas, ConverteNumerosComoOsDigitosIniciais) {
  struct Caso {
    std::string campo;
    int valor;
  };
  const Caso casos[] = {
      {"12", 12},
      {"  7", 7},
      {"+5", 5},
      {"-3", -3},
      {"4x", 4},
      {"x4", 0},
      {"", 0},
      {"- 3", 0},
      {"2147483647", INT_MAX},
      {"99999999999999999999", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-99999999999999999999", INT_MIN},
  };
  for (const Caso& c : casos) {
    const auto equipas = carrega("[X|0|0|0|0|\n|" + c.campo + "|N|P|\n[]\n");
    ASSERT_EQ(equipas.size(), 1u) << c.campo;
    ASSERT_EQ(equipas[0].getJogadores().size(), 1u) << c.campo;
    EXPECT_EQ(equipas[0].getJogadores()[0].getNumero(), c.valor) << "'" << c.campo << "'";
  }
}

TEST(CarregarEquipas, ContadoresEnormesNaoTransbordamOsDerivados) {
  const auto equipas = carrega("[X|99999999999|2147483647|-99999999999|2147483647|\n[]\n");
  ASSERT_EQ(equipas.size(), 1u);
  const Equipa& e = equipas[0];
  // The exact cap on stored counters is left open; only the relations are fixed. With both
  // counters at INT_MAX, 2 * wins + losses would not fit in an int, so a cap must leave room for
  // the derived values.
  EXPECT_GT(e.getVitorias(), 0);
  EXPECT_EQ(e.getJogos(), e.getVitorias() + e.getDerrotas());
  EXPECT_EQ(e.getPontos(), 2 * e.getVitorias() + e.getDerrotas());
  EXPECT_LT(e.getdif_sets(), 0);
  EXPECT_EQ(e.getdif_sets(), e.getSGanh() - e.getSLost());
}

TEST(CarregarEquipas, PontosAlemDos26SaoIgnorados) {
  std::string linha = "|1|A|B|";
  // Each value equals its position, so a last kept value of 26 shows that the first 26 were taken
  // in order and 27 to 30 dropped.
  for (int i = 1; i <= 30; ++i) linha += std::to_string(i) + "|";
  const auto equipas = carrega("[X|0|0|0|0|\n" + linha + "\n[]\n");
  ASSERT_EQ(equipas.size(), 1u);
  const auto pts = equipas[0].getJogadores()[0].getPtsJogo();
  ASSERT_EQ(pts.size(), 26u);
  EXPECT_EQ(pts.back(), 26);
}

TEST(CarregarEquipas, LinhasDesconhecidasEFimDeLinhaCrLf) {
  const auto equipas = carrega(
      "comentario\r\n"
      "\r\n"
      "[\r\n"
      "[Crlf|1|0|3|0|\r\n"
      "&Pavilhao\r\n"
      "{Ana{Medica{\r\n"
      "[]\r\n");
  // A "\r" left on the line would show up in the stadium compared below. Neither the unknown text,
  // the blank line nor the lone "[" produces a team.
  ASSERT_EQ(equipas.size(), 1u);
  EXPECT_EQ(equipas[0].getNome(), "Crlf");
  EXPECT_EQ(equipas[0].getEstadio(), "Pavilhao");
  EXPECT_EQ(staffDe(equipas[0]), (Pessoas{{"Ana", "Medica"}}));
}

TEST(CarregarEquipas, LinhasAntesDaLinhaDeEquipaPertencemAoBlocoQueFecha) {
  const auto equipas = carrega(
      "|4|Solto|Central|\n"
      "[]\n"  // closes a block with no team line: name "", counters 0
      "&Pavilhao\n"
      "{Ana{Medica{\n"
      "[Depois|1|1|1|1|\n"
      "[]\n"
      "|9|Perdido|Oposto|\n");  // never closed: dropped
  // Teams come from "[]" lines, not from "[name" lines, so two closings give two teams. Staff and
  // stadium lines count for the block that closes next, even when they precede its header.
  ASSERT_EQ(equipas.size(), 2u);
  EXPECT_EQ(equipas[0].getNome(), "");
  EXPECT_EQ(equipas[0].getJogos(), 0);
  EXPECT_EQ(equipas[0].getJogadores().size(), 1u);
  EXPECT_EQ(equipas[1].getNome(), "Depois");
  EXPECT_EQ(equipas[1].getEstadio(), "Pavilhao");
  EXPECT_EQ(staffDe(equipas[1]), (Pessoas{{"Ana", "Medica"}}));
  EXPECT_TRUE(equipas[1].getJogadores().empty());
}

TEST(CarregarEquipas, FicheiroVazioOuEmFalta) {
  PastaTemporaria pasta;
  // Starting with one team makes the empty list below meaningful: loading replaces what was there,
  // even when the file has nothing to offer.
  Campeonato c("2009/2010", {Equipa()}, {});
  pasta.escreve("vazio.txt", "");
  EXPECT_EQ(saidaDe("", [&] { c.carregarEquipas("vazio.txt"); }), "");
  EXPECT_TRUE(c.getEquipas().empty());

  // Filled again, because the missing file must also clear the list, this time with a message on
  // the console.
  c.setEquipas({Equipa()});
  EXPECT_EQ(saidaDe("", [&] { c.carregarEquipas("falta.txt"); }), "Ficheiro nao encontrado!\n");
  EXPECT_TRUE(c.getEquipas().empty());
}

TEST(GravarEquipas, EscreveOBlocoDeExemplo) {
  const auto equipas = carrega(kBlocoAlfa);
  // Compared byte for byte, so the order of lines and the closing "|" of each row are part of the
  // format.
  EXPECT_EQ(grava(equipas), kBlocoAlfa);
}

TEST(GravarEquipas, OTreinadorVaiParaALinhaDoTreinadorEOsOutrosParaLinhasDeStaff) {
  struct Caso {
    const char* nome;
    std::vector<Staff> staff;
    std::string linhas;
  };
  const Caso casos[] = {
      {"treinador primeiro",
       {Treinador("Rui"), Staff("Ana", "Medica")},
       "}Treinador}Rui\n{Ana{Medica{\n"},
      {"treinador depois de outro",
       {Staff("Ana", "Fisioterapeuta"), Treinador("Rui"), Staff("Eva", "Adjunta")},
       "}Treinador}Rui\n{Ana{Fisioterapeuta{\n{Eva{Adjunta{\n"},
      {"dois treinadores",
       {Treinador("Rui"), Treinador("Luis")},
       "}Treinador}Rui\n{Luis{Treinador{\n"},
      {"sem treinador", {Staff("Ana", "Fisioterapeuta")}, "{Ana{Fisioterapeuta{\n"},
      {"sem staff", {}, ""},
  };
  // Only the first coach in the list gets the "}" line, written ahead of other staff wherever he
  // stood. A second coach becomes an ordinary "{" line that keeps his function, and the rest keep
  // their order.
  for (const Caso& c : casos) {
    const std::string esperado = "[Clube|0|0|0|0|\n" + c.linhas + "&Pavilhao\n[]\n";
    EXPECT_EQ(grava({equipaCom(c.staff)}), esperado) << c.nome;
  }
}

TEST(GravarEquipas, AsFuncoesSobrevivemAGravarELer) {
  // Once the coach is gone the physiotherapist must not come back as coach.
  const std::vector<Staff> staff = {Staff("Ana", "Fisioterapeuta"), Staff("Eva", "Adjunta")};
  PastaTemporaria pasta;
  Campeonato c("2009/2010", {equipaCom(staff)}, {});
  const IdaVolta r = idaEVolta(
      c, "equipas.txt", [](Campeonato& x, const std::string& f) { return x.gravarEquipas(f); },
      [](Campeonato& x, const std::string& f) { x.carregarEquipas(f); });
  ASSERT_EQ(r.lido.getEquipas().size(), 1u);
  // Without a "}" line in the file, no one may be read back as "Treinador", not even the first of
  // the staff.
  EXPECT_EQ(staffDe(r.lido.getEquipas()[0]),
            (Pessoas{{"Ana", "Fisioterapeuta"}, {"Eva", "Adjunta"}}));
  EXPECT_EQ(r.primeira, r.segunda);
}

TEST(GravarEquipas, IdaEVoltaDaTodosOsCampos) {
  std::vector<int> pts(26, 0);
  // Marking the first and last of the 26 places exposes a shifted or cut row, and the -4 checks
  // that the sign survives.
  pts[0] = 12;
  pts[25] = -4;
  Equipa a("Clube Alfa",
           {Jogador(7, "Diogo Reis", "Distribuidor", pts),
            Jogador(99, "Z", "", std::vector<int>(26, 0))},
           {Treinador("Artur | Lemos"), Staff("Bia", "Medica")}, "Pavilhao | Alfa", 3, 2, 10, 7);
  Equipa b("Clube Beta", {}, {}, "", 0, 0, 0, 0);
  PastaTemporaria pasta;
  Campeonato c("2009/2010", {a, b}, {});
  const IdaVolta r = idaEVolta(
      c, "equipas.txt", [](Campeonato& x, const std::string& f) { return x.gravarEquipas(f); },
      [](Campeonato& x, const std::string& f) { x.carregarEquipas(f); });
  EXPECT_EQ(r.primeira, r.segunda);
  const auto lidas = r.lido.getEquipas();
  ASSERT_EQ(lidas.size(), 2u);
  EXPECT_EQ(lidas[0].getNome(), "Clube Alfa");
  EXPECT_EQ(lidas[0].getEstadio(), "Pavilhao | Alfa");
  EXPECT_EQ(staffDe(lidas[0]), (Pessoas{{"Artur | Lemos", "Treinador"}, {"Bia", "Medica"}}));
  // 3 wins and 2 losses give 5 games and 2*3+2 = 8 points; sets 10 and 7 differ by 3.
  EXPECT_EQ(lidas[0].getJogos(), 5);
  EXPECT_EQ(lidas[0].getPontos(), 8);
  EXPECT_EQ(lidas[0].getdif_sets(), 3);
  const auto jogadores = lidas[0].getJogadores();
  ASSERT_EQ(jogadores.size(), 2u);
  EXPECT_EQ(jogadores[0].getPtsJogo(), pts);
  EXPECT_EQ(jogadores[1].getNumero(), 99);
  EXPECT_EQ(lidas[1].getNome(), "Clube Beta");
  EXPECT_TRUE(lidas[1].getStaff().empty());
}

TEST(GravarEquipas, FalhaQuandoNaoConsegueEscrever) {
  PastaTemporaria pasta;
  Campeonato c("2009/2010", {equipaCom({})}, {});
  // The folder "falta" does not exist and saving does not create it, so the call reports false.
  EXPECT_FALSE(c.gravarEquipas("falta/equipas.txt"));
}
