/*
 * Checks the records of a games sheet against a copy of the season's rounds and stores the changes
 * in the championship only when no record is refused. VerificaJogos::corre drives it: verifica
 * turns a record into a MudancaJogo and notes the day it gives, fechaDias settles the days round
 * by round, resume words the summary and aplica writes. The order matters, since resume compares
 * the new days with the rounds as they stood before aplica. The checks share r_.recusas, to which
 * they add and by whose size they tell whether a record passed. Changes point into rondas_, whose
 * lists must therefore keep their size while the import runs.
 */
#include "importa/jogos.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "comum/colunas_csv.h"
#include "comum/datas.h"
#include "comum/texto.h"
#include "importa/colunas.h"
#include "model/aritmetica.h"

namespace {

// The season's rounds, as the import changes them before storing them back.
struct Rondas {
  // MudancaJogo and the day maps hold the addresses of elements of these three lists: adding,
  // removing or reordering rounds after the first record is checked would leave them pointing at
  // the wrong round or at none.
  std::vector<Jornada> jornadas;
  std::vector<Playoff> playoff;
  std::vector<Playout> playout;
};

// The round a record names: a matchday by its number, a knockout round by its
// place (from 1) in the bracket. nullptr when there is none.
Jornada* procuraRonda(Rondas& rondas, const std::string& fase, int numero) {
  if (fase == "jornada") {
    for (Jornada& j : rondas.jornadas)
      if (j.getNumero() == numero) return &j;
    return nullptr;
  }
  // Serves both knockout lists, whose elements are handed back as Jornada pointers so that the
  // callers treat the three kinds of round alike. Place 1 is index 0.
  const auto elemento = [numero](auto& lista) -> Jornada* {
    // The test for numero < 1 comes first because a negative number cast to size_t would turn into
    // a huge one.
    if (numero < 1 || static_cast<std::size_t>(numero) > lista.size()) return nullptr;
    return &lista[static_cast<std::size_t>(numero - 1)];
  };
  if (fase == "playoff") return elemento(rondas.playoff);
  if (fase == "playout") return elemento(rondas.playout);
  return nullptr;
}

// The points of each side, set by set: index 0 is set 1. The two lists grow together in leSets, so
// they have the same length, and both empty means that the record gives no result.
struct Sets {
  std::vector<int> casa;
  std::vector<int> fora;
};

// The sets as the summary and the refusals show them: {25, 25, 25} and {20, 18, 22} give "25-20
// 25-18 25-22".
std::string textoSets(const std::vector<int>& casa, const std::vector<int>& fora) {
  std::string t;
  for (std::size_t s = 0; s < casa.size() && s < fora.size(); ++s)
    t += (s > 0 ? " " : "") + std::to_string(casa[s]) + "-" + std::to_string(fora[s]);
  return t;
}

// The sets won, then the points in brackets, as in "3-0 (25-20 25-18 25-22)".
std::string textoResultado(int casa, int fora, const Sets& sets) {
  return std::to_string(casa) + "-" + std::to_string(fora) + " (" +
         textoSets(sets.casa, sets.fora) + ")";
}

// The changes of one record, made only once no record is refused.
struct MudancaJogo {
  // Points into VerificaJogos::rondas_, which owns the round; jogo is the game's index within that
  // round's list.
  Jornada* ronda = nullptr;
  std::size_t jogo = 0;
  // In these optional fields, no value means that the game keeps what it has, because the cell was
  // empty or held the same thing already.
  std::optional<std::string> arbitro;
  std::optional<std::string> local;
  std::optional<int> espectadores;
  std::optional<std::string> hora;
  std::optional<Sets> sets;
  Ausencia ausencia = Ausencia::kNenhuma;  // the game's mark once sets are stored
  // resume compares this line with primeiras_ to find the record that announces a round's new
  // date.
  int linha = 0;
  std::string titulo;               // "jornada 3", as the summary names the round
  std::vector<std::string> partes;  // what changes, as the summary says it
};

// A round's date and each of its games' own day ("" for the round's).
struct DiasRonda {
  std::string data;
  std::vector<std::string> proprias;
};

// Points of team nome's players in matchday jornada, from the team's squad.
long long pontosDosJogadores(const std::vector<Equipa>& equipas, const std::string& nome,
                             int jornada) {
  // A team that the list does not hold counts as 0 points.
  long long total = 0;
  if (const Equipa* e = equipaDeNome(equipas, nome))
    for (const Jogador& j : e->jogadoresRef()) total += j.pontosNaJornada(jornada);
  return total;
}

// Carries out one import: built for one sheet and run once through corre. It keeps references to
// the championship and the sheet, so both must outlive it.
class VerificaJogos {
 public:
  // colunas_ is given the sheet, the columns of this import, the four that identify a game, and
  // r_.recusas to write its refusals in; corre looks at that list before it reads a record.
  VerificaJogos(Campeonato& campeonato, const FolhaCsv& folha, bool substituir)
      : campeonato_(campeonato),
        equipas_(campeonato.getEquipas()),
        folha_(folha),
        substituir_(substituir),
        colunas_(folha, colunasImportaJogos(),
                 {colunas::kFase, colunas::kRonda, colunas::kCasa, colunas::kFora}, r_.recusas) {
    rondas_ = {campeonato.getJornadas(), campeonato.getPlayoff(), campeonato.getPlayout()};
  }

  // A refusal does not stop the loop over the records, so one run reports the problems of the
  // whole sheet. Only afterwards does a single refusal end the import, with the championship
  // untouched and no summary or count filled in.
  Importacao corre() {
    if (!r_.recusas.empty()) return r_;
    for (const RegistoCsv& registo : folha_.registos) verifica(registo);
    if (!r_.recusas.empty()) return r_;
    fechaDias();
    resume();
    aplica();
    r_.contagem = contagem(alterados_, "jogo alterado", "jogos alterados") + ", " +
                  contagem(inalterados_, "sem alteracoes", "sem alteracoes");
    // Tells the caller whether there is anything to save. A sheet that repeats what the season
    // already holds leaves it false, although aplica has run.
    r_.altera = alterados_ > 0;
    return r_;
  }

 private:
  // Only adds to the list; the calling check decides whether to go on. An empty coluna marks a
  // refusal of the record as a whole, such as a game that does not exist.
  void recusa(const RegistoCsv& registo, const std::string& coluna, const std::string& razao) {
    r_.recusas.push_back({registo.linha, coluna, razao});
  }
  const std::string& valor(const RegistoCsv& registo, const std::string& coluna) const {
    return colunas_.valor(registo, coluna);
  }
  bool existeEquipa(const std::string& nome) const {
    return equipaDeNome(equipas_, nome) != nullptr;
  }

  // Finds the record's game, then runs the check of each value. The size of r_.recusas on entry is
  // the mark: if the list has grown, the record leaves no MudancaJogo behind.
  void verifica(const RegistoCsv& registo) {
    const std::size_t antes = r_.recusas.size();
    const std::string& fase = valor(registo, colunas::kFase);
    const std::string& casa = valor(registo, colunas::kCasa);
    const std::string& fora = valor(registo, colunas::kFora);
    int numero = 0;
    if (fase != "jornada" && fase != "playoff" && fase != "playout")
      recusa(registo, colunas::kFase,
             "fase desconhecida '" + fase + "' (jornada, playoff ou playout)");
    if (!leInteiro(valor(registo, colunas::kRonda), 1, INT_MAX, numero))
      recusa(registo, colunas::kRonda,
             "ronda invalida '" + valor(registo, colunas::kRonda) + "' (" + kFormasInteiro + ")");
    for (const auto& [coluna, nome] : {std::pair{colunas::kCasa, casa}, {colunas::kFora, fora}})
      if (!existeEquipa(nome)) recusa(registo, coluna, equipaDesconhecida(nome, equipas_));
    // Phase, round number and both teams are checked before stopping, so that they are reported
    // together; the search below needs all of them good.
    if (r_.recusas.size() != antes) return;
    Jornada* ronda = procuraRonda(rondas_, fase, numero);
    if (ronda == nullptr) {
      recusa(registo, colunas::kRonda, "ronda inexistente: " + fase + " " + std::to_string(numero));
      return;
    }
    const std::vector<Jogo>& jogos = ronda->jogosRef();
    // Home and away must match in that order: a record with the teams swapped names another game,
    // perhaps the one of the return round.
    std::size_t g = 0;
    while (g < jogos.size() && !(jogos[g].nomeLado(0) == casa && jogos[g].nomeLado(1) == fora)) ++g;
    const std::string titulo = fase + " " + std::to_string(numero);
    if (g == jogos.size()) {
      recusa(registo, "", "jogo inexistente: " + casa + " - " + fora + " na " + titulo);
      return;
    }
    // The key joins round and teams, so the same pair in another matchday is no repeat. The checks
    // below still run, to report what else is wrong in the record.
    if (const int l = repetidos_.anterior(titulo + "|" + casa + "|" + fora, registo.linha))
      recusa(registo, "", "jogo repetido (ja na linha " + std::to_string(l) + ")");
    const bool jornada = fase == "jornada";
    // Only the round and the game are known here. The value checks fill in the optional fields,
    // and the line, title and wording are added once the record has passed.
    MudancaJogo m{ronda, g, {}, {}, {}, {}, {}, Ausencia::kNenhuma, 0, {}, {}};
    std::vector<std::string> partes;
    const Jogo& jogo = jogos[g];
    verificaData(registo, *ronda, g);
    verificaHora(registo, jogo, m, partes);
    verificaTexto(registo, colunas::kArbitro, jogo.getArbitro(), "arbitro", m.arbitro, partes);
    verificaTexto(registo, colunas::kLocal, jogo.getInfo(), "local", m.local, partes);
    verificaEspectadores(registo, jogo, m, partes);
    // Knockout games pass 0 for the matchday, which rules out a forfeit and skips the comparison
    // with the players' points.
    verificaResultado(registo, jogo, jornada ? numero : 0, m, partes);
    if (r_.recusas.size() != antes) return;
    m.linha = registo.linha;
    m.titulo = titulo;
    m.partes = std::move(partes);
    mudancas_.push_back(std::move(m));
  }

  // The summary and the count, in the records' order, once every round's
  // days are known: a round whose date moves says so at the first record
  // giving a day; a game off its round's date (or back on it) says its day.
  void resume() {
    // Must run before aplica: ronda still holds the old date and the games their old days, and a
    // change is seen only by comparing them with dias_.
    for (MudancaJogo& m : mudancas_) {
      const Jornada& ronda = *m.ronda;
      const auto dias = dias_.find(m.ronda);
      bool muda = false;
      // Several records may give days in one round, but its new date is one line of the summary,
      // put before that record's own line.
      if (dias != dias_.end() && primeiras_[m.ronda] == m.linha &&
          dias->second.data != ronda.getData()) {
        r_.resumo.push_back(m.titulo + ": data " + dias->second.data);
        muda = true;
      }
      if (dias != dias_.end() &&
          dias->second.proprias[m.jogo] != ronda.jogosRef()[m.jogo].getData()) {
        const std::string& propria = dias->second.proprias[m.jogo];
        // The day goes in front of the other changes. An empty own day means that the game returns
        // to its round's date, so that date is the one shown.
        m.partes.insert(m.partes.begin(), "dia " + (propria.empty() ? dias->second.data : propria));
      }
      // A record whose only effect is to move the round's date counts as changed, but gets no line
      // of its own beyond the one for the round.
      if (m.partes.empty() && !muda) {
        ++inalterados_;
        continue;
      }
      ++alterados_;
      if (m.partes.empty()) continue;
      const Jogo& jogo = ronda.jogosRef()[m.jogo];
      std::string linha = m.titulo + ", " + jogo.nomeLado(0) + " - " + jogo.nomeLado(1) + ": ";
      for (std::size_t i = 0; i < m.partes.size(); ++i) linha += (i > 0 ? "; " : "") + m.partes[i];
      r_.resumo.push_back(linha);
    }
  }

  // A game's day in any form a spreadsheet writes; the round's own stored
  // text (its "NoDate" too, as the exports write it) is taken as the round's
  // day, whatever it is.
  void verificaData(const RegistoCsv& registo, Jornada& ronda, std::size_t jogo) {
    const std::string& texto = valor(registo, colunas::kData);
    if (texto.empty()) return;
    const std::optional<Dia> dia = leDataDeFolha(texto);
    // Text that does not read as a date is accepted only when it is exactly what the round already
    // stores, so that an exported sheet can be read back.
    if (!dia && texto != ronda.getData()) {
      recusa(registo, colunas::kData,
             "data invalida '" + texto + "' (" + std::string(kFormasData) + ")");
      return;
    }
    // Only noted here, because the round's date depends on the days of all its games. What a
    // refused record leaves in this map is never used: corre stops before fechaDias.
    dados_[&ronda][jogo] = dia ? dataGuardada(*dia) : ronda.getData();
    // emplace does not replace an existing entry, and the records come in the sheet's order, so
    // the first line that gives a day in the round stays.
    primeiras_.emplace(&ronda, registo.linha);
  }

  // Each round a record gives a day in: its games' days (those the records
  // give, and the others' own days; a game with none follows its round), the
  // round's date its earliest game's, and each game's own day only where it
  // is not the round's.
  void fechaDias() {
    // Year, month, day: tuples compare from the left, which gives the order of the calendar.
    const auto chave = [](const Dia& d) { return std::tuple{d.ano, d.mes, d.dia}; };
    // For example, a round dated the 9th has two games, and the records give them the 8th and the
    // 9th. The earliest is the 8th, so the round moves to the 8th, the first game keeps no day of
    // its own and the second keeps the 9th.
    for (const auto& [ronda, dados] : dados_) {
      const std::vector<Jogo>& jogos = ronda->jogosRef();
      std::vector<std::string> dias;
      std::optional<Dia> primeiro;
      for (std::size_t g = 0; g < jogos.size(); ++g) {
        const auto dado = dados.find(g);
        // The record's day wins over the one the game had. One entry is added per game, so dias
        // and later proprias follow the indexes of the round's games.
        dias.push_back(dado != dados.end() ? dado->second : jogos[g].getData());
        const std::optional<Dia> d = leData(dias.back());
        if (d && (!primeiro || chave(*d) < chave(*primeiro))) primeiro = d;
      }
      DiasRonda r;
      // The stored text stays as it is when no game has a readable day or when the earliest is the
      // same day written in another form; otherwise resume would announce a change of date that is
      // only one of spelling.
      r.data = !primeiro || leData(ronda->getData()) == primeiro ? ronda->getData()
                                                                 : dataGuardada(*primeiro);
      const std::optional<Dia> da_ronda = leData(r.data);
      for (const std::string& d : dias) {
        const std::optional<Dia> dia = leData(d);
        // A day equal to the round's new date is dropped, so that the game follows the round if it
        // moves later.
        r.proprias.push_back(dia && dia != da_ronda ? d : "");
      }
      dias_[ronda] = std::move(r);
    }
  }

  // A game's time of day, HH:MM, stored in two digits each.
  void verificaHora(const RegistoCsv& registo, const Jogo& jogo, MudancaJogo& m,
                    std::vector<std::string>& partes) {
    const std::string& texto = valor(registo, colunas::kHora);
    if (texto.empty()) return;
    const std::optional<Hora> hora = leHora(texto);
    if (!hora) {
      recusa(registo, colunas::kHora, "hora invalida '" + texto + "' (" + kFormaHora + ")");
      return;
    }
    const std::string guardada = horaGuardada(*hora);
    // Compared in the stored form, so the same time written in another way is no change.
    if (guardada == jogo.getHora()) return;
    m.hora = guardada;
    partes.push_back("hora " + guardada);
  }

  // Shared by the referee and the venue: novo is the field of the MudancaJogo to fill, and nome
  // the word used in the summary and the refusals. The text is checked only if it differs from the
  // stored one, so a value already in the season is not refused.
  void verificaTexto(const RegistoCsv& registo, const std::string& coluna,
                     const std::string& actual, const std::string& nome,
                     std::optional<std::string>& novo, std::vector<std::string>& partes) {
    const std::string& texto = valor(registo, coluna);
    if (texto.empty() || texto == actual) return;
    const std::string motivo = motivoTextoInvalido(texto, kProibidosJogo);
    if (!motivo.empty()) {
      recusa(registo, coluna, nome + " invalido: " + motivo);
      return;
    }
    novo = texto;
    partes.push_back(nome + " " + texto);
  }

  void verificaEspectadores(const RegistoCsv& registo, const Jogo& jogo, MudancaJogo& m,
                            std::vector<std::string>& partes) {
    const std::string& texto = valor(registo, colunas::kEspectadores);
    if (texto.empty()) return;
    int espectadores = 0;
    // Zero is a valid attendance, distinct from an empty cell, which leaves the number alone.
    if (!leInteiro(texto, 0, INT_MAX, espectadores)) {
      recusa(registo, colunas::kEspectadores,
             "numero de espectadores invalido '" + texto + "' (" + kFormasInteiro + ")");
      return;
    }
    if (espectadores == jogo.getEspectadores()) return;
    m.espectadores = espectadores;
    partes.push_back("espectadores " + std::to_string(espectadores));
  }

  // The set columns in order: a set is both its values or neither, and no set
  // follows one left out.
  std::optional<Sets> leSets(const RegistoCsv& registo) {
    Sets sets;
    bool falta = false;
    bool erro = false;
    for (int s = 1; s <= kSetsPorJogo; ++s) {
      const std::string col_casa = colunas::set(s, true);
      const std::string col_fora = colunas::set(s, false);
      const std::string& a = valor(registo, col_casa);
      const std::string& b = valor(registo, col_fora);
      if (a.empty() && b.empty()) {
        falta = true;
        continue;
      }
      // With sets 1 and 3 given and 2 empty, the loop reaches set 3 with falta true and refuses it
      // as "set 3 sem o set 2".
      if (falta) {
        recusa(registo, col_casa,
               "set " + std::to_string(s) + " sem o set " + std::to_string(s - 1));
        return std::nullopt;
      }
      if (a.empty() || b.empty()) {
        recusa(registo, a.empty() ? col_casa : col_fora,
               "set " + std::to_string(s) + " incompleto: faltam os pontos de uma equipa");
        // Goes on to the next set, so that the mistakes of several sets are reported in one run.
        erro = true;
        continue;
      }
      int pa = 0, pb = 0;
      for (const auto& [coluna, texto, pontos] :
           {std::tuple{col_casa, &a, &pa}, std::tuple{col_fora, &b, &pb}})
        if (!leInteiro(*texto, 0, INT_MAX, *pontos)) {
          recusa(registo, coluna, "pontos invalidos '" + *texto + "' (" + kFormasInteiro + ")");
          erro = true;
        }
      sets.casa.push_back(pa);
      sets.fora.push_back(pb);
    }
    if (erro) return std::nullopt;
    return sets;
  }

  // A forfeit: 25-0 in each of three sets for the side that showed up, in a
  // matchday's game only. The row's sets, when it gives them, are those.
  // False when the row names none (or is refused).
  bool verificaFalta(const RegistoCsv& registo, int jornada, std::optional<Sets>& sets,
                     Ausencia& ausencia) {
    const std::string& falta = valor(registo, colunas::kFaltaDeComparencia);
    if (falta.empty()) return false;
    if (falta != colunas::kFaltaCasa && falta != colunas::kFaltaFora) {
      recusa(registo, colunas::kFaltaDeComparencia,
             "falta de comparencia invalida '" + falta + "' (casa, fora ou vazio)");
      return false;
    }
    if (jornada == 0) {
      recusa(registo, colunas::kFaltaDeComparencia,
             "falta de comparencia so num jogo das jornadas");
      return false;
    }
    // The value names the absent side, so with kFaltaCasa the home team gets the zeros and the
    // away team the points.
    ausencia = falta == colunas::kFaltaCasa ? Ausencia::kCasa : Ausencia::kFora;
    const std::vector<int> ganhos(kSetsParaGanhar, kPontosSet), nada(kSetsParaGanhar, 0);
    Sets da_falta = ausencia == Ausencia::kCasa ? Sets{nada, ganhos} : Sets{ganhos, nada};
    // The sets may be left empty or repeat the forfeit's exactly; other scores contradict the mark
    // and are refused.
    if (sets && !sets->casa.empty() &&
        (sets->casa != da_falta.casa || sets->fora != da_falta.fora)) {
      recusa(registo, colunas::kFaltaDeComparencia,
             "uma falta de comparencia e " + std::to_string(kPontosSet) +
                 "-0 em tres sets; deixe os sets vazios");
      return false;
    }
    sets = std::move(da_falta);
    return true;
  }

  // Steps from the sets to a change of result: read them, apply a forfeit, count the sets won,
  // compare with the declared counts, then with the stored result and the players' points. jornada
  // is 0 for a knockout game.
  void verificaResultado(const RegistoCsv& registo, const Jogo& jogo, int jornada, MudancaJogo& m,
                         std::vector<std::string>& partes) {
    const std::size_t antes = r_.recusas.size();
    const std::string& dados_casa = valor(registo, colunas::kSetsCasa);
    const std::string& dados_fora = valor(registo, colunas::kSetsFora);
    std::optional<Sets> sets = leSets(registo);
    if (!sets) return;
    Ausencia ausencia = Ausencia::kNenhuma;
    const bool falta = verificaFalta(registo, jornada, sets, ausencia);
    if (r_.recusas.size() != antes) return;
    const bool declarado = !dados_casa.empty() || !dados_fora.empty();
    // Without sets there is no result to change. Declared counts alone are refused, since the
    // points of the sets cannot be worked out from them.
    if (sets->casa.empty()) {
      if (declarado)
        recusa(registo, colunas::kSetsCasa, "sets_casa e sets_fora sem os pontos dos sets");
      return;
    }
    int ganhos_casa = 0, ganhos_fora = 0;
    for (std::size_t s = 0; s < sets->casa.size(); ++s) {
      const int a = sets->casa[s], b = sets->fora[s];
      const int numero = static_cast<int>(s) + 1;
      const std::string coluna = colunas::set(numero, true);
      const std::string par = std::to_string(a) + "-" + std::to_string(b);
      // Tested before the set is counted: after 25-20, 25-18 and 25-22 the score is 3-0, and a
      // fourth set is refused whatever its points.
      if (ganhos_casa == kSetsParaGanhar || ganhos_fora == kSetsParaGanhar) {
        recusa(registo, coluna,
               "set " + std::to_string(numero) + " (" + par +
                   ") depois de o jogo estar decidido (" + std::to_string(ganhos_casa) + "-" +
                   std::to_string(ganhos_fora) + ")");
        return;
      }
      // The words name the last set and the margin the model's rules give.
      static_assert(kSetsPorJogo == 5 && kMargemSet == 2 && kSetsParaGanhar == 3);
      // The set's number matters because the fifth is shorter: 15-13 ends set 5 but not set 1.
      if (!jogo.valido(a, b, numero)) {
        recusa(registo, coluna,
               "set " + std::to_string(numero) + " invalido (" + par +
                   "): " + (numero == kSetsPorJogo ? "o quinto set" : "um set") + " acaba aos " +
                   std::to_string(pontosDoSet(numero)) + " com dois pontos de diferenca");
        // An invalid set counts for neither side, but the ones after it are still checked.
        continue;
      }
      (a > b ? ganhos_casa : ganhos_fora) += 1;
    }
    // After an invalid set the counts are too low, and the check for an incomplete result would
    // add a misleading refusal.
    if (r_.recusas.size() != antes) return;
    const std::string ganhos = std::to_string(ganhos_casa) + "-" + std::to_string(ganhos_fora);
    // For example, 25-20 and 25-21 alone give 2-0, which no side has won yet.
    if (ganhos_casa != kSetsParaGanhar && ganhos_fora != kSetsParaGanhar) {
      recusa(registo, colunas::set(static_cast<int>(sets->casa.size()), true),
             "resultado incompleto (" + ganhos + "): uma equipa tem de ganhar 3 sets");
      return;
    }
    if (declarado) {
      int dc = -1, df = -1;
      const bool lidos =
          leInteiro(dados_casa, 0, INT_MAX, dc) && leInteiro(dados_fora, 0, INT_MAX, df);
      const std::string dados = dados_casa + "-" + dados_fora;
      // Counts such as 3-3 get a message of their own, as no sets could ever agree with them.
      if (lidos && dc >= kSetsParaGanhar && df >= kSetsParaGanhar) {
        recusa(registo, colunas::kSetsCasa,
               "resultado " + dados + " impossivel: so uma equipa pode ganhar 3 sets");
        return;
      }
      // Both counts must read as numbers and match the sets, side by side: 3-1 declared over sets
      // that give 3-0 is refused.
      if (!lidos || dc != ganhos_casa || df != ganhos_fora) {
        recusa(
            registo, colunas::kSetsCasa,
            "sets_casa e sets_fora (" + dados + ") nao batem certo com os sets (" + ganhos + ")");
        return;
      }
    }
    const bool jogado = !jogo.verificaFaltaJogo();
    // Comes before the test of substituir_, so importing the same result again is accepted and
    // changes nothing. The forfeit mark is part of the comparison: the same 25-0 sets with and
    // without it are different results.
    if (jogado && jogo.getPtsCasa() == sets->casa && jogo.getPtsFora() == sets->fora &&
        jogo.getAusencia() == ausencia)
      return;
    const std::string anterior = jogado ? textoResultado(jogo.getSetsCasa(), jogo.getSetsFora(),
                                                         {jogo.getPtsCasa(), jogo.getPtsFora()})
                                        : "";
    if (jogado && !substituir_) {
      recusa(registo, colunas::kSetsCasa,
             "o jogo ja tem o resultado " + anterior +
                 ", diferente; use --substituir para o substituir");
      return;
    }
    // The matchday's player points are already stored, and a new result must leave room for them.
    // A team that loses 20-25, 18-25 and 22-25 has 60 points: players with 60 between them fit,
    // with 61 the result is refused. Both sides are looked at before leaving.
    if (jornada > 0) {
      for (int lado = 0; lado < 2; ++lado) {
        const std::string nome = jogo.nomeLado(static_cast<std::size_t>(lado));
        const long long jogadores = pontosDosJogadores(equipas_, nome, jornada);
        const long long equipa = somaDe(lado == 0 ? sets->casa : sets->fora);
        if (jogadores > equipa)
          recusa(registo, colunas::kSetsCasa,
                 "os jogadores de " + nome + " ja tem " + std::to_string(jogadores) +
                     " pontos nesta jornada, mais do que os " + std::to_string(equipa) +
                     " da equipa no novo resultado");
      }
    }
    // Must be worded before sets is moved into the change below.
    const std::string novo =
        textoResultado(ganhos_casa, ganhos_fora, *sets) +
        (falta ? ", falta de comparencia de " + jogo.nomeLado(ausencia == Ausencia::kCasa ? 0 : 1)
               : "");
    partes.push_back("resultado " + novo + (jogado ? " em vez de " + anterior : ""));
    m.sets = std::move(sets);
    m.ausencia = ausencia;
  }

  // The changes, through the operations the console's dialogs use; then the
  // recount and order of the table, as the championship menu makes them.
  void aplica() {
    // The days go in round by round, because a new round date can change the own day of games that
    // no record names. proprias has one entry per game, in the same order.
    for (const auto& [ronda, dias] : dias_) {
      std::vector<Jogo> jogos = ronda->getJogos();
      for (std::size_t g = 0; g < jogos.size(); ++g) jogos[g].setData(dias.proprias[g]);
      ronda->setJogos(std::move(jogos));
      ronda->setData(dias.data);
    }
    for (const MudancaJogo& m : mudancas_) {
      // Takes the games as the round holds them now, with the days just set and the changes of
      // earlier records, so that several changes to one round add up.
      std::vector<Jogo> jogos = m.ronda->getJogos();
      Jogo& jogo = jogos[m.jogo];
      jogo.apagaZeroZero();
      if (m.arbitro) jogo.setArbitro(*m.arbitro);
      if (m.local) jogo.setInfo(*m.local);
      if (m.espectadores) jogo.setEspectadores(*m.espectadores);
      if (m.hora) jogo.setHora(*m.hora);
      // The forfeit mark is written only along with sets: a record that just changes the referee
      // leaves it alone, while a new result without a forfeit stores kNenhuma over an earlier
      // mark.
      if (m.sets) {
        jogo.setPtsCasa(m.sets->casa);
        jogo.setPtsFora(m.sets->fora);
        jogo.determinaResultado();
        jogo.setAusencia(m.ausencia);
      }
      m.ronda->setJogos(std::move(jogos));
    }
    // Up to here the changes were made in the copy. The recount that follows needs the rounds
    // stored first, and the table is put in order last, from the recounted teams.
    campeonato_.setJornadas(rondas_.jornadas);
    campeonato_.setPlayoff(rondas_.playoff);
    campeonato_.setPlayout(rondas_.playout);
    campeonato_.actualizaJogadores();
    campeonato_.actualizaEquipas();
    campeonato_.ordenaEquipas();
  }

  Campeonato& campeonato_;
  // A copy taken when the import starts, so the checks of the records see the same squads and
  // points throughout.
  const std::vector<Equipa> equipas_;
  const FolhaCsv& folha_;
  const bool substituir_;
  // Must be declared before colunas_: members are initialised in this order, and colunas_ receives
  // r_.recusas in its constructor.
  Importacao r_;
  const Colunas colunas_;
  Rondas rondas_;
  Repetidos repetidos_;
  // The days the records give, by round and game; then, for those rounds,
  // the days they take.
  std::map<Jornada*, std::map<std::size_t, std::string>> dados_;
  std::map<Jornada*, DiasRonda> dias_;
  std::map<const Jornada*, int> primeiras_;  // the first line giving a day, by round
  std::vector<MudancaJogo> mudancas_;
  int alterados_ = 0;
  int inalterados_ = 0;
};

}  // namespace

// The championship is changed in place, and only if the Importacao returned has no refusals.
Importacao importaJogos(Campeonato& campeonato, const FolhaCsv& folha, bool substituir) {
  return VerificaJogos(campeonato, folha, substituir).corre();
}
