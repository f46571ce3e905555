// What each request means: the published site under "/", the sign-in
// (/entrar), the sign-out (/sair), the administrator's pages (/admin/) and a
// club delegate's (/clube/), each only for its own kind of account.
// Every POST is a form read by leFormulario and taken only with its
// session's CSRF token; the sign-in goes through the attempts' limit and
// checks the administrator's account (users.txt of the league's folder) and
// the delegates' (delegados.txt) as the program checks its login
// (model/senha.h): one hash for every attempt, an unknown name's against a
// random one, so that both answers are the same and take about the same
// time. Sign-ins,
// failures, refusals and sign-outs go to the audit log, and so do the
// delegates' result submissions and the administrator's approvals and
// rejections (servidor/submissoes.h). Thread-safe.
#ifndef VOLEI_SERVIDOR_APLICACAO_H_
#define VOLEI_SERVIDOR_APLICACAO_H_

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "servidor/auditoria.h"
#include "servidor/entradas.h"
#include "servidor/formulario.h"
#include "servidor/http.h"
#include "servidor/sessoes.h"

struct OpcoesAplicacao {
  std::string pasta = ".";                    // the league's folder
  std::string pasta_site;                     // the published site's folder
  std::chrono::seconds inatividade{30 * 60};  // a session unused this long ends
  std::size_t maximo_sessoes = 10000;         // sessions kept at most (Sessoes)
  bool aprova_iguais = false;                 // both clubs sent the same result: approved at once
};

inline constexpr const char* kEntradaErrada = "Nome ou senha errados.";

class Aplicacao {
 public:
  Aplicacao(OpcoesAplicacao opcoes, Auditoria& auditoria);
  Resposta responde(const Pedido& pedido);

 private:
  Resposta entrar(const Pedido& pedido);
  Resposta formularioEntrada(const Pedido& pedido, const std::string& aviso, int estado);
  Resposta sair(const Pedido& pedido);
  Resposta administracao(const Pedido& pedido);
  Resposta clube(const Pedido& pedido);
  // /clube/jogo/CHAVE: the result form of one game of the delegate's team,
  // and its submission (checked by the import, kept, audited).
  Resposta resultado(const Pedido& pedido, const std::string& chave);
  // /admin/aprovar and /admin/rejeitar (field submissao, and motivo).
  Resposta decide(const Pedido& pedido, bool aprova);
  // The session of pedido when it is the administrator's, or of a delegate
  // still in delegados.txt for its team; else nullopt and recusa the answer.
  std::optional<Sessao> administrador(const Pedido& pedido, Resposta& recusa);
  std::optional<Sessao> delegado(const Pedido& pedido, Resposta& recusa);
  // The form of a POST when it carries sessao's CSRF token.
  static std::optional<Campos> formularioValido(const Pedido& pedido,
                                                const std::optional<Sessao>& sessao);
  // The account nome and senha sign in to: the administrator (equipa "") or
  // a delegate of equipa; nullopt when they are no account's.
  struct Entrada {
    std::string equipa;
  };
  std::optional<Entrada> confereConta(const std::string& nome, const std::string& senha) const;
  // The Set-Cookie value for session id (an empty id ends the cookie).
  static std::string cookie(const std::string& id, bool https, std::chrono::seconds validade);

  OpcoesAplicacao opcoes_;
  Auditoria& auditoria_;
  Sessoes sessoes_;
  LimiteEntradas entradas_;
  std::string hash_ficticio_;  // compared against when the name is not the account's
};

#endif  // VOLEI_SERVIDOR_APLICACAO_H_
