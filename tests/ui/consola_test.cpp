/*
 * Runs the console's input and output functions on scripted input and compares what they print and
 * return. The order of reads matters throughout: reading a word leaves the rest of its line
 * unread, so a following line read or pause must deal with that remainder. Running out of input is
 * reported in the session's fim_entrada, which separates a finished dialog from one that asked for
 * more than the script held.
 */
#include "ui/consola.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "apoio/consola_teste.h"

// An empty word counts as 0, and -1 marks a refused one. The limit is on the value, not the
// length: twenty digits ending in 3 give 3, while 2147483648, one past the largest 32-bit int, is
// refused.
TEST(OpcaoValida, ConverteSoPalavrasDeDigitos) {
  const struct {
    const char* palavra;
    int esperado;
  } casos[] = {
      {"", 0},
      {"0", 0},
      {"00", 0},
      {"7", 7},
      {"0012", 12},
      {"2147483647", 2147483647},
      {"2147483648", -1},
      {"99999999999999999999", -1},
      {"00000000000000000003", 3},
      {"-1", -1},
      {"-0", -1},
      {"1a", -1},
      {"a1", -1},
      {"2.", -1},
      {" 1", -1},
      {"+1", -1},
      {"\xe9", -1},
  };
  for (const auto& c : casos) EXPECT_EQ(opcaoValida(c.palavra), c.esperado) << c.palavra;
}

TEST(Divisorias, ImprimeTracosSemFimDeLinha) {
  EXPECT_EQ(saidaDe("", [] { divisorias(0); }), "");
  EXPECT_EQ(saidaDe("", [] { divisorias(-3); }), "");
  EXPECT_EQ(saidaDe("", [] { divisorias(5); }), "-----");
}

TEST(Espacos, ImprimeDozeFinsDeLinha) {
  EXPECT_EQ(saidaDe("", [] { espacos(); }), std::string(12, '\n'));
}

namespace {

// The lines are numbered from l1, so a test can tell exactly where printing stopped.
std::string blocoDe(int linhas) {
  std::string s = "[LONGO]\n";
  for (int i = 1; i <= linhas; ++i) s += "l" + std::to_string(i) + "\n";
  return s + "[/LONGO]\n";
}

}  // namespace

// A label line must match exactly, including case and trailing blanks, though a CR before the line
// end is ignored. A block without its closing label runs to the end of the file, and repeated
// blocks are all printed.
TEST(LeTextos, ImprimeOBlocoDaEtiqueta) {
  const struct {
    const char* nome;
    std::string ficheiro;
    const char* etiqueta;
    std::string esperado;
  } casos[] = {
      {"bloco simples", "x\n[BOLA]\n o \n[/BOLA]\ny\n", "BOLA", " o \n"},
      {"CR LF", "[BOLA]\r\nab\r\n[/BOLA]\r\n", "BOLA", "ab\n"},
      {"duas vezes", "[A]\n1\n[/A]\n[A]\n2\n[/A]\n", "A", "1\n2\n"},
      {"sem fecho", "[A]\n1\n2\n", "A", "1\n2\n"},
      {"maiusculas contam", "[bola]\n1\n[/bola]\n", "BOLA", ""},
      {"branco a seguir", "[BOLA] \n1\n[/BOLA]\n", "BOLA", ""},
      {"inexistente", "[A]\n1\n[/A]\n", "B", ""},
      {"outra etiqueta dentro", "[A]\n[B]\n[/A]\n", "A", "[B]\n"},
  };
  for (const auto& c : casos) {
    PastaTemporaria pasta;
    pasta.escreve("textos.txt", c.ficheiro);
    EXPECT_EQ(saidaDe("", [&] { leTextos(c.etiqueta); }), c.esperado) << c.nome;
  }
}

TEST(LeTextos, BlocoLongoImprimeSo300Linhas) {
  PastaTemporaria pasta;
  pasta.escreve("textos.txt", blocoDe(305));
  const std::string saida = saidaDe("", [] { leTextos("LONGO"); });
  // With 305 lines in the block, l300 is the last printed; the label line is not counted.
  EXPECT_EQ(conta(saida, "\n"), 300);
  EXPECT_NE(saida.find("l300\n"), std::string::npos);
  EXPECT_EQ(saida.find("l301"), std::string::npos);
}

TEST(LeTextos, SemFicheiroNaoImprimeNada) {
  PastaTemporaria pasta;
  EXPECT_EQ(saidaDe("", [] { leTextos("BOLA"); }), "");
}

TEST(Entrada, LePalavrasCaracteresELinhas) {
  std::string palavra, linha;
  char c1 = 0, c2 = 0;
  // The word skips the two leading blanks and stops after 12. One trailing blank is discarded, the
  // other goes to c1, the first leLinha takes the empty rest of that line, and the second gets the
  // name.
  const Sessao s = corre("  12  \nnome com brancos\nx", [&] {
    palavra = lePalavra();
    descartaCaracter();  // the blank after the word
    c1 = leCaracter();
    linha = leLinha();
    linha = leLinha();
    c2 = leCaracter();
  });
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_EQ(palavra, "12");
  EXPECT_EQ(c1, ' ');
  EXPECT_EQ(linha, "nome com brancos");
  EXPECT_EQ(c2, 'x');
}

TEST(Entrada, FimDaEntradaTerminaEmQualquerLeitura) {
  const std::function<void()> leituras[] = {
      [] { lePalavra(); },     [] { leCaracter(); },       [] { leLinha(); },
      [] { leLinhaOculta(); }, [] { descartaCaracter(); },
  };
  for (const auto& leitura : leituras) EXPECT_TRUE(corre("", leitura).fim_entrada);
  // Reading a word skips blanks and line ends, so input made only of them also runs out.
  EXPECT_TRUE(corre("   \n \n", [] { lePalavra(); }).fim_entrada);
}

TEST(Entrada, UltimaLinhaSemFimDeLinhaELida) {
  std::string linha;
  const Sessao s = corre("abc", [&] { linha = leLinha(); });
  EXPECT_FALSE(s.fim_entrada);
  EXPECT_EQ(linha, "abc");
}

TEST(LeTextoSeguro, RecusaSeparadoresEPerguntaDeNovo) {
  std::string texto;
  // The true argument makes the call drop the line end left behind the 7. Otherwise that empty
  // remainder would be accepted at once and A|B would never be refused.
  const Sessao s = corre("7\nA|B\n\nPavilhao Novo\n", [&] {
    lePalavra();
    texto = leTextoSeguro("Local: ", "|", true);
  });
  EXPECT_EQ(texto, "");  // an empty line has no separator and is accepted
  EXPECT_EQ(s.saida, "Local: Texto invalido!\nLocal: ");
  // Here no word was read before, so false keeps the first line as the answer to check.
  const Sessao t = corre("{x}\nok\n", [&] { texto = leTextoSeguro("Nome: ", "{}", false); });
  EXPECT_EQ(texto, "ok");
  EXPECT_EQ(t.saida, "Nome: Texto invalido!\nNome: ");
}

// The upper limit is inclusive: with 2, the answer 2 is taken and 3 is refused. The
// single-question form returns nullopt after a refusal, leaving the caller to decide what follows;
// pedeOpcao repeats the question itself.
TEST(Opcao, UmaVezDevolveNadaForaDaGamaEPedeOpcaoPerguntaDeNovo) {
  const struct {
    const char* entrada;
    std::optional<int> esperado;
    const char* saida;
  } casos[] = {
      {"0\n", 0, "Deseja: "},
      {"2\n", 2, "Deseja: "},
      {"3\n", std::nullopt, "Deseja: Opcao invalida!\n"},
      {"-1\n", std::nullopt, "Deseja: Opcao invalida!\n"},
      {"x\n", std::nullopt, "Deseja: Opcao invalida!\n"},
  };
  for (const auto& c : casos) {
    std::optional<int> lida;
    EXPECT_EQ(saidaDe(c.entrada, [&] { lida = pedeOpcaoUmaVez("Deseja: ", 2); }), c.saida)
        << c.entrada;
    EXPECT_EQ(lida, c.esperado) << c.entrada;
  }
  int opcao = -1;
  EXPECT_EQ(saidaDe("3\nx\n1\n", [&] { opcao = pedeOpcao("Deseja: ", 2); }),
            "Deseja: Opcao invalida!\nDeseja: Opcao invalida!\nDeseja: ");
  EXPECT_EQ(opcao, 1);
}

TEST(Pausa, LeOFimDeLinhaDeixadoEOEnter) {
  std::string resto;
  // Two line ends are consumed, the one left after 7 and the Enter itself, so the next line read
  // is "resto".
  const Sessao s = corre("7\n\nresto\n", [&] {
    lePalavra();
    pausa();
    resto = leLinha();
  });
  EXPECT_EQ(s.saida, "Prima 'enter' para continuar...");
  EXPECT_EQ(resto, "resto");
  // Without a word before it, only the Enter.
  const Sessao t = corre("\nresto\n", [&] {
    pausa(false);
    resto = leLinha();
  });
  EXPECT_FALSE(t.fim_entrada);
  EXPECT_EQ(resto, "resto");
}
