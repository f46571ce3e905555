/*
 * Builds every round of a season from a sheet's rows and puts them in place of the present ones.
 * The header is checked first, then each row, and the number of games in each round only once all
 * rows have passed. Refusals gather in one shared list, whose size tells each stage whether to go
 * on. The present rounds supply the venue and referee a row leaves empty, and are compared with
 * the new ones to see what changes. A change is refused once the season has results.
 */
#include "importa/calendario.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comum/colunas_csv.h"
#include "comum/datas.h"
#include "comum/texto.h"
#include "importa/colunas.h"

namespace {

// A round as it is gathered from rows, which may come in any order. The map may also hold teams of
// a row refused later, which does no harm because one refusal discards the whole calendar.
struct RondaLida {
  std::string data;
  int linha_data = 0;  // the row that gave the date, 0 while none did
  std::vector<Jogo> jogos;
  std::map<std::string, int> linha_da_equipa;  // the row each team plays in
};

// Keeps references to the teams, the earlier rounds and the refusals, so these must outlive it.
// The list of refusals must be empty at the start, because le takes an entry in it as a failed
// header.
class LeitorCalendario {
 public:
  // Each team meets every other twice, so n teams need 2 * (n - 1) rounds: 6 for 4 teams. The test
  // for no teams keeps the unsigned subtraction from wrapping round to a huge size.
  LeitorCalendario(const FolhaCsv& folha, const std::vector<Equipa>& equipas,
                   const std::vector<Jornada>& anteriores, std::vector<Recusa>& recusas)
      : equipas_(equipas),
        anteriores_(anteriores),
        recusas_(recusas),
        colunas_(folha, cabecalhoCalendario(), {colunas::kRonda, colunas::kCasa, colunas::kFora},
                 recusas),
        rondas_(2 * (equipas.size() > 0 ? equipas.size() - 1 : 0)) {}

  std::vector<Jornada> le(const FolhaCsv& folha) {
    if (!recusas_.empty()) return {};
    for (const RegistoCsv& registo : folha.registos) verifica(registo);
    // A round short of games is told only when no row says why.
    if (!recusas_.empty()) return {};
    // With an even number of teams, full rounds and no repeated pair prove the calendar complete:
    // 4 teams have 6 rounds of 2 games, which is all 12 pairings of home and away.
    const std::size_t por_ronda = equipas_.size() / 2;
    for (std::size_t i = 0; i < rondas_.size(); ++i)
      if (rondas_[i].jogos.size() != por_ronda)
        recusas_.push_back(
            {0, colunas::kRonda,
             "a ronda " + std::to_string(i + 1) + " tem " +
                 contagem(static_cast<int>(rondas_[i].jogos.size()), "jogo", "jogos") +
                 "; cada ronda tem " + std::to_string(por_ronda)});
    if (!recusas_.empty()) return {};
    std::vector<Jornada> jornadas;
    // Index 0 holds round 1. The games are moved out of rondas_, so le can be called only once on
    // a reader.
    for (std::size_t i = 0; i < rondas_.size(); ++i)
      jornadas.emplace_back(static_cast<int>(i) + 1,
                            rondas_[i].data.empty() ? kSemDataJornada : rondas_[i].data,
                            std::move(rondas_[i].jogos));
    return jornadas;
  }

 private:
  const std::string& valor(const RegistoCsv& r, const char* coluna) const {
    return colunas_.valor(r, coluna);
  }
  void recusa(const RegistoCsv& r, const char* coluna, std::string razao) {
    recusas_.push_back({r.linha, coluna, std::move(razao)});
  }

  // Gives null after recording a refusal. verifica compares the two teams of a row by address.
  const Equipa* equipa(const RegistoCsv& r, const char* coluna) {
    const std::string& nome = valor(r, coluna);
    const Equipa* e = equipaDeNome(equipas_, nome);
    if (e == nullptr)
      recusa(r, coluna, nome.empty() ? "equipa em falta" : equipaDesconhecida(nome, equipas_));
    return e;
  }

  // The game's day in its stored form ("" for none); the round's date is the
  // first day its rows give.
  std::string verificaData(const RegistoCsv& r, RondaLida& ronda) {
    const std::string& texto = valor(r, colunas::kData);
    // The marker for a round without a date counts as an empty cell, not as an invalid date.
    if (texto.empty() || texto == kSemDataJornada) return "";
    const std::optional<Dia> dia = leDataDeFolha(texto);
    if (!dia) {
      recusa(r, colunas::kData, "data invalida '" + texto + "' (" + kFormasData + ")");
      return "";
    }
    const std::string data = dataGuardada(*dia);
    // Later rows do not change the round's date. If the first dated row says 10/10/2009 and the
    // next 11/10/2009, the round keeps the 10th and the second game gets a day of its own.
    if (ronda.linha_data == 0) {
      ronda.data = data;
      ronda.linha_data = r.linha;
    }
    return data;
  }

  // The game's time in its stored form ("" for none).
  std::string verificaHora(const RegistoCsv& r) {
    const std::string& texto = valor(r, colunas::kHora);
    if (texto.empty()) return "";
    const std::optional<Hora> hora = leHora(texto);
    if (!hora) {
      recusa(r, colunas::kHora, "hora invalida '" + texto + "' (" + kFormaHora + ")");
      return "";
    }
    return horaGuardada(*hora);
  }

  // A text of the game line, or def when the row leaves it empty.
  std::string texto(const RegistoCsv& r, const char* coluna, const std::string& def) {
    const std::string& t = valor(r, coluna);
    // The default is returned as it is; only text from the sheet is checked for forbidden
    // characters.
    if (t.empty()) return def;
    const std::string motivo = motivoTextoInvalido(t, kProibidosJogo);
    if (!motivo.empty()) recusa(r, coluna, std::string(coluna) + " invalido: " + motivo);
    return t;
  }

  // Checks the row in two stages and adds its game only if neither refused anything. The round and
  // the teams come first because the later checks need them; within a stage the checks go on after
  // a refusal, so that one run reports as much as it can.
  void verifica(const RegistoCsv& r) {
    const std::size_t antes = recusas_.size();
    int numero = 0;
    const int ultima = static_cast<int>(rondas_.size());
    if (!leInteiro(valor(r, colunas::kRonda), 1, ultima, numero))
      recusa(r, colunas::kRonda,
             "ronda invalida '" + valor(r, colunas::kRonda) + "': de 1 a " +
                 std::to_string(ultima) + " (uma volta e a segunda, " +
                 std::to_string(equipas_.size()) + " equipas)");
    const Equipa* casa = equipa(r, colunas::kCasa);
    const Equipa* fora = equipa(r, colunas::kFora);
    if (casa != nullptr && casa == fora) recusa(r, colunas::kFora, "uma equipa contra si mesma");
    // Past this point numero is a valid round and casa and fora are two different teams, neither
    // null. The index and the dereferences below depend on it.
    if (recusas_.size() != antes) return;
    RondaLida& ronda = rondas_[static_cast<std::size_t>(numero - 1)];
    const std::string data = verificaData(r, ronda);
    const std::string hora = verificaHora(r);
    for (const Equipa* e : {casa, fora}) {
      // emplace leaves an existing entry alone, so onde->second is still the row where the team
      // first appeared in this round.
      const auto [onde, nova] = ronda.linha_da_equipa.emplace(e->getNome(), r.linha);
      if (!nova)
        recusa(r, e == casa ? colunas::kCasa : colunas::kFora,
               e->getNome() + " joga duas vezes na ronda " + std::to_string(numero) +
                   " (ja na linha " + std::to_string(onde->second) + ")");
    }
    // The key puts the home team first, so A|B and B|A are different games and the return match is
    // not taken for a repeat.
    if (const int l = pares_.anterior(casa->getNome() + "|" + fora->getNome(), r.linha))
      recusa(r, colunas::kFora,
             "o jogo " + casa->getNome() + " - " + fora->getNome() + " repete o da linha " +
                 std::to_string(l) + " (cada par joga uma vez em casa de cada equipa)");
    // Matches only the same round with the same home team. A game moved to another round, or with
    // its sides swapped, gets the default venue and referee where the row gives none.
    const Jogo* anterior = jogoAnterior(numero, casa->getNome(), fora->getNome());
    const std::string local =
        texto(r, colunas::kLocal, anterior ? anterior->getInfo() : kLocalDesconhecido);
    const std::string arbitro =
        texto(r, colunas::kArbitro, anterior ? anterior->getArbitro() : kArbitroDesconhecido);
    if (recusas_.size() != antes) return;
    // Zero sets, empty set scores and no spectators: the game enters the calendar as not yet
    // played.
    Jogo& jogo =
        ronda.jogos.emplace_back(std::vector<Equipa>{*casa, *fora}, 0, 0, std::vector<int>{},
                                 std::vector<int>{}, arbitro, local, 0);
    // A day of its own only when it is not the round's.
    if (data != ronda.data) jogo.setData(data);
    jogo.setHora(hora);
  }

  // The game of the same teams in round numero of the season, if any.
  const Jogo* jogoAnterior(int numero, const std::string& casa, const std::string& fora) const {
    for (const Jornada& j : anteriores_)
      if (j.getNumero() == numero)
        for (const Jogo& jogo : j.jogosRef())
          if (jogo.nomeLado(0) == casa && jogo.nomeLado(1) == fora) return &jogo;
    return nullptr;
  }

  const std::vector<Equipa>& equipas_;
  const std::vector<Jornada>& anteriores_;
  std::vector<Recusa>& recusas_;
  const Colunas colunas_;
  std::vector<RondaLida> rondas_;
  Repetidos pares_;
};

// What the matchday and times files keep of a game before its result.
bool mesmoJogo(const Jogo& a, const Jogo& b) {
  return a.nomeLado(0) == b.nomeLado(0) && a.nomeLado(1) == b.nomeLado(1) &&
         a.getInfo() == b.getInfo() && a.getArbitro() == b.getArbitro() &&
         a.getData() == b.getData() && a.getHora() == b.getHora();
}

// Games are compared by position, so the same games listed in another order count as a changed
// round.
bool mesmaRonda(const Jornada& a, const Jornada& b) {
  if (a.getNumero() != b.getNumero() || a.getData() != b.getData()) return false;
  const std::vector<Jogo>& ja = a.jogosRef();
  const std::vector<Jogo>& jb = b.jogosRef();
  if (ja.size() != jb.size()) return false;
  for (std::size_t i = 0; i < ja.size(); ++i)
    if (!mesmoJogo(ja[i], jb[i])) return false;
  return true;
}

}  // namespace

std::vector<Jornada> leCalendarioDaFolha(const FolhaCsv& folha, const std::vector<Equipa>& equipas,
                                         const std::vector<Jornada>& anteriores,
                                         std::vector<Recusa>& recusas) {
  // The reader looks columns up through the header of this same folha, so the constructor and le
  // must be given the same sheet.
  LeitorCalendario leitor(folha, equipas, anteriores, recusas);
  std::vector<Jornada> jornadas = leitor.le(folha);
  if (!recusas.empty()) jornadas.clear();
  return jornadas;
}

// The last argument is ignored: the sheet always stands for the whole calendar, so there is no
// adding to the present one.
Importacao importaCalendario(Campeonato& campeonato, const FolhaCsv& folha, bool) {
  Importacao r;
  // These copies stay alive for the whole import, as the reader refers to them and the comparison
  // below points into them.
  const std::vector<Equipa> equipas = campeonato.getEquipas();
  const std::vector<Jornada> actuais = campeonato.getJornadas();
  std::vector<Jornada> novas = leCalendarioDaFolha(folha, equipas, actuais, r.recusas);
  if (!r.recusas.empty()) return r;
  int alteradas = 0;
  for (const Jornada& nova : novas) {
    const Jornada* actual = nullptr;
    for (const Jornada& j : actuais)
      if (j.getNumero() == nova.getNumero()) actual = &j;
    // A round number the season does not have yet counts as altered.
    if (actual != nullptr && mesmaRonda(*actual, nova)) continue;
    ++alteradas;
    r.resumo.push_back("ronda " + std::to_string(nova.getNumero()) + " (" + nova.getData() +
                       "): " + contagem(static_cast<int>(nova.jogosRef().size()), "jogo", "jogos"));
  }
  // The new rounds are numbered from 1 without gaps, so a surplus in the season is what goes away:
  // 22 new rounds over 30 present ones withdraw 8.
  const int retiradas =
      actuais.size() > novas.size() ? static_cast<int>(actuais.size() - novas.size()) : 0;
  if (retiradas > 0) r.resumo.push_back(contagem(retiradas, "ronda retirada", "rondas retiradas"));
  const bool altera = alteradas > 0 || retiradas > 0;
  // Counted before setJornadas, because novas is moved from there and its size is needed again for
  // the count.
  const int rondas = static_cast<int>(novas.size());
  // Only a real change is refused, so importing an identical calendar again still succeeds after
  // results exist.
  if (altera && temResultados(campeonato)) {
    r.recusas.push_back({0, "",
                         "a epoca ja tem resultados: o calendario so se importa antes do "
                         "primeiro (" +
                             contagem(alteradas, "ronda mudaria", "rondas mudariam") + ")"});
    // The summary lists changes that will not be made, so it is emptied before the refusal is
    // returned.
    r.resumo.clear();
    return r;
  }
  if (altera) campeonato.setJornadas(std::move(novas));
  r.contagem = contagem(alteradas, "ronda alterada", "rondas alteradas") + ", " +
               contagem(rondas - alteradas, "sem alteracoes", "sem alteracoes");
  r.altera = altera;
  r.inicio_da_epoca = r.altera;
  return r;
}
