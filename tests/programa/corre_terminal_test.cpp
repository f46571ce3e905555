// The programs on a UTF-8 terminal, run directly and by the run script: their
// Latin-1 shows as UTF-8 and what is typed reaches them and the season's files
// as Latin-1 (a character Latin-1 cannot hold refused as the prompt refuses
// any bad answer), with the hidden password, Ctrl-C, Ctrl-D and the exit
// status as ever; without a UTF-8 terminal the bytes pass as they are.
#include <locale.h>
#include <signal.h>
#include <stdlib.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/programa_teste.h"
#include "apoio/terminal_teste.h"

namespace {

const std::string kScript = std::string(VOLEI_RAIZ) + "/scripts/corre.sh";
constexpr const char* kLocaleUtf8 = "C.UTF-8";

// Sets environment variables for the programs a test starts; the old values
// come back when it goes.
class Ambiente {
 public:
  explicit Ambiente(const std::map<std::string, std::string>& valores) {
    for (const auto& [nome, valor] : valores) {
      const char* antes = std::getenv(nome.c_str());
      antigos_[nome] = antes ? std::optional<std::string>(antes) : std::nullopt;
      setenv(nome.c_str(), valor.c_str(), 1);
    }
  }
  ~Ambiente() {
    for (const auto& [nome, valor] : antigos_) {
      if (valor)
        setenv(nome.c_str(), valor->c_str(), 1);
      else
        unsetenv(nome.c_str());
    }
  }
  Ambiente(const Ambiente&) = delete;
  Ambiente& operator=(const Ambiente&) = delete;

 private:
  std::map<std::string, std::optional<std::string>> antigos_;
};

std::string pastaDoBuild() {
  const std::string volei = VOLEI_BINARIO;
  return volei.substr(0, volei.rfind('/'));
}

// The script run against the tests' own build, in pasta, under locale.
std::map<std::string, std::string> ambienteDoScript(const PastaTrabalho& pasta,
                                                    const std::string& locale) {
  return {{"VOLEI_BUILD", pastaDoBuild()}, {"VOLEI_EPOCA", pasta.caminho()}, {"LC_ALL", locale}};
}

class ScriptNoTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    const locale_t utf8 = newlocale(LC_ALL_MASK, kLocaleUtf8, static_cast<locale_t>(0));
    ASSERT_NE(utf8, static_cast<locale_t>(0)) << "locale " << kLocaleUtf8 << " em falta";
    freelocale(utf8);
  }

  // Runs the script on a new terminal, by default in a UTF-8 locale.
  ResultadoTerminal corre(const std::vector<PassoTerminal>& passos,
                          const std::string& locale = kLocaleUtf8) {
    const Ambiente ambiente(ambienteDoScript(pasta, locale));
    return correNoTerminal(kScript, pasta.caminho(), passos, kComSanitizadores ? 90 : 30);
  }

  PastaTrabalho pasta;
};

// The start-up pause and the administrator's login, up to his menu.
std::vector<PassoTerminal> login() {
  return {{"Prima 'enter' para continuar...", "\n"},
          {"Seleccione a opcao desejada: ", "2\n"},
          {"Nome de utilizador: ", "admin\n"},
          {"Password: ", "segredo\n"},
          {"Deseja: ", "1\n"}};
}

std::vector<PassoTerminal> mais(std::vector<PassoTerminal> passos,
                                const std::vector<PassoTerminal>& resto) {
  passos.insert(passos.end(), resto.begin(), resto.end());
  return passos;
}

// The screen's line holding texto ("" when none), and the line before it.
std::pair<std::string, std::string> linhaCom(const std::string& ecra, const std::string& texto) {
  const size_t pos = ecra.find(texto);
  if (pos == std::string::npos) return {};
  const size_t fim = ecra.find("\r\n", pos);
  const size_t inicio = ecra.rfind("\r\n", pos) + 2;
  const size_t anterior = ecra.rfind("\r\n", inicio - 3) + 2;
  return {ecra.substr(inicio, fim - inicio), ecra.substr(anterior, inicio - 2 - anterior)};
}

// Letters on the screen of a UTF-8 line: the bytes that start a character.
size_t largura(const std::string& linha) {
  size_t n = 0;
  for (unsigned char c : linha) n += (c & 0xC0) != 0x80;
  return n;
}

// Matchday 1, game 1, its spectators' prompt (its "\xfa" as the terminal
// shows it), and Ctrl-D there.
TEST_F(ScriptNoTerminal, TextosDoProgramaConformeOLocaleECtrlDTerminaLogo) {
  struct Caso {
    const char* locale;
    std::string numero;  // "numero" with its accent as the screen shows it
    bool latin1_no_ecra;
  };
  const Caso casos[] = {{kLocaleUtf8, "n\xc3\xbamero", false}, {"C", "n\xfamero", true}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.locale);
    preparaEpocaPequena(pasta);
    const ResultadoTerminal r =
        corre(mais(login(), {{"Deseja: ", "3\n"},
                             {"Deseja: ", "2\n"},
                             {"pretende editar (0 - Sair): ", "1\n"},
                             {"Seleccione o jogo que pretende editar (0 para sair): ", "1\n"},
                             {"Deseja: ", "4\n"},
                             {"Insira o " + caso.numero + " de espectadores: ", "\x04"}}),
              caso.locale);
    ASSERT_TRUE(r.passos_cumpridos) << r.ecra;
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.ecra.find('\xfa') != std::string::npos, caso.latin1_no_ecra);
    EXPECT_EQ(r.ecra.find("segredo"), std::string::npos) << r.ecra;
    EXPECT_TRUE(r.eco_no_fim);
  }
}

TEST_F(ScriptNoTerminal, NomeEscritoEmUtf8FicaEmLatin1EAlinhado) {
  preparaEpocaPequena(pasta);
  // A new player of the first team, saved.
  const ResultadoTerminal r = corre(mais(login(), {{"Deseja: ", "1\n"},
                                                   {"Equipa a pesquisar(0 - Voltar): ", "1\n"},
                                                   {"Pretende(0 - Voltar): ", "2\n"},
                                                   {"Nome do jogador: ", "Acad\xc3\xa9mica\n"},
                                                   {"Numero do jogador: ", "77\n"},
                                                   {"Posicao do jogador: ",
                                                    "L\xc3\xad"
                                                    "bero\n"},
                                                   {"Pretende(0 - Voltar): ", "0\n"},
                                                   {"Equipa a pesquisar(0 - Voltar): ", "0\n"},
                                                   {"Deseja: ", "4\n"},
                                                   {"Gravacao concluida com sucesso!", ""},
                                                   {"Deseja: ", "0\n"},
                                                   {"(s/n): ", "s\n"},
                                                   {"Seleccione a opcao desejada: ", "0\n"}}));
  ASSERT_TRUE(r.passos_cumpridos) << r.ecra;
  EXPECT_EQ(r.estado, 0);
  EXPECT_NE(pasta.le("equipas.txt")
                .find("|77|Acad\xe9mica|L\xed"
                      "bero|0|"),
            std::string::npos)
      << pasta.le("equipas.txt");
  // On the team's sheet the new row, shown back in UTF-8, is as wide as the
  // row above it.
  const auto [linha, anterior] = linhaCom(r.ecra, "| 77 | Acad\xc3\xa9mica ");
  ASSERT_FALSE(linha.empty()) << r.ecra;
  EXPECT_NE(linha.find("| L\xc3\xad"
                       "bero "),
            std::string::npos)
      << linha;
  EXPECT_EQ(largura(linha), largura(anterior)) << anterior << "\n" << linha;
}

// The console run directly, with no script around it: a name with a character
// Latin-1 cannot hold is asked again, the next is stored in Latin-1 and shown
// back in UTF-8.
TEST_F(ScriptNoTerminal, ProgramaDirectoGuardaLatin1ERecusaOQueNaoCabe) {
  preparaEpocaPequena(pasta);
  const std::string goncalo =
      "Gon\xc3\xa7"
      "alo Sim\xc3\xb5"
      "es";
  const std::vector<PassoTerminal> passos =
      mais(login(), {{"Deseja: ", "1\n"},
                     {"Equipa a pesquisar(0 - Voltar): ", "1\n"},
                     {"Pretende(0 - Voltar): ", "2\n"},
                     {"Nome do jogador: ",
                      "Gon\xe2\x82\xac"
                      "alo\n"},
                     {"Texto invalido!\r\nNome do jogador: ", goncalo + "\n"},
                     {"Numero do jogador: ", "78\n"},
                     {"Posicao do jogador: ", "Central\n"},
                     {"Pretende(0 - Voltar): ", "0\n"},
                     {"Equipa a pesquisar(0 - Voltar): ", "0\n"},
                     {"Deseja: ", "4\n"},
                     {"Gravacao concluida com sucesso!", ""},
                     {"Deseja: ", "0\n"},
                     {"(s/n): ", "s\n"},
                     {"Seleccione a opcao desejada: ", "0\n"}});
  const Ambiente ambiente(std::map<std::string, std::string>{{"LC_ALL", kLocaleUtf8}});
  const ResultadoTerminal r =
      correNoTerminal(VOLEI_BINARIO, pasta.caminho(), passos, kComSanitizadores ? 90 : 30);
  ASSERT_TRUE(r.passos_cumpridos) << r.ecra;
  EXPECT_EQ(r.estado, 0);
  const std::string equipas = pasta.le("equipas.txt");
  EXPECT_NE(equipas.find("|78|Gon\xe7"
                         "alo Sim\xf5"
                         "es|Central|"),
            std::string::npos)
      << equipas;
  EXPECT_EQ(equipas.find("Gon\x1a"), std::string::npos) << equipas;
  EXPECT_NE(r.ecra.find("| 78 | " + goncalo + " "), std::string::npos) << r.ecra;
  EXPECT_EQ(r.ecra.find('\xe7'), std::string::npos) << r.ecra;
}

TEST_F(ScriptNoTerminal, PasswordsEscondidasEEstadoDeSaida) {
  struct Caso {
    const char* descricao;
    bool com_conta;  // users.txt already there, so volei-conta does not run
    std::vector<PassoTerminal> passos;
    std::string segredo;  // typed, never to be shown
    int estado;
    int sinal = 0;
  };
  const std::vector<PassoTerminal> ate_password = {{"Prima 'enter' para continuar...", "\n"},
                                                   {"Seleccione a opcao desejada: ", "2\n"},
                                                   {"Nome de utilizador: ", "admin\n"}};
  const Caso casos[] = {
      {"Ctrl-C na password do login", true, mais(ate_password, {{"Password: ", "segr\x03"}}),
       "segr", -1, SIGINT},
      {"fim da entrada na password do login", true, mais(ate_password, {{"Password: ", "\x04"}}),
       "", 0},
      {"conta criada, depois o programa ate ao fim",
       false,
       {{"Nome de utilizador: ", "o chefe\n"},
        {"Password: ", "chave secreta\n"},
        {"Repita a password: ", "chave secreta\n"},
        {"Conta criada.", ""},
        {"Prima 'enter' para continuar...", "\n"},
        {"Seleccione a opcao desejada: ", "0\n"}},
       "chave secreta",
       0},
      {"conta por criar no fim da entrada", false, {{"Nome de utilizador: ", "\x04"}}, "", 1},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    preparaEpocaPequena(pasta);
    if (!caso.com_conta) removeTudo(pasta.em("users.txt"));
    const ResultadoTerminal r = corre(caso.passos);
    ASSERT_TRUE(r.passos_cumpridos) << r.ecra;
    EXPECT_EQ(r.estado, caso.estado) << r.ecra;
    EXPECT_EQ(r.sinal, caso.sinal);
    if (!caso.segredo.empty()) {
      EXPECT_EQ(r.ecra.find(caso.segredo), std::string::npos) << r.ecra;
    }
    EXPECT_TRUE(r.eco_no_fim);
    if (!caso.com_conta) {
      EXPECT_EQ(pasta.existe("users.txt"), caso.estado == 0);
    }
  }
}

// With input from a pipe, even in a UTF-8 locale, the script's output is the
// program's own, byte for byte, as run directly in the same season. The
// shipped season names every referee, so no referee is drawn at random and
// the two runs show the same screens.
TEST(ScriptSemTerminal, EntradaDeUmPipeCorreOProgramaDirectamente) {
  const std::string teclas = teclasLogin() + "1\n3\n2\n1\n1\n4\n";
  PastaTrabalho pelo_script, directo;
  for (const PastaTrabalho* p : {&pelo_script, &directo}) {
    ASSERT_TRUE(preparaDadosReais(*p, VOLEI_RAIZ));
    escreveConta(*p, "admin", "segredo");
  }
  ResultadoExecucao r;
  {
    const Ambiente ambiente(ambienteDoScript(pelo_script, kLocaleUtf8));
    r = correPrograma(kScript, pelo_script.caminho(), teclas);
  }
  const ResultadoExecucao esperado = correVolei(directo, teclas);
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_NE(r.saida.find("Insira o n\xfamero de espectadores: "), std::string::npos) << r.saida;
  EXPECT_EQ(r.saida, esperado.saida);
  EXPECT_EQ(r.erros, "");
}

}  // namespace
