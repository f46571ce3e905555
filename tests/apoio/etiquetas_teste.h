// The tags of the nineteen banners of textos.txt, in the order of the screens
// that print them.
#ifndef VOLEI_TESTS_APOIO_ETIQUETAS_TESTE_H_
#define VOLEI_TESTS_APOIO_ETIQUETAS_TESTE_H_

// Holds the banner tags as a constant array whose length comes from its initializer, so loops
// written with std::begin and std::end take in an added tag by themselves. The order is part of
// the content, and a new tag belongs at its screen's place. The elements are pointers to literals:
// comparing two of them with == compares addresses, so make a std::string of one before comparing
// text.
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

#endif  // VOLEI_TESTS_APOIO_ETIQUETAS_TESTE_H_
