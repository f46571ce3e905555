// The drivers' waits end as soon as the program stops at a prompt the script
// does not answer, naming it, and not while it works or sleeps quietly; a
// program that is not installed is named.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/execucao_teste.h"
#include "apoio/parado_teste.h"
#include "apoio/pasta_teste.h"
#include "apoio/terminal_teste.h"

namespace {

// Time for the wait to notice, beyond kParadoSegundos, on a loaded machine.
constexpr double kFolga = 2;

OpcoesExecucao guiao(const std::string& comandos) {
  OpcoesExecucao o;
  o.argumentos = {"-c", comandos};
  o.limite_segundos = 60;
  return o;
}

// What the program runs (sh -c), its input, what the test waits for (30 s at
// most), and whether it comes; when not, part of the failure.
struct Caso {
  const char* nome;
  std::string comandos;
  std::string entrada;
  std::string esperado;
  bool encontra;
  std::string motivo;
};

void verifica(const Caso& c) {
  SCOPED_TRACE(c.nome);
  PastaTrabalho pasta;
  Processo p("/bin/sh", pasta.caminho(), guiao(c.comandos));
  p.envia(c.entrada);
  const double inicio = p.segundosDesdeInicio();
  const testing::AssertionResult r = p.esperaPor(c.esperado, 30);
  EXPECT_EQ(static_cast<bool>(r), c.encontra) << r.message();
  if (c.encontra) return;
  EXPECT_LT(p.segundosDesdeInicio() - inicio, kParadoSegundos + kFolga);
  EXPECT_NE(std::string(r.message()).find(c.motivo), std::string::npos) << r.message();
  EXPECT_NE(std::string(r.message()).find("a ultima linha: \"Nome: \""), std::string::npos)
      << r.message();
}

TEST(Espera, TerminaQuandoOProgramaParaNumaPerguntaOuTermina) {
  const Caso casos[] = {
      {"pergunta sem resposta", "printf 'Nome: '; read x; echo fim", "", "fim", false,
       "parou a espera de entrada que o guiao ja nao tem"},
      {"pergunta num processo filho", "(printf 'Nome: '; read x); echo fim", "", "fim", false,
       "parou a espera de entrada que o guiao ja nao tem"},
      {"terminou antes", "printf 'Nome: '", "", "fim", false, "o programa fechou a saida"},
  };
  for (const Caso& c : casos) verifica(c);
}

TEST(Espera, ContinuaEnquantoOProgramaTrabalhaCalado) {
  const Caso casos[] = {
      {"pergunta respondida", "printf 'Nome: '; read x; echo \"ola $x\"", "Ana\n", "ola Ana", true,
       ""},
      {"calado sem ler, mais tempo do que a paragem", "printf 'Nome: '; sleep 2; echo fim", "",
       "fim", true, ""},
  };
  for (const Caso& c : casos) verifica(c);
}

TEST(Espera, NoTerminalOPassoQueNaoChegaNomeiaAPergunta) {
  PastaTrabalho pasta;
  const auto inicio = std::chrono::steady_clock::now();
  const ResultadoTerminal r = correNoTerminal(
      "/bin/sh", pasta.caminho(), {{"Nome: ", "Ana\n"}, {"Idade: ", "30\n"}, {"nunca", ""}}, 60,
      {"-c", "printf 'Nome: '; read x; printf 'Idade: '; read y; printf 'Morada: '; read z"});
  const double segundos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  EXPECT_FALSE(r.passos_cumpridos);
  EXPECT_LT(segundos, kParadoSegundos + kFolga);
  EXPECT_NE(std::string(r.passos_cumpridos.message()).find("a ultima linha: \"Morada: \""),
            std::string::npos)
      << r.passos_cumpridos.message();
}

TEST(Espera, ProgramaEmFaltaNomeado) {
  PastaTrabalho pasta;
  try {
    Processo p("/usr/bin/nao-instalado-aqui", pasta.caminho());
    ADD_FAILURE() << "ran a program that is not there";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("falta /usr/bin/nao-instalado-aqui"), std::string::npos)
        << e.what();
  }
  EXPECT_NE(std::string(instalado("/usr/share/nao-instalado-aqui", "algum-pacote").message())
                .find("falta /usr/share/nao-instalado-aqui (do pacote Debian algum-pacote"),
            std::string::npos);
}

}  // namespace
