/*
 * Checks single values and names for the imports, leaving the season unchanged. Failures come back
 * as false, a reason or an earlier line, which the caller turns into a Recusa and textoRecusa into
 * a message. Repetidos alone keeps state between calls, so one object must serve all the records
 * being compared.
 */
#include "importa/importacao.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

namespace {

bool digito(char c) { return c >= '0' && c <= '9'; }
bool separadorMilhares(char c) { return c == '.' || c == ' ' || c == '\xa0'; }

// The digits of texto from its whole part, when it is well formed: one run of
// digits, or runs of three after a first of one to three, each after the same
// separator.
std::optional<std::string> parteInteira(std::string_view texto) {
  std::string digitos;
  std::optional<char> separador;
  std::size_t grupo = 0;  // digits since the last separator (or the start)
  for (const char c : texto) {
    if (digito(c)) {
      digitos += c;
      ++grupo;
      continue;
    }
    // A separator needs digits before it and must match the first one: "1.250 000" is refused.
    if (!separadorMilhares(c) || grupo == 0 || (separador && *separador != c)) return std::nullopt;
    if (separador ? grupo != 3 : grupo > 3) return std::nullopt;
    separador = c;
    grupo = 0;
  }
  // No separator follows the last group, so its length is checked here: "1.25" ends with grupo at
  // 2 and is refused.
  if (digitos.empty() || (separador && grupo != 3)) return std::nullopt;
  return digitos;
}

}  // namespace

// valor is written only on success; a refused text leaves it as it was.
bool leInteiro(const std::string& texto, int minimo, int maximo, int& valor) {
  // The common case, a few plain digits, without the forms' parsing.
  if (!texto.empty() && texto.size() <= 9 &&
      texto.find_first_not_of("0123456789") == std::string::npos) {
    // Nine digits reach 999999999 at most, which fits an int, so this path needs no overflow
    // check.
    int v = 0;
    for (const char c : texto) v = v * 10 + (c - '0');
    if (v < minimo || v > maximo) return false;
    valor = v;
    return true;
  }
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == std::string::npos) return false;
  std::string_view numero(texto);
  numero = numero.substr(inicio, texto.find_last_not_of(' ') + 1 - inicio);
  const std::size_t virgula = numero.find(',');
  if (virgula != std::string_view::npos) {
    const std::string_view decimais = numero.substr(virgula + 1);
    if (decimais.empty() || decimais.find_first_not_of('0') != std::string_view::npos) return false;
    numero = numero.substr(0, virgula);
  }
  const std::optional<std::string> digitos = parteInteira(numero);
  if (!digitos) return false;
  long long v = 0;
  for (const char c : *digitos) {
    v = v * 10 + (c - '0');
    // Checked at each digit, so v cannot overflow however long the text is.
    if (v > INT_MAX) return false;
  }
  if (v < minimo || v > maximo) return false;
  valor = static_cast<int>(v);
  return true;
}

namespace {

char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Levenshtein's distance between a and b, case aside.
std::size_t distancia(const std::string& a, const std::string& b) {
  std::vector<std::size_t> linha(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) linha[j] = j;
  // One row serves the whole table: before its update linha[j] still holds the distance for i - 1
  // letters of a, linha[j - 1] already the one for i, and diagonal saves the value that update
  // overwrote.
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = linha[0];
    linha[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t acima = linha[j];
      const bool igual = minuscula(a[i - 1]) == minuscula(b[j - 1]);
      linha[j] = std::min({acima + 1, linha[j - 1] + 1, diagonal + (igual ? 0 : 1)});
      diagonal = acima;
    }
  }
  return linha[b.size()];
}

}  // namespace

std::string equipaDesconhecida(const std::string& nome, const std::vector<Equipa>& equipas) {
  std::string razao = "equipa desconhecida '" + nome + "'";
  // Near: at most three edits, and at most a third of the name's letters.
  const std::size_t limite = std::min<std::size_t>(3, (nome.size() + 2) / 3);
  const Equipa* proxima = nullptr;
  // Starting one above the limit makes d < melhor reject names too far away; on a tie the earlier
  // team stays.
  std::size_t melhor = limite + 1;
  for (const Equipa& e : equipas) {
    const std::size_t d = distancia(nome, e.getNome());
    if (d < melhor) {
      melhor = d;
      proxima = &e;
    }
  }
  if (proxima != nullptr && proxima->getNome() != nome)
    razao += "; quis dizer '" + proxima->getNome() + "'?";
  return razao;
}

std::string motivoTextoInvalido(const std::string& texto, const std::string& proibidos) {
  for (char c : texto) {
    // Where char is signed, Latin-1 letters above 0x7F are negative and would pass for control
    // characters without this conversion.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return "caracter de controlo (uma quebra de linha?) no texto";
    if (proibidos.find(c) != std::string::npos)
      return std::string("o caracter '") + c + "' nao pode ser usado";
  }
  return "";
}

int Repetidos::anterior(const std::string& chave, int linha) {
  // emplace leaves an existing entry alone, so a third record with the same key is also told the
  // first one's line.
  const auto [i, novo] = linhas_.emplace(chave, linha);
  return novo ? 0 : i->second;
}

bool temResultados(const Campeonato& campeonato) {
  if (!campeonato.getPlayoff().empty() || !campeonato.getPlayout().empty()) return true;
  if (campeonato.temFaltas()) return true;
  for (const Jornada& jornada : campeonato.getJornadas())
    if (algumJogado(jornada)) return true;
  return false;
}

std::string textoRecusa(const std::string& ficheiro, const Recusa& r) {
  std::string t = ficheiro;
  if (r.linha > 0) t += ":" + std::to_string(r.linha);
  if (!r.coluna.empty()) t += " (" + r.coluna + ")";
  return t + ": " + r.razao;
}
