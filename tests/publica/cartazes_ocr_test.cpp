// The posters as an eye reads them: tesseract's OCR (Portuguese) on the PNG
// files finds, on the line of each team, its name (as far as the poster shows
// it) and its figures: the sets won and the set scores of each game, the
// games, wins, defeats and points of each row of the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "persistence/epoca.h"
#include "publica/epoca_publicada.h"
#include "publica/leitura.h"
#include "publica/rondas.h"
#include "publica/site/grafico.h"
#include "publica/texto.h"

namespace {

const std::string k60 = "Associacao Desportiva e Recreativa dos Amigos do Voleibol 60";

// Text as compared: letters without accents and in lower case, digits, nothing
// else; the letters OCR takes for digits (o, l, i) as those digits.
std::string normaliza(const std::string& utf8) {
  static const std::string com = "áàâãäéèêëíìîïóòôõöúùûüçñ";
  static const std::string sem = "aaaaaeeeeiiiiooooouuuucn";
  std::string r;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    char c = utf8[i];
    if ((static_cast<unsigned char>(c) & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      const std::string letra = utf8.substr(i, 2);
      std::string minuscula = letra;
      if (letra[0] == '\xC3' && static_cast<unsigned char>(letra[1]) < 0xA0)
        minuscula[1] = static_cast<char>(letra[1] + 0x20);
      const std::size_t k = com.find(minuscula);
      c = k == std::string::npos ? ' ' : sem[k / 2];
      ++i;
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == 'o') c = '0';
    if (c == 'l' || c == 'i') c = '1';
    if (std::isalnum(static_cast<unsigned char>(c))) r += c;
  }
  return r;
}

// The fewest edits that make padrao a substring of texto.
std::size_t distanciaDentro(const std::string& padrao, const std::string& texto) {
  std::vector<std::size_t> anterior(texto.size() + 1, 0), actual(texto.size() + 1);
  for (std::size_t i = 1; i <= padrao.size(); ++i) {
    actual[0] = i;
    for (std::size_t j = 1; j <= texto.size(); ++j)
      actual[j] = std::min({anterior[j] + 1, actual[j - 1] + 1,
                            anterior[j - 1] + (padrao[i - 1] == texto[j - 1] ? 0 : 1)});
    std::swap(anterior, actual);
  }
  return *std::min_element(anterior.begin(), anterior.end());
}

// The lines tesseract reads in the PNG, normalised.
std::vector<std::string> linhasLidas(const std::string& png) {
  const std::string saida = png + ".txt";
  const std::string comando =
      "OMP_THREAD_LIMIT=1 tesseract '" + png + "' '" + png + "' -l por >/dev/null 2>&1";
  EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
  std::istringstream texto(leFicheiro(saida));
  std::vector<std::string> linhas;
  for (std::string l; std::getline(texto, l);)
    if (!normaliza(l).empty()) linhas.push_back(normaliza(l));
  return linhas;
}

// SVG character data as text.
std::string desescapa(std::string texto) {
  for (const auto& [referencia, letra] :
       {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
        std::pair{"&#39;", "'"}, std::pair{"&amp;", "&"}})
    for (std::size_t i = texto.find(referencia); i != std::string::npos;
         i = texto.find(referencia, i + 1))
      texto.replace(i, std::string(referencia).size(), letra);
  return texto;
}

// The text of the poster's element that shows nome (UTF-8): nome, or its start
// cut with an ellipsis (the ellipsis left out); "" when none does.
std::string visivel(const std::string& svg, const std::string& nome) {
  const std::string escapado = escapaXml(nome).texto();
  for (std::size_t n = escapado.size(); n >= 8; --n) {
    const std::size_t i = svg.find(">" + escapado.substr(0, n));
    if (i == std::string::npos) continue;
    std::string texto = svg.substr(i + 1, svg.find('<', i) - i - 1);
    if (texto == escapado) return desescapa(texto);
    // A name that wraps: its last line, the one beside the figures.
    std::string junto = texto;
    for (std::size_t j = svg.find("<text ", i);
         escapado.starts_with(junto + " ") && j != std::string::npos;
         j = svg.find("<text ", j + 1)) {
      const std::size_t a = svg.find('>', j) + 1;
      texto = svg.substr(a, svg.find('<', a) - a);
      junto += " " + texto;
      if (junto == escapado) return desescapa(texto);
      if (texto.ends_with("\xE2\x80\xA6")) return desescapa(texto.substr(0, texto.size() - 3));
    }
    if (texto.ends_with("\xE2\x80\xA6")) return desescapa(texto.substr(0, texto.size() - 3));
  }
  return "";
}

// Some line read holds the name (within one OCR slip per ten letters) and then
// exactly the figures.
void verificaLinha(const std::vector<std::string>& linhas, const std::string& nome,
                   const std::string& numeros, const std::string& cartaz) {
  const std::string n = normaliza(nome);
  const std::string figuras = normaliza(numeros);
  for (const std::string& l : linhas)
    if (distanciaDentro(n, l) <= n.size() / 10 && l.find(figuras) != std::string::npos) return;
  std::string lidas;
  for (const std::string& l : linhas) lidas += "\n  " + l;
  ADD_FAILURE() << cartaz << ": nenhuma linha com " << n << " e " << figuras << lidas;
}

class CartazesLidos : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(instalado("/usr/bin/tesseract", "tesseract-ocr")); }
  static void SetUpTestSuite() {
    pasta_ = new PastaTrabalho;
    escreveEpocaJogada(*pasta_, Etapa::kTerminada);
    renomeiaEquipa(*pasta_, "Clube Alfa", k60);
    const ResultadoExecucao r = correPublica(*pasta_, {"cartazes"});
    ASSERT_EQ(r.estado, 0) << r.resumo();
    epoca_ = new Campeonato;
    std::string erro;
    ASSERT_TRUE(leEpoca(pasta_->caminho(), *epoca_, erro)) << erro;
    epocaEmUtf8(*epoca_);  // as the subcommand reads it: its text UTF-8
  }
  static void TearDownTestSuite() {
    delete pasta_;
    delete epoca_;
  }

  // Each game's two lines on the results poster.
  static void verificaResultados(const std::string& nome, const std::vector<Jogo>& jogos) {
    const std::string svg = pasta_->le("cartazes/" + nome + ".svg");
    const std::vector<std::string> linhas = linhasLidas(pasta_->em("cartazes/" + nome + ".png"));
    for (const Jogo& jogo : jogos)
      for (std::size_t lado = 0; lado < 2; ++lado) {
        std::string numeros = std::to_string(lado == 0 ? jogo.getSetsCasa() : jogo.getSetsFora());
        for (const auto& [casa, fora] : parciais(jogo))
          numeros += " " + std::to_string(lado == 0 ? casa : fora);
        const std::string texto = visivel(svg, jogo.nomeLado(lado));
        ASSERT_FALSE(texto.empty()) << nome << ": " << jogo.nomeLado(lado);
        verificaLinha(linhas, texto, numeros, nome);
      }
  }

  static PastaTrabalho* pasta_;
  static Campeonato* epoca_;
};
PastaTrabalho* CartazesLidos::pasta_ = nullptr;
Campeonato* CartazesLidos::epoca_ = nullptr;

TEST_F(CartazesLidos, ResultadosDeUmaJornadaNosDoisFormatos) {
  for (const char* formato : {"quadrado", "retrato"})
    verificaResultados(std::string("jornada-01-resultados-") + formato,
                       epoca_->getJornadas()[0].jogosRef());
}

TEST_F(CartazesLidos, ResultadosDaFinalDoPlayoff) {
  verificaResultados("playoff-3-resultados-quadrado", epoca_->getPlayoff().back().jogosRef());
}

TEST_F(CartazesLidos, ClassificacaoAposAUltimaJornada) {
  const std::string nome = "jornada-22-classificacao-quadrado";
  const std::string svg = pasta_->le("cartazes/" + nome + ".svg");
  const std::vector<std::string> linhas = linhasLidas(pasta_->em("cartazes/" + nome + ".png"));
  const std::vector<Equipa> tabela = epoca_->getEquipas();
  for (std::size_t i = 0; i < tabela.size(); ++i) {
    const Equipa& e = tabela[i];
    const std::string texto = visivel(svg, e.getNome());
    ASSERT_FALSE(texto.empty()) << e.getNome();
    verificaLinha(linhas, std::to_string(i + 1) + " " + texto,
                  std::to_string(e.getJogos()) + " " + std::to_string(e.getVitorias()) + " " +
                      std::to_string(e.getDerrotas()) + " " + std::to_string(e.getPontos()),
                  nome);
  }
}

TEST_F(CartazesLidos, CampeaoEDespromovido) {
  for (const auto& [nome, equipa] :
       {std::pair{"campeao-retrato", epoca_->getCampeao().getNome()},
        std::pair{"despromovido-quadrado", epoca_->getDespromovido().getNome()}}) {
    const std::vector<std::string> linhas =
        linhasLidas(pasta_->em(std::string("cartazes/") + nome + ".png"));
    std::string todas;
    for (const std::string& l : linhas) todas += l;
    EXPECT_NE(
        todas.find(normaliza(nome == std::string("campeao-retrato") ? "CAMPEÃO" : "DESPROMOVIDO")),
        std::string::npos)
        << todas;
    EXPECT_LE(distanciaDentro(normaliza(paraUtf8(equipa)), todas), 1u) << equipa << "\n" << todas;
  }
}

// The next games' poster as read: each game's two teams, its venue and time,
// and the round's date at the top.
TEST(CartazesProximosLidos, EquipasDataHoraELocal) {
  ASSERT_TRUE(instalado("/usr/bin/tesseract", "tesseract-ocr"));
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  pasta.escreve("horarios.txt", "jornada|12|1||18:30\n");
  const ResultadoExecucao r = correPublica(pasta, {"cartazes", "--proximos"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  Campeonato epoca;
  std::string erro;
  ASSERT_TRUE(leEpoca(pasta.caminho(), epoca, erro)) << erro;
  epocaEmUtf8(epoca);
  const Jornada jornada = epoca.getJornadas()[11];
  for (const char* formato : {"quadrado", "retrato"}) {
    const std::string nome = std::string("jornada-12-proximos-") + formato;
    const std::string svg = pasta.le("cartazes/" + nome + ".svg");
    const std::vector<std::string> linhas = linhasLidas(pasta.em("cartazes/" + nome + ".png"));
    std::string todas;
    for (const std::string& l : linhas) todas += l;
    EXPECT_NE(todas.find(normaliza(jornada.getData())), std::string::npos) << todas;
    EXPECT_NE(todas.find(normaliza("18:30")), std::string::npos) << todas;
    for (const Jogo& jogo : jornada.jogosRef()) {
      for (std::size_t lado = 0; lado < 2; ++lado) {
        const std::string texto = visivel(svg, jogo.nomeLado(lado));
        ASSERT_FALSE(texto.empty()) << nome << ": " << jogo.nomeLado(lado);
        verificaLinha(linhas, texto, "", nome);
      }
      const std::string local = visivel(svg, jogo.getInfo());
      ASSERT_FALSE(local.empty()) << nome << ": " << jogo.getInfo();
      verificaLinha(linhas, local, "", nome);
    }
  }
}

}  // namespace
