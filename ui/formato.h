// Small text builders shared by every table of the program. Each padding rule
// lives here once; screens build their rows with these and print them.
#ifndef VOLEI_UI_FORMATO_H_
#define VOLEI_UI_FORMATO_H_

#include <string>

// n blanks, but at least one: the gap after a field that may overflow.
std::string brancos(int n);
// texto padded with blanks to largura characters; a texto as long as its field
// or longer is followed by a single blank instead.
std::string preenche(const std::string& texto, int largura);
// valor right-aligned in largura characters (padded on the left with blanks;
// a wider number is printed whole).
std::string direita(long long valor, int largura);
// texto right-aligned in largura characters (printed whole when wider).
std::string direita(const std::string& texto, int largura);
// n copies of c; nothing for n <= 0.
std::string repete(char c, int n);

#endif  // VOLEI_UI_FORMATO_H_
