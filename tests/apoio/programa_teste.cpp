/*
 * Seeds a work folder with one of several seasons, so that a test can start the program on known
 * data. The small season is put together as text, the invented ones come from team and round
 * structures turned into text, and the real one is copied from disk. The seeders write through
 * PastaTrabalho, and only the played season also runs the program to finish its setup. A last
 * helper follows a running program's menus.
 */
#include "apoio/programa_teste.h"

#include <sys/stat.h>

#include <random>

#include <gtest/gtest.h>

#include "apoio/guiao_temporada.h"
#include "model/senha.h"

namespace {

// Each pair holds indexes into equipasPequenas(), home first; a team appears once in each
// matchday.
const std::vector<std::pair<int, int>> kJornada1 = {{0, 1}, {2, 3}, {4, 5},
                                                    {6, 7}, {8, 9}, {10, 11}};
const std::vector<std::pair<int, int>> kJornada2 = {{0, 2}, {1, 3},  {4, 6},
                                                    {5, 7}, {8, 10}, {9, 11}};

std::string linhaJogo(const std::string& casa, const std::string& fora, bool jogado) {
  // Sets won by each side, then five pairs of set scores: a played game fills three with 25-20 and
  // leaves two at zero, so both forms have twelve numbers.
  const std::string sets = jogado ? "3|0|25|20|25|20|25|20|0|0|0|0|" : "0|0|0|0|0|0|0|0|0|0|0|0|";
  return casa + "|" + fora + "|" + sets + "Arbitro Desconhecido|Local Desconhecido|0\n";
}

std::string jornada(int numero, const std::vector<std::pair<int, int>>& pares, bool jogadas) {
  std::string texto = "[" + std::to_string(numero) + "|NoDate|6]\n";
  for (const auto& [casa, fora] : pares)
    texto += linhaJogo(equipasPequenas()[casa], equipasPequenas()[fora], jogadas);
  return texto;
}

std::string jogador(int numero, const std::string& nome) {
  std::string linha = "|" + std::to_string(numero) + "|" + nome + "|Zona 4|";
  for (int i = 0; i < 26; ++i) linha += "0|";
  return linha + "\n";
}

}  // namespace

const std::vector<std::string>& equipasPequenas() {
  static const std::vector<std::string> nomes = {"Alvorada VC",    "Brisa do Mar", "Castelo Novo",
                                                 "Dunas SC",       "Estrela Azul", "Falcoes VC",
                                                 "Gaivotas",       "Horizonte",    "Ilha Verde",
                                                 "Juventude Alta", "Lago Sereno",  "Montanha VC"};
  return nomes;
}

std::string ficheiroEquipasPequeno() {
  std::string texto;
  for (const std::string& nome : equipasPequenas()) {
    texto += "[" + nome + "|0|0|0|0|\n";
    texto += "}Treinador}Treinador " + nome + "\n";
    texto += "&Pavilhao " + nome + "\n";
    texto += jogador(1, nome + " Um") + jogador(2, nome + " Dois");
    texto += "[]\n";
  }
  return texto;
}

std::string ficheiroJornadasPequeno(bool jogadas) {
  return jornada(1, kJornada1, jogadas) + jornada(2, kJornada2, jogadas);
}

void preparaEpocaPequena(const PastaTrabalho& pasta, bool jogadas) {
  pasta.escreve("equipas.txt", ficheiroEquipasPequeno());
  pasta.escreve("jornadas.txt", ficheiroJornadasPequeno(jogadas));
  pasta.escreve("equipas_reais.txt", ficheiroEquipasPequeno());
  // The real season stays unplayed even when jogadas is true; only the current one gets results.
  pasta.escreve("jornadas_reais.txt", ficheiroJornadasPequeno(false));
  pasta.escreve("textos.txt", ficheiroTextos());
  escreveConta(pasta, "admin", "segredo");
}

PrimeirosJogos preparaEpocaInventada(const PastaTrabalho& pasta) {
  std::vector<EquipaLida> equipas = equipasInventadas(3);
  std::vector<RondaLida> rondas = calendario(equipas);
  pasta.escreve("equipas.txt", textoEquipas(equipas));
  pasta.escreve("jornadas.txt", textoRondas(rondas));
  escreveConta(pasta, "admin", "segredo");
  // The names come from the structures just written, so they match the files; the first round must
  // hold at least two games.
  return {rondas[0].jogos[0].casa, rondas[0].jogos[0].fora, rondas[0].jogos[1].casa,
          rondas[0].jogos[1].fora};
}

bool preparaDadosReais(const PastaTrabalho& pasta, const std::string& raiz) {
  const std::string dados = raiz + "/data/";
  const std::string equipas = leFicheiro(dados + "equipas_reais.txt");
  const std::string jornadas = leFicheiro(dados + "jornadas_reais.txt");
  const std::string textos = leFicheiro(dados + "textos.txt");
  // All three are checked before the first write, so a missing or empty one leaves pasta
  // untouched.
  if (equipas.empty() || jornadas.empty() || textos.empty()) return false;
  pasta.escreve("equipas_reais.txt", equipas);
  pasta.escreve("jornadas_reais.txt", jornadas);
  pasta.escreve("textos.txt", textos);
  pasta.escreve("equipas.txt", equipas);
  pasta.escreve("jornadas.txt", jornadas);
  return true;
}

void escreveConta(const PastaTrabalho& pasta, const std::string& nome,
                  const std::string& password) {
  pasta.escreve("users.txt", "|" + nome + "|" + hashPassword(password) + "|");
  chmod(pasta.em("users.txt").c_str(), 0600);
}

bool preparaEpocaJogada(const std::string& binario, const PastaTrabalho& pasta, int jogadores) {
  std::vector<EquipaLida> equipas = equipasInventadas(jogadores);
  std::vector<RondaLida> rondas = calendario(equipas);
  pasta.escreve("equipas_reais.txt", textoEquipas(equipas));
  pasta.escreve("jornadas_reais.txt", textoRondas(rondas));
  // The real season must be written before this point, because jogaTudo puts the results into the
  // same rondas that are written again below. The constant seed starts the generator in the same
  // state on each call.
  std::mt19937 rng(11);
  jogaTudo(rondas, equipas, rng);
  pasta.escreve("equipas.txt", textoEquipas(equipas));
  pasta.escreve("jornadas.txt", textoRondas(rondas));
  escreveConta(pasta, "admin", "segredo");
  OpcoesExecucao opcoes;
  opcoes.limite_segundos = kComSanitizadores ? 120 : 30;
  // Enter passes the banner and 0 ends the program at its first menu, without a login.
  const ResultadoExecucao r = correPrograma(binario, pasta.caminho(), "\n0\n", opcoes);
  EXPECT_TRUE(r.terminouBem()) << r.resumo();
  EXPECT_TRUE(pasta.existe("playoff.txt") && pasta.existe("playout.txt")) << r.resumo();
  // EXPECT does not leave the function, so the outcome is worked out again for the caller to stop
  // on.
  return r.terminouBem() && pasta.existe("playoff.txt") && pasta.existe("playout.txt");
}

testing::AssertionResult esperaMenuAdministrador(Processo& programa, int vezes, double segundos) {
  const std::string menu = "0 - Voltar para o menu principal\nDeseja: ";
  size_t desde = 0;
  for (int i = 0; i < vezes; ++i) {
    testing::AssertionResult mostrado = programa.esperaPor(menu, segundos, desde);
    if (!mostrado)
      return mostrado << " (o menu do administrador, vez " << i + 1 << " de " << vezes << ")";
    // Moving past the menu just found makes the next turn wait for a new one: found at 100, its 41
    // characters send the next search to 141.
    desde = programa.saida().find(menu, desde) + menu.size();
  }
  return testing::AssertionSuccess();
}
