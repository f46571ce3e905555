/*
 * Reads the league's TOML file into a Liga and writes a Liga back as commented TOML text. leLiga
 * loads the file and hands its text to leLigaDeTexto, which parses it and lets leDocumento walk
 * the tables. A key of a fixed table is looked up in kChaves and read by the function in its row,
 * while the teams' tables go to leEquipas, since their keys are team names. The readers return
 * nothing on success or a Recusa, and the first refusal ends the walk. They fill a local Liga, so
 * a refused document leaves the caller's as it was.
 */
#include "persistence/liga.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include <sys/stat.h>

#include <toml++/toml.h>

#include "comum/fusos.h"
#include "model/terminal.h"
#include "persistence/emblema.h"
#include "persistence/ficheiros.h"

namespace {

// A refusal: the line it is on (0 for the whole file) and its reason.
struct Recusa {
  std::size_t linha = 0;
  std::string razao;
};

// Taken from the position toml++ recorded while parsing, so it is meaningful only for nodes of a
// parsed document.
std::size_t linhaDe(const toml::node& no) { return no.source().begin.line; }

// The UTF-8 text of the file as the season's files keep text (Latin-1); none
// when it holds a character beyond U+00FF. toml++ has already checked that it
// is UTF-8.
std::optional<std::string> emLatin1(std::string_view utf8) {
  std::string r;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      r += static_cast<char>(c);
    } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
      // The lead byte's low two bits become the top two of the Latin-1 byte, and the continuation
      // byte gives the other six. For é, C3 A9 gives 0xC0 | 0x29 = 0xE9. The ++i consumes the
      // continuation byte, so the loop does not see it again.
      r += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    } else {
      return std::nullopt;
    }
  }
  return r;
}

// Shared by the readers of free text. nome is the key's full name as the refusal shows it, and
// destino is assigned only once the text is known to be a string that fits Latin-1.
std::optional<Recusa> leTexto(const toml::node& no, const char* nome, std::string& destino) {
  const std::optional<std::string_view> texto = no.value<std::string_view>();
  if (!texto) return Recusa{linhaDe(no), std::string(nome) + " deve ser um texto entre aspas"};
  const std::optional<std::string> latin1 = emLatin1(*texto);
  if (!latin1) return Recusa{linhaDe(no), std::string(nome) + " tem caracteres fora do Latin-1"};
  destino = *latin1;
  return std::nullopt;
}

std::optional<Recusa> leNome(const toml::node& no, Liga& liga) {
  return leTexto(no, "liga.nome", liga.nome);
}

std::optional<Recusa> leEpoca(const toml::node& no, Liga& liga) {
  return leTexto(no, "liga.epoca", liga.epoca);
}

// [liga] fuso: the IANA name of the games' time zone, one the system's
// zoneinfo has.
std::optional<Recusa> leFuso(const toml::node& no, Liga& liga) {
  const std::optional<std::string_view> nome = no.value<std::string_view>();
  if (!nome) return Recusa{linhaDe(no), "liga.fuso deve ser um texto entre aspas"};
  if (!fusoConhecido(*nome))
    return Recusa{linhaDe(no), "liga.fuso: fuso horario desconhecido '" + std::string(*nome) +
                                   "' (um nome da base de fusos do sistema, como Europe/Lisbon "
                                   "ou Atlantic/Azores)"};
  // Stored as given, without the Latin-1 conversion the names go through.
  liga.fuso = *nome;
  return std::nullopt;
}

// The most characters of a short name: a grid's column, a phone's line.
constexpr std::size_t kMaximoCurto = 20;

std::optional<Recusa> leCurto(const toml::node& no, const std::string& nome, std::string& curto) {
  // leTexto has already written curto when the length is checked. A refusal here leaves the value
  // in the local Liga, which leLigaDeTexto then drops.
  if (std::optional<Recusa> r = leTexto(no, nome.c_str(), curto)) return r;
  // The text is Latin-1 by now, one byte per character, so size() counts characters. In UTF-8 an
  // accented letter would count twice. A name made only of spaces is refused like an empty one.
  if (curto.find_first_not_of(' ') == std::string::npos || curto.size() > kMaximoCurto)
    return Recusa{linhaDe(no),
                  nome + " deve ter de 1 a " + std::to_string(kMaximoCurto) + " caracteres"};
  return std::nullopt;
}

// A badge's path: relative to the league's folder and inside it (no "..", no
// absolute path), of plain names; its bytes are checked where it is read
// (persistence/emblema.h).
std::optional<Recusa> leCaminhoEmblema(const toml::node& no, const std::string& nome,
                                       std::string& caminho) {
  if (std::optional<Recusa> r = leTexto(no, nome.c_str(), caminho)) return r;
  // A null reason means the path is accepted; otherwise the text completes the sentence begun by
  // the key's name.
  if (const char* razao = razaoCaminhoEmblema(caminho))
    return Recusa{linhaDe(no), nome + " " + razao};
  return std::nullopt;
}

std::optional<Recusa> leEmblemaLiga(const toml::node& no, Liga& liga) {
  return leCaminhoEmblema(no, "liga.emblema", liga.identidade.emblema);
}

std::optional<Recusa> leCor(const toml::node& no, const std::string& nome,
                            std::optional<Cor>& cor) {
  const std::optional<std::string_view> texto = no.value<std::string_view>();
  // A value that is not a string and a string that is not a colour both end up as an empty cor, so
  // one refusal serves the two cases.
  cor = texto ? Cor::deTexto(*texto) : std::nullopt;
  if (!cor) return Recusa{linhaDe(no), nome + " deve ser uma cor \"#rrggbb\""};
  return std::nullopt;
}

// [equipa."NOME"]: a team's curto, emblema and cor, each optional.
std::optional<Recusa> leEquipas(const toml::table& equipas, Liga& liga) {
  for (auto&& [nome_equipa, no_equipa] : equipas) {
    // Messages quote the team's name as the file has it, in UTF-8; the Latin-1 form in nome is
    // used only as the key of the map.
    const std::string prefixo = "equipa.\"" + std::string(nome_equipa.str()) + "\".";
    const toml::table* tabela = no_equipa.as_table();
    const std::optional<std::string> nome = emLatin1(nome_equipa.str());
    if (!tabela)
      return Recusa{nome_equipa.source().begin.line,
                    "equipa.\"" + std::string(nome_equipa.str()) +
                        "\" deve ser uma tabela [equipa.\"NOME\"]"};
    if (!nome)
      return Recusa{nome_equipa.source().begin.line,
                    "o nome da equipa tem caracteres fora do Latin-1"};
    // Starts empty for each team, so a key the table leaves out keeps its default, and a table
    // with no keys still gives the team an entry.
    IdentidadeEquipa identidade;
    for (auto&& [chave, no] : *tabela) {
      std::optional<Recusa> r;
      if (chave.str() == "curto")
        r = leCurto(no, prefixo + "curto", identidade.curto);
      else if (chave.str() == "emblema")
        r = leCaminhoEmblema(no, prefixo + "emblema", identidade.emblema);
      else if (chave.str() == "cor")
        r = leCor(no, prefixo + "cor", identidade.cor);
      else
        r = Recusa{chave.source().begin.line,
                   "chave desconhecida: " + prefixo + std::string(chave.str())};
      // Returns before the team is stored, at its first refused key.
      if (r) return r;
    }
    liga.identidade.equipas[*nome] = std::move(identidade);
  }
  return std::nullopt;
}

// A whole number that fits in an int (points are added up with saturation).
std::optional<int> inteiro(const toml::node& no) {
  // value_exact takes only a TOML integer: 3.0 or "3" gives none instead of being converted.
  // Negative numbers pass here, so a caller that cannot accept them must check for itself, as
  // lePontos does.
  const std::optional<std::int64_t> valor = no.value_exact<std::int64_t>();
  if (!valor || *valor < -1000000 || *valor > 1000000) return std::nullopt;
  return static_cast<int>(*valor);
}

// "3-0" = [3, 0]: the result whose loser won sets_vencido sets.
template <int sets_vencido>
std::optional<Recusa> lePontos(const toml::node& no, Liga& liga) {
  // sets_vencido is a template parameter so that each result has its own plain function to put in
  // kChaves. It names the key in messages and is also the index into pontos: "3-2" = [2, 1] sets
  // pontos[2] to 2 for the winner and 1 for the loser.
  const std::string nome = "pontos.\"3-" + std::to_string(sets_vencido) + "\"";
  const toml::array* par = no.as_array();
  std::optional<int> vencedor, vencido;
  // An array of another length leaves both values empty, and so gets the same refusal as a pair
  // with an element that is not a whole number in range.
  if (par && par->size() == 2) {
    vencedor = inteiro(*par->get(0));
    vencido = inteiro(*par->get(1));
  }
  if (!vencedor || !vencido)
    return Recusa{linhaDe(no), nome + " deve ser [pontos do vencedor, pontos do vencido]"};
  if (*vencedor < 0 || *vencido < 0)
    return Recusa{linhaDe(no), nome + " nao pode ter pontos negativos"};
  // Equal points are accepted; only a loser worth more than the winner is refused.
  if (*vencedor < *vencido)
    return Recusa{linhaDe(no), nome + " da ao vencedor menos pontos que ao vencido"};
  liga.regulamento.pontos[sets_vencido] = {*vencedor, *vencido};
  return std::nullopt;
}

std::optional<Recusa> leCriterios(const toml::node& no, Liga& liga) {
  const toml::array* lista = no.as_array();
  if (!lista || lista->empty())
    return Recusa{linhaDe(no), "classificacao.criterios deve ser uma lista de criterios"};
  std::vector<Criterio> criterios;
  for (const toml::node& item : *lista) {
    const std::optional<std::string_view> nome = item.value<std::string_view>();
    std::optional<Criterio> criterio;
    // The position of the name in kNomesCriterios is cast to the Criterio, so that table and the
    // enum must keep the same order. A value that is not a string skips the loop and is refused as
    // "?".
    for (std::size_t i = 0; nome && i < std::size(kNomesCriterios); ++i)
      if (*nome == kNomesCriterios[i]) criterio = static_cast<Criterio>(i);
    if (!criterio) {
      std::string dito = nome ? std::string(*nome) : "?";
      return Recusa{linhaDe(item), "criterio desconhecido: " + dito};
    }
    for (Criterio c : criterios)
      if (c == *criterio) return Recusa{linhaDe(item), "criterio repetido: " + std::string(*nome)};
    criterios.push_back(*criterio);
  }
  // The file's list replaces the default one whole, and its order is kept.
  liga.regulamento.criterios = std::move(criterios);
  return std::nullopt;
}

std::optional<Recusa> lePontosFalta(const toml::node& no, Liga& liga) {
  const std::optional<int> pontos = inteiro(no);
  if (!pontos) return Recusa{linhaDe(no), "falta_de_comparencia.pontos deve ser um numero inteiro"};
  // Any whole number in range is taken, negative ones included. Once set, it no longer follows the
  // points of a 0-3 defeat.
  liga.regulamento.pontos_falta = *pontos;
  return std::nullopt;
}

// Every key the file may hold, by its table: one row per key.
struct ChaveLiga {
  const char* tabela;
  const char* chave;
  // Writes the accepted value into the Liga and returns nothing, or returns the refusal.
  std::optional<Recusa> (*le)(const toml::node&, Liga&);
};

// A new key in a fixed table needs a reader and a row here; leDocumento finds it without other
// changes.
const ChaveLiga kChaves[] = {
    {"liga", "nome", leNome},
    {"liga", "epoca", leEpoca},
    {"liga", "fuso", leFuso},
    {"liga", "emblema", leEmblemaLiga},
    {"pontos", "3-0", lePontos<0>},
    {"pontos", "3-1", lePontos<1>},
    {"pontos", "3-2", lePontos<2>},
    {"classificacao", "criterios", leCriterios},
    {"falta_de_comparencia", "pontos", lePontosFalta},
};

// With an empty chave, the first row of the table matches, which is how leDocumento asks whether a
// table is known at all.
const ChaveLiga* chaveDe(std::string_view tabela, std::string_view chave) {
  for (const ChaveLiga& c : kChaves)
    if (tabela == c.tabela && (chave.empty() || chave == c.chave)) return &c;
  return nullptr;
}

std::optional<Recusa> leDocumento(const toml::table& documento, Liga& liga) {
  for (auto&& [nome_tabela, no_tabela] : documento) {
    const toml::table* tabela = no_tabela.as_table();
    // An equipa that is not a table falls through to the next check and is refused there, as
    // kChaves has no row for it.
    if (tabela && nome_tabela.str() == "equipa") {
      if (std::optional<Recusa> r = leEquipas(*tabela, liga)) return r;
      continue;
    }
    if (!tabela || !chaveDe(nome_tabela.str(), ""))
      return Recusa{nome_tabela.source().begin.line,
                    "chave desconhecida: " + std::string(nome_tabela.str())};
    for (auto&& [nome, no] : *tabela) {
      const ChaveLiga* chave = chaveDe(nome_tabela.str(), nome.str());
      if (!chave)
        return Recusa{nome.source().begin.line,
                      "chave desconhecida: " + std::string(nome_tabela.str()) + "." +
                          std::string(nome.str())};
      if (std::optional<Recusa> r = chave->le(no, liga)) return r;
    }
  }
  return std::nullopt;
}

}  // namespace

bool leLigaDeTexto(std::string_view texto, Liga& liga, std::string& erro) {
  // Starts from the defaults, so a key missing from the text keeps its default value whatever the
  // caller's liga held before.
  Liga lida;
  std::optional<Recusa> recusa;
  try {
    const toml::table documento = toml::parse(texto, std::string_view(ficheiros::kLiga));
    recusa = leDocumento(documento, lida);
  } catch (const toml::parse_error& e) {
    recusa = Recusa{e.source().begin.line, "nao e TOML valido"};
  }
  if (recusa) {
    // Gives messages of the form liga.toml:7: reason, with the line first so the user can go
    // straight to it.
    erro =
        std::string(ficheiros::kLiga) + ":" + std::to_string(recusa->linha) + ": " + recusa->razao;
    return false;
  }
  liga = std::move(lida);
  return true;
}

bool leLiga(const std::string& pasta, Liga& liga, std::string& erro) {
  const std::string caminho = pasta + "/" + ficheiros::kLiga;
  const std::string nao_lido =
      std::string(ficheiros::kLiga) + ":0: nao foi possivel ler o ficheiro";
  struct stat info;
  if (stat(caminho.c_str(), &info) != 0) {
    // Only a file that does not exist means the defaults. Any other failure, such as a folder
    // without search permission, is an error, so a league's own rules are not silently swapped for
    // the defaults.
    if (errno != ENOENT) {
      erro = nao_lido;
      return false;
    }
    liga = Liga();
    return true;
  }
  std::ifstream in(caminho, std::ios::binary);
  // The type is checked as well as the stream, because opening a directory for reading can succeed
  // on some systems.
  if (!S_ISREG(info.st_mode) || !in) {
    erro = nao_lido;
    return false;
  }
  const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    erro = nao_lido;
    return false;
  }
  return leLigaDeTexto(texto, liga, erro);
}

Regulamento regulamentoPadrao() { return Regulamento(); }

Regulamento regulamentoFivb() {
  Regulamento r;
  // Indexed by the sets the loser won: 3-0 and 3-1 give 3 and 0 points, 3-2 gives 2 and 1.
  r.pontos = {PontosResultado{3, 0}, PontosResultado{3, 0}, PontosResultado{2, 1}};
  r.criterios = {Criterio::kVitorias, Criterio::kPontos, Criterio::kQuocienteSets,
                 Criterio::kQuocientePontos, Criterio::kConfrontoDireto};
  r.pontos_falta = 0;
  return r;
}

namespace {

// A TOML string, quoted and escaped by toml++.
std::string textoToml(const std::string& latin1) {
  // toml++ works in UTF-8, so the Latin-1 text is converted first, the reverse of emLatin1.
  std::ostringstream saida;
  saida << toml::value<std::string>(latin1ParaUtf8(latin1));
  return saida.str();
}

}  // namespace

std::string textoLiga(const Liga& liga) {
  const Regulamento& r = liga.regulamento;
  std::string t =
      "# A liga, a epoca e o regulamento da classificacao (docs/liga.md).\n"
      "# Uma chave apagada fica com o valor do regulamento do programa.\n\n"
      "[liga]\n";
  // An empty name is left out, so reading the text back keeps the default; epoca is written even
  // when empty.
  if (!liga.nome.empty()) t += "nome = " + textoToml(liga.nome) + "\n";
  t += "epoca = " + textoToml(liga.epoca) +
       "\n"
       "# O fuso horario das horas dos jogos (um nome da base de fusos do sistema).\n"
       "fuso = " +
       textoToml(liga.fuso) +
       "\n\n"
       "# Pontos de cada resultado: [vencedor, vencido].\n"
       "[pontos]\n";
  // i is the loser's sets, the same index lePontos writes to.
  for (int i = 0; i < 3; ++i)
    t += "\"3-" + std::to_string(i) + "\" = [" + std::to_string(r.pontos[i].vencedor) + ", " +
         std::to_string(r.pontos[i].vencido) + "]\n";
  t += "\n# Criterios de desempate, pela ordem: pontos, vitorias, diferenca_sets,\n"
       "# quociente_sets, diferenca_pontos, quociente_pontos, confronto_direto.\n"
       "[classificacao]\n"
       "criterios = [";
  for (std::size_t i = 0; i < r.criterios.size(); ++i)
    t += std::string(i > 0 ? ", " : "") + "\"" + nomeCriterio(r.criterios[i]) + "\"";
  t += "]\n\n"
       "# Pontos da equipa que faltou a um jogo (o jogo fica 25-0 em tres sets);\n"
       "# sem a chave, os de uma derrota por 0-3.\n"
       "[falta_de_comparencia]\n";
  // Without a value of its own the line is written commented out, showing the number in force, so
  // reading it back leaves pontos_falta unset. With regulamentoFivb it is set to 0 and the line is
  // the live "pontos = 0".
  t += (r.pontos_falta ? "" : "# ") + std::string("pontos = ") + std::to_string(r.pontosFalta()) +
       "\n";
  return t;
}
