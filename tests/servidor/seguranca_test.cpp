// The server's security modules, each a table of attacks: the sessions, the
// CSRF check, the limit on sign-in attempts and the audit log's lines.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "servidor/aleatorio.h"
#include "servidor/auditoria.h"
#include "servidor/csrf.h"
#include "servidor/entradas.h"
#include "servidor/sessoes.h"

namespace {

using std::chrono::minutes;
using std::chrono::seconds;

const Instante t0{};

TEST(Segredos, DezasseisBytesAleatoriosEmHexadecimal) {
  std::set<std::string> vistos;
  for (int i = 0; i < 100; ++i) {
    const std::string s = segredoAleatorio();
    EXPECT_EQ(s.size(), 32u);
    EXPECT_EQ(s.find_first_not_of("0123456789abcdef"), std::string::npos) << s;
    vistos.insert(s);
  }
  EXPECT_EQ(vistos.size(), 100u);
  EXPECT_TRUE(iguaisEmTempoConstante("abc", "abc"));
  EXPECT_FALSE(iguaisEmTempoConstante("abc", "abd"));
  EXPECT_FALSE(iguaisEmTempoConstante("abc", "ab"));
}

TEST(Sessoes, AtaquesAUmaSessao) {
  Sessoes sessoes(minutes(30));
  const Sessao anonima = sessoes.abre(t0);
  EXPECT_TRUE(anonima.conta.empty());
  EXPECT_NE(anonima.id, anonima.csrf);

  // Unknown, empty and altered ids are no session.
  for (const std::string& id :
       {std::string(), std::string("0"), anonima.id + "0", anonima.id.substr(1), anonima.csrf})
    EXPECT_FALSE(sessoes.usa(id, t0).has_value()) << id;

  // Signing in replaces the id and the token: the id known before (fixed by an
  // attacker) is worth nothing after.
  const Sessao entrada = sessoes.entra(anonima.id, "admin", "", t0 + seconds(1));
  EXPECT_EQ(entrada.conta, "admin");
  EXPECT_NE(entrada.id, anonima.id);
  EXPECT_NE(entrada.csrf, anonima.csrf);
  EXPECT_FALSE(sessoes.usa(anonima.id, t0 + seconds(2)).has_value());

  // Each use moves the inactivity's start; 30 minutes unused ends it.
  EXPECT_TRUE(sessoes.usa(entrada.id, t0 + minutes(29)).has_value());
  EXPECT_TRUE(sessoes.usa(entrada.id, t0 + minutes(58)).has_value());
  EXPECT_FALSE(sessoes.usa(entrada.id, t0 + minutes(88)).has_value());
  EXPECT_FALSE(sessoes.usa(entrada.id, t0 + minutes(89)).has_value());

  // Signing out ends it at once.
  const Sessao outra = sessoes.entra("", "admin", "", t0);
  sessoes.termina(outra.id);
  EXPECT_FALSE(sessoes.usa(outra.id, t0).has_value());
}

TEST(Sessoes, UmaEnxurradaDeSessoesNovasNaoCresceSemFim) {
  Sessoes sessoes(minutes(30), 100);
  const Sessao admin = sessoes.entra("", "admin", "", t0);
  for (int i = 0; i < 99; ++i) sessoes.abre(t0 + seconds(1));
  // Full: the least recently used unsigned session goes; the signed-in one,
  // though older, stays.
  const Sessao primeira_nova = sessoes.abre(t0 + seconds(3));
  for (int i = 0; i < 500; ++i) sessoes.abre(t0 + seconds(4));
  EXPECT_FALSE(sessoes.usa(primeira_nova.id, t0 + seconds(5)).has_value());
  EXPECT_TRUE(sessoes.usa(admin.id, t0 + seconds(5)).has_value());
}

TEST(Csrf, UmFormularioSoComOTokenDaSuaSessao) {
  Sessoes sessoes(minutes(30));
  const Sessao minha = sessoes.abre(t0);
  const Sessao outra = sessoes.abre(t0);
  struct Caso {
    const char* caso;
    std::optional<Sessao> sessao;
    Campos campos;
    bool aceite;
  } casos[] = {
      {"o token da sessao", minha, {{"csrf", minha.csrf}}, true},
      {"sem sessao", std::nullopt, {{"csrf", minha.csrf}}, false},
      {"sem token", minha, {{"nome", "x"}}, false},
      {"token vazio", minha, {{"csrf", ""}}, false},
      {"o token de outra sessao", minha, {{"csrf", outra.csrf}}, false},
      {"o id da sessao como token", minha, {{"csrf", minha.id}}, false},
      {"token truncado", minha, {{"csrf", minha.csrf.substr(0, 31)}}, false},
      {"token em maiusculas", minha, {{"csrf", "X" + minha.csrf.substr(1)}}, false},
  };
  for (const Caso& c : casos) EXPECT_EQ(csrfValido(c.sessao, c.campos), c.aceite) << c.caso;
}

TEST(LimiteEntradas, AtrasoQueDobraPorContaEPorEndereco) {
  LimiteEntradas limite;
  // Three free failures, then 1 s, 2 s, 4 s... after the last one.
  for (int i = 0; i < kTentativasLivres; ++i) {
    EXPECT_EQ(limite.espera("admin", "10.0.0.1", t0).count(), 0) << i;
    limite.falhou("admin", "10.0.0.1", t0);
  }
  EXPECT_EQ(limite.espera("admin", "10.0.0.1", t0).count(), 1);
  // The same account from another address, and another account from the same
  // address, wait as well.
  EXPECT_EQ(limite.espera("admin", "10.0.0.2", t0).count(), 1);
  EXPECT_EQ(limite.espera("outro", "10.0.0.1", t0).count(), 1);
  EXPECT_EQ(limite.espera("outro", "10.0.0.2", t0).count(), 0);
  limite.falhou("admin", "10.0.0.1", t0 + seconds(1));
  EXPECT_EQ(limite.espera("admin", "10.0.0.3", t0 + seconds(1)).count(), 2);
  limite.falhou("admin", "10.0.0.1", t0 + seconds(3));
  EXPECT_EQ(limite.espera("admin", "10.0.0.3", t0 + seconds(3)).count(), 4);
  EXPECT_EQ(limite.espera("admin", "10.0.0.3", t0 + seconds(7)).count(), 0);
  // The growth stops at the ceiling.
  for (int i = 0; i < 40; ++i) limite.falhou("admin", "10.0.0.1", t0 + seconds(10));
  EXPECT_EQ(limite.espera("admin", "10.0.0.9", t0 + seconds(10)), kEsperaMaxima);
  // A sign-in clears both counters.
  limite.entrou("admin", "10.0.0.1");
  EXPECT_EQ(limite.espera("admin", "10.0.0.1", t0 + seconds(10)).count(), 0);
}

TEST(LimiteEntradas, NomesInventadosSaoContadosComoOsVerdadeiros) {
  LimiteEntradas limite;
  // An address trying a new made-up name each time is held by its own
  // counter.
  for (int i = 0; i < kTentativasLivres; ++i)
    limite.falhou("nome" + std::to_string(i), "10.0.0.1", t0);
  EXPECT_GT(limite.espera("nome-novo", "10.0.0.1", t0).count(), 0);
}

TEST(Auditoria, LinhasSemSenhaQueUmNomeNaoForja) {
  const std::time_t quando = 1798977600;  // 2027-01-03T12:00:00Z
  EXPECT_EQ(Auditoria::linha(quando, "127.0.0.1", "entrada", "admin"),
            "2027-01-03T12:00:00Z endereco=127.0.0.1 evento=entrada conta=\"admin\"");
  EXPECT_EQ(Auditoria::linha(quando, "::1", "entrada-sem-csrf", ""),
            "2027-01-03T12:00:00Z endereco=::1 evento=entrada-sem-csrf");
  EXPECT_EQ(Auditoria::linha(quando, "::1", "entrada-falhada",
                             "x\"\n2027-01-03T12:00:00Z evento=entrada conta=\"admin\\"),
            "2027-01-03T12:00:00Z endereco=::1 evento=entrada-falhada "
            "conta=\"x\\x22\\x0a2027-01-03T12:00:00Z evento=entrada conta=\\x22admin\\x5c\"");
}

}  // namespace
