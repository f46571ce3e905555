// The delegates' file: what it holds is read back as written, and a line that
// is not a delegate's (a hand edit, a password kept in clear) lets nobody in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/senha.h"
#include "persistence/delegados.h"

namespace {

TEST(Delegados, IdaEVolta) {
  const std::string hash = hashPassword("x");
  const std::vector<Delegado> delegados = {{"ana", hash, "Alvorada VC"},
                                           {"Jo\xe3o", hash, "Caf\xe9 Uni\xe3o"}};
  const std::string conteudo = conteudoDelegados(delegados);
  EXPECT_EQ(conteudo, "|ana|" + hash + "|Alvorada VC|\n|Jo\xe3o|" + hash + "|Caf\xe9 Uni\xe3o|\n");
  EXPECT_EQ(lerDelegados(conteudo), delegados);
  EXPECT_EQ(lerDelegados(conteudo + "\r\n"), delegados);
}

TEST(Delegados, LinhasQueNaoSaoDeUmDelegado) {
  const std::string hash = hashPassword("x");
  const std::string casos[] = {
      "",
      "|ana|segredo|Alvorada VC|",            // a password in clear
      "|ana|" + hash + "|",                   // no team
      "|ana|" + hash + "||",                  // an empty team
      "||" + hash + "|Alvorada VC|",          // an empty name
      "|ana|" + hash + "|Alvorada VC",        // not closed
      "ana|" + hash + "|Alvorada VC|",        // not opened
      "|ana|" + hash + "|Alvorada VC|mais|",  // a field too many
  };
  for (const std::string& c : casos) EXPECT_TRUE(lerDelegados(c + "\n").empty()) << c;
  EXPECT_EQ(lerDelegados("|x|y|\n|ana|" + hash + "|Alvorada VC|\n").size(), 1u);
}

}  // namespace
