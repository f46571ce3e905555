/*
 * Reads one sheet of an .xlsx archive, whose cells mean little without the other members. The
 * workbook gives the sheets and the date system, its relationships give the member each sheet is
 * stored in, and the shared strings and the styles give lists that cells point into by position.
 * These are therefore loaded first, and the sheet is walked last, each cell being turned into text
 * at its end and put into the grid. A failure at any stage becomes one refusal of the whole file,
 * carrying the reason left in erro.
 */
#include "importa/leitor_xlsx.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "importa/grelha.h"
#include "importa/valores_folha.h"
#include "importa/xml.h"

namespace {

constexpr const char* kLivro = "xl/workbook.xml";
constexpr const char* kRelacoes = "xl/_rels/workbook.xml.rels";

struct Folha {
  std::string nome;
  // Joins the sheet to its entry in Livro::alvos, which holds the member to read.
  std::string id;  // its relationship's
};

struct Livro {
  std::vector<Folha> folhas;
  bool data1904 = false;
  std::map<std::string, std::string> alvos;  // relationship id -> member
  // These names serve when the relationships name no such member; leLivro replaces them when they
  // do.
  std::string partilhadas = "xl/sharedStrings.xml", estilos = "xl/styles.xml";
};

// A relationship's target as the archive's member name.
std::string membro(std::string_view alvo) {
  // A target with a leading slash counts from the archive's root, any other from xl/:
  // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give "xl/worksheets/sheet1.xml".
  if (!alvo.empty() && alvo.front() == '/') return std::string(alvo.substr(1));
  return "xl/" + std::string(alvo);
}

bool termina(std::string_view texto, std::string_view fim) {
  return texto.size() >= fim.size() && texto.substr(texto.size() - fim.size()) == fim;
}

// Fills livro in two walks, the workbook and then its relationships; both members must be there.
// On false, erro has the reason and livro may be half filled.
bool leLivro(const ArquivoZip& zip, Livro& livro, std::string& erro) {
  const std::optional<std::string> xml = zip.le(kLivro, erro);
  if (!xml) return false;
  EventosXml eventos;
  eventos.inicio = [&](std::string_view nome, const AtributosXml& a) {
    if (nome == "sheet")
      livro.folhas.push_back({std::string(a.valor("name")), std::string(a.valor("id"))});
    if (nome == "workbookPr")
      livro.data1904 = a.valor("date1904") == "1" || a.valor("date1904") == "true";
  };
  if (!percorreXml(*xml, eventos, erro)) return false;
  const std::optional<std::string> rels = zip.le(kRelacoes, erro);
  if (!rels) return false;
  // Clears the first walk's handler before the second member is read.
  eventos = {};
  eventos.inicio = [&](std::string_view nome, const AtributosXml& a) {
    if (nome != "Relationship") return;
    const std::string alvo = membro(a.valor("Target"));
    livro.alvos[std::string(a.valor("Id"))] = alvo;
    // Only the end of the type is compared, because the transitional and strict forms of the
    // format begin these addresses differently.
    if (termina(a.valor("Type"), "/sharedStrings")) livro.partilhadas = alvo;
    if (termina(a.valor("Type"), "/styles")) livro.estilos = alvo;
  };
  return percorreXml(*rels, eventos, erro);
}

// The value of hex digit c, or -1.
int digitoHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The UTF-16 unit of an escape "_xHHHH_" at the start of t, or -1.
long unidadeEscapada(std::string_view t) {
  // The length test covers every index used below. The four digits give at most 0xFFFF, so -1
  // cannot be mistaken for a unit.
  if (t.size() < 7 || t[0] != '_' || t[1] != 'x' || t[6] != '_') return -1;
  long u = 0;
  for (std::size_t i = 2; i < 6; ++i) {
    const int d = digitoHex(t[i]);
    if (d < 0) return -1;
    u = u * 16 + d;
  }
  return u;
}

// Appends character c as one to four UTF-8 bytes, so 0xE7 becomes C3 A7. It does not test for
// surrogates: semEscapesExcel joins a pair or leaves a lone one as written before calling it.
void acrescentaUtf8(std::string& s, unsigned long c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xc0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xe0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    s += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    s += static_cast<char>(0xf0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    s += static_cast<char>(0x80 | (c & 0x3f));
  }
}

// A text as Excel stores it (ST_Xstring): each "_xHHHH_" is the UTF-16 unit
// HHHH (a pair of them one character beyond the BMP), which is how it keeps a
// character XML cannot hold, such as a control; "_x005F_" is the escape of
// "_" itself, so "_x005F_x0041_" stands for the text "_x0041_". A lone
// surrogate is left as it is written.
std::string semEscapesExcel(std::string_view t) {
  // Texts without an escape, the common case, are copied without the scan.
  if (t.find("_x") == std::string_view::npos) return std::string(t);
  std::string s;
  for (std::size_t i = 0; i < t.size();) {
    const long u = unidadeEscapada(t.substr(i));
    // No escape here, or a low surrogate with no high one before it: one character is copied and
    // the scan goes on from the next.
    if (u < 0 || (u >= 0xdc00 && u <= 0xdfff)) {
      s += t[i++];
      continue;
    }
    if (u >= 0xd800 && u <= 0xdbff) {
      // unidadeEscapada accepted seven characters at i, so i + 7 is at most the text's length and
      // substr cannot throw.
      const long baixa = unidadeEscapada(t.substr(i + 7));
      if (baixa < 0xdc00 || baixa > 0xdfff) {
        s += t[i++];
        continue;
      }
      // Each half gives ten bits: D83D and DE00 make 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      acrescentaUtf8(s, 0x10000 + ((static_cast<unsigned long>(u) - 0xd800) << 10) +
                            (static_cast<unsigned long>(baixa) - 0xdc00));
      i += 14;
      continue;
    }
    acrescentaUtf8(s, static_cast<unsigned long>(u));
    // The scan moves past the escape and never rereads what it wrote, so the "_" decoded from
    // "_x005F_" cannot begin a new escape with the "x0041_" after it.
    i += 7;
  }
  return s;
}

// The shared strings, in order: each <si>'s text runs, its phonetic guides
// (<rPh>) left out, Excel's escapes decoded.
bool lePartilhadas(const ArquivoZip& zip, const std::string& nome, std::vector<std::string>& textos,
                   std::string& erro) {
  // A workbook without text cells may have no such member, so its absence gives an empty list and
  // not an error.
  if (!zip.tem(nome)) return true;
  const std::optional<std::string> xml = zip.le(nome, erro);
  if (!xml) return false;
  int em_t = 0, em_rph = 0;
  EventosXml eventos;
  eventos.inicio = [&](std::string_view n, const AtributosXml&) {
    // An entry is added even for an <si> without text, because cells refer to the strings by
    // position and a gap would shift all the later ones.
    if (n == "si") textos.emplace_back();
    if (n == "rPh") ++em_rph;
    if (n == "t") ++em_t;
  };
  eventos.fim = [&](std::string_view n) {
    if (n == "rPh") --em_rph;
    if (n == "t") --em_t;
    // Decoding waits for the whole entry, so an escape split between two pieces of text is still
    // found.
    if (n == "si" && !textos.empty()) textos.back() = semEscapesExcel(textos.back());
  };
  eventos.texto = [&](std::string_view t) {
    if (em_t > 0 && em_rph == 0 && !textos.empty()) textos.back() += t;
  };
  return percorreXml(*xml, eventos, erro);
}

// Excel's built-in number formats that show a day (14 to 17, 22, and the East
// Asian ones) and those that show only a time.
bool formatoDeData(int id) {
  // Format 22 shows a day and a time and counts as a day, as a custom code with both does in
  // temporalDoCodigo.
  return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}
bool formatoDeHora(int id) { return (id >= 18 && id <= 21) || (id >= 45 && id <= 47); }

// What a custom format's code shows ("General" nothing): a day when it has a day's or a year's
// letter (or a month's without any of a time's), a time when it has an hour's
// or a second's, nothing else. Quoted text, escaped characters and [colour]
// or [$-locale] sections are not the format's letters.
std::optional<Temporal> temporalDoCodigo(std::string_view codigo) {
  if (codigo == "General") return std::nullopt;
  bool dia = false, mes = false, hora = false;
  for (std::size_t i = 0; i < codigo.size(); ++i) {
    const char c = codigo[i];
    if (c == '"') {
      // Goes to the closing quote, so the "d" of a quoted "de" is not taken for a day. An unclosed
      // quote ends the scan.
      i = codigo.find('"', i + 1);
      if (i == std::string_view::npos) break;
    } else if (c == '\\' || c == '_' || c == '*') {
      // Each of these signs takes the next character as a literal, a width or a fill, so that one
      // is skipped as well.
      ++i;
    } else if (c == '[') {
      const std::size_t fim = codigo.find(']', i);
      const std::string_view dentro =
          codigo.substr(i + 1, fim == std::string_view::npos ? 0 : fim - i - 1);
      // [h], [mm] and [ss] are elapsed times and do count, unlike the other bracketed sections.
      if (!dentro.empty() &&
          (dentro[0] == 'h' || dentro[0] == 'H' || dentro[0] == 'm' || dentro[0] == 's'))
        hora = true;
      if (fim == std::string_view::npos) break;
      i = fim;
    } else if (c == 'd' || c == 'D' || c == 'y' || c == 'Y') {
      dia = true;
    } else if (c == 'm' || c == 'M') {
      mes = true;
    } else if (c == 'h' || c == 'H' || c == 's' || c == 'S') {
      hora = true;
    }
  }
  // The letter m is a month or a minute, and the other letters decide: "mmm" alone is a day,
  // "hh:mm" a time, "dd/mm/yyyy hh:mm" a day, and "0.00" neither.
  if (dia || (mes && !hora)) return Temporal::kData;
  if (hora) return Temporal::kHora;
  return std::nullopt;
}

// For each cell style (cellXfs' order), whether its numbers are days or times.
bool leEstilos(const ArquivoZip& zip, const std::string& nome,
               std::vector<std::optional<Temporal>>& estilos, std::string& erro) {
  // Without a styles member the list stays empty and LeitorFolha reads each untyped number as a
  // plain one.
  if (!zip.tem(nome)) return true;
  const std::optional<std::string> xml = zip.le(nome, erro);
  if (!xml) return false;
  std::map<int, std::optional<Temporal>> proprios;
  bool em_xfs = false;
  EventosXml eventos;
  eventos.inicio = [&](std::string_view n, const AtributosXml& a) {
    const auto id = [&] { return std::atoi(std::string(a.valor("numFmtId")).c_str()); };
    // The format definitions stand before cellXfs in the member, so proprios is filled by the time
    // an <xf> looks its number up.
    if (n == "numFmt") proprios[id()] = temporalDoCodigo(a.valor("formatCode"));
    if (n == "cellXfs") em_xfs = true;
    // <xf> also occurs in cellStyleXfs; counting those would shift the positions that the cells' s
    // attribute uses.
    if (n == "xf" && em_xfs) {
      const int i = id();
      const auto p = proprios.find(i);
      // The workbook's own definition goes before the built-in ranges, even when it shows neither
      // a day nor a time.
      estilos.push_back(p != proprios.end() ? p->second
                        : formatoDeData(i)  ? std::optional(Temporal::kData)
                        : formatoDeHora(i)  ? std::optional(Temporal::kHora)
                                            : std::nullopt);
    }
  };
  eventos.fim = [&](std::string_view n) {
    if (n == "cellXfs") em_xfs = false;
  };
  return percorreXml(*xml, eventos, erro);
}

// A row's number, as far as it is digits (past the sheet's bound, one row
// beyond it, which Grelha refuses).
long long inteiro(std::string_view texto) {
  long long n = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    // Stopping here also keeps n from overflowing on a long run of digits.
    if (n > kMaximoLinhas) return kMaximoLinhas + 1LL;
  }
  return n;
}

// "C12" -> column 2 (from 0) and row 12; false when it is not a reference.
bool referencia(std::string_view r, long long& linha, long long& coluna) {
  std::size_t i = 0;
  long long c = 0;
  // Letters are digits of base 26 from A = 1, with no zero: "AB" is 1 * 26 + 2 = 28, which is
  // column 27 counted from 0. The bounds in both loops prevent overflow.
  while (i < r.size() && r[i] >= 'A' && r[i] <= 'Z' && c <= kMaximoColunas)
    c = c * 26 + (r[i++] - 'A' + 1);
  long long l = 0;
  const std::size_t letras = i;
  while (i < r.size() && r[i] >= '0' && r[i] <= '9' && l <= kMaximoLinhas)
    l = l * 10 + (r[i++] - '0');
  // linha and coluna are left alone on false, and LeitorFolha::inicio relies on this to keep the
  // position it worked out beforehand.
  if (letras == 0 || i == letras || i != r.size()) return false;
  coluna = c - 1;
  linha = l;
  return true;
}

// Walks a sheet's XML, keeping the current position and the open cell's type, style and raw value.
// It holds references to the workbook, strings and styles, which must outlive it, as leXlsx's
// locals do.
class LeitorFolha {
 public:
  LeitorFolha(const Livro& livro, const std::vector<std::string>& partilhadas,
              const std::vector<std::optional<Temporal>>& estilos)
      : livro_(livro), partilhadas_(partilhadas), estilos_(estilos) {}

  bool le(std::string_view xml, std::string& erro) {
    EventosXml eventos;
    eventos.inicio = [this](std::string_view n, const AtributosXml& a) { inicio(n, a); };
    eventos.fim = [this](std::string_view n) { fim(n); };
    eventos.texto = [this](std::string_view t) {
      if (em_valor_ > 0 && em_rph_ == 0) valor_ += t;
    };
    return percorreXml(xml, eventos, erro);
  }
  FolhaCsv folha() { return grelha_.folha(); }

 private:
  void inicio(std::string_view n, const AtributosXml& a) {
    if (n == "row") {
      const std::string_view r = a.valor("r");
      // A row without a number follows the one before; linha_ starts at 0, so the first is row 1.
      linha_ = r.empty() ? linha_ + 1 : inteiro(r);
      coluna_ = -1;
    } else if (n == "c") {
      // A cell without a reference takes the column after the previous cell, and coluna_ is -1 at
      // the row's start so that the first gets 0. A reference may skip columns, since empty cells
      // need not be written.
      long long l = linha_, c = coluna_ + 1;
      if (referencia(a.valor("r"), l, c)) linha_ = l;
      coluna_ = c;
      tipo_ = a.valor("t");
      const std::string s(a.valor("s"));
      // A cell with no s attribute has style 0, the first of cellXfs.
      estilo_ = s.empty() ? 0 : std::atoi(s.c_str());
      valor_.clear();
      inline_ = false;
    } else if (n == "v") {
      ++em_valor_;
    } else if (n == "is") {
      inline_ = true;
    } else if (n == "t" && inline_) {
      ++em_valor_;
    } else if (n == "rPh") {
      ++em_rph_;  // a phonetic guide's text is not the cell's
    }
  }

  void fim(std::string_view n) {
    if (n == "v" || (n == "t" && inline_)) --em_valor_;
    if (n == "rPh") --em_rph_;
    // The cell is turned into text only here, once its value is complete; text outside <v> and the
    // inline <t>, such as a formula, was never gathered.
    if (n == "c") grelha_.celula(linha_, coluna_, texto());
  }

  std::string texto() const {
    if (tipo_ == "s") {
      // The value is a position in the shared strings; one past their end gives an empty cell.
      const long long i = std::atoll(valor_.c_str());
      return i >= 0 && static_cast<std::size_t>(i) < partilhadas_.size()
                 ? partilhadas_[static_cast<std::size_t>(i)]
                 : std::string();
    }
    if (tipo_ == "b") return valor_ == "1" ? "VERDADEIRO" : "FALSO";
    if (tipo_ == "d") return textoDeDataIso(valor_);
    if (tipo_ == "inlineStr" || tipo_ == "str") return semEscapesExcel(valor_);
    // An error such as #N/A passes as written. Below this line the value is a number, and only its
    // style tells a day or a time from a plain number.
    if (tipo_ == "e" || valor_.empty()) return valor_;
    const std::optional<Temporal> temporal =
        estilo_ >= 0 && static_cast<std::size_t>(estilo_) < estilos_.size()
            ? estilos_[static_cast<std::size_t>(estilo_)]
            : std::nullopt;
    return temporal ? textoDeSerie(valor_, *temporal, livro_.data1904) : textoDeNumero(valor_);
  }

  const Livro& livro_;
  const std::vector<std::string>& partilhadas_;
  const std::vector<std::optional<Temporal>>& estilos_;
  Grelha grelha_;
  long long linha_ = 0, coluna_ = -1;
  std::string tipo_;
  int estilo_ = 0;
  std::string valor_;
  bool inline_ = false;
  int em_valor_ = 0, em_rph_ = 0;
};

FolhaCsv recusada(const std::string& razao) {
  FolhaCsv folha;
  folha.recusas.push_back({0, "", razao});
  return folha;
}

std::string nomesDasFolhas(const std::vector<Folha>& folhas) {
  std::string nomes;
  for (const Folha& f : folhas) nomes += (nomes.empty() ? "'" : ", '") + f.nome + "'";
  return nomes;
}

}  // namespace

// Tests just that the member is there, so a workbook with broken XML still reaches leXlsx and is
// refused as damaged, not as an unknown zip.
bool eXlsx(const ArquivoZip& zip) { return zip.tem(kLivro); }

FolhaCsv leXlsx(const ArquivoZip& zip, const std::string& folha) {
  std::string erro;
  Livro livro;
  if (!leLivro(zip, livro, erro)) return recusada("folha de calculo .xlsx danificada: " + erro);
  if (livro.folhas.empty()) return recusada("folha de calculo .xlsx sem folhas");
  // front() needs the check for an empty list above. The pointer stays valid because livro.folhas
  // does not change after leLivro.
  const Folha* escolhida = folha.empty() ? &livro.folhas.front() : nullptr;
  for (const Folha& f : livro.folhas)
    if (!escolhida && f.nome == folha) escolhida = &f;
  if (escolhida == nullptr)
    return recusada("nao ha folha '" + folha + "' neste ficheiro; ha " +
                    nomesDasFolhas(livro.folhas));
  const auto alvo = livro.alvos.find(escolhida->id);
  if (alvo == livro.alvos.end())
    return recusada("folha de calculo .xlsx danificada: a folha '" + escolhida->nome +
                    "' nao esta no arquivo");
  std::vector<std::string> partilhadas;
  std::vector<std::optional<Temporal>> estilos;
  std::optional<std::string> xml;
  // The tests run from left to right and stop at the first failure, so erro tells of that one.
  if (!lePartilhadas(zip, livro.partilhadas, partilhadas, erro) ||
      !leEstilos(zip, livro.estilos, estilos, erro) || !(xml = zip.le(alvo->second, erro)))
    return recusada("folha de calculo .xlsx danificada: " + erro);
  LeitorFolha leitor(livro, partilhadas, estilos);
  if (!leitor.le(*xml, erro)) return recusada("folha de calculo .xlsx danificada: " + erro);
  return leitor.folha();
}
