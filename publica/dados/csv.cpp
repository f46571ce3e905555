/*
 * Turns a season into CSV texts, one function for each file, and gathers them by file name. Each
 * renderer writes a header record and then its rows, both through linhaCsv, which passes every
 * field to campoCsv; quoting therefore happens in one place and the renderers hand over plain
 * text. Headers and rows agree only by position, so a column added to one must be added to the
 * other at the same place. Nothing is kept between calls.
 */
#include "publica/dados/csv.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "comum/celula_csv.h"
#include "comum/colunas_csv.h"
#include "publica/colunas_classificacao.h"
#include "publica/rondas.h"

namespace {

// Builds one game's fields in the order of the header csvJogos picks. com_faltas and com_hora must
// be the values that header was chosen with, or the cells shift under the wrong names.
std::vector<std::string> linhaJogo(const RondaEpoca& ronda, const Jogo& jogo, bool com_faltas,
                                   bool com_hora) {
  std::vector<std::string> c = {nomeFase(ronda.fase), std::to_string(ronda.numero),
                                dataDoJogo(ronda.ronda, jogo)};
  if (com_hora) c.push_back(jogo.getHora());
  c.push_back(jogo.nomeLado(0));
  c.push_back(jogo.nomeLado(1));
  // Without a result the set counts stay empty instead of showing 0, so an unplayed game is not
  // read as a score.
  const bool tem_resultado = jogado(jogo);
  c.push_back(tem_resultado ? std::to_string(jogo.getSetsCasa()) : "");
  c.push_back(tem_resultado ? std::to_string(jogo.getSetsFora()) : "");
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  for (std::size_t s = 0; s < kSetsPorJogo; ++s) {
    // The loop runs to kSetsPorJogo whatever was played, which keeps the later columns in place,
    // and the sizes are tested before the indexing. A game of three sets writes three pairs and
    // then empty ones.
    const bool ha_set = tem_resultado && s < casa.size() && s < fora.size();
    c.push_back(ha_set ? std::to_string(casa[s]) : "");
    c.push_back(ha_set ? std::to_string(fora[s]) : "");
  }
  c.push_back(jogo.getArbitro());
  c.push_back(jogo.getInfo());
  c.push_back(std::to_string(jogo.getEspectadores()));
  if (com_faltas) {
    const Ausencia a = jogo.getAusencia();
    c.push_back(a == Ausencia::kCasa   ? colunas::kFaltaCasa
                : a == Ausencia::kFora ? colunas::kFaltaFora
                                       : "");
  }
  return c;
}

}  // namespace

std::string campoCsv(std::string_view texto_dado, char separador) {
  // The cell is made harmless to a spreadsheet before the test for quoting, so an added apostrophe
  // ends up inside the quotes.
  const std::string texto = celulaCsv(texto_dado);
  if (texto.find_first_of(std::string{separador, '"', '\r', '\n'}) == std::string::npos)
    return texto;
  std::string campo = "\"";
  for (char c : texto) {
    // With ';' as separator, a;b"c comes out as "a;b""c".
    if (c == '"') campo += '"';
    campo += c;
  }
  return campo + '"';
}

std::string linhaCsv(const std::vector<std::string>& campos, char separador) {
  std::string linha;
  for (std::size_t i = 0; i < campos.size(); ++i) {
    // The separator goes between fields only, so an empty last field still shows: "a" and "" with
    // ';' give a; and the line end.
    if (i > 0) linha += separador;
    linha += campoCsv(campos[i], separador);
  }
  return linha + "\r\n";
}

std::string csvClassificacao(const Campeonato& campeonato, char separador) {
  const std::vector<ColunaCriterio> criterios = colunasDosCriterios(campeonato.regulamento());
  std::vector<std::string> cabecalho = {kColunaLugar.sigla, kColunaEquipa.sigla};
  for (const ColunaClassificacao& c : kColunasContadores) cabecalho.push_back(c.sigla);
  for (const ColunaCriterio& c : criterios) cabecalho.push_back(c.sigla);
  std::string texto = linhaCsv(cabecalho, separador);
  // The place is the position in getEquipas, counted from 1; teams level on points still get
  // different places.
  int lugar = 0;
  for (const Equipa& e : campeonato.getEquipas()) {
    std::vector<std::string> campos = {std::to_string(++lugar), e.getNome()};
    // contador is a pointer to a member function, called on e. The entries of this array all have
    // one; the null ones belong to the place and the name, written by hand above.
    for (const ColunaClassificacao& c : kColunasContadores)
      campos.push_back(std::to_string((e.*c.contador)()));
    for (const ColunaCriterio& c : criterios) campos.push_back(valorCriterio(c, e));
    texto += linhaCsv(campos, separador);
  }
  return texto;
}

std::string csvJogos(const Campeonato& campeonato, char separador) {
  const bool com_faltas = campeonato.ligaPropria();
  const std::vector<RondaEpoca> rondas = rondasDaEpoca(campeonato);
  // Decided once from all the rounds and used for the header and for each row, so every record has
  // the same number of fields.
  const bool com_hora = algumaHora(rondas);
  std::string texto =
      linhaCsv(com_faltas ? cabecalhoJogosComFalta(com_hora) : cabecalhoJogos(com_hora), separador);
  for (const RondaEpoca& ronda : rondas)
    for (const Jogo& jogo : ronda.ronda.jogosRef())
      texto += linhaCsv(linhaJogo(ronda, jogo, com_faltas, com_hora), separador);
  return texto;
}

std::string csvAjustes(const Campeonato& campeonato, char separador) {
  std::string texto = linhaCsv(cabecalhoAjustes(), separador);
  for (const Ajuste& a : campeonato.getAjustes())
    texto += linhaCsv({a.equipa, std::to_string(a.pontos), a.motivo}, separador);
  return texto;
}

std::string csvJogadores(const Campeonato& campeonato, char separador) {
  std::string texto = linhaCsv(cabecalhoJogadores(), separador);
  for (const Equipa& e : campeonato.getEquipas()) {
    const std::string equipa = e.getNome();
    for (const Jogador& j : e.jogadoresRef()) {
      std::vector<std::string> c = {equipa, std::to_string(j.getNumero()), j.getNome(),
                                    j.getPosicao()};
      const std::vector<int> pontos = j.getPtsJogo();
      // Writes kJornadasPorJogador cells whatever the list's length, so that the total stays in
      // its column: a short list is padded with empty cells, and points beyond the limit get no
      // cell.
      for (std::size_t k = 0; k < kJornadasPorJogador; ++k)
        c.push_back(k < pontos.size() ? std::to_string(pontos[k]) : "");
      c.push_back(std::to_string(j.somaPontos()));
      texto += linhaCsv(c, separador);
    }
  }
  return texto;
}

std::string csvTecnicos(const Campeonato& campeonato, char separador) {
  std::string texto = linhaCsv(cabecalhoTecnicos(), separador);
  for (const Equipa& e : campeonato.getEquipas()) {
    const std::string equipa = e.getNome();
    for (const Staff& s : e.staffRef())
      texto += linhaCsv({equipa, s.getFuncao(), s.getNome()}, separador);
  }
  return texto;
}

std::string csvEquipas(const Campeonato& campeonato, char separador) {
  std::string texto = linhaCsv(cabecalhoEquipas(), separador);
  for (const Equipa& e : campeonato.getEquipas()) {
    const std::string equipa = e.getNome();
    const std::string estadio = e.getEstadio();
    // The two loops below write nothing for a team with no staff and no players; without this row
    // it would vanish from the file.
    if (e.staffRef().empty() && e.jogadoresRef().empty())
      texto += linhaCsv({equipa, estadio, "", "", "", ""}, separador);
    for (const Staff& s : e.staffRef())
      texto += linhaCsv({equipa, estadio, "", s.getNome(), "", s.getFuncao()}, separador);
    for (const Jogador& j : e.jogadoresRef())
      texto += linhaCsv(
          {equipa, estadio, std::to_string(j.getNumero()), j.getNome(), j.getPosicao(), ""},
          separador);
  }
  return texto;
}

std::string csvCalendario(const Campeonato& campeonato, char separador) {
  std::string texto = linhaCsv(cabecalhoCalendario(), separador);
  for (const Jornada& jornada : campeonato.getJornadas())
    for (const Jogo& jogo : jornada.jogosRef())
      texto +=
          linhaCsv({std::to_string(jornada.getNumero()),
                    jogo.getData().empty() ? jornada.getData() : jogo.getData(), jogo.getHora(),
                    jogo.nomeLado(0), jogo.nomeLado(1), jogo.getInfo(), jogo.getArbitro()},
                   separador);
  return texto;
}

ConteudosSaida ficheirosCsv(const Campeonato& campeonato, char separador) {
  ConteudosSaida r = {{kCsvClassificacao, csvClassificacao(campeonato, separador)},
                      {kCsvJogos, csvJogos(campeonato, separador)},
                      {kCsvJogadores, csvJogadores(campeonato, separador)},
                      {kCsvTecnicos, csvTecnicos(campeonato, separador)}};
  // For other championships these three names are absent from the result, not present with an
  // empty text.
  if (campeonato.ligaPropria()) {
    r[kCsvAjustes] = csvAjustes(campeonato, separador);
    r[kCsvEquipas] = csvEquipas(campeonato, separador);
    r[kCsvCalendario] = csvCalendario(campeonato, separador);
  }
  return r;
}
