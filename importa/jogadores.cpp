#include "importa/jogadores.h"

#include <climits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "comum/colunas_csv.h"
#include "comum/texto.h"
#include "importa/colunas.h"
#include "model/aritmetica.h"

namespace {

constexpr int kMaiorNumero = 99;

// One record's changes, made only once no record is refused.
struct MudancaJogador {
  std::string equipa;
  int numero = 0;
  bool novo = false;
  std::string nome;           // the name it has once the changes are made
  std::string posicao;        // likewise
  std::map<int, int> pontos;  // matchday -> points
};

// Where a team plays in a matchday (the game that counts for it in the table):
// the game's place in the round and its side.
struct Lugar {
  const Jogo* jogo = nullptr;
  std::size_t indice = 0;
  int lado = 0;
};

Lugar procuraJogo(const Jornada& jornada, const std::string& equipa) {
  const std::optional<JogoQueConta> c = jornada.jogoDaEquipa(equipa);
  if (!c) return {};
  return {&jornada.jogosRef()[c->indice], c->indice, c->em_casa ? 0 : 1};
}

const Jornada* procuraJornada(const std::vector<Jornada>& jornadas, int numero) {
  for (const Jornada& j : jornadas)
    if (j.getNumero() == numero) return &j;
  return nullptr;
}

// The first player of the squad with shirt number numero.
std::optional<std::size_t> procuraJogador(const std::vector<Jogador>& plantel, int numero) {
  for (std::size_t i = 0; i < plantel.size(); ++i)
    if (plantel[i].getNumero() == numero) return i;
  return std::nullopt;
}

class VerificaJogadores {
 public:
  VerificaJogadores(Campeonato& campeonato, const FolhaCsv& folha, bool substituir)
      : campeonato_(campeonato),
        equipas_(campeonato.getEquipas()),
        jornadas_(campeonato.getJornadas()),
        folha_(folha),
        substituir_(substituir),
        colunas_(folha, cabecalhoJogadores(), {colunas::kEquipa, colunas::kNumero}, r_.recusas) {}

  Importacao corre() {
    if (!r_.recusas.empty()) return r_;
    for (const RegistoCsv& registo : folha_.registos) verifica(registo);
    verificaTotaisDosJogos();
    if (!r_.recusas.empty()) return r_;
    aplica();
    r_.contagem = contagem(adicionados_, "jogador adicionado", "jogadores adicionados") + ", " +
                  contagem(alterados_, "alterado", "alterados") + ", " +
                  contagem(inalterados_, "sem alteracoes", "sem alteracoes");
    r_.altera = adicionados_ + alterados_ > 0;
    return r_;
  }

 private:
  void recusa(const RegistoCsv& registo, const std::string& coluna, const std::string& razao) {
    r_.recusas.push_back({registo.linha, coluna, razao});
  }
  const std::string& valor(const RegistoCsv& registo, const std::string& coluna) const {
    return colunas_.valor(registo, coluna);
  }
  const Equipa* procuraEquipa(const std::string& nome) const {
    return equipaDeNome(equipas_, nome);
  }

  // Where team equipa plays in each matchday (slot j - 1 for matchday j), found
  // once per team rather than once per cell.
  const std::vector<Lugar>& lugaresDe(const std::string& equipa) {
    auto [onde, novo] = lugares_.try_emplace(equipa);
    if (!novo) return onde->second;
    for (int j = 1; j <= kJornadasPorJogador; ++j) {
      const Jornada* jornada = procuraJornada(jornadas_, j);
      onde->second.push_back(jornada ? procuraJogo(*jornada, equipa) : Lugar{});
    }
    return onde->second;
  }

  // A name or position: novo takes the record's value when it gives another;
  // descricao tells the change of a player the squad holds.
  void verificaTexto(const RegistoCsv& registo, const std::string& coluna, bool jogador_novo,
                     std::string& novo, std::string& descricao) {
    const std::string actual = novo;
    const std::string& texto = valor(registo, coluna);
    if (texto.empty() || texto == actual) return;
    const std::string motivo = motivoTextoInvalido(texto, kProibidosJogador);
    if (!motivo.empty()) {
      recusa(registo, coluna, coluna + " invalido: " + motivo);
      return;
    }
    novo = texto;
    if (!jogador_novo) descricao += "; " + coluna + " '" + actual + "' -> '" + texto + "'";
  }

  void verifica(const RegistoCsv& registo) {
    const std::size_t antes = r_.recusas.size();
    const std::string& equipa = valor(registo, colunas::kEquipa);
    const std::string& texto_numero = valor(registo, colunas::kNumero);
    const Equipa* e = procuraEquipa(equipa);
    if (e == nullptr) recusa(registo, colunas::kEquipa, equipaDesconhecida(equipa, equipas_));
    int numero = 0;
    if (!leInteiro(texto_numero, 1, kMaiorNumero, numero))
      recusa(registo, colunas::kNumero, "numero invalido '" + texto_numero + "': de 1 a 99");
    if (r_.recusas.size() != antes) return;
    if (const int l = repetidos_.anterior(equipa + "|" + std::to_string(numero), registo.linha)) {
      recusa(registo, colunas::kNumero, "jogador repetido (ja na linha " + std::to_string(l) + ")");
      return;
    }
    const std::vector<Jogador>& plantel = e->jogadoresRef();
    const std::optional<std::size_t> i = procuraJogador(plantel, numero);
    MudancaJogador m;
    m.equipa = equipa;
    m.numero = numero;
    m.novo = !i.has_value();
    m.nome = i ? plantel[*i].getNome() : "";
    m.posicao = i ? plantel[*i].getPosicao() : "";
    std::string descricao;
    const std::string nome_guardado = m.nome;
    verificaTexto(registo, colunas::kNome, m.novo, m.nome, descricao);
    if (!m.novo && m.nome != nome_guardado && !substituir_)
      recusa(registo, colunas::kNome,
             "o jogador #" + std::to_string(numero) + " de " + equipa + " chama-se '" +
                 nome_guardado + "'; use --substituir para lhe mudar o nome");
    verificaTexto(registo, colunas::kPosicao, m.novo, m.posicao, descricao);
    if (m.novo && m.nome.empty()) recusa(registo, colunas::kNome, "falta o nome do jogador novo");
    std::vector<int> finais(kJornadasPorJogador, 0);
    std::string pontos;
    const std::vector<Lugar>& lugares = lugaresDe(equipa);
    for (int j = 1; j <= kJornadasPorJogador; ++j) {
      const int guardado = i ? plantel[*i].pontosNaJornada(j) : 0;
      finais[static_cast<std::size_t>(j - 1)] = guardado;
      const std::string coluna = colunas::jornada(j);
      const std::string& texto = valor(registo, coluna);
      if (texto.empty()) continue;
      int v = 0;
      if (!leInteiro(texto, 0, INT_MAX, v)) {
        recusa(registo, coluna, "pontos invalidos '" + texto + "' (" + kFormasInteiro + ")");
        continue;
      }
      if (v == guardado) continue;
      finais[static_cast<std::size_t>(j - 1)] = v;
      const Lugar& lugar = lugares[static_cast<std::size_t>(j - 1)];
      if (lugar.jogo == nullptr || lugar.jogo->verificaFaltaJogo()) {
        recusa(registo, coluna,
               "pontos na jornada " + std::to_string(j) + ", em que " + equipa +
                   " nao tem jogo jogado");
        continue;
      }
      if (guardado != 0 && !substituir_) {
        recusa(registo, coluna,
               "o jogador ja tem " + std::to_string(guardado) + " pontos na jornada " +
                   std::to_string(j) + "; use --substituir para os substituir");
        continue;
      }
      m.pontos[j] = v;
      pontos += " j" + std::to_string(j) + " " + std::to_string(v);
      auto& total = totais_[{equipa, j}];
      total.linha = registo.linha;
      total.coluna = coluna;
    }
    const std::string& texto_total = valor(registo, colunas::kTotal);
    int total = 0;
    if (!texto_total.empty()) {
      if (!leInteiro(texto_total, 0, INT_MAX, total))
        recusa(registo, colunas::kTotal,
               "total invalido '" + texto_total + "' (" + kFormasInteiro + ")");
      else if (total != somaDe(finais))
        recusa(registo, colunas::kTotal,
               "total " + texto_total + " diferente da soma das jornadas (" +
                   std::to_string(somaDe(finais)) + ")");
    }
    if (r_.recusas.size() != antes) return;
    if (!pontos.empty()) descricao += "; pontos" + pontos;
    const std::string quem = equipa + " #" + std::to_string(numero) + " " + m.nome;
    if (m.novo) {
      ++adicionados_;
      r_.resumo.push_back(quem + ": adicionado (" + m.posicao + ")" + descricao);
    } else if (!descricao.empty()) {
      ++alterados_;
      r_.resumo.push_back(quem + ": " + descricao.substr(2));
    } else {
      ++inalterados_;
      return;
    }
    mudanca_de_.emplace(std::make_pair(m.equipa, m.numero), mudancas_.size());
    mudancas_.push_back(std::move(m));
  }

  // Each team's players' points in each game the file changes, over the whole
  // squad as it will stand, against the team's points in the game.
  void verificaTotaisDosJogos() {
    for (const auto& [chave, onde] : totais_) {
      const auto& [equipa, j] = chave;
      const Equipa* e = procuraEquipa(equipa);
      const Lugar lugar = procuraJogo(*procuraJornada(jornadas_, j), equipa);
      long long jogadores = 0;
      for (const Jogador& jogador : e->jogadoresRef())
        jogadores += pontosFinais(equipa, jogador, j);
      for (const MudancaJogador& m : mudancas_)
        if (m.novo && m.equipa == equipa && m.pontos.count(j)) jogadores += m.pontos.at(j);
      const long long pontos_equipa =
          somaDe(lugar.lado == 0 ? lugar.jogo->getPtsCasa() : lugar.jogo->getPtsFora());
      if (jogadores > pontos_equipa)
        r_.recusas.push_back({onde.linha, onde.coluna,
                              "os pontos dos jogadores de " + equipa + " na jornada " +
                                  std::to_string(j) + " (" + std::to_string(jogadores) +
                                  ") excedem os " + std::to_string(pontos_equipa) +
                                  " pontos da equipa no jogo"});
    }
  }

  // A squad player's points in matchday j once the file's changes are made.
  int pontosFinais(const std::string& equipa, const Jogador& jogador, int j) const {
    const auto m = mudanca_de_.find({equipa, jogador.getNumero()});
    if (m != mudanca_de_.end()) {
      const MudancaJogador& mudanca = mudancas_[m->second];
      const auto v = mudanca.pontos.find(j);
      if (!mudanca.novo && v != mudanca.pontos.end()) return v->second;
    }
    return jogador.pontosNaJornada(j);
  }

  // The squads first, as the team menu changes them; then each matchday's
  // points as the results menu enters them: the games take the squads, each
  // player's points go in through the game, and the squads take them back.
  // The squads take back every matchday at once: a game only looks at its own
  // matchday's points, and a squad takes from each game only those, so one
  // refresh before and one after give what a refresh per matchday gives.
  void aplica() {
    std::vector<Equipa> equipas = campeonato_.getEquipas();
    for (const MudancaJogador& m : mudancas_) {
      Equipa* e = equipaDeNome(equipas, m.equipa);
      if (e == nullptr) continue;
      if (m.novo) {
        e->acrescentaJogador(m.numero, m.nome, m.posicao);
        continue;
      }
      std::vector<Jogador> plantel = e->getJogadores();
      Jogador& j = plantel[*procuraJogador(plantel, m.numero)];
      j.setNome(m.nome);
      j.setPosicao(m.posicao);
      e->setJogadores(std::move(plantel));
    }
    campeonato_.setEquipas(std::move(equipas));
    std::map<int, std::vector<const MudancaJogador*>> por_jornada;
    for (const MudancaJogador& m : mudancas_)
      for (const auto& [j, v] : m.pontos) por_jornada[j].push_back(&m);
    if (!por_jornada.empty()) {
      campeonato_.actualizaJogadores();
      std::vector<Jornada> jornadas = campeonato_.getJornadas();
      const std::vector<Equipa> actuais = campeonato_.getEquipas();
      for (const auto& [j, lista] : por_jornada) aplicaJornada(jornadas, actuais, j, lista);
      campeonato_.setJornadas(std::move(jornadas));
    }
    campeonato_.actualizaJogadores();
    campeonato_.actualizaEquipas();
    campeonato_.ordenaEquipas();
  }

  static void aplicaJornada(std::vector<Jornada>& jornadas, const std::vector<Equipa>& equipas,
                            int j, const std::vector<const MudancaJogador*>& lista) {
    for (Jornada& jornada : jornadas) {
      if (jornada.getNumero() != j) continue;
      jornada.actualizaVecEquipas_Jogos(equipas);
      std::vector<Jogo> jogos = jornada.getJogos();
      for (Jogo& jogo : jogos) jogo.apagaZeroZero();
      // Each team's players of the matchday in one step through its game.
      std::map<std::string, std::vector<const MudancaJogador*>> por_equipa;
      for (const MudancaJogador* m : lista) por_equipa[m->equipa].push_back(m);
      for (const auto& [equipa, mudancas] : por_equipa) {
        const Lugar lugar = procuraJogo(jornada, equipa);
        Jogo& jogo = jogos[lugar.indice];
        const std::vector<Jogador>& plantel =
            jogo.equipasRef()[static_cast<std::size_t>(lugar.lado)].jogadoresRef();
        std::vector<std::pair<std::size_t, int>> pontos;
        for (const MudancaJogador* m : mudancas)
          pontos.emplace_back(*procuraJogador(plantel, m->numero), m->pontos.at(j));
        if (!jogo.definePontosJogadores(lugar.lado, j, pontos))
          throw std::logic_error("pontos recusados depois de verificados");
      }
      jornada.setJogos(std::move(jogos));
      break;
    }
  }

  struct Onde {
    int linha = 0;
    std::string coluna;
  };

  Campeonato& campeonato_;
  const std::vector<Equipa> equipas_;
  const std::vector<Jornada> jornadas_;
  const FolhaCsv& folha_;
  const bool substituir_;
  Importacao r_;
  const Colunas colunas_;
  Repetidos repetidos_;
  std::vector<MudancaJogador> mudancas_;
  // Each change's place in mudancas_ by team and shirt number (one change per
  // player: a repeated player is refused).
  std::map<std::pair<std::string, int>, std::size_t> mudanca_de_;
  std::map<std::string, std::vector<Lugar>> lugares_;
  // The (team, matchday) pairs whose players' points change, and the last
  // record that changes them.
  std::map<std::pair<std::string, int>, Onde> totais_;
  int adicionados_ = 0;
  int alterados_ = 0;
  int inalterados_ = 0;
};

}  // namespace

Importacao importaJogadores(Campeonato& campeonato, const FolhaCsv& folha, bool substituir) {
  return VerificaJogadores(campeonato, folha, substituir).corre();
}
