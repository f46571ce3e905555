// The banner file textos.txt as the tests write it: the program's banner tags
// and one builder of files whose every banner is one line naming its tag, so
// that a screen can be found in the output.
#ifndef VOLEI_TESTS_APOIO_BANNERS_TESTE_H_
#define VOLEI_TESTS_APOIO_BANNERS_TESTE_H_

#include <string>
#include <vector>

// The tags of the nineteen banners of textos.txt, in the order of the screens
// that print them.
inline constexpr const char* kEtiquetasBanner[] = {"BOLA",
                                                   "MENU_INICIAL",
                                                   "LOGIN",
                                                   "UTILIZADOR",
                                                   "ALTERACAO_DADOS",
                                                   "VISITANTE",
                                                   "EQUIPAS",
                                                   "CAMPEONATO",
                                                   "PESQUISA_JOGADORES",
                                                   "PLAYOFF",
                                                   "PLAYOUT",
                                                   "CLASSIFICACAO",
                                                   "TABELA_PLAYOFF",
                                                   "TABELA_PLAYOUT",
                                                   "ESTATISTICAS",
                                                   "ESTATISTICAS_CAMPEONATO",
                                                   "ESTATISTICAS_EQUIPAS",
                                                   "MELHORES_MARCADORES",
                                                   "TABELA_RESULTADOS"};

// A textos.txt holding, for every tag T, a block whose one line is
// antes + T + depois ("BANNER T" by default).
std::string textosComBanners(const std::vector<std::string>& etiquetas,
                             const std::string& antes = "BANNER ", const std::string& depois = "");

// Every banner of the program as the line "==T==" (the whole-program tests).
std::string ficheiroTextos();

#endif  // VOLEI_TESTS_APOIO_BANNERS_TESTE_H_
