/*
 * Reads the '|'-separated team and matchday text into structs, writes the same layout back, draws
 * random volleyball results and works out the standings and screen rows that follow from them. The
 * readers split each line into positional fields and turn missing ones into empty text or 0, so
 * the writers must keep the field order exactly. For an invented season, equipasInventadas gives
 * the teams, calendario pairs them into matchdays and jogaTudo fills in the games. jogaTudo
 * derives the game lines and the team counters from the same drawn sets, which keeps the two in
 * agreement. The random generator belongs to the caller and advances with each draw, so the order
 * of calls affects the results.
 */
#include "apoio/guiao_temporada.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// Drops one trailing '\r' so that files with Windows line ends read the same. A final newline adds
// no extra line, but empty lines in between are kept and callers must skip them.
std::vector<std::string> linhas(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream s(texto);
  std::string l;
  while (std::getline(s, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

// Keeps empty pieces, because fields are found by position: "a||b|" gives "a", "", "b" and "".
// Empty text gives one empty piece.
std::vector<std::string> parte(const std::string& s, char sep) {
  std::vector<std::string> r;
  size_t inicio = 0;
  while (true) {
    const size_t p = s.find(sep, inicio);
    if (p == std::string::npos) {
      r.push_back(s.substr(inicio));
      return r;
    }
    r.push_back(s.substr(inicio, p - inicio));
    inicio = p + 1;
  }
}

// Empty or non-numeric text gives 0, so a field missing from a line reads as zero.
int numero(const std::string& s) { return std::atoi(s.c_str()); }

// Lets the readers ask for a field past the end of a short line and get "" instead of reading out
// of range.
std::string campo(const std::vector<std::string>& c, size_t i) { return i < c.size() ? c[i] : ""; }

// Text already at or over the width is returned whole, never cut, so a long value pushes the rest
// of its row to the right.
std::string direita(const std::string& s, size_t largura) {
  return s.size() >= largura ? s : std::string(largura - s.size(), ' ') + s;
}

std::string direita(int n, size_t largura) { return direita(std::to_string(n), largura); }

// Field positions: 0-1 teams, 2-3 sets won, 4-13 the five score pairs, 14 referee, 15 venue, 16
// spectators. Pair k sits at 4 + 2k and 5 + 2k, so the last one (k = 4) is at 12 and 13.
JogoLido lerJogo(const std::string& linha) {
  const std::vector<std::string> c = parte(linha, '|');
  JogoLido j;
  j.casa = campo(c, 0);
  j.fora = campo(c, 1);
  j.sets_casa = numero(campo(c, 2));
  j.sets_fora = numero(campo(c, 3));
  for (size_t k = 0; k < 5; ++k)
    j.pares.push_back({numero(campo(c, 4 + 2 * k)), numero(campo(c, 5 + 2 * k))});
  j.arbitro = campo(c, 14);
  j.local = campo(c, 15);
  j.espectadores = numero(campo(c, 16));
  return j;
}

// The score of one set won by the side that wins it: (winner, loser).
std::pair<int, int> pontosSet(std::mt19937& rng, int set, double prolongado) {
  const int alvo = set == 5 ? 15 : 25;
  if (std::uniform_real_distribution<double>(0, 1)(rng) < prolongado) {
    // A prolonged set ends two points apart: with a target of 25 the loser gets 24 to 28, giving
    // 26-24 up to 30-28; in the fifth set, 16-14 up to 20-18.
    const int perdedor = alvo - 1 + std::uniform_int_distribution<int>(0, 4)(rng);
    return {perdedor + 2, perdedor};
  }
  // The loser stops at least two points short of the target: 12 to 23 against 25, or 2 to 13
  // against 15.
  return {alvo, std::uniform_int_distribution<int>(alvo - 13, alvo - 2)(rng)};
}

const char* const kLetras[] = {"Alfa", "Beta", "Gama", "Delta", "Epsilon", "Zeta",
                               "Eta",  "Teta", "Iota", "Kapa",  "Lambda",  "Mi"};
// calendario indexes this list modulo 10, so its length and that number must change together; the
// same holds for kPosicoes and the modulo 5 in equipasInventadas.
const char* const kArbitros[] = {
    "Alvaro Quintas", "Carlos Abrantes", "Duarte Lobo",   "Eduardo Rocha",        "Fausto Ramos",
    "Gil Barreto",    "Hugo Pimenta",    "Ivo Carvalhal", "Lucas Amaral do Vale", "Tomas Neves"};
const char* const kPosicoes[] = {"Distribuidor", "Oposto", "Central", "Zona 4", "Libero"};

}  // namespace

Sets JogoLido::jogados() const {
  Sets r;
  // One non-zero side is enough to keep a pair, so a set of 25-0 counts as played.
  for (const auto& p : pares)
    if (p.first != 0 || p.second != 0) r.push_back(p);
  return r;
}

// The first character of each line decides what it holds, and the fields gather in actual until
// the closing "[]" line. A team without that line is not returned.
std::vector<EquipaLida> lerEquipas(const std::string& texto) {
  std::vector<EquipaLida> r;
  EquipaLida actual;
  for (const std::string& l : linhas(texto)) {
    if (l.empty()) continue;
    // Must be tested before the plain '[' case, which would otherwise take the closing line for a
    // team header.
    if (l.rfind("[]", 0) == 0) {
      r.push_back(actual);
      // The lists grow by push_back, so they are emptied here or the next team would inherit these
      // players and staff.
      actual.jogadores.clear();
      actual.staff.clear();
    } else if (l[0] == '[') {
      const std::vector<std::string> c = parte(l.substr(1), '|');
      actual.nome = campo(c, 0);
      actual.v = numero(campo(c, 1));
      actual.d = numero(campo(c, 2));
      actual.sg = numero(campo(c, 3));
      actual.sl = numero(campo(c, 4));
    } else if (l[0] == '}' || l[0] == '{') {
      // Kept whole, leading brace included, so that textoEquipas can write the line back
      // unchanged.
      actual.staff.push_back(l);
    } else if (l[0] == '&') {
      actual.estadio = l.substr(1);
    } else if (l[0] == '|') {
      const std::vector<std::string> c = parte(l, '|');
      JogadorLido j;
      j.numero = numero(campo(c, 1));
      j.nome = campo(c, 2);
      j.posicao = campo(c, 3);
      // The line starts and ends with '|', so its first and last pieces are empty.
      // "|7|X|Oposto|3|0|" gives seven pieces, and the loop reads only pieces 4 and 5, the points
      // 3 and 0.
      for (size_t k = 4; k + 1 < c.size(); ++k) j.pts.push_back(numero(c[k]));
      actual.jogadores.push_back(j);
    }
  }
  return r;
}

// A header such as "[3|date|6]" says how many of the following lines are its games. The inner loop
// moves i over them, so the outer loop goes on after the last game, and it stops early if the text
// ends first.
std::vector<RondaLida> lerRondas(const std::string& texto) {
  std::vector<RondaLida> r;
  const std::vector<std::string> ls = linhas(texto);
  for (size_t i = 0; i < ls.size(); ++i) {
    // The length check also keeps size() - 2 below from wrapping around on a one-character line.
    if (ls[i].size() < 2 || ls[i][0] != '[') continue;
    const std::vector<std::string> c = parte(ls[i].substr(1, ls[i].size() - 2), '|');
    RondaLida ronda;
    ronda.numero = numero(campo(c, 0));
    ronda.data = campo(c, 1);
    const int n = numero(campo(c, 2));
    for (int k = 0; k < n && i + 1 < ls.size(); ++k) ronda.jogos.push_back(lerJogo(ls[++i]));
    r.push_back(ronda);
  }
  return r;
}

// Field order and the '|' closing each player line must match lerEquipas, whose points loop
// ignores whatever follows the last separator.
std::string textoEquipas(const std::vector<EquipaLida>& equipas) {
  std::ostringstream s;
  for (const EquipaLida& e : equipas) {
    s << '[' << e.nome << '|' << e.v << '|' << e.d << '|' << e.sg << '|' << e.sl << "|\n";
    for (const std::string& l : e.staff) s << l << '\n';
    s << '&' << e.estadio << '\n';
    for (const JogadorLido& j : e.jogadores) {
      s << '|' << j.numero << '|' << j.nome << '|' << j.posicao << '|';
      for (int p : j.pts) s << p << '|';
      s << '\n';
    }
    s << "[]\n";
  }
  return s.str();
}

std::string textoRondas(const std::vector<RondaLida>& rondas) {
  std::ostringstream s;
  for (const RondaLida& r : rondas) {
    // The count comes from the list itself, so lerRondas will take exactly the lines written
    // below.
    s << '[' << r.numero << '|' << r.data << '|' << r.jogos.size() << "]\n";
    for (const JogoLido& j : r.jogos) {
      s << j.casa << '|' << j.fora << '|' << j.sets_casa << '|' << j.sets_fora;
      for (size_t k = 0; k < 5; ++k) {
        // Always writes five pairs, filling with 0-0, because the referee, venue and spectators
        // are read at fixed positions after them.
        const auto p = k < j.pares.size() ? j.pares[k] : std::pair<int, int>{0, 0};
        s << '|' << p.first << '|' << p.second;
      }
      s << '|' << j.arbitro << '|' << j.local << '|' << j.espectadores << '\n';
    }
  }
  return s.str();
}

// tipo is the number of sets the loser wins and must be 0, 1 or 2; the winner always takes three,
// so 3 + tipo sets are played.
Sets sorteiaResultado(std::mt19937& rng, int tipo, double prolongado) {
  const bool casa_ganha = rng() % 2 == 0;
  const int total = 3 + tipo;
  // Which of the sets before the last go to the loser: the winner takes the
  // last set, so the game ends exactly there.
  std::vector<bool> perdedor_ganha(static_cast<size_t>(total), false);
  std::vector<int> antes(static_cast<size_t>(total - 1));
  for (int i = 0; i < total - 1; ++i) antes[static_cast<size_t>(i)] = i;
  // Shuffling the positions and taking the first tipo of them picks distinct sets. With tipo 1 and
  // the order 2, 0, 1, the loser takes the third set and the winner the first, second and fourth.
  std::shuffle(antes.begin(), antes.end(), rng);
  for (int k = 0; k < tipo; ++k)
    perdedor_ganha[static_cast<size_t>(antes[static_cast<size_t>(k)])] = true;
  Sets sets;
  for (int s = 0; s < total; ++s) {
    const auto [vence, perde] = pontosSet(rng, s + 1, prolongado);
    // The inequality acts as an exclusive or: home takes the set when it wins the game and the set
    // is not the loser's, or when it loses the game and the set is.
    const bool casa_leva = casa_ganha != perdedor_ganha[static_cast<size_t>(s)];
    sets.push_back(casa_leva ? std::pair<int, int>{vence, perde}
                             : std::pair<int, int>{perde, vence});
  }
  return sets;
}

// A pair that is not a home win counts for the away side, 0-0 included, so pass only sets that
// were played: a padded 3-0 would come out as 3-2.
std::pair<int, int> contaSets(const Sets& sets) {
  int c = 0, f = 0;
  for (const auto& [a, b] : sets) (a > b ? c : f)++;
  return {c, f};
}

// resize pads a short list and also cuts anything after the fifth pair.
Sets cincoPares(const Sets& sets) {
  Sets r = sets;
  r.resize(5, {0, 0});
  return r;
}

std::vector<LinhaTabela> tabela(const std::vector<std::string>& ordem_anterior,
                                const std::vector<JogoResultado>& jogos) {
  std::map<std::string, LinhaTabela> por_nome;
  for (const std::string& n : ordem_anterior) por_nome[n].nome = n;
  for (const JogoResultado& j : jogos) {
    // A game without sets has not been played and must not count as a defeat for anyone.
    if (j.sets.empty()) continue;
    const auto [c, f] = contaSets(j.sets);
    // Both references stay valid even if the second lookup adds an entry, since std::map does not
    // move its elements.
    LinhaTabela& casa = por_nome[j.casa];
    LinhaTabela& fora = por_nome[j.fora];
    casa.sg += c;
    casa.sl += f;
    fora.sg += f;
    fora.sl += c;
    (c > f ? casa.v : casa.d)++;
    (c > f ? fora.d : fora.v)++;
  }
  std::vector<LinhaTabela> t;
  // Rows are taken in the previous order, not the map's alphabetical one, because the stable sort
  // below leaves tied teams as it finds them.
  for (const std::string& n : ordem_anterior) t.push_back(por_nome[n]);
  std::stable_sort(t.begin(), t.end(), [](const LinhaTabela& x, const LinhaTabela& y) {
    if (x.pontos() != y.pontos()) return x.pontos() > y.pontos();
    return x.dif() > y.dif();
  });
  return t;
}

// The result can be passed to tabela as the previous order for the next matchday.
std::vector<std::string> nomes(const std::vector<LinhaTabela>& t) {
  std::vector<std::string> r;
  for (const LinhaTabela& l : t) r.push_back(l.nome);
  return r;
}

std::string linhaClassificacao(int lugar, const LinhaTabela& l) {
  std::string s = "|" + direita(lugar, 2) + ".| " + l.nome;
  // Pads the name to 19 characters so the number columns line up; a longer name shifts them.
  if (l.nome.size() < 19) s += std::string(19 - l.nome.size(), ' ');
  s += "|";
  for (int x : {l.jogos(), l.v, l.d, l.sg, l.sl}) s += direita(x, 3) + " |";
  s += direita(l.dif(), 4) + " |" + direita(l.pontos(), 4) + " |   ";
  // Places 1 to 8 are marked for the playoff, and 9 onwards for the playout.
  return s + (lugar <= 8 ? "[Playoff]" : "[Playout]");
}

// The home name is aligned right to 16 characters and the away name left to 15, which keeps the
// scores in one column.
std::string linhaChave(const std::string& casa, int sets_casa, int sets_fora,
                       const std::string& fora) {
  std::string s = "| " + direita(casa, 16) + " " + std::to_string(sets_casa) + " - " +
                  std::to_string(sets_fora) + " " + fora;
  if (fora.size() < 15) s += std::string(15 - fora.size(), ' ');
  return s + " |";
}

std::vector<EquipaLida> equipasInventadas(int jogadores, int n) {
  std::vector<EquipaLida> r;
  for (int i = 0; i < n; ++i) {
    EquipaLida e;
    // Only twelve names are listed; from the thirteenth team on, the name is built from the
    // position, as "Extra 13".
    const std::string letra = i < 12 ? kLetras[i] : "Extra " + std::to_string(i + 1);
    e.nome = "Clube " + letra;
    // These are raw file lines with their braces, the form in which EquipaLida keeps staff.
    e.staff = {"}Treinador}Mister " + letra, "{Fisio " + letra + "{Fisioterapeuta{"};
    e.estadio = "Pavilhao " + letra;
    for (int k = 1; k <= jogadores; ++k) {
      JogadorLido j;
      j.numero = k;
      j.nome = "Atleta " + std::to_string(k) + " " + letra;
      j.posicao = kPosicoes[k % 5];
      j.pts.assign(26, 0);
      e.jogadores.push_back(j);
    }
    r.push_back(e);
  }
  return r;
}

// Expects an even number of teams with distinct names. With an odd number, the middle entry of
// roda has no opponent on a matchday.
std::vector<RondaLida> calendario(const std::vector<EquipaLida>& equipas) {
  // Circle method: the first team stays, the others turn one step per matchday;
  // the second half repeats the first with home and away swapped.
  const size_t n = equipas.size();
  std::vector<size_t> roda(n);
  for (size_t i = 0; i < n; ++i) roda[i] = i;
  std::vector<RondaLida> primeira;
  for (size_t r = 0; r + 1 < n; ++r) {
    RondaLida ronda;
    ronda.numero = static_cast<int>(r + 1);
    for (size_t i = 0; i < n / 2; ++i) {
      size_t a = roda[i], b = roda[n - 1 - i];
      // Alternating by parity keeps the fixed first team from always playing at home: it is home
      // when r is even and away when r is odd.
      if ((r + i) % 2 == 1) std::swap(a, b);
      JogoLido j;
      j.casa = equipas[a].nome;
      j.fora = equipas[b].nome;
      j.pares = cincoPares({});
      j.arbitro = kArbitros[(r + i) % 10];
      j.local = equipas[a].estadio;
      ronda.jogos.push_back(j);
    }
    primeira.push_back(ronda);
    // Moves the last entry to position 1 and leaves position 0 alone: 0 1 2 3 becomes 0 3 1 2.
    std::rotate(roda.begin() + 1, roda.end() - 1, roda.end());
  }
  std::vector<RondaLida> todas = primeira;
  for (const RondaLida& r : primeira) {
    RondaLida volta = r;
    volta.numero = r.numero + static_cast<int>(n - 1);
    for (JogoLido& j : volta.jogos) {
      std::swap(j.casa, j.fora);
      // The venue copied from the first half belongs to the other team, so the new home team's
      // stadium is looked up by name.
      for (const EquipaLida& e : equipas)
        if (e.nome == j.casa) j.local = e.estadio;
    }
    todas.push_back(volta);
  }
  for (RondaLida& r : todas) {
    // Matchday 1 gives 08/10/2009 and matchday 12 gives 01/01/2010. The day is 1, 8, 15 or 22,
    // valid in any month, and the month advances every fourth matchday, so the dates of a
    // 22-matchday season rise in order.
    const int dia = 1 + (r.numero * 7) % 28, mes = 1 + (9 + r.numero / 4) % 12;
    r.data = (dia < 10 ? "0" : "") + std::to_string(dia) + "/" + (mes < 10 ? "0" : "") +
             std::to_string(mes) + (mes >= 10 ? "/2009" : "/2010");
  }
  return todas;
}

// Changes both arguments in place. The team counters are overwritten with the totals from tabela,
// not added to, so earlier values do not matter.
std::vector<JogoResultado> jogaTudo(std::vector<RondaLida>& rondas,
                                    std::vector<EquipaLida>& equipas, std::mt19937& rng) {
  std::vector<JogoResultado> resultados;
  for (RondaLida& r : rondas)
    for (JogoLido& j : r.jogos) {
      const Sets sets = sorteiaResultado(rng, static_cast<int>(rng() % 3));
      std::tie(j.sets_casa, j.sets_fora) = contaSets(sets);
      j.pares = cincoPares(sets);
      j.espectadores = 100 + static_cast<int>(rng() % 3000);
      resultados.push_back({j.casa, j.fora, sets});
    }
  std::vector<std::string> ordem;
  for (const EquipaLida& e : equipas) ordem.push_back(e.nome);
  for (const LinhaTabela& l : tabela(ordem, resultados))
    for (EquipaLida& e : equipas)
      if (e.nome == l.nome) {
        e.v = l.v;
        e.d = l.d;
        e.sg = l.sg;
        e.sl = l.sl;
      }
  return resultados;
}
