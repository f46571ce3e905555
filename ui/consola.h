// Console helpers and the one input layer every screen reads through.
//
// All input comes from std::cin through the five le... functions below. The end
// of standard input is detected only here: it throws FimDeEntrada, which main
// catches to end the program, so no prompt can loop on a closed input. On a
// UTF-8 terminal std::cin and std::cout carry the season's Latin-1 through
// model/terminal.h (main sets that up), so a character Latin-1 cannot hold
// comes in as kForaDoLatin1, which textoAceite refuses.
#ifndef VOLEI_UI_CONSOLA_H_
#define VOLEI_UI_CONSOLA_H_

#include <climits>
#include <iostream>
#include <optional>
#include <string>

// Thrown by the input layer when standard input has ended.
struct FimDeEntrada {};

// Prints 12 line ends, flushing after each: the only way a screen is cleared.
void espacos();
// Prints q "-" characters and no line end; nothing for q <= 0.
void divisorias(int q);
// The value of an all-digit word ("" gives 0); -1 for anything else, and for a
// value beyond the range of int.
int opcaoValida(std::string m);
// Prints every block of textos.txt tagged limite; nothing when there is none.
void leTextos(std::string limite);
// The league's title on the screens: a line of textos.txt naming the shipped
// league ("Campeonato Nacional de Voleibol 2009/2010") names titulo instead,
// centred again between the frame's bars when it has them (cut after a
// whole word, with "...", when too long for them). Empty, as at the start, prints the lines as they
// are.
void defineTituloDosEcras(std::string titulo);

// Reads one blank-delimited word.
std::string lePalavra();
// Reads and returns one character (a line end included).
char leCaracter();
// Discards one character: the line end left behind by a word.
void descartaCaracter();
// Reads the rest of the current line, without its line end; may be empty.
std::string leLinha();
// Prints "Prima 'enter' para continuar..." and waits for the user's Enter:
// reads one character, after discarding one first when descarta is true (the
// line end left by a word).
void pausa(bool descarta = true);
// As leLinha, without echo when standard input is a terminal. The terminal's
// mode is restored before it returns or throws, and on SIGINT.
std::string leLinhaOculta();

// Whether typed text may be kept: it holds no character of proibidos and no
// character the season's Latin-1 cannot hold (kForaDoLatin1).
bool textoAceite(const std::string& texto, const std::string& proibidos);

// A free-text answer that must not hold any character of proibidos (the field
// separators of the data files): prints pergunta, discards one character first
// when descarta is true (the line end left by a word), and reads a line; while
// the line is not textoAceite prints "Texto invalido!" and a line end and asks
// pergunta again.
std::string leTextoSeguro(const std::string& pergunta, const std::string& proibidos, bool descarta);

// Prints pergunta and reads one word as a number from minimo to maximo. Any
// other word raises Erro, which is answered here with mensagem and a line end,
// and pergunta is asked again (only the question, not the screen above it).
template <class Erro>
int leNumero(const std::string& pergunta, int minimo, int maximo, const std::string& mensagem) {
  while (true) {
    std::cout << pergunta;
    try {
      const int valor = opcaoValida(lePalavra());
      if (valor < minimo || valor > maximo) throw Erro();
      return valor;
    } catch (const Erro&) {
      std::cout << mensagem << '\n';
    }
  }
}

// A count or a score: any number of digits, no upper bound.
template <class Erro>
int leNaoNegativo(const std::string& pergunta, const std::string& mensagem) {
  return leNumero<Erro>(pergunta, 0, INT_MAX, mensagem);
}

// A menu option from 0 to maximo: "Opcao invalida!" when it is out of range,
// and the question is asked again.
int pedeOpcao(const std::string& pergunta, int maximo);

// A menu option from 0 to maximo, asked once: any other word gets
// "Opcao invalida!" and a line end and no option, so that the caller draws its
// whole screen again.
std::optional<int> pedeOpcaoUmaVez(const std::string& pergunta, int maximo);

#endif  // VOLEI_UI_CONSOLA_H_
