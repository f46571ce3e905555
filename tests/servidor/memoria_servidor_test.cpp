// The server's memory stays flat over many requests: after a first round
// (sessions up to their ceiling, the library's pools at their size), 10^4 more
// requests of every kind the site and the sign-in form get leave the heap
// where it was.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "apoio/http_teste.h"
#include "apoio/pasta_teste.h"
#include "servidor/aplicacao.h"
#include "servidor/auditoria.h"
#include "servidor/http.h"

namespace {

// Bytes the heap holds in use.
std::size_t emUso() { return mallinfo2().uordblks; }

TEST(ServidorMemoria, PlanaAoFimDeDezMilPedidos) {
  PastaTrabalho liga;
  ASSERT_EQ(mkdir(liga.em("site").c_str(), 0755), 0);
  liga.escreve("site/index.html", std::string(20000, 'x'));
  liga.escreve("site/estilo.css", "body{}");
  Auditoria auditoria(liga.em("auditoria.log"));
  OpcoesAplicacao opcoes;
  opcoes.pasta = liga.caminho();
  opcoes.pasta_site = liga.em("site");
  opcoes.maximo_sessoes = 200;
  Aplicacao aplicacao(opcoes, auditoria);
  LimitesHttp limites;
  limites.fios = 2;
  ServidorHttp servidor("127.0.0.1", 0, limites, false,
                        [&](const Pedido& p) { return aplicacao.responde(p); });
  ASSERT_EQ(servidor.erro(), "");
  // Each a new connection: the site's files, a missing one, a refused path,
  // the sign-in form (a new session each time) and a POST refused for its
  // token.
  const std::string pedidos[] = {
      pedido("GET", "/"),
      pedido("GET", "/estilo.css"),
      pedido("GET", "/nada.html"),
      pedido("GET", "/%2e%2e/x"),
      pedido("GET", "/entrar"),
      pedido("POST", "/entrar", {"Content-Type: application/x-www-form-urlencoded"},
             "csrf=x&nome=a&senha=b"),
  };
  const auto ronda = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const RespostaTeste r = enviaHttp(servidor.porta(), pedidos[i % 6]);
      ASSERT_NE(r.estado, 0) << i;
    }
  };
  ronda(2000);
  malloc_trim(0);
  const std::size_t antes = emUso();
  ronda(10000);
  malloc_trim(0);
  const std::size_t depois = emUso();
  // A few tens of kilobytes of slack for the allocator's own bookkeeping.
  EXPECT_LT(depois, antes + 64 * 1024) << antes << " bytes antes, " << depois << " depois";
}

}  // namespace
