/*
 * Runs expat over a text in memory and forwards its events. percorreXml keeps a Contexto on its
 * stack, which expat hands to each handler; these cut names to their local part and call the
 * caller's function if one is set. The DOCTYPE handler instead halts the parse and leaves a mark
 * that decides the error message.
 */
#include "importa/xml.h"

#include <expat.h>

#include <climits>

namespace {

// Expat's names with namespaces are "uri" kSeparador "local".
constexpr char kSeparador = '\x01';

// A name in no namespace has no separator and comes back whole; "uri\x01row" gives "row". The view
// points into nome and copies nothing.
std::string_view local(const char* nome) {
  const std::string_view n(nome);
  const std::size_t sep = n.rfind(kSeparador);
  return sep == std::string_view::npos ? n : n.substr(sep + 1);
}

struct Contexto {
  const EventosXml* eventos;
  XML_Parser parser;
  bool doctype = false;
};

void XMLCALL inicio(void* dados, const XML_Char* nome, const XML_Char** atributos) {
  const auto* c = static_cast<Contexto*>(dados);
  if (c->eventos->inicio) c->eventos->inicio(local(nome), AtributosXml(atributos));
}

void XMLCALL fim(void* dados, const XML_Char* nome) {
  const auto* c = static_cast<Contexto*>(dados);
  if (c->eventos->fim) c->eventos->fim(local(nome));
}

void XMLCALL texto(void* dados, const XML_Char* s, int n) {
  const auto* c = static_cast<Contexto*>(dados);
  if (c->eventos->texto) c->eventos->texto(std::string_view(s, static_cast<std::size_t>(n)));
}

void XMLCALL doctype(void* dados, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  auto* c = static_cast<Contexto*>(dados);
  c->doctype = true;
  // Stopping for good makes XML_Parse return an error, which is what turns bem false.
  XML_StopParser(c->parser, XML_FALSE);
}

}  // namespace

std::string_view AtributosXml::valor(std::string_view nome) const {
  for (const char** p = pares_; p[0] != nullptr; p += 2)
    if (local(p[0]) == nome) return p[1];
  return {};
}

bool percorreXml(std::string_view xml, const EventosXml& eventos, std::string& erro) {
  XML_Parser parser = XML_ParserCreateNS("UTF-8", kSeparador);
  if (parser == nullptr) {
    erro = "sem memoria para ler XML";
    return false;
  }
  Contexto contexto{&eventos, parser};
  XML_SetUserData(parser, &contexto);
  XML_SetElementHandler(parser, inicio, fim);
  XML_SetCharacterDataHandler(parser, texto);
  XML_SetStartDoctypeDeclHandler(parser, doctype);
  bool bem = true;
  // In pieces an int can count, the last one closing the document.
  do {
    // An empty xml still makes one pass, with n 0 and ultimo true, so expat rejects it for having
    // no element.
    const std::size_t n = xml.size() < INT_MAX / 2 ? xml.size() : INT_MAX / 2;
    const bool ultimo = n == xml.size();
    if (XML_Parse(parser, xml.data(), static_cast<int>(n), ultimo) != XML_STATUS_OK) {
      bem = false;
      break;
    }
    xml.remove_prefix(n);
  } while (!xml.empty());
  // Tested first: the stop also clears bem, and expat's reason would say only that parsing was
  // aborted.
  if (contexto.doctype)
    erro = "XML com DOCTYPE";
  else if (!bem)
    erro = std::string("XML mal formado (") + XML_ErrorString(XML_GetErrorCode(parser)) +
           ", linha " + std::to_string(XML_GetCurrentLineNumber(parser)) + ")";
  XML_ParserFree(parser);
  return bem;
}
