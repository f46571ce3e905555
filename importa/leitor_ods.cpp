/*
 * Turns an .ods archive's content.xml into rows in a single walk of its XML events. A cell's start
 * clears the cell state, the text events fill it, its end queues the value with its column, and
 * the row's end writes the queue into the grid as often as the row repeats. Elements outside the
 * chosen table are passed over, apart from the table names, which are kept for the refusal when
 * the wanted one is not found. Element names are matched without a namespace prefix.
 */
#include "importa/leitor_ods.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "importa/grelha.h"
#include "importa/valores_folha.h"
#include "importa/xml.h"

namespace {

// A repetition count; 1 when there is none, at most one past the sheet's
// bounds (which Grelha refuses).
long long repeticoes(std::string_view texto) {
  if (texto.empty()) return 1;
  long long n = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') return 1;
    n = n * 10 + (c - '0');
    // Leaving at the bound keeps n from overflowing, however many digits follow.
    if (n > kMaximoLinhas) return kMaximoLinhas + 1LL;
  }
  // "3" gives 3, while "0" and anything with a character that is no digit, such as "2x", give 1.
  return n < 1 ? 1 : n;
}

// Walks content.xml: the chosen table's rows and cells into a Grelha, and the
// names of every table.
class LeitorConteudo {
 public:
  explicit LeitorConteudo(const std::string& folha) : folha_(folha) {}

  bool le(std::string_view xml, std::string& erro) {
    EventosXml eventos;
    eventos.inicio = [this](std::string_view n, const AtributosXml& a) { inicio(n, a); };
    eventos.fim = [this](std::string_view n) { fim(n); };
    eventos.texto = [this](std::string_view t) {
      // Text between elements, such as the indentation of the XML, lies outside a paragraph and is
      // dropped.
      if (em_paragrafo_ > 0 && em_nota_ == 0) texto_ += t;
    };
    return percorreXml(xml, eventos, erro);
  }

  bool achada() const { return achada_; }
  const std::vector<std::string>& nomes() const { return nomes_; }
  FolhaCsv folha() { return grelha_.folha(); }

 private:
  bool naTabela() const { return profundidade_ > 0; }

  void inicio(std::string_view n, const AtributosXml& a) {
    if (n == "table") {
      if (profundidade_ > 0) {
        ++profundidade_;  // a table inside a cell is not the sheet's
        return;
      }
      nomes_.emplace_back(a.valor("name"));
      // An empty folha_ matches the first table met. Once achada_ is set no later table is chosen,
      // though its name is still gathered.
      if (!achada_ && (folha_.empty() || a.valor("name") == folha_)) {
        achada_ = true;
        profundidade_ = 1;
      }
      return;
    }
    if (!naTabela() || profundidade_ > 1) return;
    if (n == "table-row") {
      repete_linha_ = repeticoes(a.valor("number-rows-repeated"));
      celulas_.clear();
    } else if (n == "table-cell" || n == "covered-table-cell") {
      repete_celula_ = repeticoes(a.valor("number-columns-repeated"));
      const std::string_view tipo = a.valor("value-type");
      valor_.clear();
      texto_.clear();
      paragrafos_ = 0;
      de_texto_ = true;
      if (tipo == "float" || tipo == "percentage" || tipo == "currency") {
        // The attribute holds the stored value; the paragraph shows it formatted, perhaps rounded,
        // so de_texto_ turns that text away.
        valor_ = textoDeNumero(a.valor("value"));
        de_texto_ = false;
      } else if (tipo == "date") {
        valor_ = textoDeDataIso(a.valor("date-value"));
        de_texto_ = false;
      }
    } else if (n == "p" || n == "h") {
      // Paragraphs "A" and "B" give "A\nB": the count is 0 at the first, so no line end comes
      // before it. A comment's paragraphs are not counted, or the cell's own first one would start
      // with a line end.
      if (em_nota_ == 0 && paragrafos_++ > 0) texto_ += '\n';
      ++em_paragrafo_;
    } else if (n == "annotation") {
      ++em_nota_;
    } else if (em_paragrafo_ > 0 && em_nota_ == 0) {
      // Without a count this is one space; the cap of 1000 stops a huge count from filling memory.
      if (n == "s")
        texto_.append(static_cast<std::size_t>(std::min(repeticoes(a.valor("c")), 1000LL)), ' ');
      if (n == "tab") texto_ += '\t';
      if (n == "line-break") texto_ += '\n';
    }
  }

  void fim(std::string_view n) {
    if (!naTabela()) return;
    if (n == "table") {
      --profundidade_;
      return;
    }
    if (profundidade_ > 1) return;
    if (n == "p" || n == "h") {
      --em_paragrafo_;
    } else if (n == "annotation") {
      --em_nota_;
    } else if (n == "table-cell" || n == "covered-table-cell") {
      const std::string valor = de_texto_ ? texto_ : valor_;
      // Empty cells, often repeated to the sheet's edge, are only a gap; a
      // value is taken up to one column past the edge, which Grelha refuses.
      for (long long i = 0; !valor.empty() && i < repete_celula_ && coluna_ + i <= kMaximoColunas;
           ++i)
        celulas_.push_back({coluna_ + i, valor});
      // Empty and covered cells take up columns too. A cell at column 2 repeated 3 times fills
      // columns 2, 3 and 4 and leaves coluna_ at 5; the limit keeps the sum from growing without
      // end.
      coluna_ = std::min(coluna_ + repete_celula_, kMaximoColunas + 1LL);
    } else if (n == "table-row") {
      for (long long i = 0; i < repete_linha_ && !celulas_.empty(); ++i)
        for (const auto& [coluna, valor] : celulas_)
          if (!grelha_.celula(linha_ + i, coluna, valor)) return;
      linha_ += repete_linha_;
      coluna_ = 0;
    }
  }

  const std::string folha_;
  Grelha grelha_;
  std::vector<std::string> nomes_;
  bool achada_ = false;
  int profundidade_ = 0;  // inside the chosen table: 1; inside a table in it, more
  long long linha_ = 1, coluna_ = 0;
  long long repete_linha_ = 1, repete_celula_ = 1;
  std::vector<std::pair<long long, std::string>> celulas_;  // the row's, with values
  std::string valor_, texto_;
  bool de_texto_ = true;
  int paragrafos_ = 0, em_paragrafo_ = 0, em_nota_ = 0;
};

FolhaCsv recusada(const std::string& razao) {
  FolhaCsv folha;
  folha.recusas.push_back({0, "", razao});
  return folha;
}

}  // namespace

std::string tipoOpenDocument(const ArquivoZip& zip) {
  std::string erro;
  if (!zip.tem("mimetype")) return "";
  const std::optional<std::string> tipo = zip.le("mimetype", erro);
  if (!tipo) return "";
  // A line end after the type would make leFolha's exact comparison with kTipoOds fail, so
  // trailing white space is cut.
  const std::size_t fim = tipo->find_last_not_of(" \r\n\t");
  return fim == std::string::npos ? "" : tipo->substr(0, fim + 1);
}

FolhaCsv leOds(const ArquivoZip& zip, const std::string& folha) {
  std::string erro;
  const std::optional<std::string> xml = zip.le("content.xml", erro);
  if (!xml) return recusada("folha de calculo .ods danificada: " + erro);
  LeitorConteudo leitor(folha);
  if (!leitor.le(*xml, erro)) return recusada("folha de calculo .ods danificada: " + erro);
  if (!leitor.achada()) {
    if (leitor.nomes().empty()) return recusada("folha de calculo .ods sem folhas");
    std::string nomes;
    for (const std::string& n : leitor.nomes()) nomes += (nomes.empty() ? "'" : ", '") + n + "'";
    // Reached only when a name was asked for, since an empty folha matches any table.
    return recusada("nao ha folha '" + folha + "' neste ficheiro; ha " + nomes);
  }
  return leitor.folha();
}
