/*
 * Exercises the single account: reading it from users.txt, saving it, logging in and changing it
 * through its dialog. The file tests put chosen bytes in a temporary folder, let readFile take
 * them in, and judge the account by its login and its stored password. Reading and saving name no
 * path, so a PastaTemporaria must be alive first to make users.txt resolve inside it. The dialog
 * tests feed typed lines to alteraDados instead, then check both the console output and which
 * credentials still work.
 */
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"
#include "model/senha.h"
#include "model/volei.h"

namespace {

// The account as read from a users.txt holding conteudo.
User leConta(const PastaTemporaria& pasta, const std::string& conteudo) {
  pasta.escreve("users.txt", conteudo);
  // Starts with no name and no password, so whatever the account knows afterwards came from the
  // file.
  User conta("", "");
  conta.readFile();
  return conta;
}

TEST(UserFicheiro, LeituraDasFormasDoFicheiro) {
  PastaTemporaria pasta;
  const std::string hash = hashPassword("segredo");
  // Fatal on failure, because the rows below that hold a hash mean nothing if this is not one.
  ASSERT_TRUE(formaDeHash(hash));
  struct Caso {
    const char* descricao;
    std::string conteudo;
    std::string nome;  // "" when no account must be known
  };
  // A missing final | lets the password run to the end of the line. In "|admin|segredo\r\n" it
  // must come out as "segredo": had the CR been kept, the login with "segredo" would fail. Spaces
  // belong to the name, so "o chefe " keeps its last one.
  const std::vector<Caso> casos = {
      {"completo", "|admin|" + hash + "|", "admin"},
      {"sem o | final", "|admin|" + hash, "admin"},
      {"com texto depois do terceiro |", "|admin|" + hash + "|lixo|", "admin"},
      {"com fim de linha", "|admin|" + hash + "|\n", "admin"},
      {"com fim de linha CR LF", "|admin|" + hash + "|\r\n", "admin"},
      {"so a primeira linha conta", "|admin|" + hash + "|\n|outro|x|\n", "admin"},
      {"password em claro", "|admin|segredo|", "admin"},
      {"password em claro sem o | final", "|admin|segredo", "admin"},
      {"password em claro e CR LF sem o | final", "|admin|segredo\r\n", "admin"},
      {"nome com espacos", "|o chefe |segredo|", "o chefe "},
      {"ficheiro vazio", "", ""},
      {"sem o segundo separador", "|admin", ""},
      {"password vazia", "|admin||", ""},
      {"nome vazio", "||segredo|", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    const User conta = leConta(pasta, caso.conteudo);
    // A file that gives no account must refuse the empty pair too, or a damaged users.txt would
    // let in whoever just presses Enter.
    if (caso.nome.empty()) {
      EXPECT_FALSE(conta.login("", ""));
      EXPECT_FALSE(conta.login("admin", "segredo"));
      continue;
    }
    EXPECT_EQ(conta.getNome(), caso.nome);
    // Holds for the rows in clear as well: the password is hashed while reading, before any save.
    EXPECT_TRUE(formaDeHash(conta.getPassword()));
    EXPECT_TRUE(conta.login(caso.nome, "segredo"));
    EXPECT_FALSE(conta.login(caso.nome, "outra"));
  }
}

TEST(UserFicheiro, SemFicheiroNaoHaConta) {
  PastaTemporaria pasta;
  // Starts from a working account, so the refusals below can only come from readFile having
  // emptied it.
  User conta("admin", hashPassword("segredo"));
  conta.readFile();  // replaces what was in memory
  EXPECT_EQ(conta.getNome(), "");
  EXPECT_FALSE(conta.login("", ""));
  EXPECT_FALSE(conta.login("admin", "segredo"));
}

TEST(UserFicheiro, PasswordEmClaroPassaAHashAoGravar) {
  PastaTemporaria pasta;
  User conta = leConta(pasta, "|admin|segredo|");
  EXPECT_EQ(conta.getPassword().find("segredo"), std::string::npos);
  ASSERT_TRUE(conta.gravaDados());

  const std::string gravado = pasta.le("users.txt");
  EXPECT_EQ(gravado, "|admin|" + conta.getPassword() + "|");  // no line end
  EXPECT_EQ(gravado.find("segredo"), std::string::npos);
  // Reading a stored hash must keep it as it is. Hashing it a second time would change the text
  // and lock out "segredo".
  const User relida = leConta(pasta, gravado);
  EXPECT_EQ(relida.getPassword(), conta.getPassword());
  EXPECT_TRUE(relida.login("admin", "segredo"));
}

TEST(UserFicheiro, GravadoSoParaODono) {
  PastaTemporaria pasta;
  pasta.escreve("users.txt", "|velho|x|");
  // Opens the old file to group and others first, so that 0600 at the end is the work of the save
  // and not a mode left over.
  std::filesystem::permissions("users.txt", std::filesystem::perms(0644));
  User conta("admin", hashPassword("segredo"));
  ASSERT_TRUE(conta.gravaDados());
  struct stat info;
  ASSERT_EQ(stat("users.txt", &info), 0);
  // st_mode also carries the file type, which the mask 0777 drops before the comparison.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(UserFicheiro, GravacaoFalhadaDizQueFalhou) {
  PastaTemporaria pasta;
  // A folder holding the name makes the write fail whatever the user's rights, even for root.
  std::filesystem::create_directory("users.txt");
  User conta("admin", hashPassword("segredo"));
  EXPECT_FALSE(conta.gravaDados());
  EXPECT_TRUE(std::filesystem::is_directory("users.txt"));
}

TEST(UserHash, CadaHashTemSalNovoESemSeparador) {
  const std::string a = hashPassword("segredo");
  const std::string b = hashPassword("segredo");
  EXPECT_NE(a, b);
  for (const std::string& h : {a, b}) {
    EXPECT_TRUE(formaDeHash(h));
    // The fields of users.txt are split at |, so a hash containing one would be cut short when
    // read back.
    EXPECT_EQ(h.find('|'), std::string::npos);
    EXPECT_TRUE(confirmaPassword("segredo", h));
  }
  EXPECT_FALSE(confirmaPassword("segredo", "segredo"));  // a field in clear is no hash
  EXPECT_FALSE(confirmaPassword("segredo", ""));
}

TEST(UserLogin, NomeEPasswordComparadosExactamente) {
  const User conta("Admin Chefe", hashPassword("Pass com espaco"));
  struct Caso {
    const char* nome;
    const char* password;
    bool aceite;
  };
  // The rows after the first stray from the right pair by a space, by letter case or by an empty
  // field, and none may be forgiven.
  const Caso casos[] = {
      {"Admin Chefe", "Pass com espaco", true},
      {"Admin Chefe ", "Pass com espaco", false},
      {"Admin Chefe", "Pass com espaco ", false},
      {" Admin Chefe", "Pass com espaco", false},
      {"admin chefe", "Pass com espaco", false},
      {"Admin Chefe", "pass com espaco", false},
      {"Admin Chefe", "", false},
      {"", "", false},
  };
  for (const Caso& caso : casos) {
    // The brackets make leading and trailing spaces visible when a case fails.
    SCOPED_TRACE(std::string("[") + caso.nome + "] [" + caso.password + "]");
    EXPECT_EQ(conta.login(caso.nome, caso.password), caso.aceite);
  }
}

TEST(UserLogin, ContaVaziaNuncaEntra) {
  const User conta("", "");
  EXPECT_FALSE(conta.login("", ""));
  // The stored and the typed password are both empty here, so a plain comparison would find them
  // equal and let the account in.
  const User sem_password("admin", "");
  EXPECT_FALSE(sem_password.login("admin", ""));
}

// The account dialog, run on an account admin / segredo. The line end after
// each option is the one the dialog discards.
struct CasoAlteracao {
  const char* descricao;
  // Option, answers, then 0 to leave: "2\nsegredo\nnova senha\n0\n" picks the password change,
  // gives the current one, then the new one, and goes back.
  std::string entrada;
  std::string mensagem;
  std::string nome;      // the name afterwards
  std::string password;  // a password that logs in afterwards
  bool antiga_valida;    // "segredo" still logs in
};

TEST(UserAlteraDados, Caminhos) {
  const std::vector<CasoAlteracao> casos = {
      {"novo nome", "1\nnovo chefe\n0\n", "Novo nome: Nome alterado!", "novo chefe", "segredo",
       true},
      {"nome vazio", "1\n\n0\n", "Nome invalido\n", "admin", "segredo", true},
      {"nome com |", "1\na|b\n0\n", "Nome invalido\n", "admin", "segredo", true},
      {"nova password", "2\nsegredo\nnova senha\n0\n",
       "Password actual: Nova password: Password alterada!", "admin", "nova senha", false},
      {"password actual errada", "2\nerrada\nnova\n0\n",
       "Password actual errada/Nova password invalida\n", "admin", "segredo", true},
      {"nova password vazia", "2\nsegredo\n\n0\n",
       "Password actual errada/Nova password invalida\n", "admin", "segredo", true},
      {"opcao fora do menu", "3\n0\n", "Opcao invalida!\n", "admin", "segredo", true},
      {"opcao com letras", "1a\n0\n", "Opcao invalida!\n", "admin", "segredo", true},
  };
  for (const CasoAlteracao& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    // A new account for each case, so a changed name or password does not reach the next one.
    User conta("admin", hashPassword("segredo"));
    const Sessao sessao = corre(caso.entrada, [&] { conta.alteraDados(); });
    // The dialog must have left through option 0, not because the input ran out.
    EXPECT_FALSE(sessao.fim_entrada);
    EXPECT_NE(sessao.saida.find(caso.mensagem), std::string::npos) << sessao.saida;
    // Neither the prompts nor the messages may show the current password.
    EXPECT_EQ(sessao.saida.find("segredo"), std::string::npos);
    EXPECT_EQ(conta.getNome(), caso.nome);
    EXPECT_TRUE(conta.login(caso.nome, caso.password));
    EXPECT_EQ(conta.login(caso.nome, "segredo"), caso.antiga_valida);
  }
}

TEST(UserAlteraDados, MenuEMensagemSemPausa) {
  User conta("admin", hashPassword("segredo"));
  const std::string saida = saidaDe("1\nnovo\n0\n", [&] { conta.alteraDados(); });
  const std::string menu =
      "1 - Alterar nome de utilizador\n2 - Alterar password\n0 - Voltar\nDeseja: ";
  // The menu appears before option 1 and again before option 0, hence 2. The :: is needed because
  // the local account hides the counting function of the same name.
  EXPECT_EQ(::conta(saida, menu), 2);
  // The success message is followed at once by the redraw (12 line ends).
  EXPECT_NE(saida.find("Nome alterado!" + std::string(12, '\n')), std::string::npos);
}

TEST(UserAlteraDados, MesmaPasswordGanhaSalNovo) {
  User conta("admin", hashPassword("segredo"));
  const std::string antes = conta.getPassword();
  corre("2\nsegredo\nsegredo\n0\n", [&] { conta.alteraDados(); });
  // The password is the same, so only a new salt can make the stored text differ.
  EXPECT_NE(conta.getPassword(), antes);
  EXPECT_TRUE(conta.login("admin", "segredo"));
}

TEST(UserAlteraDados, FimDaEntradaNaoMudaNada) {
  User conta("admin", hashPassword("segredo"));
  // The input stops where the new password is due: the current one was accepted, yet the half-made
  // change must leave the account alone.
  const Sessao sessao = corre("2\nsegredo\n", [&] { conta.alteraDados(); });
  EXPECT_TRUE(sessao.fim_entrada);
  EXPECT_TRUE(conta.login("admin", "segredo"));
}

}  // namespace
