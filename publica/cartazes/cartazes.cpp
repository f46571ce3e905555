/*
 * Turns a season into a list of SVG posters, then renders them to PNG on several threads.
 * desenhaCartazes picks the subjects and hands each to a Colector, which draws it once per shape
 * and appends to one shared list. That list then goes to juntaCartazes, whose threads take posters
 * from a common counter and leave their results in slots of their own. Only after the threads are
 * joined are the files added to the output, in list order.
 */
#include "publica/cartazes/cartazes.h"

#include <optional>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "persistence/processadores.h"
#include "publica/cartazes/desenhos.h"
#include "publica/cartazes/rasterizacao.h"
#include "publica/colunas_classificacao.h"
#include "publica/rondas.h"

namespace {

// The posters of one subject in every shape asked for.
class Colector {
 public:
  // Both are kept by reference: the request and the list must outlive the collector.
  Colector(const PedidoCartazes& pedido, std::vector<Cartaz>& cartazes)
      : pedido_(pedido), cartazes_(cartazes) {}

  const PedidoCartazes& pedido() const { return pedido_; }

  // desenha is called here, once per shape, and not stored, so callers may capture their locals by
  // reference. The file name ends in the shape: "jornada-03-resultados" becomes
  // "jornada-03-resultados-quadrado".
  template <typename Desenha>
  void junta(const std::string& seccao, const std::string& assunto, const std::string& nome,
             Desenha desenha) {
    for (const FormatoCartaz& f : pedido_.formatos)
      cartazes_.push_back({seccao, assunto, f.nome, nome + "-" + f.nome, desenha(f)});
  }

 private:
  const PedidoCartazes& pedido_;
  std::vector<Cartaz>& cartazes_;
};

TopoCartaz topoDe(const Campeonato& campeonato, const PedidoCartazes& pedido,
                  const std::string& titulo, const std::string& data) {
  // The badge is handed on as a pointer into pedido, null when the league has none, so pedido must
  // outlive the TopoCartaz.
  const std::optional<Emblema>& emblema = pedido.emblemas.liga;
  return {campeonato.getEpoca(), titulo, data, campeonato.getLiga().nome,
          emblema ? &*emblema : nullptr};
}

void juntaJornadas(const Campeonato& campeonato, const PedidoCartazes& pedido, Colector& colector) {
  const std::vector<Jornada> jornadas = campeonato.getJornadas();
  const std::vector<Equipa> ordem = equipasNaOrdem(campeonato.getEquipas(), pedido.ordem_ficheiro);
  const RegrasTabela regras = regrasDe(campeonato);
  const std::vector<ColunaCriterio> criterios = colunasDosCriterios(campeonato.regulamento());
  for (std::size_t j = 0; j < jornadas.size(); ++j) {
    const int numero = static_cast<int>(j) + 1;
    if (pedido.jornada != 0 && pedido.jornada != numero) continue;
    // A matchday without a single result gets no poster, even when it was asked for by number.
    if (!algumJogado(jornadas[j])) continue;
    const TopoCartaz topo =
        topoDe(campeonato, pedido, "Jornada " + std::to_string(numero), jornadas[j].getData());
    // The section has the plain number ("jornada-3") and the file name a padded one
    // ("jornada-03"), so that up to 99 matchdays list in order.
    const std::string seccao = fmt::format("jornada-{}", numero);
    const std::string nome = fmt::format("jornada-{:02}", numero);
    colector.junta(seccao, "Resultados", nome + "-resultados", [&](const FormatoCartaz& f) {
      return cartazResultados(f, topo, jornadas[j].jogosRef());
    });
    const std::vector<Equipa> tabela = classificacaoAte(ordem, jornadas, j + 1, regras);
    colector.junta(seccao, "Classificação", nome + "-classificacao", [&](const FormatoCartaz& f) {
      return cartazClassificacao(f, topo, tabela, criterios);
    });
  }
}

// The team a bracket's final decided, once it did: the season's final order's
// first (the champion) or last (the relegated team) once both brackets are
// played, else the final's winner or loser itself.
std::string equipaDoDesfecho(const std::vector<std::string>& ordem_final, bool campeao,
                             const Jogo& final) {
  if (!ordem_final.empty()) return campeao ? ordem_final.front() : ordem_final.back();
  // Side 0 is the home team. After a 3-1 home win the champion is side 0 and the relegated team
  // side 1; after a 1-3 loss the two swap.
  const bool casa_venceu = final.getSetsCasa() > final.getSetsFora();
  return final.nomeLado(casa_venceu == campeao ? 0 : 1, kEquipaNula);
}

// A bracket's rounds with a result, and its outcome once the final decided it.
template <typename Ronda>
void juntaEliminatoria(const Campeonato& campeonato, Fase fase, const std::vector<Ronda>& rondas,
                       const Equipa& desfecho, const std::vector<std::string>& ordem_final,
                       Colector& colector) {
  const std::string prefixo = fase == Fase::kPlayoff ? "Playoff" : "Playout";
  const std::vector<RondaEpoca> todas = rondasDaEpoca(campeonato);
  // Place of the round within its own bracket, from 1. It grows before the check for results, so
  // that rounds not yet played count too and i still equals rondas.size() at the last one.
  std::size_t i = 0;
  for (const RondaEpoca& r : todas) {
    if (r.fase != fase) continue;
    ++i;
    if (!algumJogado(r.ronda)) continue;
    const TopoCartaz topo =
        topoDe(campeonato, colector.pedido(), prefixo + " · " + r.nome, r.ronda.getData());
    const std::string seccao = fmt::format("{}-{}", nomeFase(fase), i);
    colector.junta(seccao, "Resultados", seccao + "-resultados", [&](const FormatoCartaz& f) {
      return cartazResultados(f, topo, r.ronda.jogosRef());
    });
    const bool ultima = i == rondas.size();
    // The outcome is drawn only from the last round, once the team is decided and when that round
    // is a single game, since front() is taken as the final.
    if (!ultima || !decidido(desfecho) || r.ronda.jogosRef().size() != 1) continue;
    const bool campeao = fase == Fase::kPlayoff;
    const Jogo& final = r.ronda.jogosRef().front();
    const std::string equipa = equipaDoDesfecho(ordem_final, campeao, final);
    colector.junta(
        seccao, campeao ? "Campeão" : "Despromovido", campeao ? "campeao" : "despromovido",
        [&](const FormatoCartaz& f) { return cartazDesfecho(f, topo, campeao, equipa, final); });
  }
}

// The games of a round still without a result.
std::vector<Jogo> porJogar(const Jornada& ronda) {
  std::vector<Jogo> jogos;
  for (const Jogo& jogo : ronda.jogosRef())
    if (!jogado(jogo)) jogos.push_back(jogo);
  return jogos;
}

// The next games' posters of the matchday asked for, or of the next rounds.
void juntaProximos(const Campeonato& campeonato, const PedidoCartazes& pedido, Colector& colector) {
  // Relies on rondasDaEpoca listing the regular matchdays before the brackets: regular_por_jogar
  // must be settled by the time the first bracket round is looked at.
  bool regular_por_jogar = false;
  // Indexed by the value of Fase, which must therefore stay within 0 to 2.
  bool fase_feita[3] = {false, false, false};
  for (const RondaEpoca& r : rondasDaEpoca(campeonato)) {
    const std::vector<Jogo> jogos = porJogar(r.ronda);
    const bool regular = r.fase == Fase::kRegular;
    if (regular && !jogos.empty()) regular_por_jogar = true;
    bool& feita = fase_feita[static_cast<int>(r.fase)];
    // With no matchday asked for, each phase gives its first round with a game to play, and the
    // brackets wait for the regular season. If matchdays 5 and 6 both have open games, 5 is drawn,
    // feita then shuts out 6, and regular_por_jogar holds back the brackets. A matchday asked for
    // by number ignores both flags and never matches a bracket round.
    const bool pedida = pedido.jornada != 0 ? regular && r.numero == pedido.jornada
                                            : !feita && (regular || !regular_por_jogar);
    if (jogos.empty() || !pedida) continue;
    feita = true;
    const std::string seccao = fmt::format("{}-{}", nomeFase(r.fase), r.numero);
    const std::string nome = regular ? fmt::format("jornada-{:02}", r.numero) : seccao;
    const std::string titulo =
        regular ? r.nome : (r.fase == Fase::kPlayoff ? "Playoff · " : "Playout · ") + r.nome;
    const TopoCartaz topo = topoDe(campeonato, pedido, titulo, r.ronda.getData());
    colector.junta(seccao, "Próximos jogos", nome + "-proximos",
                   [&](const FormatoCartaz& f) { return cartazProximos(f, topo, jogos); });
  }
}

}  // namespace

std::vector<FormatoCartaz> formatosDeNome(const std::string& nome) {
  if (nome == kQuadrado.nome) return {kQuadrado};
  if (nome == kRetrato.nome) return {kRetrato};
  if (nome == kAmbosFormatos) return {kQuadrado, kRetrato};
  return {};
}

std::vector<Cartaz> desenhaCartazes(const Campeonato& campeonato, const PedidoCartazes& pedido) {
  std::vector<Cartaz> cartazes;
  Colector colector(pedido, cartazes);
  // The next games replace the other posters instead of joining them.
  if (pedido.proximos) {
    juntaProximos(campeonato, pedido, colector);
    return cartazes;
  }
  juntaJornadas(campeonato, pedido, colector);
  // A matchday number concerns the regular season only, so the brackets are left out.
  if (pedido.jornada != 0) return cartazes;
  std::vector<std::string> tabela;
  for (const Equipa& e : campeonato.getEquipas()) tabela.push_back(e.getNome());
  const std::vector<Playoff> playoff = campeonato.getPlayoff();
  const std::vector<Playout> playout = campeonato.getPlayout();
  // ordemFinal starts from the names in the order getEquipas gives them; its result serves both
  // brackets, the champion being read from its front and the relegated team from its back.
  const std::vector<std::string> ordem_final = ordemFinal(tabela, playoff, playout);
  juntaEliminatoria(campeonato, Fase::kPlayoff, playoff, campeonato.getCampeao(), ordem_final,
                    colector);
  juntaEliminatoria(campeonato, Fase::kPlayout, playout, campeonato.getDespromovido(), ordem_final,
                    colector);
  return cartazes;
}

bool juntaCartazes(const std::vector<Cartaz>& cartazes, const std::string& prefixo,
                   ConteudosSaida& ficheiros, std::string& erro) {
  // Each poster renders on its own (its own librsvg document, cairo record
  // and band of pixels), so several render at once; the files do not depend
  // on which. glibc's malloc raises its mmap threshold to the size of the
  // first large block freed and then keeps such blocks in each thread's arena
  // after they are freed: a fixed threshold returns them (about a megabyte
  // less at the peak with eight threads).
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // Sized before any thread starts, so the vectors never move; each thread writes only at the
  // index it took, which needs no lock.
  std::vector<std::string> pngs(cartazes.size()), erros(cartazes.size());
  std::atomic<std::size_t> proximo{0};
  const auto trabalha = [&] {
    // The atomic increment gives each index to exactly one thread; a thread stops when it draws a
    // number past the end. An empty PNG is the mark of failure that the loop after the joins looks
    // for, so partial bytes are cleared.
    for (std::size_t i; (i = proximo++) < cartazes.size();)
      if (!rasterizaPng(cartazes[i].svg, pngs[i], erros[i])) pngs[i].clear();
  };
  const std::size_t fios = fiosPara(cartazes.size(), 8);
  std::vector<std::thread> ajudantes;
  // Counts from 1 because the calling thread works as well: for 4 threads, 3 helpers start.
  for (std::size_t f = 1; f < fios; ++f) ajudantes.emplace_back(trabalha);
  trabalha();
  for (std::thread& t : ajudantes) t.join();
  // Goes in list order, so the failure reported is the first in the list, whichever thread
  // finished first. The posters before it are by then already in ficheiros.
  for (std::size_t i = 0; i < cartazes.size(); ++i) {
    if (pngs[i].empty()) {
      erro = cartazes[i].nome + ": " + erros[i];
      return false;
    }
    ficheiros[prefixo + cartazes[i].nome + ".svg"] = cartazes[i].svg;
    ficheiros[prefixo + cartazes[i].nome + ".png"] = std::move(pngs[i]);
  }
  return true;
}
