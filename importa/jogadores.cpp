#include "importa/jogadores.h"

#include <array>
#include <charconv>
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

constexpr std::size_t kJornadas = kJornadasPorJogador;

// One record's changes, made only once no record is refused.
struct MudancaJogador {
  std::string equipa;
  std::size_t equipa_i = 0;  // its place in the season's team list
  int numero = 0;
  bool novo = false;
  std::string nome;     // the name it has once the changes are made
  std::string posicao;  // likewise
  // Slot j - 1: the points it gets in matchday j, -1 where they do not change.
  std::array<int, kJornadas> pontos;
  bool tem_pontos = false;
};

// Where a team plays in a matchday (the game that counts for it in the table):
// the game's place in the round and its side.
struct Lugar {
  const Jogo* jogo = nullptr;
  std::size_t indice = 0;
  int lado = 0;
};

// " j7 12": matchday j's v points, as a change's summary lists them.
void acrescentaPontos(std::string& texto, int j, int v) {
  char numeros[32];
  char* fim = std::to_chars(numeros, numeros + sizeof numeros, j).ptr;
  *fim++ = ' ';
  fim = std::to_chars(fim, numeros + sizeof numeros, v).ptr;
  texto.append(" j").append(numeros, fim);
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
        colunas_(folha, cabecalhoJogadores(), {colunas::kEquipa, colunas::kNumero}, r_.recusas),
        novos_de_(equipas_.size()),
        linha_total_(equipas_.size() * kJornadas, 0) {
    achaLugares();
    for (std::size_t j = 0; j < kJornadas; ++j)
      coluna_jornada_[j] = colunas_.indice(colunas::jornada(static_cast<int>(j) + 1));
  }

  Importacao corre() {
    if (!r_.recusas.empty()) return std::move(r_);
    for (const RegistoCsv& registo : folha_.registos) verifica(registo);
    verificaTotaisDosJogos();
    if (!r_.recusas.empty()) return std::move(r_);
    aplica();
    r_.contagem = contagem(adicionados_, "jogador adicionado", "jogadores adicionados") + ", " +
                  contagem(alterados_, "alterado", "alterados") + ", " +
                  contagem(inalterados_, "sem alteracoes", "sem alteracoes");
    r_.altera = adicionados_ + alterados_ > 0;
    return std::move(r_);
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

  // Where each team plays in each matchday (lugares_[team][j - 1]): the game
  // that counts for it in the first round numbered j (Jornada::jogoDaEquipa),
  // for every team in one walk of the rounds rather than a search per team and
  // matchday.
  void achaLugares() {
    lugares_.assign(equipas_.size(), std::vector<Lugar>(kJornadas));
    std::map<std::string, std::size_t> indice;
    for (std::size_t i = 0; i < equipas_.size(); ++i) indice.emplace(equipas_[i].getNome(), i);
    std::vector<bool> vista(kJornadas, false);
    for (const Jornada& jornada : jornadas_) {
      const int j = jornada.getNumero();
      if (j < 1 || j > kJornadasPorJogador || vista[static_cast<std::size_t>(j - 1)]) continue;
      vista[static_cast<std::size_t>(j - 1)] = true;
      const std::vector<Jogo>& jogos = jornada.jogosRef();
      for (std::size_t g = 0; g < jogos.size(); ++g)
        for (std::size_t lado = 0; lado < 2 && lado < jogos[g].equipasRef().size(); ++lado) {
          const auto i = indice.find(jogos[g].equipasRef()[lado].getNome());
          if (i == indice.end()) continue;
          Lugar& l = lugares_[i->second][static_cast<std::size_t>(j - 1)];
          if (l.jogo == nullptr) l = {&jogos[g], g, static_cast<int>(lado)};
        }
    }
  }

  // A name or position: novo takes the record's value when it gives another;
  // descricao tells the change of a player the squad holds.
  void verificaTexto(const RegistoCsv& registo, const std::string& coluna, bool jogador_novo,
                     std::string& novo, std::string& descricao) {
    // A copy, because novo is overwritten below while the description still needs the old text.
    const std::string actual = novo;
    const std::string& texto = valor(registo, coluna);
    if (texto.empty() || texto == actual) return;
    const std::string motivo = motivoTextoInvalido(texto, kProibidosJogador);
    if (!motivo.empty()) {
      recusa(registo, coluna, coluna + " invalido: " + motivo);
      return;
    }
    novo = texto;
    // Each part starts with "; " so that parts can be joined without knowing which comes first;
    // verifica cuts the leading one off where it is not wanted.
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
    m.equipa_i = static_cast<std::size_t>(e - equipas_.data());
    m.pontos.fill(-1);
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
    pontos.reserve(8 * kJornadas);  // " j26 12" and a little more, each
    const std::vector<Lugar>& lugares = lugares_[m.equipa_i];
    for (int j = 1; j <= kJornadasPorJogador; ++j) {
      const std::size_t slot = static_cast<std::size_t>(j - 1);
      const int guardado = i ? plantel[*i].pontosNaJornada(j) : 0;
      finais[slot] = guardado;
      const std::string& texto = Colunas::valorEm(registo, coluna_jornada_[slot]);
      if (texto.empty()) continue;
      int v = 0;
      if (!leInteiro(texto, 0, INT_MAX, v)) {
        recusa(registo, colunas::jornada(j),
               "pontos invalidos '" + texto + "' (" + kFormasInteiro + ")");
        continue;
      }
      if (v == guardado) continue;
      finais[slot] = v;
      const Lugar& lugar = lugares[slot];
      if (lugar.jogo == nullptr || lugar.jogo->verificaFaltaJogo()) {
        recusa(registo, colunas::jornada(j),
               "pontos na jornada " + std::to_string(j) + ", em que " + equipa +
                   " nao tem jogo jogado");
        continue;
      }
      if (guardado != 0 && !substituir_) {
        recusa(registo, colunas::jornada(j),
               "o jogador ja tem " + std::to_string(guardado) + " pontos na jornada " +
                   std::to_string(j) + "; use --substituir para os substituir");
        continue;
      }
      m.pontos[slot] = v;
      m.tem_pontos = true;
      acrescentaPontos(pontos, j, v);
      linha_total_[m.equipa_i * kJornadas + slot] = registo.linha;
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
    mudanca_de_.emplace(std::make_pair(m.equipa_i, m.numero), mudancas_.size());
    if (m.novo) novos_de_[m.equipa_i].push_back(mudancas_.size());
    mudancas_.push_back(std::move(m));
  }

  // Each team's players' points in each game the file changes, over the whole
  // squad as it will stand, against the team's points in the game.
  void verificaTotaisDosJogos() {
    for (std::size_t k = 0; k < linha_total_.size(); ++k) {
      const int linha = linha_total_[k];
      if (linha == 0) continue;
      const std::size_t i = k / kJornadas, slot = k % kJornadas;
      const int j = static_cast<int>(slot) + 1;
      const Equipa& e = equipas_[i];
      const Lugar lugar = lugares_[i][slot];
      long long jogadores = 0;
      for (const Jogador& jogador : e.jogadoresRef()) jogadores += pontosFinais(i, jogador, j);
      for (const std::size_t k : novos_de_[i])
        if (mudancas_[k].pontos[slot] >= 0) jogadores += mudancas_[k].pontos[slot];
      const long long pontos_equipa =
          somaDe(lugar.lado == 0 ? lugar.jogo->getPtsCasa() : lugar.jogo->getPtsFora());
      if (jogadores > pontos_equipa)
        r_.recusas.push_back({linha, colunas::jornada(j),
                              "os pontos dos jogadores de " + e.getNome() + " na jornada " +
                                  std::to_string(j) + " (" + std::to_string(jogadores) +
                                  ") excedem os " + std::to_string(pontos_equipa) +
                                  " pontos da equipa no jogo"});
    }
  }

  // A squad player's points in matchday j once the file's changes are made.
  int pontosFinais(std::size_t equipa_i, const Jogador& jogador, int j) const {
    const auto m = mudanca_de_.find({equipa_i, jogador.getNumero()});
    if (m != mudanca_de_.end()) {
      const MudancaJogador& mudanca = mudancas_[m->second];
      const int v = mudanca.pontos[static_cast<std::size_t>(j - 1)];
      if (!mudanca.novo && v >= 0) return v;
    }
    return jogador.pontosNaJornada(j);
  }

  // Each team's squad once, as the team menu and the results menu leave it:
  // names, positions, new players and every matchday's points changed in one
  // copy of the squad. The squads hold the players' points (the team file
  // keeps them); a game holds a copy of each team, and of the squad of a
  // side whose points were entered through it, which the refresh of the
  // players (Campeonato::actualizaJogadores) takes the matchday's points from.
  // So each game whose points change takes the new team, and drops that
  // side's squad copy, so that no later refresh brings the old points back.
  void aplica() {
    std::vector<Equipa> equipas = campeonato_.getEquipas();
    std::vector<std::vector<const MudancaJogador*>> por_equipa(equipas.size());
    for (const MudancaJogador& m : mudancas_) por_equipa[m.equipa_i].push_back(&m);
    for (std::size_t i = 0; i < equipas.size(); ++i) {
      if (por_equipa[i].empty()) continue;
      std::vector<Jogador> plantel = equipas[i].getJogadores();
      for (const MudancaJogador* m : por_equipa[i]) aplicaAoPlantel(*m, plantel);
      equipas[i].setJogadores(std::move(plantel));
    }
    campeonato_.setEquipas(equipas);
    // The teams whose points change in each matchday (slot j - 1).
    std::vector<std::vector<std::size_t>> por_jornada(kJornadas);
    bool algum = false;
    for (std::size_t k = 0; k < linha_total_.size(); ++k)
      if (linha_total_[k] != 0) {
        por_jornada[k % kJornadas].push_back(k / kJornadas);
        algum = true;
      }
    if (!algum) return;
    std::vector<Jornada> jornadas = campeonato_.getJornadas();
    std::vector<bool> vista(kJornadas, false);
    for (Jornada& jornada : jornadas) {
      const int j = jornada.getNumero();
      if (j < 1 || j > kJornadasPorJogador || vista[static_cast<std::size_t>(j - 1)]) continue;
      const std::size_t slot = static_cast<std::size_t>(j - 1);
      vista[slot] = true;
      if (por_jornada[slot].empty()) continue;
      std::vector<Jogo> jogos = jornada.getJogos();
      for (const std::size_t i : por_jornada[slot]) {
        const Lugar& lugar = lugares_[i][slot];
        Jogo& jogo = jogos[lugar.indice];
        std::vector<Equipa> lados = jogo.getEquipas();
        lados[static_cast<std::size_t>(lugar.lado)] = equipas[i];
        jogo.setEquipas(std::move(lados));
        if (lugar.lado == 0)
          jogo.setJogadoresCasa({});
        else
          jogo.setJogadoresFora({});
      }
      jornada.setJogos(std::move(jogos));
    }
    campeonato_.setJornadas(std::move(jornadas));
  }

  // One record's changes in its team's squad: a new player at the end, or the
  // player's new name and position; then the points it changes.
  static void aplicaAoPlantel(const MudancaJogador& m, std::vector<Jogador>& plantel) {
    if (m.novo) {
      plantel.emplace_back(m.numero, m.nome, m.posicao, std::vector<int>(kJornadas, 0));
    } else {
      Jogador& j = plantel[*procuraJogador(plantel, m.numero)];
      j.setNome(m.nome);
      j.setPosicao(m.posicao);
    }
    if (!m.tem_pontos) return;
    Jogador& j = plantel[*procuraJogador(plantel, m.numero)];
    std::vector<int> pts = j.getPtsJogo();
    if (pts.size() < kJornadas) pts.resize(kJornadas);
    for (std::size_t slot = 0; slot < kJornadas; ++slot)
      if (m.pontos[slot] >= 0) pts[slot] = m.pontos[slot];
    j.setPtsJogo(std::move(pts));
  }

  Campeonato& campeonato_;
  const std::vector<Equipa> equipas_;
  const std::vector<Jornada> jornadas_;
  const FolhaCsv& folha_;
  const bool substituir_;
  Importacao r_;
  const Colunas colunas_;
  Repetidos repetidos_;
  std::vector<MudancaJogador> mudancas_;
  // Each change's place in mudancas_ by team (its place in equipas_) and
  // shirt number (one change per player: a repeated player is refused); the
  // new players' changes of each team.
  std::map<std::pair<std::size_t, int>, std::size_t> mudanca_de_;
  std::vector<std::vector<std::size_t>> novos_de_;
  // Where each team (by its place in equipas_) plays in each matchday.
  std::vector<std::vector<Lugar>> lugares_;
  // For each team and matchday (team * kJornadas + j - 1) whose players'
  // points change, the line of the last record that changes them; 0 for none.
  std::vector<int> linha_total_;
  // Each matchday column's place in the header (Colunas::kSem when none).
  std::array<std::size_t, kJornadas> coluna_jornada_{};
  int adicionados_ = 0;
  int alterados_ = 0;
  int inalterados_ = 0;
};

}  // namespace

Importacao importaJogadores(Campeonato& campeonato, const FolhaCsv& folha, bool substituir) {
  return VerificaJogadores(campeonato, folha, substituir).corre();
}
