// The drawing libraries (cairo, fontconfig, librsvg, libpng) sit in a module
// of their own, volei-desenho.so, loaded the first time a text is measured
// or a poster drawn: a run that draws nothing (the site, the data files)
// never loads them, and loading them was most of such a run's start. The
// module is looked for beside the running program (a build folder) and where
// the installation puts it; a program that links the module's code itself
// (the tests) uses that instead.
#ifndef VOLEI_PUBLICA_GRAFICA_H_
#define VOLEI_PUBLICA_GRAFICA_H_

#include <string>
#include <string_view>

// What the module gives; its code and this header are built by one compiler.
struct FuncoesGraficas {
  // Whether fontconfig gives the family itself (not a stand-in) in that weight.
  bool (*letra_instalada)(const char* familia, bool negrito);
  // The width in pixels of a UTF-8 text in the family at that size (cairo,
  // metrics unhinted).
  double (*largura_texto)(const char* familia, std::string_view utf8, double tamanho, bool negrito);
  // The PNG (opaque, RGB) of an SVG document at its own size, or false with
  // the reason in Portuguese.
  bool (*rasteriza_png)(const std::string& svg, std::string& png, std::string& erro);
};

// The module's functions, loaded once; nullptr with the reason in Portuguese
// in erro when it cannot be loaded.
const FuncoesGraficas* funcoesGraficas(std::string& erro);

// The module's file name, and its one symbol (a FuncoesGraficas).
inline constexpr const char* kModuloGrafico = "volei-desenho.so";
inline constexpr const char* kSimboloGrafico = "volei_funcoes_graficas";

#endif  // VOLEI_PUBLICA_GRAFICA_H_
