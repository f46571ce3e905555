#include "publica/dados/json.h"

#include <cstddef>
#include <string>
#include <vector>

#include "comum/datas.h"
#include "publica/apuramento.h"
#include "publica/colunas_classificacao.h"
#include "publica/rondas.h"

namespace {

using Json = nlohmann::ordered_json;

Json textoOuNulo(bool ha, const std::string& texto) { return ha ? Json(texto) : Json(); }

Json contadores(const Equipa& e) {
  Json valores = Json::object();
  for (const ColunaClassificacao& c : kColunasContadores) valores[c.campo] = (e.*c.contador)();
  return valores;
}

Json jogadorJson(const Jogador& j) {
  return {{"numero", j.getNumero()},
          {"nome", j.getNome()},
          {"posicao", j.getPosicao()},
          {"pontos_jornada", j.getPtsJogo()},
          {"total", j.somaPontos()}};
}

Json equipaJson(const Equipa& e) {
  Json staff = Json::array();
  for (const Staff& s : e.staffRef())
    staff.push_back({{"nome", s.getNome()}, {"funcao", s.getFuncao()}});
  Json jogadores = Json::array();
  for (const Jogador& j : e.jogadoresRef()) jogadores.push_back(jogadorJson(j));
  return {{"nome", e.getNome()},
          {"estadio", e.getEstadio()},
          {"staff", std::move(staff)},
          {"jogadores", std::move(jogadores)},
          {"contadores", contadores(e)}};
}

Json resultadoJson(const Jogo& jogo) {
  if (!jogado(jogo)) return nullptr;
  Json sets = Json::array();
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  for (std::size_t s = 0; s < casa.size() && s < fora.size(); ++s)
    sets.push_back({{"casa", casa[s]}, {"fora", fora[s]}});
  return {{"sets_casa", jogo.getSetsCasa()},
          {"sets_fora", jogo.getSetsFora()},
          {"sets", std::move(sets)},
          {"vencedor", jogo.returnVencedor().getNome()}};
}

Json jogoJson(const Jogo& jogo, bool liga_propria) {
  Json j = {{"casa", jogo.nomeLado(0)},
            {"fora", jogo.nomeLado(1)},
            {"arbitro", jogo.getArbitro()},
            {"local", jogo.getInfo()},
            {"espectadores", jogo.getEspectadores()},
            {"resultado", resultadoJson(jogo)}};
  if (liga_propria) {
    const Ausencia a = jogo.getAusencia();
    j["falta_de_comparencia"] = a == Ausencia::kCasa   ? Json("casa")
                                : a == Ausencia::kFora ? Json("fora")
                                                       : Json();
  }
  return j;
}

Json rondaJson(const RondaEpoca& r, bool liga_propria) {
  Json jogos = Json::array();
  for (const Jogo& jogo : r.ronda.jogosRef()) jogos.push_back(jogoJson(jogo, liga_propria));
  const std::string data = r.ronda.getData();
  const auto dia = leData(data);
  Json ronda = {{"numero", r.numero}};
  if (r.fase != Fase::kRegular) ronda["nome"] = r.nome;
  ronda["data"] = data;
  ronda["dia"] = dia ? Json(dataIso(*dia)) : Json();
  ronda["jogos"] = std::move(jogos);
  return ronda;
}

Json regulamentoJson(const Regulamento& r) {
  Json pontos = Json::object();
  for (int i = 0; i < 3; ++i)
    pontos["3-" + std::to_string(i)] = {r.pontos[i].vencedor, r.pontos[i].vencido};
  Json criterios = Json::array();
  for (Criterio c : r.criterios) criterios.push_back(nomeCriterio(c));
  return {{"pontos", std::move(pontos)},
          {"criterios", std::move(criterios)},
          {"falta_de_comparencia", r.pontosFalta()}};
}

}  // namespace

Json linhaTabelaJson(const Equipa& equipa, int posicao, const ApuramentoEquipa* apuramento) {
  Json linha = {{kColunaLugar.campo, posicao}, {kColunaEquipa.campo, equipa.getNome()}};
  linha.update(contadores(equipa));
  linha["zona"] = posicao <= kLugaresPlayoff ? "playoff" : "playout";
  linha["melhor_posicao"] = apuramento ? Json(apuramento->melhor_posicao) : Json();
  linha["pior_posicao"] = apuramento ? Json(apuramento->pior_posicao) : Json();
  linha["vitorias_para_playoff"] = apuramento && apuramento->vitorias_para_playoff
                                       ? Json(*apuramento->vitorias_para_playoff)
                                       : Json();
  return linha;
}

Json epocaJson(const Campeonato& campeonato, const std::vector<ApuramentoEquipa>& apuramento) {
  const bool liga_propria = campeonato.ligaPropria();
  const std::vector<ColunaCriterio> criterios = colunasDosCriterios(campeonato.regulamento());
  const std::vector<Equipa> equipas = campeonato.getEquipas();
  Json lista = Json::array();
  Json tabela = Json::array();
  for (std::size_t i = 0; i < equipas.size(); ++i) {
    lista.push_back(equipaJson(equipas[i]));
    Json linha = linhaTabelaJson(equipas[i], static_cast<int>(i) + 1,
                                 apuramentoDaEquipa(apuramento, equipas[i].getNome()));
    for (const ColunaCriterio& c : criterios) linha[c.campo] = valorCriterio(c, equipas[i]);
    tabela.push_back(std::move(linha));
  }
  Json jornadas = Json::array();
  Json playoff = Json::array();
  Json playout = Json::array();
  for (const RondaEpoca& r : rondasDaEpoca(campeonato)) {
    Json& destino = r.fase == Fase::kRegular   ? jornadas
                    : r.fase == Fase::kPlayoff ? playoff
                                               : playout;
    destino.push_back(rondaJson(r, liga_propria));
  }
  const Equipa campeao = campeonato.getCampeao();
  const Equipa despromovido = campeonato.getDespromovido();
  Json epoca = {{"formato", liga_propria ? kFormatoJsonLiga : kFormatoJson}};
  if (liga_propria) {
    const Liga liga = campeonato.getLiga();
    epoca["liga"] = textoOuNulo(!liga.nome.empty(), liga.nome);
  }
  epoca["epoca"] = campeonato.getEpoca();
  if (liga_propria) {
    epoca["regulamento"] = regulamentoJson(campeonato.regulamento());
    Json ajustes = Json::array();
    for (const Ajuste& a : campeonato.getAjustes())
      ajustes.push_back({{"equipa", a.equipa}, {"pontos", a.pontos}, {"motivo", a.motivo}});
    epoca["ajustes"] = std::move(ajustes);
  }
  epoca["equipas"] = std::move(lista);
  epoca["jornadas"] = std::move(jornadas);
  epoca["playoff"] = std::move(playoff);
  epoca["playout"] = std::move(playout);
  epoca["classificacao"] = std::move(tabela);
  epoca["campeao"] = textoOuNulo(decidido(campeao), campeao.getNome());
  epoca["despromovido"] = textoOuNulo(decidido(despromovido), despromovido.getNome());
  return epoca;
}

std::string textoJson(const Campeonato& campeonato,
                      const std::vector<ApuramentoEquipa>& apuramento) {
  return epocaJson(campeonato, apuramento).dump(2) + "\n";
}
