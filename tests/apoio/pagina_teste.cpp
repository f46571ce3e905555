/*
 * Reduces groff or markdown source to one line of plain text, and collects the bold words of a
 * single groff paragraph. The two functions are independent: each works on the source it is given
 * and keeps no state.
 */
#include "apoio/pagina_teste.h"

#include <algorithm>
#include <regex>
#include <sstream>

std::string textoDaPagina(const std::string& fonte) {
  std::istringstream linhas(fonte);
  std::string texto, linha;
  while (std::getline(linhas, linha)) {
    if (linha.rfind(".\\\"", 0) == 0) continue;  // a comment
    if (!linha.empty() && linha[0] == '.') {
      const std::size_t espaco = linha.find(' ');
      // ".SH NAME" leaves "NAME"; a request without arguments leaves an empty line.
      linha = espaco == std::string::npos ? "" : linha.substr(espaco + 1);
    }
    texto += linha + " ";
  }
  texto = std::regex_replace(texto, std::regex(R"(\\f[BIRP])"), "");
  texto = std::regex_replace(texto, std::regex(R"(\\-)"), "-");
  texto = std::regex_replace(texto, std::regex("[`*]"), "");
  // Runs after the other replacements, so blanks left around removed marks are merged too.
  texto = std::regex_replace(texto, std::regex(R"(\s+)"), " ");
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return "";
  return texto.substr(inicio, texto.find_last_not_of(' ') + 1 - inicio);
}

std::set<std::string> negritosDoParagrafo(const std::string& fonte, const std::string& inicio) {
  std::set<std::string> negritos;
  // The leading line end ties inicio to the start of a line, so the source's very first line is
  // not matched.
  const std::size_t pos = fonte.find("\n" + inicio);
  if (pos == std::string::npos) return negritos;
  const std::size_t corpo = fonte.find('\n', pos + 1);  // after inicio's own line
  std::size_t fim = fonte.size();
  // The nearest of the three requests ends the paragraph; with none, it runs to the end of the
  // source.
  for (const char* pedido : {"\n.TP", "\n.SH", "\n.PP"})
    if (const std::size_t p = fonte.find(pedido, corpo); p != std::string::npos)
      fim = std::min(fim, p);
  const std::string paragrafo = fonte.substr(pos, fim - pos);
  const std::regex negrito(R"(\\fB([^\\]+)\\f[RP])");
  for (auto i = std::sregex_iterator(paragrafo.begin(), paragrafo.end(), negrito);
       i != std::sregex_iterator(); ++i)
    negritos.insert((*i)[1]);
  return negritos;
}
