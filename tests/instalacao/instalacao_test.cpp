// What cmake --install puts under the prefix: the file list, the manual pages
// (rendered by man without warnings, naming every option of their command's
// help) and the companions' bash completion.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apoio/execucao_teste.h"
#include "apoio/pasta_teste.h"

namespace {

namespace fs = std::filesystem;

// The programs these tests start all go through here, so each gets the same 60-second limit and a
// hung man or bash cannot stall the run.
ResultadoExecucao corre(const std::string& binario, std::vector<std::string> argumentos,
                        const std::string& entrada = "") {
  OpcoesExecucao o;
  o.argumentos = std::move(argumentos);
  o.limite_segundos = 60;
  return correPrograma(binario, "/", entrada, o);
}

// The build installed for the prefix /usr into a temporary DESTDIR, as the
// package is staged, once per test.
class Instalacao : public testing::Test {
 protected:
  void SetUp() override {
    // env takes the leading NAME=value word as an environment variable and runs the next word, so
    // DESTDIR reaches cmake without changing the test's own environment.
    const ResultadoExecucao r = corre(
        "/usr/bin/env",
        {"DESTDIR=" + pasta_.caminho(), VOLEI_CMAKE, "--install", VOLEI_BUILD, "--prefix", "/usr"});
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test looks at a
    // half-installed tree.
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
  }
  // DESTDIR is put in front of the prefix, so what is meant for /usr lands in the folder's own
  // usr.
  std::string prefixo() const { return pasta_.em("usr"); }
  std::string em(const std::string& caminho) const { return prefixo() + "/" + caminho; }

 private:
  PastaTrabalho pasta_;
};

// The companions, whose --help the pages and the completion follow.
const std::vector<std::string> kCompanheiros = {"volei-conta", "volei-importa", "volei-publica",
                                                "volei-servidor"};

TEST_F(Instalacao, ArvoreDeFicheiros) {
  std::vector<std::string> ficheiros;
  for (const auto& e : fs::recursive_directory_iterator(prefixo()))
    if (!e.is_directory()) ficheiros.push_back(fs::relative(e.path(), prefixo()).string());
  std::sort(ficheiros.begin(), ficheiros.end());
  std::vector<std::string> esperados = {
      "bin/volei",
      "bin/volei-conta",
      "bin/volei-importa",
      "bin/volei-publica",
      "bin/volei-servidor",
      "lib/systemd/system/volei-servidor@.service",
      "lib/systemd/user/volei-publica-vigia@.service",
      "share/bash-completion/completions/volei-conta",
      "share/bash-completion/completions/volei-importa",
      "share/bash-completion/completions/volei-publica",
      "share/bash-completion/completions/volei-servidor",
      "share/doc/volei/changelog.Debian.gz",
      "share/doc/volei/copyright",
      "share/doc/volei/importar.md.gz",
      "share/doc/volei/liga.md.gz",
      "share/doc/volei/publicar.md.gz",
      "share/lintian/overrides/volei",
      "share/man/man1/volei-conta.1.gz",
      "share/man/man1/volei-importa.1.gz",
      "share/man/man1/volei-publica.1.gz",
      "share/man/man1/volei-servidor.1.gz",
      "share/man/man1/volei.1.gz",
      "share/volei/equipas_reais.txt",
      "share/volei/jornadas_reais.txt",
      "share/volei/textos.txt",
      std::string(VOLEI_LIBDIR) + "/volei/volei-desenho.so",
  };
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(ficheiros, esperados);
  for (const char* nome : {"equipas_reais.txt", "jornadas_reais.txt", "textos.txt"})
    EXPECT_EQ(leFicheiro(em(std::string("share/volei/") + nome)),
              leFicheiro(std::string(VOLEI_RAIZ) + "/data/" + nome))
        << nome;
  for (const std::string& f : ficheiros) {
    struct stat info;
    ASSERT_EQ(stat(em(f).c_str(), &info), 0) << f;
    EXPECT_EQ(info.st_mode & 07777, f.rfind("bin/", 0) == 0 ? 0755u : 0644u) << f;
  }
}

// The installed volei-publica finds the drawing module where the installation
// put it (it is not beside the program): a poster of the shipped season's
// first game, once played, is drawn.
TEST_F(Instalacao, CartazesComOModuloInstalado) {
  PastaTrabalho liga;
  std::string jornadas = leFicheiro(std::string(VOLEI_RAIZ) + "/data/jornadas_reais.txt");
  const std::string jogo = "VC Ribeira Alta|Vale Garcas SC|0|0|0|0|0|0|0|0|0|0|0|0|";
  ASSERT_NE(jornadas.find(jogo), std::string::npos);
  jornadas.replace(jornadas.find(jogo), jogo.size(),
                   "VC Ribeira Alta|Vale Garcas SC|3|0|25|20|25|19|25|17|0|0|0|0|");
  liga.escreve("jornadas.txt", jornadas);
  liga.escreve("equipas.txt", leFicheiro(std::string(VOLEI_RAIZ) + "/data/equipas_reais.txt"));
  const ResultadoExecucao r = corre(
      em("bin/volei-publica"),
      {"cartazes", "--pasta", liga.caminho(), "--saida", liga.em("cartazes"), "--jornada", "1"});
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_TRUE(fs::is_regular_file(liga.em("cartazes/jornada-01-resultados-quadrado.png")))
      << r.resumo();
}

// A page as man renders it in that locale; the warnings on standard error.
ResultadoExecucao mostra(const std::string& pagina, const std::string& locale) {
  // With -l man reads the given file instead of searching its manual path, and MANWIDTH keeps the
  // line breaks independent of the terminal.
  return corre("/usr/bin/env",
               {"LC_ALL=" + locale, "MANWIDTH=80", "man", "--warnings", "-l", pagina});
}

// Every installed program has its page.
TEST_F(Instalacao, PaginasSemAvisos) {
  ASSERT_TRUE(instalado("/usr/bin/man", "man-db"));
  for (const auto& e : fs::directory_iterator(em("bin"))) {
    const std::string programa = e.path().filename();
    for (const char* locale : {"C.UTF-8", "C"}) {
      SCOPED_TRACE(programa + " " + locale);
      const ResultadoExecucao r = mostra(em("share/man/man1/" + programa + ".1.gz"), locale);
      EXPECT_TRUE(r.terminouBem()) << r.resumo();
      EXPECT_EQ(r.erros, "");
      EXPECT_TRUE(std::regex_search(r.saida, std::regex("\nNOME\n +" + programa + " +- ")))
          << r.saida;
    }
  }
}

// The long options a help text names.
std::set<std::string> opcoesDaAjuda(const std::string& ajuda) {
  std::set<std::string> opcoes;
  // The match ends at the first character an option name cannot hold, so "--pasta=X" gives
  // "--pasta"; the set keeps one copy of repeated names.
  const std::regex opcao("--[a-z][a-z0-9-]*");
  for (auto i = std::sregex_iterator(ajuda.begin(), ajuda.end(), opcao);
       i != std::sregex_iterator(); ++i)
    opcoes.insert(i->str());
  return opcoes;
}

// The subcommands a help text lists under "Subcomandos:".
std::vector<std::string> subcomandosDaAjuda(const std::string& ajuda) {
  std::vector<std::string> nomes;
  const auto inicio = ajuda.find("\nSubcomandos:\n");
  if (inicio == std::string::npos) return nomes;
  // The block runs to the next blank line. Without one, npos minus inicio is still larger than the
  // rest of the text, and substr stops at its end.
  const std::string bloco = ajuda.substr(inicio, ajuda.find("\n\n", inicio + 1) - inicio);
  // Exactly two spaces of indentation mark an entry, so description lines indented further are not
  // taken for subcommands.
  const std::regex linha("\n  ([a-z][a-z0-9-]*) ");
  for (auto i = std::sregex_iterator(bloco.begin(), bloco.end(), linha);
       i != std::sregex_iterator(); ++i)
    nomes.push_back((*i)[1]);
  return nomes;
}

TEST_F(Instalacao, CadaPaginaNomeiaAsOpcoesESubcomandosDaAjuda) {
  ASSERT_TRUE(instalado("/usr/bin/man", "man-db"));
  for (const std::string& programa : kCompanheiros) {
    SCOPED_TRACE(programa);
    const std::string pagina = mostra(em("share/man/man1/" + programa + ".1.gz"), "C.UTF-8").saida;
    const ResultadoExecucao ajuda = corre(em("bin/" + programa), {"--help"});
    ASSERT_TRUE(ajuda.terminouBem()) << ajuda.resumo();
    std::set<std::string> opcoes = opcoesDaAjuda(ajuda.saida);
    for (const std::string& sub : subcomandosDaAjuda(ajuda.saida)) {
      EXPECT_TRUE(std::regex_search(pagina, std::regex("\n       " + sub + "\\s"))) << sub;
      const ResultadoExecucao a = corre(em("bin/" + programa), {sub, "--help"});
      ASSERT_TRUE(a.terminouBem()) << a.resumo();
      opcoes.merge(opcoesDaAjuda(a.saida));
    }
    EXPECT_GE(opcoes.size(), 2u);
    for (const std::string& o : opcoes) EXPECT_NE(pagina.find(o), std::string::npos) << o;
  }
}

// What bash offers for the words typed so far (the last one being completed),
// with the installed completion and the installed programs first on PATH.
std::vector<std::string> completa(const std::string& prefixo,
                                  const std::vector<std::string>& palavras,
                                  const std::string& pasta) {
  // The script sets up by hand what bash prepares when Tab is pressed. $1, $2 and $3 are the
  // prefix, the command and the folder; after shift 3 only the typed words remain, so they must be
  // used before it. The function then gets the command, the word being completed and the one
  // before it: for "volei-publica s", COMP_CWORD is 1 and the arguments are "volei-publica", "s",
  // "volei-publica".
  std::string guiao =
      "source /usr/share/bash-completion/bash_completion\n"
      "source \"$1/share/bash-completion/completions/$2\"\n"
      "PATH=\"$1/bin:$PATH\"; cd \"$3\"; shift 3\n"
      "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); COMP_LINE=\"$*\"\n"
      "COMP_POINT=${#COMP_LINE}\n"
      "_volei_companheiro \"$1\" \"${@: -1}\" \"${@: -2:1}\"\n"
      "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
  // After -c and the script, "bash" fills $0, so the prefix becomes $1. The command goes in twice:
  // here to choose the completion file, and below as the first typed word.
  std::vector<std::string> argumentos = {"-c", guiao, "bash", prefixo, palavras.front(), pasta};
  argumentos.insert(argumentos.end(), palavras.begin(), palavras.end());
  const ResultadoExecucao r = corre("/bin/bash", argumentos);
  // ASSERT_TRUE returns without a value, so it cannot be used in a function that returns a vector.
  EXPECT_TRUE(r.terminouBem()) << r.resumo();
  std::vector<std::string> oferta;
  std::string linha;
  // With an empty COMPREPLY printf still writes one newline; dropping empty lines turns that into
  // an empty offer.
  for (char c : r.saida) {
    if (c != '\n') {
      linha += c;
    } else if (!linha.empty()) {
      oferta.push_back(linha);
      linha.clear();
    }
  }
  std::sort(oferta.begin(), oferta.end());
  return oferta;
}

TEST_F(Instalacao, CompletarSubcomandosOpcoesEValores) {
  ASSERT_TRUE(instalado("/usr/share/bash-completion/bash_completion", "bash-completion"));
  struct Caso {
    std::vector<std::string> palavras;
    std::vector<std::string> oferta;
  };
  const std::vector<Caso> casos = {
      {{"volei-publica", ""}, {"apuramento", "cartazes", "csv", "ical", "json", "site"}},
      {{"volei-publica", "s"}, {"site"}},
      {{"volei-publica", "site", "--d"}, {"--destaque"}},
      {{"volei-publica", "ical", "--pasta", "x", "--s"}, {"--saida"}},
      {{"volei-publica", "csv", "--separador", ""}, {",", "\\;"}},
      {{"volei-publica", "cartazes", "--formato", "r"}, {"retrato"}},
      {{"volei-publica", "site", "--pasta", "l"}, {"liga"}},  // folders only
      {{"volei-publica", "json", "--saida", "l"}, {"liga", "lista.txt"}},
      {{"volei-conta", "--"},
       {"--calendario", "--dados", "--delegado", "--epoca", "--epoca-real", "--equipas", "--help",
        "--nome", "--nova-pasta", "--regulamento", "--remove-delegado"}},
      {{"volei-conta", "--nova-pasta", "l"}, {"liga"}},
      {{"volei-importa", "jogos", "l"}, {"liga", "lista.txt"}},  // its file argument
      {{"volei-importa", "jogos", "--s"}, {"--simula", "--substituir"}},
      {{"volei-servidor", "--a"}, {"--aprova-iguais", "--auditoria"}},
      {{"volei-servidor", "--pasta", "l"}, {"liga"}},
  };
  PastaTrabalho trabalho;
  fs::create_directory(trabalho.em("liga"));
  trabalho.escreve("lista.txt", "");
  for (const Caso& c : casos) {
    std::string typed;
    for (const std::string& p : c.palavras) typed += p + " ";
    SCOPED_TRACE(typed);
    EXPECT_EQ(completa(prefixo(), c.palavras, trabalho.caminho()), c.oferta);
  }
}

// The server's system unit as systemd reads it, checked offline
// (systemd-analyze with the installed tree as its root, which need not run
// systemd): the instance of a league in /srv/volei/liga.
class UnidadeServidor : public Instalacao {
 protected:
  void SetUp() override {
    Instalacao::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(instalado("/usr/bin/systemd-analyze", "systemd"));
    // The targets the unit is ordered and wanted by, as the machine has them,
    // beside the installed tree (the root's /lib, not its /usr/lib).
    const fs::path alvos = raiz() + "/lib/systemd/system";
    fs::create_directories(alvos);
    for (const auto& e : fs::directory_iterator("/usr/lib/systemd/system"))
      if (e.path().extension() == ".target" && !e.is_symlink())
        fs::copy_file(e.path(), alvos / e.path().filename());
  }
  std::string raiz() const { return fs::path(prefixo()).parent_path(); }
  ResultadoExecucao analisa(std::vector<std::string> argumentos) const {
    argumentos.insert(argumentos.begin(),
                      {"MANPATH=" + em("share/man"), "systemd-analyze", "--root=" + raiz()});
    argumentos.push_back("volei-servidor@srv-volei-liga.service");
    return corre("/usr/bin/env", argumentos);
  }
};

TEST_F(UnidadeServidor, VerificadaSemAvisos) {
  const ResultadoExecucao r = analisa({"verify"});
  EXPECT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_EQ(r.erros, "");
}

// Its own user, a read-only system with only the league's folder writable, no
// home, its own /tmp, no privilege to gain: each with no exposure left, and
// the whole unit rated at most 2.0 (of 10) by systemd's own review.
TEST_F(UnidadeServidor, Confinada) {
  const ResultadoExecucao r = analisa({"security", "--offline=yes", "--json=short"});
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  std::map<std::string, nlohmann::json> itens;
  for (const nlohmann::json& item : nlohmann::json::parse(r.saida))
    itens[item.at("json_field").get<std::string>()] = item;
  for (const char* campo :
       {"UserOrDynamicUser", "ProtectSystem", "ProtectHome", "PrivateTmp", "NoNewPrivileges",
        "PrivateDevices", "CapabilityBoundingSet_CAP_SYS_ADMIN", "RestrictSUIDSGID"}) {
    SCOPED_TRACE(campo);
    ASSERT_EQ(itens.count(campo), 1u);
    EXPECT_TRUE(itens[campo].at("set").get<bool>());
    EXPECT_TRUE(itens[campo].at("exposure").is_null()) << itens[campo].dump();
  }
  EXPECT_TRUE(analisa({"security", "--offline=yes", "--threshold=20"}).terminouBem());
}

}  // namespace
