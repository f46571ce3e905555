// What a request brings, as the server reads it before anything else: the
// form's fields and the path of a site's file, each a table of what a
// browser sends and of what an attacker may send instead.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "servidor/caminho.h"
#include "servidor/formulario.h"

namespace {

// Checks leFormulario, which reads a form's body, and caminhoDoSite, which splits a site's path
// into names, with one accepted and one refused table for each. Both return an optional, and one
// bad piece refuses the whole input. The accepted tables compare the decoded result; the refused
// ones look only for its absence. The tests call the two functions directly, with no server
// running.
TEST(Formulario, CamposComoUmNavegadorOsEnvia) {
  struct Caso {
    std::string corpo;
    Campos campos;
  } casos[] = {
      {"", {}},
      {"nome=ana&senha=x", {{"nome", "ana"}, {"senha", "x"}}},
      {"nome=Jo%C3%A3o+Silva", {{"nome", "Jo\xc3\xa3o Silva"}}},
      {"a=1%2B1%3D2%26b", {{"a", "1+1=2&b"}}},
      {"vazio=&so_nome", {{"vazio", ""}, {"so_nome", ""}}},
      {"a=1&&b=2&", {{"a", "1"}, {"b", "2"}}},
      {"igual=a=b", {{"igual", "a=b"}}},
      {"%6Eome=x", {{"nome", "x"}}},
  };
  for (const Caso& c : casos) {
    const std::optional<Campos> lidos = leFormulario(c.corpo);
    // ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(lidos.has_value()) << c.corpo;
    EXPECT_EQ(*lidos, c.campos) << c.corpo;
  }
}

TEST(Formulario, RecusaOQueNenhumNavegadorEnvia) {
  std::string muitos;
  // The <= gives kMaxCampos + 1 fields, one too many. Their names differ (c0, c1...), so the
  // refusal cannot come from a repeated name, as it does in a=1&a=2.
  for (std::size_t i = 0; i <= kMaxCampos; ++i) muitos += "c" + std::to_string(i) + "=1&";
  const std::string casos[] = {
      "a=%", "a=%4",    "a=%zz",      "a=%4g",  "=sem_nome",
      "%=x", "a=1&a=2", "nome=a%00b", "n%00=x", muitos,
  };
  for (const std::string& c : casos) EXPECT_FALSE(leFormulario(c).has_value()) << c;
}

TEST(CaminhoDoSite, NomesAPercorrer) {
  struct Caso {
    std::string caminho;
    // Decoded names, without their slashes. A + stays a plus here, while a form's body turns it
    // into a space.
    std::vector<std::string> nomes;
    // True when the path ends in a slash; "/" alone gives no names and true.
    bool pasta;
  } casos[] = {
      {"/", {}, true},
      {"/index.html", {"index.html"}, false},
      {"/equipas/alfa.html", {"equipas", "alfa.html"}, false},
      {"/arquivo/2026-12-22_09-04-13/", {"arquivo", "2026-12-22_09-04-13"}, true},
      {"/Caf%C3%A9+Uni%C3%A3o.html", {"Caf\xc3\xa9+Uni\xc3\xa3o.html"}, false},
      {"/a..b", {"a..b"}, false},
  };
  for (const Caso& c : casos) {
    const std::optional<CaminhoSite> site = caminhoDoSite(c.caminho);
    ASSERT_TRUE(site.has_value()) << c.caminho;
    EXPECT_EQ(site->nomes, c.nomes) << c.caminho;
    EXPECT_EQ(site->pasta, c.pasta) << c.caminho;
  }
}

TEST(CaminhoDoSite, RecusaOQueSairiaDaPastaOuNaoESite) {
  // Escapes count as what they decode to: /%2e%2e/x is refused like /.., and %2f is no way to
  // write a separator.
  const std::string casos[] = {
      "",          "index.html", "/..",           "/../users.txt", "/a/../../b", "/%2e%2e/x",
      "/%2E%2E",   "/.",         "/./index.html", "/a/%2f/b",      "/..%2fx",    "/a%2Fb",
      "/a%5cb",    "/a\\b",      "/a%00.html",    "//etc",         "/a//b",      "/.volei-saida",
      "/%2evolei", "/a%",        "/a%zz",
  };
  for (const std::string& c : casos) EXPECT_FALSE(caminhoDoSite(c).has_value()) << c;
}

}  // namespace
