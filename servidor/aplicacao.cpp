/*
 * Routes each request by path and method to a handler that builds the answer; reads of other paths
 * go to the published files. The administrator's and delegates' handlers first resolve the session
 * through administrador or delegado, which return it or fill in the refusal to send, and a form
 * must then carry the session's token before a submission is stored or decided. Sign-in runs the
 * token check, the wait, the password check, the counters and the session change in that order.
 * Season, accounts and submissions are read from the league's folder by each request that needs
 * them; sessions and attempt counters live in the members.
 */
#include "servidor/aplicacao.h"

#include <optional>
#include <utility>

#include "model/senha.h"
#include "model/terminal.h"
#include "model/volei.h"
#include "persistence/delegados.h"
#include "persistence/epoca.h"
#include "publica/texto.h"
#include "servidor/aleatorio.h"
#include "servidor/csrf.h"
#include "servidor/ficheiros_site.h"
#include "servidor/formulario.h"
#include "servidor/jogos_clube.h"
#include "servidor/paginas.h"
#include "servidor/submissoes.h"

namespace {

constexpr const char* kJogoDoClube = "/clube/jogo/";

// A steady clock does not jump when the wall clock is set, so waits and session ages keep their
// length.
Instante agora() { return std::chrono::steady_clock::now(); }

Resposta pagina(int estado, std::string corpo) {
  Resposta r;
  r.estado = estado;
  r.corpo = std::move(corpo);
  // The server's pages hold a session's token: never kept by a cache.
  r.cabecalhos.emplace_back("Cache-Control", "no-store");
  return r;
}

Resposta aviso(int estado, const std::string& titulo, const std::string& texto) {
  return pagina(estado, paginaAviso(titulo, texto));
}

Resposta redirige(const std::string& destino) {
  // 303 makes the browser follow with a GET, so reloading the page it reaches does not send the
  // form again.
  Resposta r = pagina(303, "");
  r.tipo = "text/plain; charset=utf-8";
  r.cabecalhos.emplace_back("Location", destino);
  return r;
}

bool eFormulario(const std::string& tipo) {
  // Drops parameters such as "; charset=utf-8". Without a semicolon find gives npos and substr
  // keeps the whole text.
  const std::string base = tipo.substr(0, tipo.find(';'));
  return base == "application/x-www-form-urlencoded";
}

std::string campo(const Campos& campos, const char* nome) {
  // An absent field reads as an empty one, so callers need a single test for both.
  const auto c = campos.find(nome);
  return c == campos.end() ? "" : c->second;
}

}  // namespace

// Members are initialised in the order the class declares them, so opcoes_ is already filled when
// sessoes_ takes its limits from it; the parameter has been moved from by then. auditoria is kept
// by reference and must outlive this object. The secret behind hash_ficticio_ is not kept
// anywhere.
Aplicacao::Aplicacao(OpcoesAplicacao opcoes, Auditoria& auditoria)
    : opcoes_(std::move(opcoes)),
      auditoria_(auditoria),
      sessoes_(opcoes_.inatividade, opcoes_.maximo_sessoes),
      hash_ficticio_(hashPassword(segredoAleatorio())) {}

std::string Aplicacao::cookie(const std::string& id, bool https, std::chrono::seconds validade) {
  // HttpOnly hides the cookie from scripts, and SameSite=Strict keeps it off requests started by
  // other sites. An inactivity limit of 1800 s gives Max-Age=1800; an empty id gives Max-Age=0,
  // which makes the browser drop the cookie.
  std::string texto = std::string(kCookieSessao) + "=" + id +
                      "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" +
                      std::to_string(id.empty() ? 0 : validade.count());
  // Added for https alone, since browsers withhold a Secure cookie from plain http and the session
  // would be lost there.
  if (https) texto += "; Secure";
  return texto;
}

// Matches the path first and the method second. A known path asked with a method its branch does
// not take falls out of the chain to the 405 at the end, and so does a write to a path that no
// branch names.
Resposta Aplicacao::responde(const Pedido& pedido) {
  const std::string& caminho = pedido.caminho;
  const bool leitura = pedido.metodo == "GET" || pedido.metodo == "HEAD";
  if (caminho == "/entrar") {
    if (leitura) return formularioEntrada(pedido, "", 200);
    if (pedido.metodo == "POST") return entrar(pedido);
  } else if (caminho == "/sair") {
    if (pedido.metodo == "POST") return sair(pedido);
  } else if (caminho == "/admin/" || caminho == "/admin") {
    if (leitura) return caminho == "/admin" ? redirige("/admin/") : administracao(pedido);
  } else if (caminho == "/admin/aprovar" || caminho == "/admin/rejeitar") {
    if (pedido.metodo == "POST") return decide(pedido, caminho == "/admin/aprovar");
  } else if (caminho.rfind(kJogoDoClube, 0) == 0) {
    // rfind from position 0 tests for a prefix. The rest of the path, "X" for "/clube/jogo/X", is
    // parsed as a game's key in resultado.
    if (leitura || pedido.metodo == "POST")
      return resultado(pedido, caminho.substr(std::string(kJogoDoClube).size()));
  } else if (caminho == "/clube/" || caminho == "/clube") {
    if (leitura) return caminho == "/clube" ? redirige("/clube/") : clube(pedido);
  } else if (leitura) {
    return ficheiroDoSite(opcoes_.pasta_site, caminho);
  }
  Resposta r = aviso(405, "Pedido recusado", "Este endereco nao aceita este pedido.");
  r.cabecalhos.emplace_back("Allow", caminho == "/sair" ? "POST" : "GET, HEAD, POST");
  return r;
}

// Shows the form within the visitor's live session, or opens a new one, because the token in the
// form has to belong to some session. The cookie is sent only for a session opened here; the
// browser already holds a live one's. Also shows the form again after a wait or a failed attempt,
// with texto and estado saying which.
Resposta Aplicacao::formularioEntrada(const Pedido& pedido, const std::string& texto, int estado) {
  std::optional<Sessao> sessao = sessoes_.usa(pedido.sessao, agora());
  const bool nova = !sessao;
  if (nova) sessao = sessoes_.abre(agora());
  Resposta r = pagina(estado, paginaEntrada(sessao->csrf, texto));
  if (nova)
    r.cabecalhos.emplace_back("Set-Cookie", cookie(sessao->id, pedido.https, opcoes_.inatividade));
  return r;
}

// Picks the hash to compare and the account it would give, and leaves the check to the end so that
// every path reaches it. The administrator's name is tried first, so a delegate of the same name
// is never looked up. An unknown name leaves conta empty, and the result is then nullopt even if
// the check succeeded.
std::optional<Aplicacao::Entrada> Aplicacao::confereConta(const std::string& nome,
                                                          const std::string& senha) const {
  User administrador("", "");
  administrador.readFile(opcoes_.pasta);
  // The stored hash the name has, or the random one: one check either way.
  std::string guardada = hash_ficticio_;
  std::optional<Entrada> conta;
  // administrador starts with empty strings, so an empty typed name is excluded in case no name
  // was read into it.
  if (!nome.empty() && nome == administrador.getNome()) {
    guardada = administrador.getPassword();
    conta = Entrada{""};
  } else {
    for (const Delegado& d : leDelegados(opcoes_.pasta))
      if (!nome.empty() && d.nome == nome) {
        // Of several delegates with the same name, the first in the list counts.
        guardada = d.password;
        conta = Entrada{d.equipa};
        break;
      }
  }
  const bool certa = confirmaPassword(senha, guardada);
  return certa ? conta : std::nullopt;
}

// The order of the steps matters. A request without a valid token is refused before it can touch
// the counters, and an attempt still under a wait returns before the password check, so it costs
// no hash and is not counted as another failure. The page from formularioEntrada must have been
// opened first, as it supplies both session and token.
Resposta Aplicacao::entrar(const Pedido& pedido) {
  const std::optional<Sessao> sessao = sessoes_.usa(pedido.sessao, agora());
  const std::optional<Campos> campos =
      eFormulario(pedido.tipo_conteudo) ? leFormulario(pedido.corpo) : std::nullopt;
  // csrfValido is false without a session, so sessao can be dereferenced from here on.
  if (!campos || !csrfValido(sessao, *campos)) {
    auditoria_.regista(pedido.endereco, "entrada-sem-csrf");
    return aviso(403, "Pedido recusado",
                 "O formulario expirou ou nao veio desta pagina. Abra a pagina de entrada de "
                 "novo.");
  }
  // The page is UTF-8; the account, as the console stored it, Latin-1.
  const std::string nome = utf8ParaLatin1(campo(*campos, "nome"));
  const std::string senha = utf8ParaLatin1(campo(*campos, "senha"));
  const std::chrono::seconds espera = entradas_.espera(nome, pedido.endereco, agora());
  if (espera.count() > 0) {
    auditoria_.regista(pedido.endereco, "entrada-adiada", nome);
    Resposta r = formularioEntrada(pedido,
                                   "Demasiadas tentativas erradas. Tente de novo dentro de " +
                                       std::to_string(espera.count()) + " s.",
                                   429);
    // Gives clients the same number of seconds that the page shows.
    r.cabecalhos.emplace_back("Retry-After", std::to_string(espera.count()));
    return r;
  }
  const std::optional<Entrada> conta = confereConta(nome, senha);
  if (!conta) {
    entradas_.falhou(nome, pedido.endereco, agora());
    auditoria_.regista(pedido.endereco, "entrada-falhada", nome);
    // confereConta does not tell a wrong name from a wrong password, and this text does not
    // either.
    return formularioEntrada(pedido, kEntradaErrada, 200);
  }
  entradas_.entrou(nome, pedido.endereco);
  // The cookie below takes the id that entra returns, not the one the form came with.
  const Sessao nova = sessoes_.entra(sessao->id, nome, conta->equipa, agora());
  auditoria_.regista(pedido.endereco, conta->equipa.empty() ? "entrada" : "entrada-delegado", nome);
  // An empty equipa marks the administrator, here as in administrador and delegado.
  Resposta r = redirige(conta->equipa.empty() ? "/admin/" : "/clube/");
  r.cabecalhos.emplace_back("Set-Cookie", cookie(nova.id, pedido.https, opcoes_.inatividade));
  return r;
}

// Asks for the token like the other forms, so that another site cannot sign a visitor out. The
// session is ended on the server as well as in the browser.
Resposta Aplicacao::sair(const Pedido& pedido) {
  const std::optional<Sessao> sessao = sessoes_.usa(pedido.sessao, agora());
  const std::optional<Campos> campos =
      eFormulario(pedido.tipo_conteudo) ? leFormulario(pedido.corpo) : std::nullopt;
  if (!campos || !csrfValido(sessao, *campos)) {
    auditoria_.regista(pedido.endereco, "saida-sem-csrf");
    return aviso(403, "Pedido recusado", "O formulario expirou ou nao veio desta pagina.");
  }
  sessoes_.termina(sessao->id);
  // sessao is a local object, so the account can still be named after termina.
  auditoria_.regista(pedido.endereco, "saida", sessao->conta);
  Resposta r = redirige("/");
  r.cabecalhos.emplace_back("Set-Cookie", cookie("", pedido.https, opcoes_.inatividade));
  return r;
}

// A wrong content type, an unreadable body, a missing session and a wrong token all give nullopt,
// so callers have one refusal for the four.
std::optional<Campos> Aplicacao::formularioValido(const Pedido& pedido,
                                                  const std::optional<Sessao>& sessao) {
  std::optional<Campos> campos =
      eFormulario(pedido.tipo_conteudo) ? leFormulario(pedido.corpo) : std::nullopt;
  if (!campos || !csrfValido(sessao, *campos)) return std::nullopt;
  return campos;
}

// Tells two refusals apart: a visitor who is not signed in is sent to the sign-in page, while a
// delegate gets 403, since the account itself is the wrong kind. recusa is written only when the
// result is nullopt, so callers must test the result first.
std::optional<Sessao> Aplicacao::administrador(const Pedido& pedido, Resposta& recusa) {
  std::optional<Sessao> sessao = sessoes_.usa(pedido.sessao, agora());
  if (!sessao || sessao->conta.empty()) {
    recusa = redirige("/entrar");
    return std::nullopt;
  }
  if (!sessao->equipa.empty()) {
    recusa = aviso(403, "Pedido recusado", "Esta pagina e so do administrador.");
    return std::nullopt;
  }
  return sessao;
}

// The session remembers the team from the sign-in, so the list is consulted again on every call.
// Name and team must match in the same entry: a delegate moved from team A to team B still has A
// in the session, finds no entry, and has to sign in again. As in administrador, recusa is filled
// only along with nullopt.
std::optional<Sessao> Aplicacao::delegado(const Pedido& pedido, Resposta& recusa) {
  std::optional<Sessao> sessao = sessoes_.usa(pedido.sessao, agora());
  if (!sessao || sessao->conta.empty()) {
    recusa = redirige("/entrar");
    return std::nullopt;
  }
  if (sessao->equipa.empty()) {
    recusa = aviso(403, "Pedido recusado", "Esta pagina e so dos delegados dos clubes.");
    return std::nullopt;
  }
  // A delegate removed (or moved to another team) since signing in is signed
  // out at once.
  bool ainda = false;
  for (const Delegado& d : leDelegados(opcoes_.pasta))
    ainda = ainda || (d.nome == sessao->conta && d.equipa == sessao->equipa);
  if (!ainda) {
    sessoes_.termina(sessao->id);
    auditoria_.regista(pedido.endereco, "saida-delegado-removido", sessao->conta);
    recusa = redirige("/entrar");
    return std::nullopt;
  }
  return sessao;
}

Resposta Aplicacao::administracao(const Pedido& pedido) {
  Resposta recusa;
  const std::optional<Sessao> sessao = administrador(pedido, recusa);
  if (!sessao) return recusa;
  // The empty list stands where decide passes its messages.
  return pagina(200,
                paginaAdministracao(sessao->conta, submissoes(opcoes_.pasta), {}, sessao->csrf));
}

Resposta Aplicacao::clube(const Pedido& pedido) {
  Resposta recusa;
  const std::optional<Sessao> sessao = delegado(pedido, recusa);
  if (!sessao) return recusa;
  Campeonato campeonato;
  std::string erro;
  // An unreadable season is answered with 503, because an empty one would look like a club with no
  // games left to report.
  if (!leEpoca(opcoes_.pasta, campeonato, erro))
    return aviso(503, "Epoca indisponivel", "Nao foi possivel ler a epoca: " + paraUtf8(erro));
  std::vector<Submissao> enviadas;
  // A submission holds the game and the side that sent it, so the sender is the home or the away
  // team according to lado. For A at home to B, side "casa" means A sent it, and it is left off
  // B's page.
  for (Submissao& s : submissoes(opcoes_.pasta))
    if ((s.lado == "casa" ? s.jogo.casa : s.jogo.fora) == sessao->equipa)
      enviadas.push_back(std::move(s));
  return pagina(
      200, paginaClube(sessao->conta, sessao->equipa, jogosSemResultado(campeonato, sessao->equipa),
                       enviadas, sessao->csrf));
}

// A read and a POST pass the same checks first: delegate, key, own team, season. A read then gets
// the blank form. A POST goes on through the token, the fields, the CSV texts and enviaSubmissao,
// and may end in an approval when aprova_iguais is set.
Resposta Aplicacao::resultado(const Pedido& pedido, const std::string& texto) {
  Resposta recusa;
  const std::optional<Sessao> sessao = delegado(pedido, recusa);
  if (!sessao) return recusa;
  const std::optional<ChaveJogo> jogo = leChave(texto);
  if (!jogo) return aviso(404, "Pagina inexistente", "Este jogo nao existe.");
  // The key comes from the address, where a delegate can type any game, so the team is compared
  // with the session's.
  if (jogo->casa != sessao->equipa && jogo->fora != sessao->equipa) {
    auditoria_.regista(pedido.endereco, "submissao-outra-equipa jogo=" + texto, sessao->conta);
    return aviso(403, "Pedido recusado", "Este jogo nao e da sua equipa.");
  }
  Campeonato campeonato;
  std::string erro;
  if (!leEpoca(opcoes_.pasta, campeonato, erro))
    return aviso(503, "Epoca indisponivel", "Nao foi possivel ler a epoca: " + paraUtf8(erro));
  const std::vector<JogadorDoJogo> jogadores = jogadoresDoJogo(campeonato, jogo->casa, jogo->fora);
  if (pedido.metodo != "POST")
    return pagina(200, paginaResultado(*jogo, jogadores, {}, {}, sessao->csrf));
  const std::optional<Campos> campos = formularioValido(pedido, sessao);
  if (!campos) {
    auditoria_.regista(pedido.endereco, "submissao-sem-csrf", sessao->conta);
    return aviso(403, "Pedido recusado", "O formulario expirou ou nao veio desta pagina.");
  }
  // Copies only the fields this game's form has: extra ones are dropped, and missing ones become
  // empty strings, so each expected key is present. The points fields depend on the players, which
  // is why jogadores is built first.
  Campos valores;
  for (const std::string& nome : camposDoResultado()) valores[nome] = campo(*campos, nome.c_str());
  for (const JogadorDoJogo& j : jogadores) {
    const std::string nome = campoDosPontos(*jogo, j.lado, j.numero);
    valores[nome] = campo(*campos, nome.c_str());
  }
  const Enviado enviado{csvDaSubmissao(*jogo, valores), csvDosPontos(*jogo, jogadores, valores)};
  // The side follows from the session's team and is not read from the form, so a club cannot send
  // in the other's name.
  const std::string lado = jogo->casa == sessao->equipa ? "casa" : "fora";
  const Envio envio = enviaSubmissao(opcoes_.pasta, *jogo, lado, enviado);
  // Refusals are for the delegate to correct, so the form returns with the typed values. No
  // refusals but guardado false means that storing failed, which gets 500 instead.
  if (!envio.recusas.empty()) {
    auditoria_.regista(pedido.endereco, "submissao-recusada jogo=" + texto, sessao->conta);
    return pagina(422, paginaResultado(*jogo, jogadores, valores, envio.recusas, sessao->csrf));
  }
  if (!envio.guardado)
    return aviso(500, "Resultado nao guardado",
                 "Nao foi possivel guardar o resultado; tente de novo.");
  auditoria_.regista(pedido.endereco, "submissao jogo=" + texto + "." + lado, sessao->conta);
  // Must come after enviaSubmissao, as the comparison takes only the folder and the game and so
  // needs this side stored.
  if (opcoes_.aprova_iguais && ladosIguais(opcoes_.pasta, *jogo)) {
    std::string aberta;
    // No administrator decides here, so the account is empty where decide passes its session's.
    const Desfecho feito = aprovaSubmissao(opcoes_.pasta, *jogo, lado, "", aberta).desfecho;
    // With other outcomes the submission is still stored, so the delegate gets the answer below
    // and the administrator decides.
    if (feito == Desfecho::kGravada || feito == Desfecho::kNadaAGravar) {
      auditoria_.regista(pedido.endereco, "aprovacao-automatica jogo=" + texto, sessao->conta);
      return aviso(200, "Resultado recebido",
                   "O resultado foi recebido e, igual ao do outro clube, aprovado.");
    }
  }
  return aviso(200, "Resultado recebido",
               "O resultado foi recebido e aguarda a aprovacao do administrador.");
}

// Once session and token are accepted, each outcome ends in the administration page with its
// messages in texto and its status in estado: 404 for a name that does not parse, 422 for a
// rejection without a reason, 409 when the approval or rejection does not go through.
Resposta Aplicacao::decide(const Pedido& pedido, bool aprova) {
  Resposta recusa;
  const std::optional<Sessao> sessao = administrador(pedido, recusa);
  if (!sessao) return recusa;
  const std::optional<Campos> campos = formularioValido(pedido, sessao);
  if (!campos) {
    auditoria_.regista(pedido.endereco, "decisao-sem-csrf", sessao->conta);
    return aviso(403, "Pedido recusado", "O formulario expirou ou nao veio desta pagina.");
  }
  const std::string id = campo(*campos, "submissao");
  // The last dot separates the side: "K.casa" gives key "K" and side "casa". Without a dot there
  // is no key, and the 404 branch answers.
  const std::size_t ponto = id.rfind('.');
  const std::optional<ChaveJogo> jogo =
      ponto == std::string::npos ? std::nullopt : leChave(id.substr(0, ponto));
  const std::string lado = ponto == std::string::npos ? "" : id.substr(ponto + 1);
  std::vector<std::string> texto;
  int estado = 200;
  // The side comes from the form and is passed on to the submission calls, so only the two known
  // words get through.
  if (!jogo || (lado != "casa" && lado != "fora")) {
    texto.push_back("Essa submissao nao existe.");
    estado = 404;
  } else if (aprova) {
    std::string aberta;
    EstadoSubmissao outro = EstadoSubmissao::kPendente;
    // outro starts as pending, a state for which nothing more is logged below.
    const ResultadoImportacao r =
        aprovaSubmissao(opcoes_.pasta, *jogo, lado, sessao->conta, aberta, &outro);
    if (r.desfecho == Desfecho::kGravada) {
      texto.push_back("Aprovado: " + paraUtf8(r.contagem) + ".");
    } else if (r.desfecho == Desfecho::kNadaAGravar) {
      texto.push_back("Aprovado: a epoca ja tinha este resultado.");
    } else {
      // The reasons can come from several members at once, so each one present adds its own
      // message.
      estado = 409;
      if (!aberta.empty()) texto.push_back(aberta);
      if (!r.erro.empty()) texto.push_back(paraUtf8(r.erro));
      for (const Recusa& recusa_ : r.recusas)
        texto.push_back((recusa_.coluna.empty() ? "" : recusa_.coluna + ": ") +
                        paraUtf8(recusa_.razao));
      if (r.desfecho == Desfecho::kAlterada)
        texto.push_back(
            "a epoca foi alterada por outro programa depois de a ler; nada foi gravado");
      for (const std::string& nome : r.falhados) texto.push_back("erro ao gravar " + nome);
    }
    // Failed approvals are logged too; estado is still 200 only if the season was written or
    // already had the result.
    auditoria_.regista(
        pedido.endereco,
        std::string(estado == 200 ? "aprovacao" : "aprovacao-recusada") + " jogo=" + id,
        sessao->conta);
    // The other club's, decided with it.
    const std::string outro_id = textoChave(*jogo) + "." + (lado == "casa" ? "fora" : "casa");
    if (outro == EstadoSubmissao::kAprovada)
      auditoria_.regista(pedido.endereco, "aprovacao jogo=" + outro_id, sessao->conta);
    else if (outro == EstadoSubmissao::kRejeitada)
      auditoria_.regista(pedido.endereco, "rejeicao jogo=" + outro_id, sessao->conta);
  } else {
    const std::string motivo = campo(*campos, "motivo");
    // Tested before the call, so a rejection without a reason leaves the submission as it was.
    if (motivo.empty()) {
      texto.push_back("Falta o motivo da rejeicao.");
      estado = 422;
    } else if (!rejeitaSubmissao(opcoes_.pasta, *jogo, lado, sessao->conta, motivo)) {
      texto.push_back("Essa submissao ja nao esta pendente.");
      estado = 409;
    } else {
      texto.push_back("Rejeitado.");
      auditoria_.regista(pedido.endereco, "rejeicao jogo=" + id, sessao->conta);
    }
  }
  // The submissions are read after the decision, so the list shows its effect.
  return pagina(estado,
                paginaAdministracao(sessao->conta, submissoes(opcoes_.pasta), texto, sessao->csrf));
}
