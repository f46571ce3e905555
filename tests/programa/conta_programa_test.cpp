// volei-conta, the command that creates the administrator's account.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/programa_teste.h"

namespace {

namespace fs = std::filesystem;

// Each call returns a fresh copy, so a caller can add its own argumentos without touching another
// run's options.
OpcoesExecucao opcoes() {
  OpcoesExecucao o;
  o.limite_segundos = 60;
  return o;
}

// Runs the command with no arguments inside pasta, where users.txt is looked for afterwards.
// entrada holds the answers to every prompt, one per line, in the order they are asked, so a
// missing line shifts all the later answers.
ResultadoExecucao criaConta(const PastaTrabalho& pasta, const std::string& entrada) {
  return correPrograma(binarioConta(), pasta.caminho(), entrada, opcoes());
}

TEST(ProgramaConta, CriaContaQueOVoleiAceita) {
  PastaTrabalho pasta;
  // Refused first: an empty name, a name with "|", passwords that differ, an
  // empty password.
  const ResultadoExecucao r =
      criaConta(pasta, "\na|b\no chefe\numa\noutra\n\n\nfrase secreta\nfrase secreta\n");
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  const std::string nome = "Nome de utilizador: ";
  const std::string passwords = "Password: Repita a password: ";
  // Matched as one unbroken string, so the order of prompts and refusals counts too. A refused
  // name asks for the name again, while a refused password repeats only the two password prompts
  // and keeps the name. That gives three rounds of the name prompt and then three of the password
  // pair. The typed lines come from piped input and are not echoed, so the prompts follow one
  // another directly.
  EXPECT_NE(r.saida.find(nome + "Nome invalido\n" + nome + "Nome invalido\n" + nome + passwords +
                         "As passwords nao coincidem\n" + passwords + "Password invalida\n" +
                         passwords + "Conta criada.\n"),
            std::string::npos)
      << r.saida;

  const std::string users = pasta.le("users.txt");
  // rfind with position 0 can match only at the start, so this is a prefix test. The bars delimit
  // the fields, and $y$ is the crypt prefix of a yescrypt hash.
  EXPECT_EQ(users.rfind("|o chefe|$y$", 0), 0u) << users;
  EXPECT_EQ(users.back(), '|');
  EXPECT_EQ(users.find("frase secreta"), std::string::npos);
  struct stat info;
  ASSERT_EQ(stat(pasta.em("users.txt").c_str(), &info), 0);
  // The mask drops the file-type bits of st_mode and leaves the permissions: read and write for
  // the owner, nothing for group or others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // users was read before this call, so the command's own account can be put back over the seeded
  // one and the login below really uses it.
  preparaEpocaPequena(pasta);
  pasta.escreve("users.txt", users);  // the seeding wrote its own account
  const ResultadoExecucao login =
      correVolei(pasta, teclasLogin("o chefe", "frase secreta") + "0\n0\n", opcoes());
  EXPECT_NE(login.saida.find("1 - Continuar a corrente epoca\n"), std::string::npos) << login.saida;
}

// The answers would do for a new account, so the refusal has to come from the users.txt already
// there, which must keep its exact content.
TEST(ProgramaConta, NaoSubstituiContaExistente) {
  PastaTrabalho pasta;
  pasta.escreve("users.txt", "|admin|x|");
  const ResultadoExecucao r = criaConta(pasta, "outro\nchave\nchave\n");
  EXPECT_EQ(r.estado, 1) << r.resumo();
  EXPECT_NE(r.saida.find("Ja existe uma conta em users.txt"), std::string::npos);
  EXPECT_EQ(pasta.le("users.txt"), "|admin|x|");
}

TEST(ProgramaConta, FimDaEntradaNaoCriaNada) {
  // The input stops before the name, after the name, and after the first password but before its
  // repetition.
  for (const char* entrada : {"", "admin\n", "admin\nchave\n"}) {
    SCOPED_TRACE(entrada);
    PastaTrabalho pasta;
    const ResultadoExecucao r = criaConta(pasta, entrada);
    EXPECT_EQ(r.estado, 1) << r.resumo();
    EXPECT_NE(r.saida.find("Conta nao criada."), std::string::npos);
    EXPECT_FALSE(pasta.existe("users.txt"));
  }
}

}  // namespace

// ---- A new league's folder (--nova-pasta) ----

namespace liga {

const std::string kDados = std::string(VOLEI_RAIZ) + "/data";
// The name, the password and its repetition: complete answers, so a run that is refused with them
// is refused for another reason.
constexpr const char* kContaDigitada = "chefe\nsegredo\nsegredo\n";

ResultadoExecucao corre(const PastaTrabalho& pasta, std::vector<std::string> argumentos,
                        const std::string& entrada = kContaDigitada) {
  OpcoesExecucao o = opcoes();
  o.argumentos = std::move(argumentos);
  return correPrograma(binarioConta(), pasta.caminho(), entrada, o);
}

}  // namespace liga

// The hint's "cd ..." pasted into a shell goes into the new folder, whatever
// its name holds, and runs nothing else.
TEST(ProgramaConta, NovaPastaDizComoAbrirNumaShell) {
  // Beside the plain name, each one breaks an unquoted cd in its own way: & splits the command, a
  // space splits the argument, the apostrophe opens a quote, $(...) would run touch, and a leading
  // dash reads as an option.
  for (const std::string nome : {"liga", "a&b", "com espaco", "it's", "$(touch fora)", "-traco"}) {
    SCOPED_TRACE(nome);
    PastaTrabalho pasta;
    const ResultadoExecucao r = liga::corre(pasta, {"--nova-pasta", nome, "--dados", liga::kDados});
    ASSERT_TRUE(r.terminouBem()) << r.resumo();
    const std::string inicio = "Liga criada. Para a abrir: ", fim = " && volei\n";
    // The search for fim starts at i. If inicio is missing, i is npos and f becomes npos too, so
    // the one assertion on f covers both.
    const std::size_t i = r.saida.find(inicio), f = r.saida.find(fim, i);
    ASSERT_NE(f, std::string::npos) << r.saida;
    OpcoesExecucao o = opcoes();
    // Cuts out what lies between the two markers. If inicio, 27 characters long, is found at 0 and
    // fim at 34, the 7 characters from 27 on are "cd liga". pwd then stands in for volei and runs
    // only if the cd succeeded.
    o.argumentos = {"-c", r.saida.substr(i + inicio.size(), f - i - inicio.size()) + " && pwd"};
    const ResultadoExecucao sh = correPrograma("/bin/sh", pasta.caminho(), "", o);
    EXPECT_EQ(sh.saida, pasta.em(nome) + "\n") << sh.resumo();
    EXPECT_FALSE(pasta.existe("fora"));
  }
}

// --regulamento, --nome and --epoca write the league's file, which the console
// then names the season by; none of them, no file (the other tests).
TEST(ProgramaConta, NovaPastaComRegulamentoENomes) {
  PastaTrabalho pasta;
  const ResultadoExecucao r = liga::corre(
      pasta, {"--nova-pasta", "liga", "--epoca-real", "--dados", liga::kDados, "--regulamento",
              "fivb", "--nome", "Liga dos A\xc3\xa7ores", "--epoca", "2025/2026"});
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  const std::string toml = pasta.le("liga/liga.toml");
  EXPECT_NE(toml.find("nome = 'Liga dos A\xc3\xa7ores'\n"), std::string::npos) << toml;
  EXPECT_NE(toml.find("\"3-2\" = [2, 1]\n"), std::string::npos) << toml;
  // correVolei takes a PastaTrabalho, so the content of the created subfolder is copied to the top
  // of a new one.
  PastaTrabalho consola;
  consola.copiaTudoDe(pasta.em("liga"));
  const ResultadoExecucao volei =
      correVolei(consola, teclasLogin("chefe", "segredo") + "1\n0\n0\n", opcoes());
  // The same letter is two UTF-8 bytes in liga.toml and the single Latin-1 byte e7 in the
  // console's output.
  EXPECT_NE(volei.saida.find("Liga dos A\xe7ores - Epoca 2025/2026\n"), std::string::npos)
      << volei.saida;

  // Wrong arguments exit with 2, unlike the 1 of an account that could not be created. The unknown
  // rule set must also be refused before its folder appears.
  const ResultadoExecucao sem_pasta = liga::corre(pasta, {"--regulamento", "fivb"});
  EXPECT_EQ(sem_pasta.estado, 2) << sem_pasta.resumo();
  const ResultadoExecucao outro = liga::corre(pasta, {"--nova-pasta", "l2", "--regulamento", "x"});
  EXPECT_EQ(outro.estado, 2) << outro.resumo();
  EXPECT_FALSE(pasta.existe("l2"));
}

TEST(ProgramaConta, NovaPastaComAEpocaRealQueOVoleiAbre) {
  PastaTrabalho pasta;
  const ResultadoExecucao r =
      liga::corre(pasta, {"--nova-pasta", "liga", "--epoca-real", "--dados", liga::kDados});
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_NE(r.saida.find("Liga criada. Para a abrir: cd liga && volei\n"), std::string::npos)
      << r.saida;
  // Only the new folder beside it: no temporary left, nothing else written.
  EXPECT_EQ(fotografa(pasta.caminho()), (Fotografia{{"liga", kDirectorio}}));

  // The shipped files as the run script seeds them, and the account.
  PastaTrabalho esperada;
  ASSERT_TRUE(preparaDadosReais(esperada, VOLEI_RAIZ));
  Fotografia feita = fotografa(pasta.em("liga"));
  // The account is taken out before the comparison because the expected folder has none. It is
  // checked on its own below.
  const std::string users = feita["users.txt"];
  feita.erase("users.txt");
  EXPECT_EQ(diferencas(fotografa(esperada.caminho()), feita), "");
  EXPECT_EQ(users.rfind("|chefe|$y$", 0), 0u) << users;
  struct stat info;
  ASSERT_EQ(stat(pasta.em("liga/users.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Runs in the created folder itself, not a copy, so it has to open just as the command left it.
  const ResultadoExecucao volei = correPrograma(
      VOLEI_BINARIO, pasta.em("liga"), teclasLogin("chefe", "segredo") + "0\n0\n", opcoes());
  EXPECT_NE(volei.saida.find("1 - Continuar a corrente epoca\n"), std::string::npos)
      << volei.resumo();
  EXPECT_EQ(volei.saida.find("Ficheiro nao encontrado!"), std::string::npos);
}

TEST(ProgramaConta, NovaPastaSemEpocaTemOsTextosEAConta) {
  PastaTrabalho pasta;
  const ResultadoExecucao r =
      liga::corre(pasta, {"--nova-pasta", "liga/", "--dados", liga::kDados});
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  Fotografia feita = fotografa(pasta.em("liga"));
  // Counted before the lookups below, since operator[] adds a name that is absent and would change
  // the size.
  EXPECT_EQ(feita.size(), 2u);
  EXPECT_EQ(feita["textos.txt"], leFicheiro(liga::kDados + "/textos.txt"));
  EXPECT_EQ(feita["users.txt"].rfind("|chefe|", 0), 0u);
}

TEST(ProgramaConta, NovaPastaRecusadaNaoEscreveNada) {
  // estado is 1 when the folder, the data or the typed input stops the command, and 2 when the
  // arguments themselves are wrong.
  struct Caso {
    const char* nome;
    std::vector<std::string> argumentos;
    std::string entrada;
    int estado;
    std::string erro;   // on standard error
    std::string saida;  // on standard output
  };
  const std::vector<Caso> casos = {
      {"pasta que ja existe",
       {"--nova-pasta", "vazia"},
       liga::kContaDigitada,
       1,
       "volei-conta: ja existe vazia\n",
       ""},
      {"ficheiro com o nome",
       {"--nova-pasta", "ficheiro"},
       liga::kContaDigitada,
       1,
       "volei-conta: ja existe ficheiro\n",
       ""},
      {"pasta mae que falta",
       {"--nova-pasta", "falta/liga"},
       liga::kContaDigitada,
       1,
       "volei-conta: nao existe a pasta falta\n",
       ""},
      {"dados que faltam",
       {"--nova-pasta", "liga", "--dados", "sem-dados"},
       liga::kContaDigitada,
       1,
       "volei-conta: nao foi possivel ler sem-dados/textos.txt\n",
       ""},
      {"epoca real que falta",
       {"--nova-pasta", "liga", "--epoca-real", "--dados", "so-textos"},
       liga::kContaDigitada,
       1,
       "volei-conta: nao foi possivel ler so-textos/equipas_reais.txt\n",
       ""},
      {"entrada cortada",
       {"--nova-pasta", "liga", "--dados", liga::kDados},
       "chefe\nsegredo\n",
       1,
       "",
       "Liga nao criada.\n"},
      {"sem --nova-pasta",
       {"--epoca-real"},
       "",
       2,
       "volei-conta: --epoca-real precisa de --nova-pasta\n",
       ""},
      {"sem valor", {"--nova-pasta"}, "", 2, "volei-conta: falta o valor de --nova-pasta\n", ""},
      {"argumento a mais", {"liga"}, "", 2, "volei-conta: argumentos inesperados: liga\n", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    PastaTrabalho pasta;
    fs::create_directory(pasta.em("vazia"));
    fs::create_directory(pasta.em("so-textos"));
    pasta.escreve("ficheiro", "x");
    // With textos.txt present, the --epoca-real case gets past that file and stops at
    // equipas_reais.txt.
    pasta.copiaDe(liga::kDados + "/textos.txt", "so-textos/textos.txt");
    // Taken after the set-up, so the comparison shows only what the command changed.
    const Fotografia antes = fotografa(pasta.caminho());
    const ResultadoExecucao r = liga::corre(pasta, c.argumentos, c.entrada);
    EXPECT_EQ(r.estado, c.estado) << r.resumo();
    EXPECT_NE(r.erros.find(c.erro), std::string::npos) << r.resumo();
    EXPECT_NE(r.saida.find(c.saida), std::string::npos) << r.resumo();
    EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
    // The snapshot records a subfolder as a single entry without its content, so a file written
    // inside vazia would show only here.
    EXPECT_TRUE(fs::is_empty(pasta.em("vazia")));
  }
}
