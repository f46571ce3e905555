/*
 * Writes the season as one JSON object, through functions that share one EscritorJson. epoca is
 * the root and calls the others for teams, rounds, games and table rows. Most helpers write one
 * value, after the caller has written its key or opened a list, and must do so on every path, with
 * null if need be, or the text stops being valid JSON; contadores and diaEHora instead add members
 * to an object already open. The functions that return a JSON tree parse this same text, so member
 * names and order are set in one place.
 */
#include "publica/dados/json.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "comum/datas.h"
#include "publica/apuramento.h"
#include "publica/colunas_classificacao.h"
#include "publica/dados/escritor_json.h"
#include "publica/rondas.h"

namespace {

// The caller evaluates texto even when ha is false, so it must guard what the text is built from,
// as the callers with an optional day do.
void textoOuNulo(EscritorJson& j, bool ha, const std::string& texto) {
  if (ha)
    j.texto(texto);
  else
    j.nulo();
}

void numeroOuNulo(EscritorJson& j, const std::optional<int>& n) {
  if (n)
    j.numero(*n);
  else
    j.nulo();
}

void numeros(EscritorJson& j, const std::vector<int>& valores) {
  j.abreLista();
  for (const int v : valores) j.numero(v);
  j.fechaLista();
}

// The counters' members, in kColunasContadores's order.
void contadores(EscritorJson& j, const Equipa& e) {
  for (const ColunaClassificacao& c : kColunasContadores)
    j.chave(c.campo).numero((e.*c.contador)());
}

void jogador(EscritorJson& j, const Jogador& jogador) {
  j.abreObjecto();
  j.chave("numero").numero(jogador.getNumero());
  j.chave("nome").texto(jogador.getNome());
  j.chave("posicao").texto(jogador.getPosicao());
  j.chave("pontos_jornada");
  numeros(j, jogador.getPtsJogo());
  j.chave("total").numero(jogador.somaPontos());
  j.fechaObjecto();
}

void equipa(EscritorJson& j, const Equipa& e) {
  j.abreObjecto();
  j.chave("nome").texto(e.getNome());
  j.chave("estadio").texto(e.getEstadio());
  j.chave("staff").abreLista();
  for (const Staff& s : e.staffRef()) {
    j.abreObjecto();
    j.chave("nome").texto(s.getNome());
    j.chave("funcao").texto(s.getFuncao());
    j.fechaObjecto();
  }
  j.fechaLista();
  j.chave("jogadores").abreLista();
  for (const Jogador& jog : e.jogadoresRef()) jogador(j, jog);
  j.fechaLista();
  j.chave("contadores").abreObjecto();
  contadores(j, e);
  j.fechaObjecto();
  j.fechaObjecto();
}

void resultado(EscritorJson& j, const Jogo& jogo) {
  // The key is already written by jogoJson, so a game without a result still needs a value here.
  if (!jogado(jogo)) {
    j.nulo();
    return;
  }
  j.abreObjecto();
  j.chave("sets_casa").numero(jogo.getSetsCasa());
  j.chave("sets_fora").numero(jogo.getSetsFora());
  j.chave("sets").abreLista();
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  // Stops at the shorter list, so neither index runs past its end: three home scores and two away
  // scores give two sets.
  for (std::size_t s = 0; s < casa.size() && s < fora.size(); ++s) {
    j.abreObjecto();
    j.chave("casa").numero(casa[s]);
    j.chave("fora").numero(fora[s]);
    j.fechaObjecto();
  }
  j.fechaLista();
  j.chave("vencedor").texto(jogo.returnVencedor().getNome());
  j.fechaObjecto();
}

// A season whose games have times gives every game its day and time: the
// round's day unless it has its own, null when neither is a valid date.
void diaEHora(EscritorJson& j, const Jornada& ronda, const Jogo& jogo) {
  // An unreadable date gives an empty optional and so a null dia. The hour is not parsed here: it
  // is written as stored, and is null only when empty.
  const auto dia = leData(dataDoJogo(ronda, jogo));
  j.chave("dia");
  textoOuNulo(j, dia.has_value(), dia ? dataIso(*dia) : std::string());
  const std::string hora = jogo.getHora();
  j.chave("hora");
  textoOuNulo(j, !hora.empty(), hora);
}

void jogoJson(EscritorJson& j, const Jornada& ronda, const Jogo& jogo, bool liga_propria,
              bool com_horas) {
  j.abreObjecto();
  j.chave("casa").texto(jogo.nomeLado(0));
  j.chave("fora").texto(jogo.nomeLado(1));
  j.chave("arbitro").texto(jogo.getArbitro());
  j.chave("local").texto(jogo.getInfo());
  j.chave("espectadores").numero(jogo.getEspectadores());
  j.chave("resultado");
  resultado(j, jogo);
  if (com_horas) diaEHora(j, ronda, jogo);
  // In such a league the member is present in every game, null when no side was absent; in other
  // championships it is left out altogether.
  if (liga_propria) {
    const Ausencia a = jogo.getAusencia();
    j.chave("falta_de_comparencia");
    if (a == Ausencia::kNenhuma)
      j.nulo();
    else
      j.texto(a == Ausencia::kCasa ? "casa" : "fora");
  }
  j.fechaObjecto();
}

void ronda(EscritorJson& j, const RondaEpoca& r, bool liga_propria, bool com_horas) {
  j.abreObjecto();
  j.chave("numero").numero(r.numero);
  if (r.fase != Fase::kRegular) j.chave("nome").texto(r.nome);
  const std::string data = r.ronda.getData();
  j.chave("data").texto(data);
  // data keeps the round's text as stored, while dia holds the same date as dataIso writes it, or
  // null when leData cannot read it.
  const auto dia = leData(data);
  j.chave("dia");
  textoOuNulo(j, dia.has_value(), dia ? dataIso(*dia) : std::string());
  j.chave("jogos").abreLista();
  for (const Jogo& jogo : r.ronda.jogosRef()) jogoJson(j, r.ronda, jogo, liga_propria, com_horas);
  j.fechaLista();
  j.fechaObjecto();
}

void regulamento(EscritorJson& j, const Regulamento& r) {
  j.abreObjecto();
  j.chave("pontos").abreObjecto();
  // i both indexes pontos and ends the key, giving "3-0", "3-1" and "3-2"; each holds the winner's
  // points and then the loser's.
  for (int i = 0; i < 3; ++i) {
    j.chave("3-" + std::to_string(i));
    numeros(j, {r.pontos[i].vencedor, r.pontos[i].vencido});
  }
  j.fechaObjecto();
  j.chave("criterios").abreLista();
  for (Criterio c : r.criterios) j.texto(nomeCriterio(c));
  j.fechaLista();
  j.chave("falta_de_comparencia").numero(r.pontosFalta());
  j.fechaObjecto();
}

// A row's members (linhaTabelaJson's contract), then those of criterios.
void linhaTabela(EscritorJson& j, const Equipa& equipa, int posicao,
                 const ApuramentoEquipa* apuramento,
                 const std::vector<ColunaCriterio>& criterios = {}) {
  j.abreObjecto();
  j.chave(kColunaLugar.campo).numero(posicao);
  j.chave(kColunaEquipa.campo).texto(equipa.getNome());
  contadores(j, equipa);
  // The zone follows from the place alone: kLugaresPlayoff itself is still "playoff", and the next
  // place is "playout".
  j.chave("zona").texto(posicao <= kLugaresPlayoff ? "playoff" : "playout");
  j.chave("melhor_posicao");
  numeroOuNulo(j, apuramento ? std::optional<int>(apuramento->melhor_posicao) : std::nullopt);
  j.chave("pior_posicao");
  numeroOuNulo(j, apuramento ? std::optional<int>(apuramento->pior_posicao) : std::nullopt);
  j.chave("vitorias_para_playoff");
  // Null here has two causes: no apuramento was given for the team, or the one given has no value
  // for this member.
  numeroOuNulo(j, apuramento ? apuramento->vitorias_para_playoff : std::nullopt);
  for (const ColunaCriterio& c : criterios) j.chave(c.campo).texto(valorCriterio(c, equipa));
  j.fechaObjecto();
}

void epoca(EscritorJson& j, const Campeonato& campeonato,
           const std::vector<ApuramentoEquipa>& apuramento) {
  const bool liga_propria = campeonato.ligaPropria();
  j.abreObjecto();
  // The number tells a reader which shape to expect: liga, regulamento, ajustes and the games'
  // falta_de_comparencia go with kFormatoJsonLiga only.
  j.chave("formato").numero(liga_propria ? kFormatoJsonLiga : kFormatoJson);
  if (liga_propria) {
    const Liga liga = campeonato.getLiga();
    j.chave("liga");
    textoOuNulo(j, !liga.nome.empty(), liga.nome);
  }
  j.chave("epoca").texto(campeonato.getEpoca());
  if (liga_propria) {
    j.chave("regulamento");
    regulamento(j, campeonato.regulamento());
    j.chave("ajustes").abreLista();
    for (const Ajuste& a : campeonato.getAjustes()) {
      j.abreObjecto();
      j.chave("equipa").texto(a.equipa);
      j.chave("pontos").numero(a.pontos);
      j.chave("motivo").texto(a.motivo);
      j.fechaObjecto();
    }
    j.fechaLista();
  }
  const std::vector<Equipa> equipas = campeonato.getEquipas();
  j.chave("equipas").abreLista();
  for (const Equipa& e : equipas) equipa(j, e);
  j.fechaLista();
  const std::vector<RondaEpoca> rondas = rondasDaEpoca(campeonato);
  // Taken from all the rounds at once, so the games of every phase have the same members.
  const bool com_horas = algumaHora(rondas);
  // Writes one phase's list, keeping the order of rondas. A phase without rounds still gets its
  // member, as "[]".
  const auto fase = [&](const char* nome, Fase f) {
    j.chave(nome).abreLista();
    for (const RondaEpoca& r : rondas)
      if (r.fase == f) ronda(j, r, liga_propria, com_horas);
    j.fechaLista();
  };
  fase("jornadas", Fase::kRegular);
  fase("playoff", Fase::kPlayoff);
  fase("playout", Fase::kPlayout);
  const std::vector<ColunaCriterio> criterios = colunasDosCriterios(campeonato.regulamento());
  j.chave("classificacao").abreLista();
  // The teams come in table order, so index 0 is place 1. The apuramento is looked up by the
  // team's name, so its own order does not have to match.
  for (std::size_t i = 0; i < equipas.size(); ++i)
    linhaTabela(j, equipas[i], static_cast<int>(i) + 1,
                apuramentoDaEquipa(apuramento, equipas[i].getNome()), criterios);
  j.fechaLista();
  const Equipa campeao = campeonato.getCampeao();
  const Equipa despromovido = campeonato.getDespromovido();
  j.chave("campeao");
  // getNome is called whether or not the title is decided, but its text is used only when it is;
  // the same holds for the relegated team below.
  textoOuNulo(j, decidido(campeao), campeao.getNome());
  j.chave("despromovido");
  textoOuNulo(j, decidido(despromovido), despromovido.getNome());
  j.fechaObjecto();
}

}  // namespace

nlohmann::ordered_json linhaTabelaJson(const Equipa& equipa, int posicao,
                                       const ApuramentoEquipa* apuramento) {
  // Declared before the writer, which keeps a reference to it and holds back no text, so it is
  // complete once linhaTabela returns.
  std::string texto;
  EscritorJson j(texto);
  // No criterios are passed, so this row lacks the criteria's members that the same team has in
  // the season's classificacao.
  linhaTabela(j, equipa, posicao, apuramento);
  return nlohmann::ordered_json::parse(texto);
}

nlohmann::ordered_json epocaJson(const Campeonato& campeonato,
                                 const std::vector<ApuramentoEquipa>& apuramento) {
  return nlohmann::ordered_json::parse(textoJson(campeonato, apuramento));
}

std::string textoJson(const Campeonato& campeonato,
                      const std::vector<ApuramentoEquipa>& apuramento) {
  std::string texto;
  EscritorJson j(texto);
  epoca(j, campeonato, apuramento);
  // Added straight to the string once the root object is closed; the parse in epocaJson skips it
  // as white space.
  texto += '\n';
  return texto;
}
