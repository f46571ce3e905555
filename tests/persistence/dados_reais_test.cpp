// The season shipped in data/: it must load whole and make a playable season.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/banners_teste.h"
#include "apoio/consola_teste.h"
#include "apoio/ida_volta.h"
#include "model/volei.h"
#include "ui/consola.h"

namespace {

// Anchored at VOLEI_RAIZ because the tests run with a temporary folder as the current one, where a
// relative data/ would not be found.
const std::string kDados = std::string(VOLEI_RAIZ) + "/data/";

const std::set<std::string> kArbitros = {
    "Alvaro Quintas", "Carlos Abrantes", "Duarte Lobo",   "Eduardo Rocha",        "Fausto Ramos",
    "Gil Barreto",    "Hugo Pimenta",    "Ivo Carvalhal", "Lucas Amaral do Vale", "Tomas Neves"};

// dd/mm/aaaa as (year, month, day); (0, 0, 0) when it is not that shape.
std::tuple<int, int, int> data(const std::string& d) {
  if (d.size() != 10 || d[2] != '/' || d[5] != '/') return {0, 0, 0};
  // Checks the eight positions other than the two slashes, so the std::stoi calls below get digits
  // alone and cannot throw.
  for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (d[i] < '0' || d[i] > '9') return {0, 0, 0};
  const int dia = std::stoi(d.substr(0, 2));
  const int mes = std::stoi(d.substr(3, 2));
  if (dia < 1 || dia > 31 || mes < 1 || mes > 12) return {0, 0, 0};
  // Year first makes tuple comparison follow the calendar: 05/10/2009 gives (2009, 10, 5), which
  // sorts before (2010, 1, 2) although its day and month are greater.
  return {std::stoi(d.substr(6)), mes, dia};
}

class DadosReais : public ::testing::Test {
 protected:
  // The temporary folder is a member, so it exists before SetUp runs and the relative copies land
  // in it. The tests read and write there and leave data/ untouched.
  void SetUp() override {
    std::filesystem::copy_file(kDados + "equipas_reais.txt", "equipas_reais.txt");
    std::filesystem::copy_file(kDados + "jornadas_reais.txt", "jornadas_reais.txt");
    campeonato.carregarEquipas("equipas_reais.txt");
    campeonato.carregarJornadas("jornadas_reais.txt");
  }
  PastaTemporaria pasta;
  Campeonato campeonato;
};

}  // namespace

TEST_F(DadosReais, DozeEquipasCompletas) {
  const auto equipas = campeonato.getEquipas();
  ASSERT_EQ(equipas.size(), 12u);
  std::set<std::string> nomes;
  for (const Equipa& e : equipas) {
    const std::string n = e.getNome();
    nomes.insert(n);
    EXPECT_LE(n.size(), 16u) << n;
    EXPECT_FALSE(e.getEstadio().empty()) << n;
    // One sum covers four counters: with none of them negative, zero means that points, games,
    // sets won and sets lost are all zero.
    EXPECT_EQ(e.getPontos() + e.getJogos() + e.getSGanh() + e.getSLost(), 0) << n;
    const auto staff = e.getStaff();
    // Fatal, since staff[0] is read next. Two entries mean the coach, who must come first, and at
    // least one other person.
    ASSERT_GE(staff.size(), 2u) << n;
    EXPECT_EQ(staff[0].getFuncao(), "Treinador") << n;
    for (size_t i = 1; i < staff.size(); ++i) EXPECT_NE(staff[i].getFuncao(), "Treinador") << n;
    const auto jogadores = e.getJogadores();
    EXPECT_GE(jogadores.size(), 12u) << n;
    EXPECT_LE(jogadores.size(), 14u) << n;
    std::set<int> numeros;
    for (const Jogador& j : jogadores) {
      EXPECT_TRUE(j.getNumero() >= 1 && j.getNumero() <= 99) << n << " " << j.getNome();
      numeros.insert(j.getNumero());
      EXPECT_FALSE(j.getPosicao().empty()) << j.getNome();
      EXPECT_EQ(j.getPtsJogo(), std::vector<int>(26, 0)) << j.getNome();
    }
    // The set drops repeats, so equal sizes mean that no two players of the team share a number.
    EXPECT_EQ(numeros.size(), jogadores.size()) << n << ": shirt numbers repeat";
  }
  EXPECT_EQ(nomes.size(), 12u);
}

TEST_F(DadosReais, VoltaDuplaCompletaSemResultados) {
  const auto equipas = campeonato.getEquipas();
  std::map<std::string, std::string> estadio;
  for (const Equipa& e : equipas) estadio[e.getNome()] = e.getEstadio();
  const auto jornadas = campeonato.getJornadas();
  ASSERT_EQ(jornadas.size(), 22u);
  // Keyed by (home, away) in that order, so the two meetings of a pair of teams count as different
  // entries.
  std::map<std::pair<std::string, std::string>, int> encontros;
  // Lower than any real date, so the first matchday passes, while a malformed date, also (0, 0,
  // 0), can never be greater and fails.
  std::tuple<int, int, int> anterior = {0, 0, 0};
  for (size_t k = 0; k < jornadas.size(); ++k) {
    const Jornada& j = jornadas[k];
    EXPECT_EQ(j.getNumero(), static_cast<int>(k) + 1);
    const auto d = data(j.getData());
    EXPECT_GT(d, anterior) << j.getData();
    anterior = d;
    const auto jogos = j.getJogos();
    ASSERT_EQ(jogos.size(), 6u) << "jornada " << k + 1;
    std::set<std::string> equipas_jornada;
    std::set<std::string> arbitros;
    for (const Jogo& g : jogos) {
      const auto par = g.getEquipas();
      const std::string casa = par[0].getNome();
      const std::string fora = par[1].getNome();
      EXPECT_TRUE(estadio.count(casa) && estadio.count(fora)) << casa << " - " << fora;
      equipas_jornada.insert(casa);
      equipas_jornada.insert(fora);
      ++encontros[{casa, fora}];
      EXPECT_TRUE(g.verificaFaltaJogo());
      EXPECT_TRUE(g.getPtsCasa().empty());
      EXPECT_EQ(g.getEspectadores(), 0);
      EXPECT_TRUE(kArbitros.count(g.getArbitro())) << g.getArbitro();
      arbitros.insert(g.getArbitro());
      EXPECT_EQ(g.getInfo(), estadio[casa]);
    }
    // Six games have twelve places, so twelve different names mean that each team plays exactly
    // once that day.
    EXPECT_EQ(equipas_jornada.size(), 12u) << "jornada " << k + 1;
    EXPECT_EQ(arbitros.size(), 6u) << "jornada " << k + 1;
  }
  // Every team meets every other once at home and once away.
  EXPECT_EQ(encontros.size(), 132u);
  for (const auto& [par, vezes] : encontros)
    EXPECT_EQ(vezes, 1) << par.first << " - " << par.second;
}

// Loading and saving must give back the same bytes, so a data file edited by hand in another
// layout fails here even if it loads well.
TEST_F(DadosReais, FicheirosEstaoComoOProgramaOsEscreve) {
  ASSERT_TRUE(campeonato.gravarEquipas("equipas.txt"));
  ASSERT_TRUE(campeonato.gravarJornadas("jornadas.txt"));
  EXPECT_EQ(leFicheiro("equipas.txt"), leFicheiro("equipas_reais.txt"));
  EXPECT_EQ(leFicheiro("jornadas.txt"), leFicheiro("jornadas_reais.txt"));
}

TEST(Textos, UmBlocoAsciiPorEtiqueta) {
  const std::string texto = leFicheiro(kDados + "textos.txt");
  ASSERT_FALSE(texto.empty());
  // Unsigned, so that a byte above 0x7f is not seen as negative. Tabs and carriage returns are
  // refused too.
  for (unsigned char c : texto) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << int(c);
  for (const char* etiqueta : kEtiquetasBanner) {
    const std::string abre = std::string("[") + etiqueta + "]\n";
    const std::string fecha = std::string("[/") + etiqueta + "]\n";
    // An opening label must start a line. One at the very start of the file has no line end before
    // it, so the rfind test, true only at position 0, adds it to the count.
    EXPECT_EQ(conta(texto, "\n" + abre) + (texto.rfind(abre, 0) == 0 ? 1 : 0), 1) << etiqueta;
    EXPECT_EQ(conta(texto, fecha), 1) << etiqueta;
  }
  PastaTemporaria pasta;
  // leTextos is given a label and no path, so the text has to be in the current folder.
  pasta.escreve("textos.txt", texto);
  for (const char* etiqueta : kEtiquetasBanner) {
    const std::string banner = saidaDe("", [&] { leTextos(etiqueta); });
    EXPECT_GE(conta(banner, "\n"), 3) << etiqueta;
    // A bracket in the output would mean that a label line was printed along with its banner.
    EXPECT_EQ(banner.find('['), std::string::npos) << etiqueta;
  }
}
