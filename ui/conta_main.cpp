// volei-conta: creates the administrator's account (users.txt) in the current
// directory, asking for a name and a password typed twice. With --nova-pasta
// it makes a new league's folder instead: the account and the shipped banner
// texts (and, when asked, the shipped real season, or the league's own teams
// and calendar from its spreadsheets), written whole or not at all.
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "comandos/linha_comandos.h"
#include "comum/texto.h"
#include "importa/importacao.h"
#include "importa/liga_nova.h"
#include "model/senha.h"
#include "model/terminal.h"
#include "model/volei.h"
#include "persistence/delegados.h"
#include "persistence/epoca.h"
#include "persistence/escrita.h"
#include "persistence/ficheiros.h"
#include "persistence/liga.h"
#include "ui/consola.h"

namespace {

// A path as a shell reads it back, pasted after "cd": as it stands when it
// holds only characters no shell treats apart, in single quotes otherwise
// (each quote in it closed, escaped and opened again); "./" before one that
// would be taken for an option.
std::string paraShell(const std::string& caminho) {
  const std::string prefixo = !caminho.empty() && caminho[0] == '-' ? "./" : "";
  bool simples = !caminho.empty();
  for (const char c : caminho) {
    const bool letra = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    simples = simples && (letra || std::string_view("_./+-:@%,").find(c) != std::string_view::npos);
  }
  if (simples) return prefixo + caminho;
  std::string citado = "'";
  for (const char c : prefixo + caminho)
    citado += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return citado + "'";
}

// The shipped files' folder of an installed volei.
#ifndef VOLEI_PASTA_DADOS
#define VOLEI_PASTA_DADOS "/usr/share/volei"
#endif

constexpr const char* kFicheiroConta = ficheiros::kConta;

// A name that users.txt can hold: not empty and textoAceite with its
// separator "|".
std::string pedeNome() {
  while (true) {
    std::cout << "Nome de utilizador: ";
    const std::string nome = leLinha();
    if (!nome.empty() && textoAceite(nome, "|")) return nome;
    std::cout << "Nome invalido" << std::endl;
  }
}

// A non-empty password typed the same twice (without echo on a terminal).
std::string pedePassword() {
  while (true) {
    std::cout << "Password: ";
    const std::string primeira = leLinhaOculta();
    std::cout << "Repita a password: ";
    const std::string segunda = leLinhaOculta();
    if (primeira.empty() || !textoAceite(primeira, ""))
      std::cout << "Password invalida" << std::endl;
    else if (primeira != segunda)
      std::cout << "As passwords nao coincidem" << std::endl;
    else
      return primeira;
  }
}

// The account asked for, in its stored form; nothing (after the message) when
// its password could not be hashed.
std::optional<User> pedeConta() {
  const std::string nome = pedeNome();
  const std::string hash = hashPassword(pedePassword());
  if (hash.empty()) {
    std::cout << "Erro ao calcular a password!" << std::endl;
    return std::nullopt;
  }
  return User(nome, hash);
}

// volei-conta with no option: the account in the current folder.
int contaNaPastaActual() {
  std::error_code erro;
  if (std::filesystem::exists(std::filesystem::symlink_status(kFicheiroConta, erro))) {
    std::cout << "Ja existe uma conta em " << kFicheiroConta
              << "; apague esse ficheiro para criar outra." << std::endl;
    return 1;
  }
  std::cout << "Criacao da conta de administrador\n\n";
  try {
    std::optional<User> conta = pedeConta();
    if (!conta) return 1;
    if (!conta->gravaDados()) {
      std::cout << "Erro ao gravar " << kFicheiroConta << "!" << std::endl;
      return 1;
    }
  } catch (const FimDeEntrada&) {
    std::cout << std::endl << "Conta nao criada." << std::endl;
    return 1;
  }
  std::cout << "Conta criada." << std::endl;
  return 0;
}

void erro(const std::string& mensagem) { std::cerr << "volei-conta: " << mensagem << std::endl; }

// The whole of file nome in folder dados, added to ficheiros under each name of
// destinos; false after the message when it cannot be read.
bool juntaFicheiro(const std::string& dados, const char* nome,
                   const std::vector<const char*>& destinos,
                   std::vector<std::pair<std::string, std::string>>& ficheiros) {
  const std::string caminho = dados + "/" + nome;
  std::ifstream in(caminho, std::ios::binary);
  std::string conteudo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in || in.bad()) {
    erro("nao foi possivel ler " + caminho);
    return false;
  }
  for (const char* destino : destinos) ficheiros.emplace_back(destino, conteudo);
  return true;
}

// The league's own teams and calendar (--equipas, --calendario), read from
// their files.
struct FolhasDaLiga {
  std::string equipas;
  std::string calendario;
};

// The shipped files a new league starts with: the banner texts and, with
// epoca_real, the real season, which is also the league's current season; or,
// with folhas, the season its files give, likewise both. False after the
// messages when a file cannot be read or is refused.
bool ficheirosDaLiga(const std::string& dados, bool epoca_real,
                     const std::optional<FolhasDaLiga>& folhas,
                     std::vector<std::pair<std::string, std::string>>& ficheiros) {
  using namespace ficheiros;
  if (!juntaFicheiro(dados, kTextos, {kTextos}, ficheiros)) return false;
  if (folhas) {
    LigaNova liga;
    std::vector<std::string> recusas;
    if (!leLigaNova(folhas->equipas, folhas->calendario, liga, recusas)) {
      for (std::size_t i = 0; i < recusas.size() && i < kRecusasListadas; ++i)
        std::cerr << paraUtf8(recusas[i]) << "\n";
      if (recusas.size() > kRecusasListadas)
        erro("mais " + std::to_string(recusas.size() - kRecusasListadas) + " recusas por listar");
      erro(std::to_string(recusas.size()) + (recusas.size() == 1 ? " recusa" : " recusas") +
           "; liga nao criada");
      return false;
    }
    for (const char* nome : {kEquipasReais, kEquipas}) ficheiros.emplace_back(nome, liga.equipas);
    for (const char* nome : {kJornadasReais, kJornadas})
      ficheiros.emplace_back(nome, liga.jornadas);
    if (!liga.horarios.empty())
      for (const char* nome : {kHorariosReais, kHorarios})
        ficheiros.emplace_back(nome, liga.horarios);
    return true;
  }
  if (!epoca_real) return true;
  return juntaFicheiro(dados, kEquipasReais, {kEquipasReais, kEquipas}, ficheiros) &&
         juntaFicheiro(dados, kJornadasReais, {kJornadasReais, kJornadas}, ficheiros);
}

// Why folder pasta cannot become a new league's ("" when it can): it must not
// exist yet, inside a folder that does.
std::string pastaRecusada(const std::string& pasta) {
  if (pasta.empty()) return "falta o nome da pasta";
  struct stat info;
  if (lstat(pasta.c_str(), &info) == 0) return "ja existe " + pasta;
  if (errno != ENOENT) return pasta + ": " + std::strerror(errno);
  const std::filesystem::path pai = std::filesystem::path(pasta).parent_path();
  if (!pai.empty() && (stat(pai.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)))
    return "nao existe a pasta " + pai.string();
  return "";
}

// volei-conta --nova-pasta: checks the folder and reads the shipped files,
// asks for the account, then writes the folder whole.
int novaLiga(std::string pasta, const std::string& dados, bool epoca_real,
             const std::optional<FolhasDaLiga>& folhas, const std::optional<Liga>& liga) {
  while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
  const std::string recusa = pastaRecusada(pasta);
  if (!recusa.empty()) {
    erro(recusa);
    return 1;
  }
  std::vector<std::pair<std::string, std::string>> ficheiros;
  if (!ficheirosDaLiga(dados, epoca_real, folhas, ficheiros)) return 1;
  if (liga) ficheiros.emplace_back(ficheiros::kLiga, textoLiga(*liga));
  std::cout << "Nova liga em " << pasta << "\n";
  std::cout << "Criacao da conta de administrador\n\n";
  try {
    const std::optional<User> conta = pedeConta();
    if (!conta) return 1;
    ficheiros.emplace_back(kFicheiroConta, conta->linhaFicheiro());
  } catch (const FimDeEntrada&) {
    std::cout << std::endl << "Liga nao criada." << std::endl;
    return 1;
  }
  if (!escrevePastaNovaEm(pasta, ficheiros, {kFicheiroConta})) {
    const std::string porque = pastaRecusada(pasta);  // made meanwhile, say
    erro("nao foi possivel escrever a pasta " + pasta +
         (porque.empty() ? "" : " (" + porque + ")"));
    return 1;
  }
  std::cout << "Liga criada. Para a abrir: cd " << paraShell(pasta) << " && volei" << std::endl;
  return 0;
}

// The team of the season in the current folder that equipa names, as typed
// (the season's Latin-1 or the terminal's UTF-8); "" after the message when
// there is none.
std::string equipaDaEpoca(const std::string& equipa) {
  Campeonato campeonato;
  std::string porque;
  if (!leEpoca(".", campeonato, porque)) {
    erro(porque);
    return "";
  }
  for (const Equipa& e : campeonato.getEquipas())
    if (e.getNome() == equipa || e.getNome() == utf8ParaLatin1(equipa)) return e.getNome();
  erro("a epoca nao tem a equipa " + equipa);
  return "";
}

// volei-conta --delegado EQUIPA: a delegate's account for a team of the
// season, its name taken by no other delegate nor the administrator.
int adicionaDelegado(const std::string& equipa_pedida) {
  const std::string equipa = equipaDaEpoca(equipa_pedida);
  if (equipa.empty()) return 1;
  std::vector<Delegado> delegados = leDelegados(".");
  User administrador("", "");
  administrador.readFile();
  std::cout << "Conta de delegado de " << equipa << "\n\n";
  try {
    const std::optional<User> conta = pedeConta();
    if (!conta) return 1;
    for (const Delegado& d : delegados)
      if (d.nome == conta->getNome()) {
        std::cout << "Ja existe um delegado com esse nome." << std::endl;
        return 1;
      }
    if (conta->getNome() == administrador.getNome()) {
      std::cout << "Esse nome e o do administrador." << std::endl;
      return 1;
    }
    delegados.push_back({conta->getNome(), conta->getPassword(), equipa});
  } catch (const FimDeEntrada&) {
    std::cout << std::endl << "Conta nao criada." << std::endl;
    return 1;
  }
  if (!gravaDelegados(".", delegados)) {
    std::cout << "Erro ao gravar " << ficheiros::kDelegados << "!" << std::endl;
    return 1;
  }
  std::cout << "Conta de delegado criada." << std::endl;
  return 0;
}

// volei-conta --remove-delegado NOME.
int removeDelegado(const std::string& nome) {
  std::vector<Delegado> delegados = leDelegados(".");
  const auto antes = delegados.size();
  std::erase_if(delegados, [&](const Delegado& d) {
    return d.nome == nome || d.nome == utf8ParaLatin1(nome);
  });
  if (delegados.size() == antes) {
    erro("nao ha nenhum delegado " + nome);
    return 1;
  }
  if (!gravaDelegados(".", delegados)) {
    erro(std::string("nao foi possivel gravar ") + ficheiros::kDelegados);
    return 1;
  }
  std::cout << "Conta de delegado removida." << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);
  // A write behind another process's save says so, as the console's does.
  defineAvisoDeEspera(
      [] { std::cout << "A aguardar que outro processo termine de gravar..." << std::endl; });
  // What is typed comes in as Latin-1; the output, ASCII but for the folders'
  // paths in the system's own bytes, is left as it is.
  entradaDoTerminal();
  CLI::App app(
      "Cria a conta de administrador (users.txt) na pasta actual; com --nova-pasta, uma liga "
      "nova numa pasta nova.",
      "volei-conta");
  ajudaEmPortugues(app);
  std::string pasta;
  std::string dados = VOLEI_PASTA_DADOS;
  bool epoca_real = false;
  CLI::Option* nova =
      app.add_option("--nova-pasta", pasta,
                     "Cria a pasta de uma liga nova, com os textos dos ecras e a conta")
          ->type_name("PASTA");
  // Both only with --nova-pasta (checked after parsing: CLI11's needs() would
  // print itself into the help's option rows).
  const CLI::Option* real = app.add_flag(
      "--epoca-real", epoca_real,
      "Com --nova-pasta: junta a epoca real fornecida (equipas e jornadas), ja como epoca "
      "corrente");
  const CLI::Option* pasta_dados =
      app.add_option(
             "--dados", dados,
             std::string("Com --nova-pasta: pasta dos ficheiros fornecidos (por omissao, ") +
                 VOLEI_PASTA_DADOS + ")")
          ->type_name("PASTA");
  // The league's own season from its spreadsheets: only with --nova-pasta,
  // both together, instead of --epoca-real.
  FolhasDaLiga folhas;
  const CLI::Option* com_equipas =
      app.add_option("--equipas", folhas.equipas,
                     "Com --nova-pasta e --calendario: as equipas da liga, de um ficheiro CSV, "
                     ".xlsx ou .ods nas colunas de volei-importa equipas, ja como epoca corrente")
          ->type_name("FICHEIRO");
  const CLI::Option* com_calendario =
      app.add_option("--calendario", folhas.calendario,
                     "Com --nova-pasta e --equipas: o calendario da liga, nas colunas de "
                     "volei-importa calendario")
          ->type_name("FICHEIRO");
  // The league's file: only with --nova-pasta too.
  std::string regulamento = "padrao", nome_liga, nome_epoca = kEpoca;
  const CLI::Option* com_regulamento =
      app.add_option("--regulamento", regulamento,
                     "Com --nova-pasta: escreve liga.toml com esse regulamento (padrao: 2 "
                     "pontos por vitoria e 1 por derrota; fivb: 3-2-1-0 e os desempates "
                     "internacionais)")
          ->check(CLI::IsMember({"padrao", "fivb"}))
          ->type_name("REGULAMENTO");
  const CLI::Option* com_nome =
      app.add_option("--nome", nome_liga, "Com --nova-pasta: o nome da liga, em liga.toml")
          ->type_name("NOME");
  const CLI::Option* com_epoca =
      app.add_option("--epoca", nome_epoca,
                     std::string("Com --nova-pasta: o nome da epoca, em liga.toml (por omissao, ") +
                         kEpoca + ")")
          ->type_name("EPOCA");
  std::string delegado_de, sem_delegado;
  CLI::Option* delegado =
      app.add_option("--delegado", delegado_de,
                     "Cria a conta de um delegado da equipa (delegados.txt, na pasta actual): "
                     "ve e submete so os jogos dessa equipa no volei-servidor")
          ->type_name("EQUIPA");
  CLI::Option* remove =
      app.add_option("--remove-delegado", sem_delegado, "Remove a conta de delegado com esse nome")
          ->type_name("NOME");
  app.footer(
      "Sem opcoes, pede o nome e a password e grava users.txt na pasta actual.\n"
      "Estado de saida: 0 sucesso, 1 conta ou liga nao criada, 2 linha de comandos errada.");
  try {
    app.parse(argc, argv);
    for (const CLI::Option* o :
         {real, pasta_dados, com_regulamento, com_nome, com_epoca, com_equipas, com_calendario})
      if (o->count() > 0 && nova->count() == 0)
        throw CLI::RequiresError(o->get_name(), "--nova-pasta");
    if (com_equipas->count() != com_calendario->count())
      throw CLI::RequiresError(com_equipas->count() > 0 ? "--equipas" : "--calendario",
                               com_equipas->count() > 0 ? "--calendario" : "--equipas");
    if (com_equipas->count() > 0 && real->count() > 0)
      throw CLI::ExcludesError("--equipas", "--epoca-real");
  } catch (const CLI::ParseError& e) {
    return respondeLinhaErrada(e, app);
  }
  if (nova->count() + delegado->count() + remove->count() > 1) {
    erro("use so uma de --nova-pasta, --delegado e --remove-delegado");
    return 2;
  }
  if (delegado->count() > 0) return adicionaDelegado(delegado_de);
  if (remove->count() > 0) return removeDelegado(sem_delegado);
  if (nova->count() == 0) return contaNaPastaActual();
  std::optional<Liga> liga;
  if (com_regulamento->count() + com_nome->count() + com_epoca->count() > 0) {
    liga = Liga();
    liga->nome = utf8ParaLatin1(nome_liga);
    liga->epoca = utf8ParaLatin1(nome_epoca);
    liga->regulamento = regulamento == "fivb" ? regulamentoFivb() : regulamentoPadrao();
    if ((liga->nome + liga->epoca).find(kForaDoLatin1) != std::string::npos) {
      erro("--nome e --epoca: so caracteres do Latin-1");
      return 2;
    }
  }
  return novaLiga(pasta, dados, epoca_real,
                  com_equipas->count() > 0 ? std::optional(folhas) : std::nullopt, liga);
}
