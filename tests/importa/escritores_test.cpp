// The console and volei-importa writing the same season, in every order the
// secretary's work brings them: each sequence ends with every change kept, or
// with a writer that says it wrote nothing, and never with a change lost in
// silence.
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "apoio/programa_teste.h"
#include "model/volei.h"
#include "persistence/epoca.h"
#include "persistence/registo.h"

namespace {

constexpr const char* kSucesso = "Gravacao concluida com sucesso!\n";
constexpr const char* kAlterada =
    "A epoca foi alterada por outro programa depois de a ler: nada foi gravado. Saia e volte a "
    "entrar para ver as alteracoes.\n";
// What volei-importa says of an administrator's console session (its start
// follows).
constexpr const char* kAberta = "o administrador tem a consola aberta nesta pasta desde";
constexpr const char* kMenuAdministrador = "0 - Voltar para o menu principal\nDeseja: ";
constexpr const char* kMenuInicial = "Seleccione a opcao desejada: ";

OpcoesExecucao opcoes() {
  OpcoesExecucao o;
  o.limite_segundos = kComSanitizadores ? 120 : 30;
  return o;
}

// The games of matchday 1 the writers give results to: game g pairs teams
// 2(g-1) and 2g-1 of the small season.
const std::string& casa(int g) { return equipasPequenas()[2 * (g - 1)]; }
const std::string& fora(int g) { return equipasPequenas()[2 * g - 1]; }

// A jogos.csv with game g of matchday 1 won 3-0 by the home team.
std::string csvJogo(int g) {
  return "fase,ronda,casa,fora,set1_casa,set1_fora,set2_casa,set2_fora,set3_casa,set3_fora,"
         "set4_casa,set4_fora,set5_casa,set5_fora,sets_casa,sets_fora,arbitro,local\n"
         "jornada,1," +
         casa(g) + "," + fora(g) + ",25,20,25,20,25,20,,,,,3,0,,\n";
}

// From the administrator's menu: game g of matchday 1 won 3-0, then back.
std::string teclasJogo(int g) {
  return "3\n2\n1\n" + teclasResultado(g, {{25, 20}, {25, 18}, {25, 22}}) + "0\n0\n0\n";
}

// The console, driven a step at a time; each step waits for the screen it
// ends on and fails naming it.
class Consola {
 public:
  explicit Consola(const PastaTrabalho& pasta) : volei_(VOLEI_BINARIO, pasta.caminho(), opcoes()) {
    envia("\n", kMenuInicial);
  }
  void entra() { envia("2\nadmin\nsegredo\n1\n", kMenuAdministrador); }
  void joga(int g) { envia(teclasJogo(g), kMenuAdministrador); }
  // Saves; what the save said (its line).
  std::string grava() {
    const size_t desde = volei_.saida().size();
    envia("4\n", kMenuAdministrador);
    const std::string dito = volei_.saida().substr(desde);
    return dito.substr(0, dito.find('\n') + 1);
  }
  void sai() {
    volei_.envia(teclasSai());
    EXPECT_TRUE(volei_.termina().terminouBem());
  }
  void mata() {
    volei_.mata(SIGKILL);
    volei_.termina();
  }

 private:
  void envia(const std::string& teclas, const std::string& ecra) {
    const size_t desde = volei_.saida().size();
    volei_.envia(teclas);
    ASSERT_TRUE(volei_.esperaPor(ecra, opcoes().limite_segundos, desde))
        << "waited for \"" << ecra << "\"\n"
        << volei_.saida().substr(desde);
  }
  Processo volei_;
};

// Which games of matchday 1 the season in pasta holds a result of.
std::vector<int> jogados(const PastaTrabalho& pasta) {
  Campeonato c(kEpoca, {}, {});
  std::string erro;
  EXPECT_TRUE(leEpoca(pasta.caminho(), c, erro)) << erro;
  std::vector<int> r;
  const std::vector<Jornada> jornadas = c.getJornadas();
  const std::vector<Jogo>& jogos = jornadas.at(0).jogosRef();
  for (std::size_t i = 0; i < jogos.size(); ++i)
    if (!jogos[i].verificaFaltaJogo()) r.push_back(static_cast<int>(i) + 1);
  return r;
}

// Pumps the program's outputs until its standard error holds texto; false
// when it did not within the time bound.
bool esperaNosErros(Processo& programa, const std::string& texto) {
  while (programa.erros().find(texto) == std::string::npos) {
    if (programa.segundosDesdeInicio() > opcoes().limite_segundos) return false;
    programa.esperaPor("\x01", 0.05);
  }
  return true;
}

struct Importado {
  int estado;
  std::string saida, erros;
};

Importado importa(const PastaTrabalho& pasta, int g) {
  pasta.escreve("jogos.csv", csvJogo(g));
  const ResultadoExecucao r = correImporta(pasta, {"jogos", "jogos.csv"});
  return {r.estado, r.saida, r.erros};
}

TEST(Escritores, NenhumaOrdemPerdeUmaAlteracaoEmSilencio) {
  // Each sequence: what happens, in order (c: the console, i: volei-importa),
  // then the games the season ends with.
  struct Caso {
    const char* nome;
    void (*corre)(const PastaTrabalho&);
    std::vector<int> jogados;
  } casos[] = {
      {"a consola com o administrador, importa-se: a importacao recusa",
       [](const PastaTrabalho& p) {
         Consola c(p);
         c.entra();
         c.joga(2);
         const Importado i = importa(p, 1);
         EXPECT_EQ(i.estado, 1);
         EXPECT_NE(i.erros.find(kAberta), std::string::npos) << i.erros;
         EXPECT_EQ(c.grava(), kSucesso);
         c.sai();
       },
       {2}},
      {"a consola le, importa-se, o administrador entra e grava: a consola recusa",
       [](const PastaTrabalho& p) {
         Consola c(p);
         EXPECT_EQ(importa(p, 1).estado, 0);
         c.entra();
         c.joga(2);
         EXPECT_EQ(c.grava(), kAlterada);
         c.sai();
       },
       {1}},
      {"importa-se com --espera durante a sessao: grava quando o administrador sai",
       [](const PastaTrabalho& p) {
         Consola c(p);
         c.entra();
         p.escreve("jogos.csv", csvJogo(1));
         OpcoesExecucao o = opcoes();
         o.argumentos = {"jogos", "jogos.csv", "--espera"};
         Processo importa(VOLEI_IMPORTA, p.caminho(), o);
         importa.envia("admin\nsegredo\n");
         ASSERT_TRUE(esperaNosErros(importa, "; a aguardar que saia...")) << importa.erros();
         c.joga(2);
         EXPECT_EQ(c.grava(), kSucesso);
         c.sai();
         const ResultadoExecucao r = importa.termina();
         EXPECT_EQ(r.estado, 0) << r.resumo();
       },
       {1, 2}},
      {"a consola do administrador morta: a importacao grava",
       [](const PastaTrabalho& p) {
         Consola c(p);
         c.entra();
         c.mata();
         EXPECT_EQ(importa(p, 1).estado, 0);
       },
       {1}},
      {"importa-se, depois a consola le e grava",
       [](const PastaTrabalho& p) {
         EXPECT_EQ(importa(p, 1).estado, 0);
         Consola c(p);
         c.entra();
         c.joga(2);
         EXPECT_EQ(c.grava(), kSucesso);
         c.sai();
       },
       {1, 2}},
      {"duas importacoes",
       [](const PastaTrabalho& p) {
         EXPECT_EQ(importa(p, 1).estado, 0);
         EXPECT_EQ(importa(p, 3).estado, 0);
       },
       {1, 3}},
      {"duas gravacoes na mesma sessao, e uma importacao depois",
       [](const PastaTrabalho& p) {
         Consola c(p);
         c.entra();
         c.joga(2);
         EXPECT_EQ(c.grava(), kSucesso);
         c.joga(3);
         EXPECT_EQ(c.grava(), kSucesso);
         c.sai();
         EXPECT_EQ(importa(p, 1).estado, 0);
       },
       {1, 2, 3}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    PastaTrabalho pasta;
    preparaEpocaPequena(pasta);
    caso.corre(pasta);
    EXPECT_EQ(jogados(pasta), caso.jogados);
  }
}

// An import behind another writer's save says that it waits, as the console
// does, then imports.
TEST(Escritores, ImportacaoDizQueEsperaPorOutraGravacao) {
  PastaTrabalho pasta;
  preparaEpocaPequena(pasta);
  pasta.escreve("jogos.csv", csvJogo(1));
  OpcoesExecucao o = opcoes();
  o.argumentos = {"jogos", "jogos.csv"};
  std::optional<Processo> importa;
  {
    const registo::Trinco trinco(pasta.caminho());
    importa.emplace(VOLEI_IMPORTA, pasta.caminho(), o);
    importa->envia("admin\nsegredo\n");
    EXPECT_TRUE(esperaNosErros(
        *importa, "volei-importa: a aguardar que outro processo termine de gravar...\n"))
        << importa->erros();
  }
  const ResultadoExecucao r = importa->termina();
  EXPECT_EQ(r.estado, 0) << r.resumo();
  EXPECT_EQ(jogados(pasta), std::vector<int>{1});
}

}  // namespace
