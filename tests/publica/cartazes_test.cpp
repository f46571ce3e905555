// volei-publica cartazes as a user runs it: which posters a season gets, their
// files (PNG of the right shape, SVG beside), the same bytes on a rebuild,
// names escaped and cut, the options and their refusals, and the site's links.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "persistence/epoca.h"
#include "persistence/processadores.h"
#include "publica/epoca_publicada.h"
#include "publica/leitura.h"
#include "publica/texto.h"

namespace fs = std::filesystem;

namespace {

const std::string k60 = "Associacao Desportiva e Recreativa dos Amigos do Voleibol 60";

// The names of the files in folder pasta (not recursive, the mark left out).
std::set<std::string> nomesEm(const std::string& pasta) {
  std::set<std::string> nomes;
  for (const auto& e : fs::directory_iterator(pasta))
    if (e.path().filename() != ".volei-publica") nomes.insert(e.path().filename().string());
  return nomes;
}

// Both files of each poster in each shape.
std::set<std::string> ficheirosDe(const std::vector<std::string>& cartazes,
                                  const std::vector<std::string>& formatos) {
  std::set<std::string> nomes;
  for (const std::string& c : cartazes)
    for (const std::string& f : formatos)
      for (const char* ext : {".svg", ".png"}) nomes.insert(c + "-" + f + ext);
  return nomes;
}

std::vector<std::string> cartazesDasJornadas(int ate) {
  std::vector<std::string> nomes;
  for (int j = 1; j <= ate; ++j)
    for (const char* a : {"resultados", "classificacao"})
      nomes.push_back((j < 10 ? "jornada-0" : "jornada-") + std::to_string(j) + "-" + a);
  return nomes;
}

// Long accented names as the season's files hold them (Latin-1).
const std::pair<const char*, const char*> kNomesLongos[] = {
    {"Clube Alfa", "Associa\xE7\xE3o Desportiva e Recreativa dos Amigos do Voleibol 01"},
    {"Clube Beta", "Sociedade Filarm\xF3nica e Desportiva Uni\xE3o dos Trabalhadores 3"},
    {"Clube Gama", "Centro Social Cultural e Desportivo de S\xE3o Jo\xE3o da Madeira 6"},
    {"Clube Delta",
     "Associa\xE7\xE3o Acad\xE9mica de Voleibol do Instituto Polit\xE9"
     "cnico 05"},
};

std::string utf8(const std::string& latin1) {
  std::string s;
  for (const char c : latin1) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80) {
      s += c;
    } else {
      s += static_cast<char>(0xC0 | (u >> 6));
      s += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return s;
}

struct TextoSvg {
  std::string tamanho;
  std::string texto;
  std::string cor;
};

std::vector<TextoSvg> textosSvg(const std::string& svg) {
  std::vector<TextoSvg> t;
  for (std::size_t i = svg.find("<text "); i != std::string::npos; i = svg.find("<text ", i + 1)) {
    const auto atributo = [&](const std::string& nome) {
      const std::size_t f = svg.find(nome + "=\"", i) + nome.size() + 2;
      return svg.substr(f, svg.find('"', f) - f);
    };
    const std::size_t a = svg.find('>', i) + 1;
    t.push_back({atributo("font-size"), svg.substr(a, svg.find('<', a) - a), atributo("fill")});
  }
  return t;
}

// Where name (UTF-8, as the SVG holds it) is drawn: each run of consecutive
// texts that are its whole words in lines, rebuilding it or ending after a
// whole word with "…"; the sizes of those texts.
struct NomeDesenhado {
  std::size_t vezes = 0;
  std::set<std::string> tamanhos;
};

NomeDesenhado desenhado(const std::vector<TextoSvg>& textos, const std::string& nome) {
  const std::string reticencias = "\xE2\x80\xA6";
  NomeDesenhado r;
  for (std::size_t i = 0; i < textos.size(); ++i) {
    std::string junto = textos[i].texto;
    std::size_t fim = i;
    while (nome.starts_with(junto + " ") && fim + 1 < textos.size())
      junto += " " + textos[++fim].texto;
    const std::string parte =
        junto.ends_with(reticencias) ? junto.substr(0, junto.size() - reticencias.size()) : "";
    if (junto != nome && (parte.empty() || !nome.starts_with(parte + " "))) continue;
    ++r.vezes;
    for (std::size_t k = i; k <= fim; ++k) r.tamanhos.insert(textos[k].tamanho);
    i = fim;
  }
  return r;
}

}  // namespace

// Each long name is drawn in consecutive lines of its whole words (the last
// cut after a whole word with an ellipsis only when even the floor size
// cannot hold it), and every name of a poster at one size.
TEST(Cartazes, NomesLongosQuebramEmPalavrasInteirasNumSoTamanho) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  for (const auto& [de, para] : kNomesLongos) {
    ASSERT_EQ(std::string(para).size(), 60u) << para;
    renomeiaEquipa(pasta, de, para);
  }
  ASSERT_EQ(correPublica(pasta, {"cartazes", "--jornada", "1"}).estado, 0);
  for (const char* cartaz : {"resultados-quadrado", "resultados-retrato", "classificacao-retrato",
                             "classificacao-quadrado"}) {
    const std::vector<TextoSvg> textos =
        textosSvg(pasta.le(std::string("cartazes/jornada-01-") + cartaz + ".svg"));
    std::set<std::string> tamanhos;
    for (const auto& [de, latin1] : kNomesLongos) {
      const NomeDesenhado d = desenhado(textos, utf8(latin1));
      EXPECT_GE(d.vezes, 1u) << cartaz << ": " << utf8(latin1);
      tamanhos.insert(d.tamanhos.begin(), d.tamanhos.end());
    }
    for (const TextoSvg& t : textos)
      if (t.texto.starts_with("Clube ")) tamanhos.insert(t.tamanho);
    EXPECT_EQ(tamanhos.size(), 1u) << cartaz;
  }
}

// A final's results poster shows its two sides face to face (each name in
// whole words over its sets in large figures, the winner's gold) above its
// card, and the champion's and the relegated team's posters name them in
// whole words; here with the four finalists' names 60 characters long.
TEST(Cartazes, FinaisFrenteAFrenteEDesfechoEmPalavrasInteiras) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  Campeonato epoca;
  std::string erro;
  ASSERT_TRUE(leEpoca(pasta.caminho(), epoca, erro)) << erro;
  const Jogo final_playoff = epoca.getPlayoff().back().jogosRef().front();
  const Jogo final_playout = epoca.getPlayout().back().jogosRef().front();
  const std::string antigos[] = {final_playoff.nomeLado(0), final_playoff.nomeLado(1),
                                 final_playout.nomeLado(0), final_playout.nomeLado(1)};
  std::map<std::string, std::string> novos;  // old name -> new, UTF-8
  for (std::size_t i = 0; i < 4; ++i) {
    renomeiaEquipa(pasta, antigos[i], kNomesLongos[i].second);
    novos[antigos[i]] = utf8(kNomesLongos[i].second);
  }
  ASSERT_EQ(correPublica(pasta, {"cartazes"}).estado, 0);
  const struct {
    const char* cartaz;
    const Jogo& final;
    bool campeao;
  } finais[] = {{"playoff-3", final_playoff, true}, {"playout-2", final_playout, false}};
  for (const auto& f : finais)
    for (const char* formato : {"quadrado", "retrato"}) {
      const std::string nome = std::string(f.cartaz) + "-resultados-" + formato;
      const std::vector<TextoSvg> textos = textosSvg(pasta.le("cartazes/" + nome + ".svg"));
      // Face to face and again on the card, both sides at one size face to face.
      std::set<std::string> frente;
      for (std::size_t lado = 0; lado < 2; ++lado) {
        const NomeDesenhado d = desenhado(textos, novos[f.final.nomeLado(lado)]);
        EXPECT_EQ(d.vezes, 2u) << nome << " " << lado;
        frente.insert(*d.tamanhos.rbegin());
      }
      EXPECT_EQ(frente.size(), 1u) << nome;
      std::vector<TextoSvg> figuras;
      for (const TextoSvg& t : textos)
        if (std::stod(t.tamanho) >= 120 && t.texto != "\u2013") figuras.push_back(t);
      ASSERT_EQ(figuras.size(), 2u) << nome;
      const int sets[] = {f.final.getSetsCasa(), f.final.getSetsFora()};
      for (std::size_t lado = 0; lado < 2; ++lado) {
        EXPECT_EQ(figuras[lado].texto, std::to_string(sets[lado])) << nome;
        EXPECT_EQ(figuras[lado].cor == "#ffc23d", sets[lado] > sets[1 - lado]) << nome;
      }
    }
  for (const auto& [cartaz, equipa] :
       {std::pair{"campeao", epoca.getCampeao().getNome()},
        std::pair{"despromovido", epoca.getDespromovido().getNome()}})
    for (const char* formato : {"quadrado", "retrato"}) {
      const std::string nome = std::string(cartaz) + "-" + formato;
      const std::vector<TextoSvg> textos = textosSvg(pasta.le("cartazes/" + nome + ".svg"));
      const std::string nomeada = novos.count(equipa) != 0 ? novos[equipa] : utf8(equipa);
      EXPECT_EQ(desenhado(textos, nomeada).vezes, 1u) << nome << ": " << nomeada;
    }
}

// The next games' posters: which round each stage gets (the next matchday,
// then the first open round of each bracket, or the matchday asked for), and
// on each every game still without a result, its two teams, its own day and
// time when it has them, and its venue.
TEST(Cartazes, ProximosJogosDaRondaSeguinte) {
  const struct {
    Etapa etapa;
    std::vector<std::string> argumentos;
    std::vector<std::string> cartazes;
  } casos[] = {
      {Etapa::kRegularAMeio, {"cartazes", "--proximos"}, {"jornada-12-proximos"}},
      {Etapa::kRegularAMeio,
       {"cartazes", "--proximos", "--jornada", "15"},
       {"jornada-15-proximos"}},
      {Etapa::kEliminatorias,
       {"cartazes", "--proximos"},
       {"playoff-1-proximos", "playout-2-proximos"}},
      {Etapa::kTerminada, {"cartazes", "--proximos"}, {}},
  };
  for (const auto& c : casos) {
    PastaTrabalho pasta;
    escreveEpocaJogada(pasta, c.etapa);
    pasta.escreve("horarios.txt", "jornada|12|1||18:30\njornada|12|2|03/01/2010|21:00\n");
    const ResultadoExecucao r = correPublica(pasta, c.argumentos);
    ASSERT_EQ(r.estado, 0) << r.resumo();
    ASSERT_EQ(nomesEm(pasta.em("cartazes")), ficheirosDe(c.cartazes, {"quadrado", "retrato"}))
        << c.argumentos.size();
    Campeonato epoca;
    std::string erro;
    ASSERT_TRUE(leEpoca(pasta.caminho(), epoca, erro)) << erro;
    epocaEmUtf8(epoca);
    for (const std::string& cartaz : c.cartazes) {
      const int numero = std::stoi(cartaz.substr(cartaz.find('-') + 1));
      const std::vector<Playoff> playoff = epoca.getPlayoff();
      const std::vector<Playout> playout = epoca.getPlayout();
      std::vector<Jornada> rondas = epoca.getJornadas();
      if (cartaz.starts_with("playoff")) rondas.assign(playoff.begin(), playoff.end());
      if (cartaz.starts_with("playout")) rondas.assign(playout.begin(), playout.end());
      const Jornada& ronda = rondas[static_cast<std::size_t>(numero) - 1];
      for (const char* formato : {"quadrado", "retrato"}) {
        const std::string svg = pasta.le("cartazes/" + cartaz + "-" + formato + ".svg");
        const std::vector<TextoSvg> textos = textosSvg(svg);
        std::size_t jogos = 0;
        for (const Jogo& jogo : ronda.jogosRef()) {
          const bool por_jogar = !jogado(jogo);
          jogos += por_jogar ? 1 : 0;
          for (std::size_t lado = 0; lado < 2; ++lado)
            // (A venue's last line may be its home team's name too.)
            EXPECT_EQ(desenhado(textos, escapaXml(jogo.nomeLado(lado)).texto()).vezes > 0,
                      por_jogar)
                << cartaz << " " << jogo.nomeLado(lado);
          if (por_jogar) {
            EXPECT_EQ(desenhado(textos, escapaXml(jogo.getInfo()).texto()).vezes, 1u)
                << jogo.getInfo();
          }
        }
        EXPECT_GT(jogos, 0u) << cartaz;
        EXPECT_EQ(svg.find(">18:30<") != std::string::npos, cartaz == "jornada-12-proximos")
            << cartaz;
        EXPECT_EQ(svg.find(">03/01/2010 \u00b7 21:00<") != std::string::npos,
                  cartaz == "jornada-12-proximos")
            << cartaz;
      }
    }
  }
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  verificaRecusa(pasta, {"jornada ja jogada",
                         nullptr,
                         {"cartazes", "--proximos", "--jornada", "3"},
                         1,
                         "a jornada 3 ja nao tem jogos por jogar"});
}

// The league's name from liga.toml heads every poster above the season (whole
// when it fits, else cut after a whole word) and ends its title; with none,
// the top is the season alone.
TEST(Cartazes, NomeDaLigaNoTopoDeCadaCartaz) {
  const std::string longo =
      "Campeonato Distrital de Voleibol Seniores Masculinos da Associa\u00e7\u00e3o de "
      "Lisboa e Vale do Tejo";
  const struct {
    std::string nome;
    std::string mostrado;  // the text drawn, escaped
  } casos[] = {
      {"Liga A\u00e7ores & Madeira", "Liga A\u00e7ores &amp; Madeira"},
      {longo, "Campeonato Distrital de Voleibol Seniores Masculinos da\u2026"},
  };
  for (const auto& c : casos) {
    PastaTrabalho pasta;
    escreveEpocaJogada(pasta, Etapa::kTerminada);
    pasta.escreve("liga.toml", "[liga]\nnome = \"" + c.nome + "\"\nepoca = \"2025/2026\"\n");
    const ResultadoExecucao r = correPublica(pasta, {"cartazes", "--formato", "quadrado"});
    ASSERT_EQ(r.estado, 0) << r.resumo();
    std::size_t svgs = 0;
    for (const std::string& nome : nomesEm(pasta.em("cartazes"))) {
      if (!nome.ends_with(".svg")) continue;
      ++svgs;
      const std::string svg = pasta.le("cartazes/" + nome);
      EXPECT_NE(svg.find(">" + c.mostrado + "</text>"), std::string::npos) << nome;
      EXPECT_NE(svg.find(">\u00c9poca 2025/2026</text>"), std::string::npos) << nome;
      EXPECT_NE(svg.find(" 2025/2026</title>"), std::string::npos) << nome;
      EXPECT_NE(svg.find(escapaXml(c.nome).texto() + " 2025/2026</title>"), std::string::npos)
          << nome;
    }
    EXPECT_EQ(svgs, 51u) << c.nome;
  }
  // Without the file the season's line alone, as before.
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  ASSERT_EQ(correPublica(pasta, {"cartazes", "--jornada", "1"}).estado, 0);
  const std::string svg = pasta.le("cartazes/jornada-01-resultados-quadrado.svg");
  EXPECT_NE(svg.find(">\u00c9poca 2009/2010</text>"), std::string::npos);
  EXPECT_NE(svg.find("<title>Jornada 1 - Resultados - 2009/2010</title>"), std::string::npos);
}

// Width and height from a PNG's header; 0 x 0 when it is not a PNG.
std::pair<unsigned, unsigned> dimensoesPng(const std::string& png) {
  if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0 ||
      png.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  const auto grande = [&](std::size_t i) {
    unsigned v = 0;
    for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(png[i + k]);
    return v;
  };
  return {grande(16), grande(20)};
}

TEST(Cartazes, EpocaTerminadaTodosOsCartazesEOsMesmosBytesDeNovo) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  renomeiaEquipa(pasta, "Clube Alfa", k60);
  ResultadoExecucao r = correPublica(pasta, {"cartazes"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(r.saida.find("(102 cartazes)"), std::string::npos) << r.saida;
  std::vector<std::string> cartazes = cartazesDasJornadas(22);
  for (const char* c : {"playoff-1-resultados", "playoff-2-resultados", "playoff-3-resultados",
                        "playout-1-resultados", "playout-2-resultados", "campeao", "despromovido"})
    cartazes.push_back(c);
  const std::set<std::string> esperados = ficheirosDe(cartazes, {"quadrado", "retrato"});
  ASSERT_EQ(nomesEm(pasta.em("cartazes")), esperados);
  for (const std::string& nome : esperados) {
    const std::string conteudo = pasta.le("cartazes/" + nome);
    if (nome.ends_with(".png")) {
      const bool quadrado = nome.find("-quadrado") != std::string::npos;
      EXPECT_EQ(dimensoesPng(conteudo), std::make_pair(1080u, quadrado ? 1080u : 1350u)) << nome;
      EXPECT_GT(conteudo.size(), 20000u) << nome;
      EXPECT_LT(conteudo.size(), 1500000u) << nome;
    } else {
      EXPECT_EQ(conteudo.find("<script>"), std::string::npos) << nome;
    }
  }
  // The team whose name is markup plays every matchday: escaped on its posters.
  const std::string tabela = pasta.le("cartazes/jornada-22-classificacao-retrato.svg");
  EXPECT_NE(tabela.find(">&lt;script&gt;"), std::string::npos);
  // The 60-character name breaks after a whole word on the table and the results.
  const std::string inicio = ">" + k60.substr(0, 20);
  for (const std::string& svg : {tabela, pasta.le("cartazes/jornada-01-resultados-quadrado.svg")}) {
    const std::size_t n = svg.find(inicio);
    ASSERT_NE(n, std::string::npos);
    const std::string texto = svg.substr(n + 1, svg.find('<', n) - n - 1);
    const bool cortado = texto.ends_with("\xE2\x80\xA6");
    EXPECT_TRUE(k60.starts_with(texto.substr(0, texto.size() - (cortado ? 3 : 0)) + " ")) << texto;
  }
  // A rebuild of the same season writes the same bytes.
  r = correPublica(pasta, {"cartazes", "--saida", pasta.em("outra")});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  for (const std::string& nome : esperados)
    EXPECT_TRUE(pasta.le("outra/" + nome) == pasta.le("cartazes/" + nome)) << nome;
}

// The finished season's 102 posters, rendered on as many threads as the
// CPUs allow (up to eight), stay under 64 MB of memory at their peak: each
// thread holds a band of a poster's pixels, not the whole, and the files are
// held once until written. (The sanitizers' shadow memory leaves no bound.)
TEST(Cartazes, MemoriaDeTodosOsCartazesDeUmaEpoca) {
  if (kComSanitizadores) GTEST_SKIP() << "com sanitizadores";
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  const ResultadoExecucao r = correPublica(pasta, {"cartazes"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(r.saida.find("(102 cartazes)"), std::string::npos) << r.saida;
  EXPECT_LT(r.memoria_kb, 64 * 1024) << fiosPara(102, 8) << " fios";
}

TEST(Cartazes, EpocaAMeioFormatosEUmaJornada) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  struct Caso {
    std::vector<std::string> argumentos;
    std::set<std::string> ficheiros;
  } casos[] = {
      {{"cartazes"}, ficheirosDe(cartazesDasJornadas(11), {"quadrado", "retrato"})},
      {{"cartazes", "--formato", "quadrado"}, ficheirosDe(cartazesDasJornadas(11), {"quadrado"})},
      {{"cartazes", "--formato", "retrato", "--jornada", "7"},
       ficheirosDe({"jornada-07-resultados", "jornada-07-classificacao"}, {"retrato"})},
  };
  for (const Caso& c : casos) {
    const ResultadoExecucao r = correPublica(pasta, c.argumentos);
    ASSERT_EQ(r.estado, 0) << r.resumo();
    EXPECT_EQ(nomesEm(pasta.em("cartazes")), c.ficheiros) << c.argumentos.size();
  }
}

TEST(Cartazes, EpocaDistribuidaAindaSemResultadosNenhumCartaz) {
  PastaTrabalho pasta;
  ASSERT_TRUE(preparaDadosReais(pasta, VOLEI_RAIZ));
  const ResultadoExecucao r = correPublica(pasta, {"cartazes"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(r.saida.find("(0 cartazes)"), std::string::npos) << r.saida;
  EXPECT_EQ(nomesEm(pasta.em("cartazes")), std::set<std::string>{});
}

// Each bad input: its exit status and message, nothing on standard output, the
// season's folder and the earlier posters exactly as they were.
TEST(Cartazes, EntradasErradasNaoEscrevemNada) {
  const EntradaErrada casos[] = {
      {"jornada que a epoca nao tem",
       nullptr,
       {"cartazes", "--jornada", "23"},
       2,
       "--jornada: a epoca nao tem a jornada 23 (tem 22)"},
      {"jornada 0",
       nullptr,
       {"cartazes", "--jornada", "0"},
       2,
       "--jornada: indique o numero de uma jornada"},
      {"jornada nao numerica",
       nullptr,
       {"cartazes", "--jornada", "3a"},
       2,
       "--jornada: indique o numero de uma jornada"},
      {"formato desconhecido",
       nullptr,
       {"cartazes", "--formato", "redondo"},
       2,
       "--formato: use quadrado, retrato ou ambos"},
      {"jornada ainda por jogar",
       nullptr,
       {"cartazes", "--jornada", "15"},
       1,
       "a jornada 15 ainda nao tem resultados"},
      {"pasta inexistente",
       nullptr,
       {"cartazes", "--pasta", "nao-existe"},
       1,
       "Pasta da epoca nao encontrada: nao-existe"},
      {"--saida e a pasta da epoca",
       nullptr,
       {"cartazes", "--saida", "."},
       1,
       "contem a pasta da epoca"},
      {"sem espaco",
       nullptr,
       {"cartazes", "--jornada", "2"},
       1,
       "nao foi possivel escrever ./cartazes",
       100000},
  };
  for (const EntradaErrada& c : casos) {
    PastaTrabalho pasta;
    escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
    ASSERT_EQ(correPublica(pasta, {"cartazes", "--jornada", "1"}).estado, 0) << c.nome;
    const Fotografia antes = fotografa(pasta.caminho());
    const Fotografia cartazes = fotografa(pasta.em("cartazes"));
    verificaRecusa(pasta, c);
    EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "") << c.nome;
    EXPECT_EQ(diferencas(cartazes, fotografa(pasta.em("cartazes"))), "") << c.nome;
  }
}

TEST(Cartazes, OSiteLigaOsCartazesDeCadaJornada) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);
  ResultadoExecucao r = correPublica(pasta, {"site"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_FALSE(fs::exists(pasta.em("site/cartazes")));
  EXPECT_EQ(pasta.le("site/jornadas.html").find("cartazes/"), std::string::npos);
  r = correPublica(pasta, {"site", "--cartazes"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  ASSERT_EQ(correPublica(pasta, {"cartazes"}).estado, 0);
  EXPECT_EQ(nomesEm(pasta.em("site/cartazes")), nomesEm(pasta.em("cartazes")));
  const std::string jornadas = pasta.le("site/jornadas.html");
  for (int j = 1; j <= 22; ++j) {
    const std::string seccao = "<section id=\"jornada-" + std::to_string(j) + "\">";
    const std::size_t inicio = jornadas.find(seccao);
    ASSERT_NE(inicio, std::string::npos) << j;
    const std::string corpo = jornadas.substr(inicio, jornadas.find("</section>", inicio) - inicio);
    const std::string nome = (j < 10 ? "jornada-0" : "jornada-") + std::to_string(j);
    for (const char* a : {"resultados", "classificacao"})
      for (const char* f : {"quadrado", "retrato"}) {
        const std::string ligacao = "href=\"cartazes/" + nome + "-" + a + "-" + f + ".png\"";
        EXPECT_EQ(corpo.find(ligacao) != std::string::npos, j <= 11) << ligacao;
      }
  }
}
