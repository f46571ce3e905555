// The text of a manual page or a guide as a reader sees it, to check what it
// lists against the programs' own tables: the source's requests and font
// escapes dropped, groff's character names and markdown's marks as the
// characters they show, every run of blanks and line ends one blank.
#ifndef VOLEI_TESTS_APOIO_PAGINA_TESTE_H_
#define VOLEI_TESTS_APOIO_PAGINA_TESTE_H_

#include <set>
#include <string>

// The page's text (fonte: a manual page's groff source, or markdown).
std::string textoDaPagina(const std::string& fonte);

// The words set in bold (\fB...\fR) in the paragraph of a manual page's source
// that follows the line starting with inicio, up to the next paragraph request.
std::set<std::string> negritosDoParagrafo(const std::string& fonte, const std::string& inicio);

#endif  // VOLEI_TESTS_APOIO_PAGINA_TESTE_H_
