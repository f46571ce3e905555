// The delegates' result form and the administrator's decisions, through the
// server's routes in this process (no socket): a submission is refused with
// the import's own words beside its field, kept whole until decided, and its
// approval stores what importing the same row stores.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apoio/http_teste.h"
#include "apoio/pasta_teste.h"
#include "apoio/programa_teste.h"
#include "comum/texto.h"
#include "importa/jogadores.h"
#include "importa/jogos.h"
#include "importa/nucleo.h"
#include "model/senha.h"
#include "persistence/delegados.h"
#include "persistence/epoca.h"
#include "persistence/gravacao.h"
#include "persistence/sessao_administrador.h"
#include "publica/texto.h"
#include "servidor/aplicacao.h"
#include "servidor/auditoria.h"
#include "servidor/formulario.h"
#include "servidor/jogos_clube.h"
#include "servidor/submissoes.h"

namespace {

namespace fs = std::filesystem;

// Percent-encodes each byte that is not a letter or digit. The loop reads unsigned char because
// std::isalnum needs a non-negative value and %02X must print two digits: a space becomes %20, and
// the two UTF-8 bytes of "º" become %C2%BA.
std::string codifica(const std::string& texto) {
  std::string feito;
  for (unsigned char c : texto) {
    if (std::isalnum(c) != 0) {
      feito += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the terminating zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      feito += hex;
    }
  }
  return feito;
}

// Joins the fields as name=value pairs with "&" between them, in the map's alphabetical order.
// Only the values are encoded, so a field name must already be plain: {"nome": "a b"} gives
// nome=a%20b.
std::string corpoDe(const std::map<std::string, std::string>& campos) {
  std::string corpo;
  for (const auto& [nome, valor] : campos)
    corpo += (corpo.empty() ? "" : "&") + nome + "=" + codifica(valor);
  return corpo;
}

// The season's files of a folder (what the save writes), by name.
std::map<std::string, std::string> ficheirosDaEpoca(const std::string& pasta) {
  std::map<std::string, std::string> todos;
  for (const auto& e : fs::directory_iterator(pasta)) {
    const std::string nome = e.path().filename().string();
    // Directories are skipped too, so the submissions folder does not enter a comparison between a
    // season that was approved and one that was only imported.
    if (!e.is_regular_file() || nome == "delegados.txt" || nome[0] == '.') continue;
    std::ifstream in(e.path(), std::ios::binary);
    // Read in binary and whole, so that two folders compare equal only when their files match byte
    // for byte.
    todos[nome].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return todos;
}

// A refusal of the import as a page shows it.
std::string comoNaPagina(const std::string& razao) { return escapaHtml(paraUtf8(razao)).texto(); }

const std::string kSenhaAdmin = "segredo admin";

// Gives each test its own season folder and audit log, with one administrator and the delegates of
// the two teams that meet in matchday 1. Tests log in with entra, then send and decide through
// envia and decide, which hand requests straight to the application and return its answer.
class SubmissoesTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    preparaEpocaPequena(liga_);
    escreveConta(liga_, "Secretaria", kSenhaAdmin);
    const std::vector<std::string>& e = equipasPequenas();
    // Matchday 1 pairs teams 0 and 1, team 0 at home.
    casa_ = e[0];
    fora_ = e[1];
    // Each delegate is a login name, a hashed password and the team it speaks for. "Casa" and
    // "Fora" therefore stand for the home and the away side of jogo().
    ASSERT_TRUE(gravaDelegados(liga_.caminho(), {{"Casa", hashPassword("c1"), casa_},
                                                 {"Fora", hashPassword("f1"), fora_}}));
    auditoria_ = std::make_unique<Auditoria>(registo_.em("auditoria.log"));
    arranca(false);
  }
  // Builds the application anew over the same folder and log. SetUp starts it with automatic
  // approval off; a test that wants it on calls this again before logging in, so that its sessions
  // come from the application it goes on to use.
  void arranca(bool aprova_iguais) {
    OpcoesAplicacao opcoes;
    opcoes.pasta = liga_.caminho();
    opcoes.pasta_site = liga_.caminho();
    opcoes.aprova_iguais = aprova_iguais;
    aplicacao_ = std::make_unique<Aplicacao>(opcoes, *auditoria_);
  }

  // A session and the form token read from a page of that session. The two belong together: the
  // refusal cases pair the session of one account with a wrong token on purpose.
  struct Conta {
    std::string sessao;
    std::string csrf;
  };
  // Fills in a request as the server would receive it and calls the application directly. The
  // session goes in as the bare cookie value, so no Cookie header is parsed here.
  Resposta pede(const std::string& metodo, const std::string& caminho, const std::string& sessao,
                const std::string& corpo = "") {
    Pedido p;
    p.metodo = metodo;
    p.caminho = caminho;
    p.endereco = "127.0.0.1";
    p.sessao = sessao;
    p.tipo_conteudo = "application/x-www-form-urlencoded";
    p.corpo = corpo;
    return aplicacao_->responde(p);
  }
  // Returns the first header with exactly this name, case included, or an empty string when the
  // answer has none.
  static std::string cabecalho(const Resposta& r, const std::string& nome) {
    for (const auto& [n, v] : r.cabecalhos)
      if (n == nome) return v;
    return "";
  }
  // Logs in as a browser does: opens the form for a first session and its token, posts both with
  // the credentials, then takes the session set by that answer. pagina must be a page that this
  // account may open and that holds a form, since the token for later posts is read from it.
  Conta entra(const std::string& nome, const std::string& senha, const std::string& pagina) {
    const Resposta f = pede("GET", "/entrar", "");
    const std::string inicial = valorCookie(cabecalho(f, "Set-Cookie"), kCookieSessao);
    const Resposta r = pede(
        "POST", "/entrar", inicial,
        corpoDe({{"csrf", campoEscondido(f.corpo, "csrf")}, {"nome", nome}, {"senha", senha}}));
    Conta c{valorCookie(cabecalho(r, "Set-Cookie"), kCookieSessao), ""};
    // The token is read again under the new session, as the one from the login form belonged to
    // the session before it. A login that failed shows up here as an empty token.
    c.csrf = campoEscondido(pede("GET", pagina, c.sessao).corpo, "csrf");
    EXPECT_FALSE(c.csrf.empty()) << nome;
    return c;
  }
  // Takes campos by value so that the token can be added without touching the caller's fields; a
  // csrf entry already there is replaced.
  Resposta envia(const Conta& c, const ChaveJogo& jogo, std::map<std::string, std::string> campos) {
    campos["csrf"] = c.csrf;
    return pede("POST", "/clube/jogo/" + textoChave(jogo), c.sessao, corpoDe(campos));
  }
  Resposta decide(const Conta& admin, const char* accao, const std::string& submissao,
                  const std::string& motivo = "") {
    std::map<std::string, std::string> campos = {{"csrf", admin.csrf}, {"submissao", submissao}};
    // Without a reason the field is left out of the body altogether, which is how a rejection
    // lacking one is tested.
    if (!motivo.empty()) campos["motivo"] = motivo;
    return pede("POST", std::string("/admin/") + accao, admin.sessao, corpoDe(campos));
  }
  // What the import says of the one-row file of these values for jogo.
  std::vector<Recusa> recusasDaImportacao(const ChaveJogo& jogo, const Campos& valores) {
    // Asks for a simulation because the call runs on liga_ itself, the folder that the test goes
    // on using afterwards.
    OpcoesNucleo simula;
    simula.simula = true;
    return aplicaImportacao(liga_.caminho(), leCsv(csvDaSubmissao(jogo, valores)), importaJogos,
                            simula)
        .recusas;
  }
  // Imports the row for real and requires that it was saved. A failed ASSERT here leaves only this
  // helper, so the calling test still runs on.
  void importa(const PastaTrabalho& pasta, const ChaveJogo& jogo, const Campos& valores) {
    ASSERT_EQ(aplicaImportacao(pasta.caminho(), leCsv(csvDaSubmissao(jogo, valores)), importaJogos,
                               OpcoesNucleo{})
                  .desfecho,
              Desfecho::kGravada);
  }
  // The pairing holds only because SetUp takes teams 0 and 1 in that order; swapping them would
  // name a game that matchday 1 does not have.
  ChaveJogo jogo() const { return {1, casa_, fora_}; }

  // A valid 3-0 in which the home side makes 25+25+26 = 76 points and the away side 20+18+24 = 62.
  // The referee's name has a comma and a non-ASCII character, so it also exercises CSV quoting and
  // the encoding of the form and the pages.
  const Campos tres_zero_ = {
      {"data", "2027-01-09"}, {"set1_casa", "25"},           {"set1_fora", "20"},
      {"set2_casa", "25"},    {"set2_fora", "18"},           {"set3_casa", "26"},
      {"set3_fora", "24"},    {"arbitro", "Rui Lopes, 2.º"}, {"espectadores", "340"}};
  PastaTrabalho liga_;
  // The audit log lives in its own folder, so it is not counted among the season's files when two
  // seasons are compared.
  PastaTrabalho registo_;
  std::string casa_, fora_;
  // Declared before aplicacao_, which is built on a reference to it: members are destroyed in
  // reverse order, so the application goes first.
  std::unique_ptr<Auditoria> auditoria_;
  std::unique_ptr<Aplicacao> aplicacao_;
};

// Runs each refused form through the server and, where the import is what refuses it, through the
// import as well, so that the expected words come from the import and are not copied into the
// test.
TEST_F(SubmissoesTeste, RecusasNaPalavraDaImportacaoENadaGuardado) {
  const Conta casa = entra("Casa", "c1", "/clube/");
  const Conta fora = entra("Fora", "f1", "/clube/");
  PastaTrabalho jogada;
  jogada.copiaTudoDe(liga_.caminho());
  Campos set_invalido = tres_zero_;
  set_invalido["set2_fora"] = "24";  // 25-24: no two points clear
  Campos espectadores = tres_zero_;
  espectadores["espectadores"] = "muitos";
  // The last two fields choose the check. With campo set, the import's single refusal must stand
  // beside that field; with campo and texto both empty, the import's first refusal must be
  // somewhere on the page; otherwise the page must contain texto.
  struct Caso {
    const char* nome;
    ChaveJogo jogo;
    Campos valores;
    std::string csrf;
    int estado;
    const char* campo;  // the field the import's refusal is beside; "" for none
    std::string texto;  // else what the page says
  } casos[] = {
      {"set invalido", jogo(), set_invalido, casa.csrf, 422, "set2_casa", ""},
      {"espectadores", jogo(), espectadores, casa.csrf, 422, "espectadores", ""},
      {"nada a alterar", jogo(), {}, casa.csrf, 422, "", "o formulario nao altera nada no jogo"},
      {"jogo de outras equipas",
       {1, equipasPequenas()[2], equipasPequenas()[3]},
       tres_zero_,
       casa.csrf,
       403,
       "",
       "Este jogo nao e da sua equipa."},
      {"jogo inexistente", {2, casa_, fora_}, tres_zero_, casa.csrf, 422, "", ""},
      {"sem csrf", jogo(), tres_zero_, "", 403, "", "O formulario expirou"},
      {"csrf forjado", jogo(), tres_zero_, casa.csrf + "0", 403, "", "O formulario expirou"},
      {"csrf de outra sessao", jogo(), tres_zero_, fora.csrf, 403, "", "O formulario expirou"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Keeps the home delegate's session and swaps in the token of the case.
    const Resposta r = envia({casa.sessao, c.csrf}, c.jogo, c.valores);
    EXPECT_EQ(r.estado, c.estado);
    if (*c.campo != '\0') {
      const std::vector<Recusa> esperadas = recusasDaImportacao(c.jogo, c.valores);
      // Exactly one refusal, so that the first is surely the one the page must show beside the
      // field.
      ASSERT_EQ(esperadas.size(), 1u);
      EXPECT_EQ(esperadas[0].coluna, c.campo);
      // The words must follow the opening of the field's own error element directly; the same text
      // elsewhere on the page would not match.
      EXPECT_NE(r.corpo.find("id=\"erro-" + std::string(c.campo) + "\">" +
                             comoNaPagina(esperadas[0].razao)),
                std::string::npos)
          << r.corpo;
      // What was typed stays in the form.
      EXPECT_NE(r.corpo.find("value=\"" + c.valores.at(c.campo) + "\""), std::string::npos);
    } else if (c.texto.empty()) {
      const std::vector<Recusa> esperadas = recusasDaImportacao(c.jogo, c.valores);
      ASSERT_FALSE(esperadas.empty());
      EXPECT_NE(r.corpo.find(comoNaPagina(esperadas[0].razao)), std::string::npos) << r.corpo;
    } else {
      EXPECT_NE(r.corpo.find(c.texto), std::string::npos) << r.corpo;
    }
    // Checked after each case, so a form kept by mistake is traced to the case that left it.
    EXPECT_TRUE(submissoes(liga_.caminho()).empty());
  }
  // A game already played: the import refuses its sets.
  importa(liga_, jogo(), tres_zero_);
  Campos outro = tres_zero_;
  // 25-10 is a valid set and the result is still 3-0, so the score itself gives no cause for
  // refusal.
  outro["set3_casa"] = "25";
  outro["set3_fora"] = "10";
  const std::vector<Recusa> esperadas = recusasDaImportacao(jogo(), outro);
  ASSERT_FALSE(esperadas.empty());
  const Resposta r = envia(casa, jogo(), outro);
  EXPECT_EQ(r.estado, 422);
  EXPECT_NE(r.corpo.find(comoNaPagina(esperadas[0].razao)), std::string::npos) << r.corpo;
  EXPECT_TRUE(submissoes(liga_.caminho()).empty());
  // The administrator has no result form, a delegate no decisions.
  const Conta admin = entra("Secretaria", kSenhaAdmin, "/admin/");
  // Both accounts post with the right token for their session, so these 403 answers are about the
  // role and not about an expired form.
  EXPECT_EQ(envia(admin, jogo(), tres_zero_).estado, 403);
  EXPECT_EQ(decide({casa.sessao, casa.csrf}, "aprovar", textoChave(jogo()) + ".casa").estado, 403);
  // A submission's name that is no game's side names no file.
  for (const std::string& forjada :
       std::vector<std::string>{"../../users.txt", textoChave(jogo()) + "/../x.casa",
                                textoChave(jogo()) + ".meio", std::string("jornada-1-zz-00.casa")})
    EXPECT_EQ(decide(admin, "rejeitar", forjada, "motivo").estado, 404) << forjada;
  EXPECT_EQ(pede("GET", "/clube/jogo/jornada-1-..-00", casa.sessao).estado, 404);
}

TEST_F(SubmissoesTeste, AprovacaoGuardaOQueAImportacaoDaMesmaLinhaGuarda) {
  PastaTrabalho importada;
  // Copied before anything is sent, so both folders start from the same season and differ only in
  // how the result gets in.
  importada.copiaTudoDe(liga_.caminho());
  const Conta casa = entra("Casa", "c1", "/clube/");
  const Resposta recebido = envia(casa, jogo(), tres_zero_);
  ASSERT_EQ(recebido.estado, 200) << recebido.corpo;
  EXPECT_NE(recebido.corpo.find("recebido"), std::string::npos);
  // Kept whole, for its owner only, in the import's columns.
  const std::string guardado =
      liga_.em(std::string(kPastaSubmissoes) + "/" + textoChave(jogo()) + ".casa.csv");
  struct stat info {};
  ASSERT_EQ(stat(guardado.c_str(), &info), 0);
  // Read and write for the owner alone; the mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // The first 20 characters are exactly the names of the first four columns with the commas
  // between them.
  EXPECT_EQ(liga_.le(std::string(kPastaSubmissoes) + "/" + textoChave(jogo()) + ".casa.csv")
                .substr(0, 20),
            "fase,ronda,data,casa");
  EXPECT_NE(pede("GET", "/clube/", casa.sessao)
                .corpo.find("<td>25-20 25-18 26-24 (data 2027-01-09; arbitro Rui Lopes, 2.º; "
                            "espectadores 340)</td><td>pendente</td>"),
            std::string::npos);

  const Conta admin = entra("Secretaria", kSenhaAdmin, "/admin/");
  const std::string pagina = pede("GET", "/admin/", admin.sessao).corpo;
  EXPECT_NE(pagina.find("Aprovar"), std::string::npos);
  EXPECT_NE(pagina.find("25-20 25-18 26-24"), std::string::npos);
  {
    // The administrator's console open in the folder: nothing approved.
    const SessaoAdministrador consola(liga_.caminho());
    const Resposta r = decide(admin, "aprovar", textoChave(jogo()) + ".casa");
    EXPECT_EQ(r.estado, 409);
    EXPECT_NE(r.corpo.find("o administrador tem a consola aberta nesta pasta"), std::string::npos);
  }
  // The season draws the referees of games without one as it reads them: the
  // same draw for both.
  std::srand(7);
  const Resposta r = decide(admin, "aprovar", textoChave(jogo()) + ".casa");
  ASSERT_EQ(r.estado, 200) << r.corpo;
  EXPECT_NE(r.corpo.find("Nao ha nada pendente."), std::string::npos);
  std::srand(7);
  importa(importada, jogo(), tres_zero_);
  // Compares names and contents together, so a file that only one of the two ways writes also
  // fails the test.
  EXPECT_EQ(ficheirosDaEpoca(liga_.caminho()), ficheirosDaEpoca(importada.caminho()));
  ASSERT_EQ(submissoes(liga_.caminho()).size(), 1u);
  EXPECT_EQ(submissoes(liga_.caminho())[0].estado, EstadoSubmissao::kAprovada);
  EXPECT_NE(pede("GET", "/clube/", casa.sessao).corpo.find("<td>aprovada</td>"), std::string::npos);
  // Approved twice: no longer pending, nothing changes.
  EXPECT_EQ(decide(admin, "aprovar", textoChave(jogo()) + ".casa").estado, 409);
  const std::string registo = registo_.le("auditoria.log");
  // The log names the submission by game and side, the same name that decide sends, and adds the
  // account that sent it.
  EXPECT_NE(registo.find("evento=submissao jogo=" + textoChave(jogo()) + ".casa conta=\"Casa\""),
            std::string::npos);
  EXPECT_NE(registo.find("evento=aprovacao jogo=" + textoChave(jogo()) + ".casa"),
            std::string::npos);
}

TEST_F(SubmissoesTeste, ConflitoERejeicaoQueOClubeVe) {
  const Conta casa = entra("Casa", "c1", "/clube/");
  const Conta fora = entra("Fora", "f1", "/clube/");
  Campos outro = tres_zero_;
  // The away club's version is 25-20 25-18 20-25 25-10, a valid 3-1 against the home club's 3-0.
  // Each form is accepted by itself and only the pair is a conflict.
  outro["set3_casa"] = "20";
  outro["set3_fora"] = "25";
  outro["set4_casa"] = "25";
  outro["set4_fora"] = "10";
  ASSERT_EQ(envia(casa, jogo(), tres_zero_).estado, 200);
  ASSERT_EQ(envia(fora, jogo(), outro).estado, 200);
  const Conta admin = entra("Secretaria", kSenhaAdmin, "/admin/");
  const std::string pagina = pede("GET", "/admin/", admin.sessao).corpo;
  EXPECT_NE(pagina.find("Conflito"), std::string::npos);
  EXPECT_NE(pagina.find("Enviado por casa"), std::string::npos);
  EXPECT_NE(pagina.find("Enviado por fora"), std::string::npos);

  // A rejection must carry a reason. This refusal leaves the submission pending, which is why the
  // next call can still reject it.
  EXPECT_EQ(decide(admin, "rejeitar", textoChave(jogo()) + ".casa").estado, 422);
  // The angle brackets check that the reason is escaped when the club's page shows it.
  const Resposta r = decide(admin, "rejeitar", textoChave(jogo()) + ".casa", "Set 3 <trocado>");
  ASSERT_EQ(r.estado, 200) << r.corpo;
  // With the home club's version rejected only one is left pending, so there is nothing to
  // conflict with.
  EXPECT_EQ(r.corpo.find("Conflito"), std::string::npos);
  EXPECT_NE(pede("GET", "/clube/", casa.sessao)
                .corpo.find("rejeitada pelo administrador: Set 3 &lt;trocado&gt;"),
            std::string::npos);
  EXPECT_EQ(pede("GET", "/clube/", fora.sessao).corpo.find("rejeitada"), std::string::npos);
  EXPECT_EQ(decide(admin, "rejeitar", textoChave(jogo()) + ".casa", "outra vez").estado, 409);
  EXPECT_NE(registo_.le("auditoria.log").find("evento=rejeicao jogo="), std::string::npos);
  // Sent again after the rejection, it is pending once more.
  ASSERT_EQ(envia(casa, jogo(), outro).estado, 200);
  EXPECT_EQ(pede("GET", "/clube/", casa.sessao).corpo.find("rejeitada"), std::string::npos);
  EXPECT_EQ(pede("GET", "/admin/", admin.sessao).corpo.find("Conflito"), std::string::npos);
}

TEST_F(SubmissoesTeste, AprovacaoAutomaticaSoQuandoOsDoisClubesConcordam) {
  arranca(true);
  const Conta casa = entra("Casa", "c1", "/clube/");
  const Conta fora = entra("Fora", "f1", "/clube/");
  Campos outro = tres_zero_;
  // One spectator of difference, with the same sets, is already enough to keep the two forms from
  // counting as equal.
  outro["espectadores"] = "341";
  EXPECT_NE(envia(casa, jogo(), tres_zero_).corpo.find("aguarda a aprovacao"), std::string::npos);
  EXPECT_NE(envia(fora, jogo(), outro).corpo.find("aguarda a aprovacao"), std::string::npos);
  EXPECT_EQ(submissoes(liga_.caminho()).size(), 2u);
  // The away club's second form takes the place of its pending one and now equals the home club's,
  // so sending it is what triggers the approval.
  const Resposta r = envia(fora, jogo(), tres_zero_);
  EXPECT_NE(r.corpo.find("igual ao do outro clube, aprovado"), std::string::npos) << r.corpo;
  // Both clubs' submissions are marked approved, not only the one that completed the pair.
  for (const Submissao& s : submissoes(liga_.caminho()))
    EXPECT_EQ(s.estado, EstadoSubmissao::kAprovada) << s.lado;
  // The row holds the sets won, 3 and 0, and then the points of each set, home before away.
  EXPECT_NE(liga_.le("jornadas.txt").find("|3|0|25|20|25|18|26|24|"), std::string::npos);
  EXPECT_NE(registo_.le("auditoria.log").find("evento=aprovacao-automatica jogo="),
            std::string::npos);
  // Decided by the server, not by an administrator.
  const Conta admin = entra("Secretaria", kSenhaAdmin, "/admin/");
  const std::string pagina = pede("GET", "/admin/", admin.sessao).corpo;
  EXPECT_NE(pagina.find("<td>aprovada</td><td>aprovacao automatica (os dois clubes enviaram o "
                        "mesmo)</td>"),
            std::string::npos)
      << pagina;
  // The administrator's name would stand in a cell of its own had the decision been recorded as
  // theirs.
  EXPECT_EQ(pagina.find("<td>Secretaria</td>"), std::string::npos);
}

// A new season started and saved as the console does it takes the earlier
// season's submissions away; one put back all the same is refused at its
// approval in words, and the new season does not get its result.
TEST_F(SubmissoesTeste, NovaEpocaNaoHerdaAsSubmissoes) {
  const Conta casa = entra("Casa", "c1", "/clube/");
  ASSERT_EQ(envia(casa, jogo(), tres_zero_).estado, 200);
  PastaTrabalho guardada;
  // Keeps a copy of the submission, because saving the new season below removes the folder.
  guardada.copiaTudoDe(liga_.em(kPastaSubmissoes));
  Campeonato campeonato(kEpoca, {}, {});
  std::ostringstream avisos;
  // The version returned by the reading is handed to gravaEpoca, so the reading has to come first
  // and both must use the same campeonato.
  VersaoEpoca lida = arrancaEpoca(liga_.caminho(), campeonato, avisos);
  campeonato.esqueceEliminatorias();
  ASSERT_TRUE(gravaEpoca(liga_.caminho(), campeonato, nullptr, lida, avisos).escrito);
  EXPECT_FALSE(fs::exists(liga_.em(kPastaSubmissoes)));
  const Conta admin = entra("Secretaria", kSenhaAdmin, "/admin/");
  EXPECT_NE(pede("GET", "/admin/", admin.sessao).corpo.find("Nao ha nada pendente."),
            std::string::npos);
  EXPECT_EQ(pede("GET", "/clube/", casa.sessao).corpo.find("pendente"), std::string::npos);

  // The folder is gone at this point, so the copy creates it again with the files inside, as if
  // the old submission had outlived the change of season.
  fs::copy(guardada.caminho(), liga_.em(kPastaSubmissoes));
  // Taken just before the approval, to show that the refused result leaves the matchdays as they
  // were.
  const std::string jornadas = liga_.le("jornadas.txt");
  const Resposta r = decide(admin, "aprovar", textoChave(jogo()) + ".casa");
  EXPECT_EQ(r.estado, 409);
  EXPECT_NE(r.corpo.find(kOutraEpoca), std::string::npos) << r.corpo;
  EXPECT_EQ(liga_.le("jornadas.txt"), jornadas);
  // Sent again, for the season now current, it is taken.
  ASSERT_EQ(envia(casa, jogo(), tres_zero_).estado, 200);
  EXPECT_EQ(decide(admin, "aprovar", textoChave(jogo()) + ".casa").estado, 200);
}

// The players' points of both teams: each player's field in the form, each
// refusal of the jogadores import beside that player's field in its words,
// nothing kept.
TEST_F(SubmissoesTeste, PontosDosJogadoresRecusadosAoLadoDoCampo) {
  const Conta casa = entra("Casa", "c1", "/clube/");
  const std::string formulario =
      pede("GET", "/clube/jogo/" + textoChave(jogo()), casa.sessao).corpo;
  // The number that ends a field's name is the player's number on that side, the one shown as "#2"
  // in the form.
  for (const char* campo : {"j1_casa_1", "j1_casa_2", "j1_fora_1", "j1_fora_2"})
    EXPECT_NE(formulario.find("name=\"" + std::string(campo) + "\""), std::string::npos) << campo;
  EXPECT_NE(formulario.find("#2 " + paraUtf8(fora_) + " Dois"), std::string::npos);
  const struct {
    const char* caso;
    Campos pontos;
    const char* campo;
  } casos[] = {
      {"pontos que nao sao numero", {{"j1_casa_1", "muitos"}}, "j1_casa_1"},
      // 3-0 by 25-20 25-18 26-24: the away side made 62 points.
      {"mais do que os da equipa", {{"j1_fora_1", "50"}, {"j1_fora_2", "20"}}, "j1_fora_2"},
  };
  Campeonato campeonato;
  std::string erro;
  ASSERT_TRUE(leEpoca(liga_.caminho(), campeonato, erro));
  // csvDosPontos needs the players of both teams to turn the form's fields into rows, so the
  // season is read first.
  const std::vector<JogadorDoJogo> jogadores = jogadoresDoJogo(campeonato, casa_, fora_);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Campos valores = tres_zero_;
    valores.insert(c.pontos.begin(), c.pontos.end());
    // Both sheets are kept in named variables because aplicaImportacoes receives pointers to them.
    const FolhaCsv folha_jogos = leCsv(csvDaSubmissao(jogo(), valores));
    const FolhaCsv folha_pontos = leCsv(csvDosPontos(jogo(), jogadores, valores));
    OpcoesNucleo simula;
    simula.simula = true;
    // The game is not in the season yet, so the points can only be checked against its result when
    // both sheets go through together, the result first.
    const ResultadoImportacao esperado = aplicaImportacoes(
        liga_.caminho(), {{&folha_jogos, importaJogos}, {&folha_pontos, importaJogadores}}, simula);
    ASSERT_EQ(esperado.recusas.size(), 1u);
    // Sheets count from 0: the refusal comes from the points, and the result itself was accepted.
    EXPECT_EQ(esperado.folha, 1u);
    std::map<std::string, std::string> campos(valores.begin(), valores.end());
    const Resposta r = envia(casa, jogo(), campos);
    EXPECT_EQ(r.estado, 422);
    EXPECT_NE(r.corpo.find("id=\"erro-" + std::string(c.campo) + "\">" +
                           comoNaPagina(esperado.recusas[0].razao)),
              std::string::npos)
        << r.corpo;
    EXPECT_TRUE(submissoes(liga_.caminho()).empty());
  }
}

// Approved, a result with its players' points leaves the season as
// volei-importa jogos of its row and then volei-importa jogadores of its
// points leave it.
TEST_F(SubmissoesTeste, PontosAprovadosComoAImportacaoDosJogadores) {
  PastaTrabalho importada;
  importada.copiaTudoDe(liga_.caminho());
  const Conta casa = entra("Casa", "c1", "/clube/");
  Campos valores = tres_zero_;
  // The sums stay below the teams' own points, 14+9 = 23 of 76 and 11 of 62. Player 1 of the away
  // side is left out to show that a missing field is accepted and does not appear in the
  // administrator's summary.
  valores.insert({{"j1_casa_1", "14"}, {"j1_casa_2", "9"}, {"j1_fora_2", "11"}});
  std::map<std::string, std::string> campos(valores.begin(), valores.end());
  ASSERT_EQ(envia(casa, jogo(), campos).estado, 200);
  const Conta admin = entra("Secretaria", kSenhaAdmin, "/admin/");
  EXPECT_NE(pede("GET", "/admin/", admin.sessao).corpo.find("pontos: casa #1 14, #2 9; fora #2 11"),
            std::string::npos);
  Campeonato campeonato;
  std::string erro;
  ASSERT_TRUE(leEpoca(liga_.caminho(), campeonato, erro));
  // Built from the season as it stands before the approval and kept as text, to be imported into
  // the other folder later.
  const std::string pontos =
      csvDosPontos(jogo(), jogadoresDoJogo(campeonato, casa_, fora_), valores);
  std::srand(7);
  const Resposta r = decide(admin, "aprovar", textoChave(jogo()) + ".casa");
  ASSERT_EQ(r.estado, 200) << r.corpo;
  std::srand(7);
  // The result must be imported before the points, since the players' points are checked against
  // those of the game.
  importa(importada, jogo(), tres_zero_);
  ASSERT_EQ(aplicaImportacao(importada.caminho(), leCsv(pontos), importaJogadores, OpcoesNucleo{})
                .desfecho,
            Desfecho::kGravada);
  EXPECT_EQ(ficheirosDaEpoca(liga_.caminho()), ficheirosDaEpoca(importada.caminho()));
  EXPECT_NE(liga_.le("equipas.txt").find("14"), std::string::npos);
  for (const Submissao& s : submissoes(liga_.caminho())) EXPECT_FALSE(s.pendente());
}

// What a club sees of what it sent, newest first: pending, in conflict with
// the other club's, approved, or not taken because the other club's was.
TEST_F(SubmissoesTeste, OClubeVeOEstadoDoQueEnviouMaisRecentePrimeiro) {
  const Conta casa = entra("Casa", "c1", "/clube/");
  const Conta fora = entra("Fora", "f1", "/clube/");
  Campos outro = tres_zero_;
  outro["espectadores"] = "341";
  ASSERT_EQ(envia(casa, jogo(), tres_zero_).estado, 200);
  // Sent an hour ago.
  const fs::path primeiro =
      liga_.em(std::string(kPastaSubmissoes) + "/" + textoChave(jogo()) + ".casa.csv");
  // The page orders submissions by the time of their file. Moving this one back an hour makes the
  // order certain, where files written in quick succession could have equal times.
  fs::last_write_time(primeiro, fs::last_write_time(primeiro) - std::chrono::hours(1));
  Campeonato campeonato;
  std::string erro;
  ASSERT_TRUE(leEpoca(liga_.caminho(), campeonato, erro));
  const std::vector<JogoDoClube> jogos = jogosSemResultado(campeonato, casa_);
  ASSERT_EQ(jogos.size(), 2u);
  // The home club's other game without a result, in matchday 2. It gives the page a second row
  // that has no rival version.
  const ChaveJogo segundo{jogos[1].jornada, jogos[1].casa, jogos[1].fora};
  ASSERT_EQ(envia(casa, segundo, tres_zero_).estado, 200);
  ASSERT_EQ(envia(fora, jogo(), outro).estado, 200);
  std::string pagina = pede("GET", "/clube/", casa.sessao).corpo;
  const std::size_t novo = pagina.find("Jornada 2: ");
  const std::size_t conflito = pagina.find("conflito: o outro clube enviou um resultado diferente");
  EXPECT_NE(novo, std::string::npos) << pagina;
  EXPECT_NE(conflito, std::string::npos) << pagina;
  // A smaller position means higher on the page: the game just sent comes before the one dated an
  // hour ago.
  EXPECT_LT(novo, conflito);
  EXPECT_NE(pagina.find("<td>pendente</td>"), std::string::npos);

  const Conta admin = entra("Secretaria", kSenhaAdmin, "/admin/");
  // Approving one side settles the whole game: the home club's version is rejected in the same
  // step and gets its own line in the log.
  ASSERT_EQ(decide(admin, "aprovar", textoChave(jogo()) + ".fora").estado, 200);
  EXPECT_NE(
      registo_.le("auditoria.log").find("evento=rejeicao jogo=" + textoChave(jogo()) + ".casa"),
      std::string::npos);
  EXPECT_NE(pede("GET", "/clube/", fora.sessao).corpo.find("<td>aprovada</td>"), std::string::npos);
  pagina = pede("GET", "/clube/", casa.sessao).corpo;
  // The club reads the fixed reason kAprovadoOutro in the place where a reason typed by the
  // administrator would be.
  EXPECT_NE(pagina.find(std::string("rejeitada pelo administrador: ") + kAprovadoOutro),
            std::string::npos)
      << pagina;
  // Only the second game is still the administrator's to decide.
  const std::string administracao = pede("GET", "/admin/", admin.sessao).corpo;
  // Cuts the page at the heading of the decided ones, because matchday 1 still appears below it
  // and would spoil the search.
  const std::string pendentes = administracao.substr(0, administracao.find("<h2>Decididas</h2>"));
  EXPECT_EQ(pendentes.find("Jornada 1"), std::string::npos);
  EXPECT_NE(pendentes.find("Jornada 2"), std::string::npos);
}

// The administrator sees what was decided this season below what is
// pending, newest first: the decision, a rejection's reason, who and when.
TEST_F(SubmissoesTeste, OAdministradorVeAsDecididasMaisRecentePrimeiro) {
  const Conta casa = entra("Casa", "c1", "/clube/");
  const Conta fora = entra("Fora", "f1", "/clube/");
  Campos outro = tres_zero_;
  outro["espectadores"] = "341";
  Campeonato campeonato;
  std::string erro;
  ASSERT_TRUE(leEpoca(liga_.caminho(), campeonato, erro));
  const std::vector<JogoDoClube> jogos = jogosSemResultado(campeonato, casa_);
  ASSERT_EQ(jogos.size(), 2u);
  const ChaveJogo segundo{jogos[1].jornada, jogos[1].casa, jogos[1].fora};
  ASSERT_EQ(envia(casa, segundo, tres_zero_).estado, 200);
  ASSERT_EQ(envia(casa, jogo(), tres_zero_).estado, 200);
  ASSERT_EQ(envia(fora, jogo(), outro).estado, 200);
  const Conta admin = entra("Secretaria", kSenhaAdmin, "/admin/");
  // With nothing decided yet the section is left out, heading included.
  EXPECT_EQ(pede("GET", "/admin/", admin.sessao).corpo.find("Decididas"), std::string::npos);
  ASSERT_EQ(decide(admin, "rejeitar", textoChave(segundo) + ".casa", "Falta o <arbitro>").estado,
            200);
  // Rejected an hour ago.
  const fs::path rejeitada =
      liga_.em(std::string(kPastaSubmissoes) + "/" + textoChave(segundo) + ".casa.rejeitada");
  fs::last_write_time(rejeitada, fs::last_write_time(rejeitada) - std::chrono::hours(1));
  const Resposta r = decide(admin, "aprovar", textoChave(jogo()) + ".fora");
  ASSERT_EQ(r.estado, 200) << r.corpo;

  EXPECT_NE(r.corpo.find("Nao ha nada pendente."), std::string::npos);
  const std::size_t titulo = r.corpo.find("<h2>Decididas</h2>");
  ASSERT_NE(titulo, std::string::npos) << r.corpo;
  // The approval and the other club's rejected by it (decided in one step),
  // then the hour-old one.
  const std::size_t aprovada = r.corpo.find(
      "<td>fora</td><td>25-20 25-18 26-24 (data 2027-01-09; arbitro Rui Lopes, 2.º; "
      "espectadores 341)</td><td>aprovada</td><td>Secretaria</td></tr>");
  const std::size_t pelo_outro = r.corpo.find(
      "<td>casa</td><td>25-20 25-18 26-24 (data 2027-01-09; arbitro Rui Lopes, 2.º; "
      "espectadores 340)</td><td>rejeitada: " +
      std::string(kAprovadoOutro) + "</td><td>Secretaria</td></tr>");
  const std::size_t antiga =
      r.corpo.find("<td>rejeitada: Falta o &lt;arbitro&gt;</td><td>Secretaria</td></tr>");
  ASSERT_NE(aprovada, std::string::npos) << r.corpo;
  ASSERT_NE(pelo_outro, std::string::npos) << r.corpo;
  ASSERT_NE(antiga, std::string::npos) << r.corpo;
  // The two decisions made in one step may come in either order, so only their outer positions are
  // compared: both after the heading and both before the older rejection.
  EXPECT_GT(std::min(aprovada, pelo_outro), titulo);
  EXPECT_LT(std::max(aprovada, pelo_outro), antiga);
  // When, in local time, from the decision's mark.
  const std::time_t quando = std::chrono::system_clock::to_time_t(
      std::chrono::file_clock::to_sys(fs::last_write_time(rejeitada)));
  std::tm tempo{};
  char hora[32] = "";
  ASSERT_NE(localtime_r(&quando, &tempo), nullptr);
  std::strftime(hora, sizeof hora, "%Y-%m-%d %H:%M", &tempo);
  // Joined to the opening of the row and the matchday, so that the hour is matched in the row of
  // this game and not in another.
  EXPECT_NE(r.corpo.find("<tr><td>" + std::string(hora) + "</td><td>Jornada " +
                         std::to_string(segundo.ronda) + ": "),
            std::string::npos)
      << hora << "\n"
      << r.corpo;
  // Sent again, a rejected one is pending once more and no longer decided.
  ASSERT_EQ(envia(casa, segundo, outro).estado, 200);
  const std::string depois = pede("GET", "/admin/", admin.sessao).corpo;
  EXPECT_EQ(depois.find("Falta o &lt;arbitro&gt;"), std::string::npos) << depois;
  // Each decided row has one cell with the administrator's name. Of the three decisions the one
  // sent again has left the list, which leaves the approval and the rejection that came with it.
  std::size_t decididas = 0;
  for (std::size_t p = depois.find("<td>Secretaria</td>"); p != std::string::npos;
       p = depois.find("<td>Secretaria</td>", p + 1))
    ++decididas;
  EXPECT_EQ(decididas, 2u) << depois;
}

// An approval killed after the season's save and before its marks leaves the
// submission pending with its result in the season: approved again, it is
// marked approved and the season stays as it is.
TEST_F(SubmissoesTeste, AprovacaoCortadaAntesDasMarcasAcabaAoAprovarDeNovo) {
  const Conta casa = entra("Casa", "c1", "/clube/");
  ASSERT_EQ(envia(casa, jogo(), tres_zero_).estado, 200);
  // Importing straight into the season stores the result and leaves the submission untouched, the
  // same state as an approval stopped between its two steps.
  importa(liga_, jogo(), tres_zero_);  // the save of the approval that was cut
  const std::string jornadas = liga_.le("jornadas.txt");
  const Conta admin = entra("Secretaria", kSenhaAdmin, "/admin/");
  const Resposta r = decide(admin, "aprovar", textoChave(jogo()) + ".casa");
  EXPECT_EQ(r.estado, 200) << r.corpo;
  // An equal result already stored is accepted and reported as such, unlike a different result for
  // a played game, which is refused.
  EXPECT_NE(r.corpo.find("a epoca ja tinha este resultado"), std::string::npos) << r.corpo;
  // The second approval only completes the mark; the matchdays keep the same contents.
  EXPECT_EQ(liga_.le("jornadas.txt"), jornadas);
  ASSERT_EQ(submissoes(liga_.caminho()).size(), 1u);
  EXPECT_EQ(submissoes(liga_.caminho())[0].estado, EstadoSubmissao::kAprovada);
}

}  // namespace
