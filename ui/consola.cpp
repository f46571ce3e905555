/*
 * Turns typed input into checked answers and prints the tagged blocks of the texts file. A menu
 * word passes from lePalavra through opcaoValida to a range check, and free text from leLinha
 * through textoAceite. Word reads leave their line end in std::cin, so a following line or
 * character read has to discard it first. The screens' title is shared state that leTextos reads
 * for each line it prints, so it must be set beforehand.
 */
#include "ui/consola.h"

#include <climits>
#include <fstream>
#include <iostream>
#include <string_view>

#include "model/eco.h"
#include "model/terminal.h"
#include "model/volei.h"
#include "persistence/ficheiros.h"

void espacos() {
  for (int i = 0; i < 12; ++i) std::cout << std::endl;
}

void divisorias(int q) {
  // A negative q would convert to a huge unsigned length and make std::string throw.
  if (q > 0) std::cout << std::string(q, '-');
}

int opcaoValida(std::string m) {
  long long valor = 0;
  for (char c : m) {
    if (c < '0' || c > '9') return -1;
    valor = valor * 10 + (c - '0');
    // Checked after each digit, so valor never exceeds INT_MAX * 10 + 9, which long long holds:
    // "2147483648" gives -1 at its last digit.
    if (valor > INT_MAX) return -1;
  }
  return static_cast<int>(valor);
}

namespace {

// At most this many lines of one block are printed.
constexpr int kLinhasPorBloco = 300;

// getline that also drops the carriage return of a CR LF line end.
bool leLinhaFicheiro(std::istream& in, std::string& linha) {
  if (!std::getline(in, linha)) return false;
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  return true;
}

constexpr std::string_view kTituloFornecido = "Campeonato Nacional de Voleibol 2009/2010";

std::string& tituloDosEcras() {
  static std::string titulo;
  return titulo;
}

std::string comTitulo(const std::string& linha) {
  const std::string& titulo = tituloDosEcras();
  const std::size_t onde = linha.find(kTituloFornecido);
  if (titulo.empty() || onde == std::string::npos) return linha;
  const std::size_t depois = onde + kTituloFornecido.size();
  const std::size_t abre = linha.rfind('|', onde);
  const std::size_t fecha = linha.find('|', depois);
  if (abre == std::string::npos || fecha == std::string::npos)
    return linha.substr(0, onde) + titulo + linha.substr(depois);
  // Between the bars, with a blank at least on each side.
  const std::size_t largura = fecha - abre - 1;
  std::string texto = titulo;
  // The bars enclose the 41-character shipped title, so largura - 5 cannot wrap below zero. With
  // largura 41 and a 50-character title whose last blank up to index 36 is at 30, 30 characters
  // plus "..." make 33, leaving 4 blanks on each side.
  if (texto.size() + 2 > largura) {
    const std::size_t corte = texto.rfind(' ', largura - 5);  // after a whole word
    texto = texto.substr(0, corte == std::string::npos ? largura - 5 : corte) + "...";
  }
  const std::size_t esquerda = (largura - texto.size()) / 2;
  return linha.substr(0, abre + 1) + std::string(esquerda, ' ') + texto +
         std::string(largura - esquerda - texto.size(), ' ') + linha.substr(fecha);
}

}  // namespace

void defineTituloDosEcras(std::string titulo) { tituloDosEcras() = std::move(titulo); }

void leTextos(std::string limite) {
  std::ifstream ficheiro(ficheiros::kTextos);
  if (!ficheiro) return;
  const std::string abre = "[" + limite + "]";
  const std::string fecha = "[/" + limite + "]";
  std::string linha;
  while (leLinhaFicheiro(ficheiro, linha)) {
    if (linha != abre) continue;
    // Leaving this loop resumes the outer search, so later blocks with the same tag are printed
    // too.
    for (int lidas = 0; lidas < kLinhasPorBloco && leLinhaFicheiro(ficheiro, linha); ++lidas) {
      if (linha == fecha) break;
      std::cout << comTitulo(linha) << '\n';
    }
  }
}

std::string lePalavra() {
  std::string palavra;
  if (!(std::cin >> palavra)) throw FimDeEntrada();
  return palavra;
}

char leCaracter() {
  // Kept as int until the test, since byte 0xFF narrowed to a signed char would equal eof.
  const int c = std::cin.get();
  if (c == std::char_traits<char>::eof()) throw FimDeEntrada();
  return static_cast<char>(c);
}

void descartaCaracter() { leCaracter(); }

int pedeOpcao(const std::string& pergunta, int maximo) {
  return leNumero<OpcaoInvalida>(pergunta, 0, maximo, "Opcao invalida!");
}

std::optional<int> pedeOpcaoUmaVez(const std::string& pergunta, int maximo) {
  std::cout << pergunta;
  const int opcao = opcaoValida(lePalavra());
  if (opcao >= 0 && opcao <= maximo) return opcao;
  std::cout << "Opcao invalida!" << std::endl;
  return std::nullopt;
}

void pausa(bool descarta) {
  std::cout << "Prima 'enter' para continuar..." << std::flush;
  // After a word, the pending line end would otherwise end the pause at once.
  if (descarta) descartaCaracter();
  leCaracter();
}

std::string leLinha() {
  std::string linha;
  if (!std::getline(std::cin, linha)) throw FimDeEntrada();
  return linha;
}

bool textoAceite(const std::string& texto, const std::string& proibidos) {
  return texto.find_first_of(proibidos) == std::string::npos &&
         texto.find(kForaDoLatin1) == std::string::npos;
}

std::string leTextoSeguro(const std::string& pergunta, const std::string& proibidos,
                          bool descarta) {
  std::cout << pergunta;
  // Done once only: leLinha consumes its own line end, so discarding again on a retry would eat
  // the answer's first character.
  if (descarta) descartaCaracter();
  std::string linha = leLinha();
  while (!textoAceite(linha, proibidos)) {
    std::cout << "Texto invalido!" << std::endl << pergunta;
    linha = leLinha();
  }
  return linha;
}

std::string leLinhaOculta() {
  SemEco guarda;  // echo goes off before the prompt shows
  std::cout.flush();
  return leLinha();
}
