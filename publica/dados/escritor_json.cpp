/*
 * Appends JSON to the caller's string piece by piece. vazios_ has one flag per open object or
 * list: its size gives the indent and its last flag tells whether a comma is due. chave sets
 * depois_da_chave_, which makes the next value follow on the same line.
 */
#include "publica/dados/escritor_json.h"

#include <algorithm>

#include <fmt/format.h>

#include "comum/texto.h"

namespace {

// The bytes a JSON string cannot hold as they are.
bool precisaEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

}  // namespace

void EscritorJson::novaLinha() {
  saida_ += '\n';
  saida_.append(2 * vazios_.size(), ' ');
}

void EscritorJson::antesDoValor() {
  if (depois_da_chave_) {
    depois_da_chave_ = false;
    return;
  }
  if (vazios_.empty()) return;  // the document's own value
  if (!vazios_.back()) saida_ += ',';
  vazios_.back() = false;
  novaLinha();
}

EscritorJson& EscritorJson::chave(std::string_view nome) {
  if (!vazios_.back()) saida_ += ',';
  vazios_.back() = false;
  novaLinha();
  aspas(nome);
  saida_ += ": ";
  depois_da_chave_ = true;
  return *this;
}

void EscritorJson::abre(char c) {
  // The comma depends on the enclosing level, so this must run before the new level is pushed.
  antesDoValor();
  saida_ += c;
  vazios_.push_back(true);
}

void EscritorJson::fecha(char c) {
  const bool vazio = vazios_.back();
  // Popped before the new line, so the bracket takes its parent's indent. A level must be open,
  // since back() on an empty vector is undefined.
  vazios_.pop_back();
  if (!vazio) novaLinha();
  saida_ += c;
}

void EscritorJson::texto(std::string_view utf8) {
  antesDoValor();
  if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return c & 0x80; })) {
    aspas(paraUtf8(utf8));  // well-formed UTF-8 comes back as it was
    return;
  }
  aspas(utf8);
}

void EscritorJson::numero(long long n) {
  antesDoValor();
  fmt::format_to(std::back_inserter(saida_), "{}", n);
}

void EscritorJson::nulo() {
  antesDoValor();
  saida_ += "null";
}

void EscritorJson::aspas(std::string_view utf8) {
  saida_ += '"';
  // Start of the stretch not yet copied: plain text is appended in whole runs, the last one after
  // the loop.
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (!precisaEscape(c)) continue;
    saida_.append(utf8.substr(inicio, i - inicio));
    inicio = i + 1;
    switch (c) {
      case '"':
        saida_ += "\\\"";
        break;
      case '\\':
        saida_ += "\\\\";
        break;
      case '\b':
        saida_ += "\\b";
        break;
      case '\f':
        saida_ += "\\f";
        break;
      case '\n':
        saida_ += "\\n";
        break;
      case '\r':
        saida_ += "\\r";
        break;
      case '\t':
        saida_ += "\\t";
        break;
      default:
        fmt::format_to(std::back_inserter(saida_), "\\u{:04x}", c);
    }
  }
  saida_.append(utf8.substr(inicio));
  saida_ += '"';
}
