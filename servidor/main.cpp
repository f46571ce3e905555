// volei-servidor: serves a league's published site over HTTP, kept current
// after every save as `volei-publica site --vigia` keeps it, and the
// administrator's sign-in and pages. Meant to sit behind a TLS reverse proxy
// (docs/servidor.md); ends cleanly on SIGINT, SIGTERM or SIGHUP.
#include <signal.h>
#include <sys/stat.h>

#include <csignal>
#include <iostream>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "comandos/linha_comandos.h"
#include "persistence/escrita.h"
#include "persistence/processadores.h"
#include "publica/publicacao.h"
#include "servidor/aplicacao.h"
#include "servidor/auditoria.h"
#include "servidor/escuta.h"
#include "servidor/http.h"
#include "servidor/submissoes.h"

namespace {

constexpr const char* kEstadosSaida =
    "Estado de saida: 0 terminado por sinal, 1 pasta, endereco ou registo impossiveis de usar,\n"
    "2 linha de comandos errada.";

struct Opcoes {
  std::string pasta = ".";
  std::string escuta = "127.0.0.1:8080";
  std::string auditoria = "-";
  bool confia_proxy = false;
  bool aprova_iguais = false;
  int inatividade = 30;
};

constexpr const char* kPrograma = "volei-servidor";

void erro(const std::string& mensagem) { std::cerr << kPrograma << ": " << mensagem << std::endl; }

bool ePasta(const std::string& caminho) {
  struct stat st {};
  return stat(caminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The signals that end the server blocked here, before any thread starts, so
// that every thread inherits the mask and only the site's watch takes them.
void bloqueiaSinaisDeFim() {
  sigset_t sinais;
  sigemptyset(&sinais);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&sinais, s);
  pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app(
      "Serve o site publicado da epoca por HTTP, gerado de novo apos cada gravacao, e a "
      "entrada do administrador.",
      kPrograma);
  ajudaEmPortugues(app);
  app.footer(kEstadosSaida);
  Opcoes opcoes;
  app.add_option("--pasta", opcoes.pasta, "Pasta da liga (por omissao, a pasta actual)")
      ->type_name("PASTA");
  app.add_option("--escuta", opcoes.escuta,
                 "Endereco e porta onde escutar (por omissao, 127.0.0.1:8080; [::1]:8080 em IPv6)")
      ->type_name("ENDERECO:PORTA")
      ->check(CLI::Validator(
          [](std::string& texto) -> std::string {
            return leEscuta(texto) ? "" : "esperava ENDERECO:PORTA, como 127.0.0.1:8080: " + texto;
          },
          ""));
  app.add_flag("--confia-proxy", opcoes.confia_proxy,
               "Confia no endereco e no esquema (X-Forwarded-For, X-Forwarded-Proto) que o "
               "proxy reverso envia");
  app.add_option("--auditoria", opcoes.auditoria,
                 "Ficheiro do registo de auditoria, acrescentado (por omissao, - : o erro padrao)")
      ->type_name("FICHEIRO");
  app.add_flag("--aprova-iguais", opcoes.aprova_iguais,
               "Aprova logo o resultado de um jogo quando os dois clubes enviaram o mesmo");
  app.add_option("--inatividade", opcoes.inatividade,
                 "Minutos sem uso ao fim dos quais uma sessao termina (por omissao, 30)")
      ->type_name("MINUTOS")
      ->check(CLI::Range(1, 24 * 60));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return respondeLinhaErrada(e, app);
  }
  if (!ePasta(opcoes.pasta)) {
    erro("a pasta da liga nao existe: " + opcoes.pasta);
    return kFalha;
  }
  Auditoria auditoria(opcoes.auditoria);
  if (!auditoria.erro().empty()) {
    erro(auditoria.erro());
    return kFalha;
  }
  // The server writes the league's folder as the console does: a save or a
  // submission a kill left half-done there (this server's own, say) is
  // finished, or its leftovers cleared, before the site is built from it.
  recuperaGravacao(opcoes.pasta);
  recuperaGravacao(opcoes.pasta + "/" + kPastaSubmissoes);
  bloqueiaSinaisDeFim();
  OpcoesAplicacao opcoes_aplicacao;
  opcoes_aplicacao.pasta = opcoes.pasta;
  opcoes_aplicacao.pasta_site = pastaDoSite(opcoes.pasta);
  opcoes_aplicacao.inatividade = std::chrono::minutes(opcoes.inatividade);
  opcoes_aplicacao.aprova_iguais = opcoes.aprova_iguais;
  Aplicacao aplicacao(opcoes_aplicacao, auditoria);
  LimitesHttp limites;
  limites.fios = static_cast<unsigned>(fiosPara(limites.fios, limites.fios));
  // Behind a proxy every connection comes from the proxy's address.
  if (opcoes.confia_proxy) limites.ligacoes_por_endereco = 0;
  const Escuta escuta = *leEscuta(opcoes.escuta);
  ServidorHttp servidor(escuta.endereco, escuta.porta, limites, opcoes.confia_proxy,
                        [&](const Pedido& p) { return aplicacao.responde(p); });
  if (!servidor.erro().empty()) {
    erro("nao foi possivel escutar em " + opcoes.escuta + ": " + servidor.erro());
    return kFalha;
  }
  const bool v6 = escuta.endereco.find(':') != std::string::npos;
  std::cout << "A servir em http://" << (v6 ? "[" + escuta.endereco + "]" : escuta.endereco) << ":"
            << servidor.porta() << "/ o site de " << opcoes_aplicacao.pasta_site << std::endl;
  const int estado = publicaSiteVigiando(opcoes.pasta, kPrograma);
  return estado;
}
