// JSON written as it goes, with no document built in memory: byte for byte
// what nlohmann-json's dump(2) gives for the same value (two blanks of indent
// a level, a member's key then ": ", an empty object or list as "{}" or "[]",
// text as UTF-8 with only '"', '\' and the control characters escaped). The
// caller opens and closes objects and lists in order, and inside an object
// names each member with chave before its value; the writer appends to the
// string it was given, which must outlive it.
#ifndef VOLEI_PUBLICA_DADOS_ESCRITOR_JSON_H_
#define VOLEI_PUBLICA_DADOS_ESCRITOR_JSON_H_

#include <string>
#include <string_view>
#include <vector>

class EscritorJson {
 public:
  explicit EscritorJson(std::string& saida) : saida_(saida) {}

  void abreObjecto() { abre('{'); }
  void fechaObjecto() { fecha('}'); }
  void abreLista() { abre('['); }
  void fechaLista() { fecha(']'); }
  // The key of the open object's next member.
  EscritorJson& chave(std::string_view nome);

  // Values. Text is UTF-8 (a byte that is not is read as Latin-1, as the
  // outputs' one read does, never refused).
  void texto(std::string_view utf8);
  void numero(long long n);
  void nulo();

 private:
  void antesDoValor();
  void abre(char c);
  void fecha(char c);
  void novaLinha();
  void aspas(std::string_view utf8);

  std::string& saida_;
  std::vector<bool> vazios_;  // per open object or list: nothing in it yet
  bool depois_da_chave_ = false;
};

#endif  // VOLEI_PUBLICA_DADOS_ESCRITOR_JSON_H_
