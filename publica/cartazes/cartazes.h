// The season's posters for social media: for each matchday with a result, its
// results and the league table after it; for each knockout round with a
// result, its results; once decided, the champion and the relegated team; on
// request, the next games instead.
// Each is drawn as SVG (publica/desenho.h) in the shapes asked for and
// rendered to PNG; both files go into the output.
#ifndef VOLEI_PUBLICA_CARTAZES_CARTAZES_H_
#define VOLEI_PUBLICA_CARTAZES_CARTAZES_H_

#include <string>
#include <vector>

#include "model/volei.h"
#include "persistence/emblema.h"
#include "publica/saida.h"

// A poster's shape in pixels, and the word that names it in files and options.
struct FormatoCartaz {
  const char* nome;
  int largura;
  int altura;
};
inline constexpr FormatoCartaz kQuadrado{"quadrado", 1080, 1080};
inline constexpr FormatoCartaz kRetrato{"retrato", 1080, 1350};

// The posters' folder: their output's name inside the season's folder when
// no other is given, and where the site carries them.
inline constexpr const char* kPastaCartazes = "cartazes";

// The option value that names both shapes.
inline constexpr const char* kAmbosFormatos = "ambos";

// The shapes an option value names: "quadrado", "retrato" or kAmbosFormatos;
// empty for any other value.
std::vector<FormatoCartaz> formatosDeNome(const std::string& nome);

struct PedidoCartazes {
  std::vector<FormatoCartaz> formatos = {kQuadrado, kRetrato};
  // Only this matchday's two posters (its place from 1); 0 for every poster.
  int jornada = 0;
  // Only the posters of the next games instead: the games without a result
  // of the matchday asked for, else of the next rounds (the first matchday
  // with such a game while the regular season lasts; after it, the first
  // such round of each bracket).
  bool proximos = false;
  // The teams' names in the team file's order, where the tables break ties.
  std::vector<std::string> ordem_ficheiro;
  // The league's badge (leEmblemasLiga), drawn at the top of every poster;
  // none: no badge.
  EmblemasLiga emblemas;
};

struct Cartaz {
  std::string seccao;   // its round's section of the matchdays page: "jornada-3", "playoff-3"
  std::string assunto;  // "Resultados", "Classificação", "Próximos jogos", "Campeão", ...
  std::string formato;  // FormatoCartaz::nome
  std::string nome;     // its files' name without extension: "jornada-03-resultados-quadrado"
  std::string svg;
};

// Every poster asked for, drawn. campeonato is read as leEpoca leaves it.
std::vector<Cartaz> desenhaCartazes(const Campeonato& campeonato, const PedidoCartazes& pedido);

// Renders each poster and adds PREFIXO + nome + ".svg" and ".png" to
// ficheiros; false, with the reason in erro, when one cannot be rendered.
bool juntaCartazes(const std::vector<Cartaz>& cartazes, const std::string& prefixo,
                   ConteudosSaida& ficheiros, std::string& erro);

// Every pair of colours the posters draw text in: text, background.
struct ParCores {
  Cor texto;
  Cor fundo;
};
const std::vector<ParCores>& paresDeCores();

#endif  // VOLEI_PUBLICA_CARTAZES_CARTAZES_H_
