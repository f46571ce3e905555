/*
 * Maps a file's header to column positions once, in the constructor, and answers later lookups
 * from that map. Faults of the header and of record widths go to the caller's list of refusals
 * while the object is built all the same, so a caller has to look at that list before relying on
 * the columns. A column the file lacks and a record that stops short both read as empty text.
 * listaColunas works apart from this, on names alone: it folds numbered ones into series and wraps
 * the words to a width.
 */
#include "importa/colunas.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

std::string normaliza(const std::string& nome) {
  const std::size_t inicio = nome.find_first_not_of(" \t");
  if (inicio == std::string::npos) return "";
  const std::size_t fim = nome.find_last_not_of(" \t");
  std::string r = nome.substr(inicio, fim - inicio + 1);
  // The inner cast keeps bytes above 127 from reaching tolower as negative values, which it does
  // not accept.
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

Colunas::Colunas(const FolhaCsv& folha, const std::vector<std::string>& conhecidas,
                 const std::vector<std::string>& obrigatorias, std::vector<Recusa>& recusas) {
  if (folha.linha_cabecalho == 0) {
    recusas.push_back({0, "", "ficheiro sem linha de cabecalho"});
    return;
  }
  const int linha = folha.linha_cabecalho;
  for (std::size_t i = 0; i < folha.cabecalho.size(); ++i) {
    const std::string nome = normaliza(folha.cabecalho[i]);
    if (nome.empty()) {
      recusas.push_back({linha, "", "coluna " + std::to_string(i + 1) + " sem nome no cabecalho"});
    } else if (std::find(conhecidas.begin(), conhecidas.end(), nome) == conhecidas.end()) {
      recusas.push_back({linha, folha.cabecalho[i], "coluna desconhecida"});
    } else if (!indices_.emplace(nome, i).second) {
      // emplace leaves the first position in place, so a repeated name never moves the column
      // already found.
      recusas.push_back({linha, folha.cabecalho[i], "coluna repetida"});
    }
  }
  for (const std::string& nome : obrigatorias)
    if (!tem(nome)) recusas.push_back({linha, nome, "falta a coluna"});
  // Only longer records are refused; one shorter than the header is accepted and valorEm gives ""
  // for the rest.
  for (const RegistoCsv& r : folha.registos)
    if (r.campos.size() > folha.cabecalho.size())
      recusas.push_back({r.linha, "", "valores para la das colunas do cabecalho"});
}

bool Colunas::tem(const std::string& nome) const { return indices_.count(nome) != 0; }

const std::string& Colunas::valor(const RegistoCsv& registo, const std::string& nome) const {
  return valorEm(registo, indice(nome));
}

std::size_t Colunas::indice(const std::string& nome) const {
  const auto i = indices_.find(nome);
  return i == indices_.end() ? kSem : i->second;
}

// The empty text is static because a reference to it is returned. kSem, the largest size_t, fails
// the bound test like any place past the record's end.
const std::string& Colunas::valorEm(const RegistoCsv& registo, std::size_t indice) {
  static const std::string kVazio;
  return indice < registo.campos.size() ? registo.campos[indice] : kVazio;
}

namespace {

// A column's name with its number as N ("set3_casa" -> "setN_casa"), and the
// number (0 when it has none).
std::pair<std::string, int> serie(const std::string& coluna) {
  std::string padrao;
  int numero = 0;
  bool tem = false;
  for (std::size_t i = 0; i < coluna.size(); ++i) {
    const char c = coluna[i];
    if (c < '0' || c > '9') {
      padrao += c;
      continue;
    }
    // Only the first digit writes an N; later ones add to the same number even after other
    // letters, so "a1b2" gives "aNb" and 12.
    if (!tem) padrao += 'N';
    tem = true;
    numero = numero * 10 + (c - '0');
  }
  return {padrao, numero};
}

}  // namespace

std::string listaColunas(const std::vector<std::string>& colunas, std::size_t largura) {
  struct Serie {
    std::string padrao;
    int de = 0, ate = 0;
  };
  std::vector<Serie> series;
  for (const std::string& c : colunas) {
    // Not a structured binding: clang 14 (the fuzzing build's) cannot capture one.
    const auto partes = serie(c);
    const std::string& padrao = partes.first;
    const int numero = partes.second;
    auto s = std::find_if(series.begin(), series.end(),
                          [&](const Serie& x) { return x.padrao == padrao; });
    if (s == series.end()) {
      series.push_back({padrao, numero, numero});
    } else {
      s->de = std::min(s->de, numero);
      s->ate = std::max(s->ate, numero);
    }
  }
  std::vector<std::string> palavras;
  for (std::size_t i = 0; i < series.size(); ++i) {
    const Serie& s = series[i];
    std::string palavra = s.padrao;
    const bool numerada = s.padrao.find('N') != std::string::npos && s.ate > 0;
    // Neighbouring series with the same range share one range text. With setN_casa and setN_fora
    // both 1 to 5 and then arbitro (0 to 0), the group ends at setN_fora.
    const bool fim_do_grupo = i + 1 == series.size() || series[i + 1].de != s.de ||
                              series[i + 1].ate != s.ate || series[i + 1].ate == 0;
    // A numbered last word gets a comma too, because the end of its group takes one off again with
    // pop_back.
    if (i + 1 < series.size() || numerada) palavra += ",";
    palavras.push_back(palavra);
    if (numerada && fim_do_grupo) {
      palavras.back().pop_back();
      for (const std::string& p : {std::string("(N"), std::string("de"), std::to_string(s.de),
                                   std::string("a"), std::to_string(s.ate) + ")"})
        palavras.push_back(p);
      if (i + 1 < series.size()) palavras.back() += ",";
    }
  }
  std::string texto, linha;
  for (const std::string& p : palavras) {
    if (!linha.empty() && linha.size() + 1 + p.size() > largura) {
      texto += linha + "\n";
      linha.clear();
    }
    linha += (linha.empty() ? "" : " ") + p;
  }
  return texto + linha;
}
