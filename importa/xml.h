// An XML document (a part of an .xlsx or an .ods) read through expat, as
// events: each element's start, with its attributes, its end, and the text
// between. Names are local names, their namespace left out (spreadsheets'
// writers choose their own prefixes). A document with a DOCTYPE is refused: no
// spreadsheet part has one, and entities are where XML's bombs hide.
#ifndef VOLEI_IMPORTA_XML_H_
#define VOLEI_IMPORTA_XML_H_

#include <functional>
#include <string>
#include <string_view>

// An element's attributes, as expat gives them.
class AtributosXml {
 public:
  explicit AtributosXml(const char** pares) : pares_(pares) {}
  // The value of the attribute of local name nome; "" when there is none.
  std::string_view valor(std::string_view nome) const;

 private:
  const char** pares_;
};

struct EventosXml {
  std::function<void(std::string_view nome, const AtributosXml& atributos)> inicio;
  std::function<void(std::string_view nome)> fim;
  std::function<void(std::string_view texto)> texto;  // UTF-8, in pieces
};

// Walks the whole document; false, with expat's reason in erro, when it is
// not well-formed XML (or holds a DOCTYPE). The events already given stand.
bool percorreXml(std::string_view xml, const EventosXml& eventos, std::string& erro);

#endif  // VOLEI_IMPORTA_XML_H_
