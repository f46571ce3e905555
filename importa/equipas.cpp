/*
 * Reads a file of teams, stadiums, players and staff and makes it the season's teams.
 * LeitorEquipas turns the rows into EquipaLida records and collects refusals; emparelha then
 * matches each record with a team of the season, diferencas words the changes and refuses those
 * not allowed, and equipaNova builds the replacement. importaEquipas gathers the replacements in a
 * copy and changes campeonato only once no refusal is left, calling renomeiaNaEpoca before
 * setEquipas. leEquipasDaFolha stops after the reading and gives teams whose counters are zero.
 */
#include "importa/equipas.h"

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comum/colunas_csv.h"
#include "comum/texto.h"
#include "importa/colunas.h"
#include "importa/renomeacao.h"

namespace {

constexpr int kMaiorNumero = 99;

// A team name as two names that differ only in case or blanks compare.
std::string chaveNome(const std::string& nome) {
  // "Vila Nova" and "vilanova" both give "vilanova". The byte \xa0 is the no-break space of
  // Latin-1 and is dropped like the other blanks.
  std::string chave;
  for (const char c : nome)
    if (c != ' ' && c != '\t' && c != '\xa0')
      chave += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return chave;
}

// One team as its rows give it, and the lines that refusals name.
struct EquipaLida {
  std::string nome;
  int linha = 0;  // its first row
  std::string estadio;
  // Stays 0 until a row gives the stadium; refusals about the stadium point to this line and not
  // to the team's first one.
  int linha_estadio = 0;
  std::vector<Jogador> jogadores;
  // Runs in step with jogadores: verificaJogador adds to both at once and diferencas reads both
  // with the same index.
  std::vector<int> linhas_jogadores;  // one per player
  std::vector<Staff> staff;
};

// Good for one reading, as le hands its teams over. A faulty row adds its refusals and the reading
// goes on, so one run can tell the faults of many rows.
class LeitorEquipas {
 public:
  LeitorEquipas(const FolhaCsv& folha, std::vector<Recusa>& recusas)
      : recusas_(recusas),
        colunas_(folha, cabecalhoEquipas(), {colunas::kEquipa, colunas::kNome}, recusas) {}

  std::vector<EquipaLida> le(const FolhaCsv& folha) {
    // The constructor has already put the header's faults in this list. Rows read under a faulty
    // header would only add refusals that mislead, so none is read.
    if (!recusas_.empty()) return {};
    for (const RegistoCsv& registo : folha.registos) verifica(registo);
    // Checked after the last row because any row of a team may be the one that gives its stadium.
    for (const EquipaLida& e : equipas_)
      if (e.estadio.empty())
        recusas_.push_back({e.linha, colunas::kEstadio,
                            "a equipa " + e.nome + " nao tem estadio em nenhuma linha"});
    if (equipas_.size() != static_cast<std::size_t>(kEquipasDaLiga))
      recusas_.push_back({0, colunas::kEquipa,
                          "o ficheiro tem " +
                              contagem(static_cast<int>(equipas_.size()), "equipa", "equipas") +
                              "; a liga tem " + std::to_string(kEquipasDaLiga)});
    // A member is not moved by a plain return, so the move is spelled out to avoid copying the
    // teams.
    return std::move(equipas_);
  }

 private:
  const std::string& valor(const RegistoCsv& r, const char* coluna) const {
    return colunas_.valor(r, coluna);
  }
  void recusa(const RegistoCsv& r, const char* coluna, std::string razao) {
    recusas_.push_back({r.linha, coluna, std::move(razao)});
  }
  // A text that must be there and that the team file can hold.
  bool texto(const RegistoCsv& r, const char* coluna, const char* proibidos) {
    // Empty text is refused here, so a caller with an optional column, as verificaEstadio is, has
    // to test for empty first.
    const std::string& t = valor(r, coluna);
    const std::string motivo = t.empty() ? "vazio" : motivoTextoInvalido(t, proibidos);
    if (!motivo.empty()) recusa(r, coluna, std::string(coluna) + " invalido: " + motivo);
    return motivo.empty();
  }

  // The team the row names, made at its first row; nullptr after the refusal.
  EquipaLida* equipaDe(const RegistoCsv& r) {
    if (!texto(r, colunas::kEquipa, kProibidosJogador)) return nullptr;
    const std::string& nome = valor(r, colunas::kEquipa);
    // On a new key the stored index is the place the push_back below is about to fill; on a known
    // one emplace changes nothing and onde leads to the team made earlier.
    const auto [onde, nova] = por_chave_.emplace(chaveNome(nome), equipas_.size());
    if (nova) {
      equipas_.push_back({nome, r.linha, "", 0, {}, {}, {}});
      // Good only until the next new team, since push_back may move the vector's elements;
      // verifica uses it for a single row.
      return &equipas_.back();
    }
    EquipaLida& e = equipas_[onde->second];
    // The key brought the row here, but the name must match letter for letter: "vila nova" after
    // "Vila Nova" is refused rather than merged or taken for another team.
    if (e.nome == nome) return &e;
    recusa(r, colunas::kEquipa,
           "equipa '" + nome + "' escrita de outra forma na linha " + std::to_string(e.linha) +
               " ('" + e.nome + "')");
    return nullptr;
  }

  void verificaEstadio(const RegistoCsv& r, EquipaLida& e) {
    const std::string& estadio = valor(r, colunas::kEstadio);
    if (estadio.empty() || !texto(r, colunas::kEstadio, kProibidosJogo)) return;
    // The first stadium given stands for the team. Later rows may leave it empty or repeat it
    // exactly.
    if (e.estadio.empty()) {
      e.estadio = estadio;
      e.linha_estadio = r.linha;
    } else if (estadio != e.estadio) {
      recusa(r, colunas::kEstadio,
             "estadio '" + estadio + "' diferente de '" + e.estadio + "' da linha " +
                 std::to_string(e.linha_estadio) + " para a mesma equipa");
    }
  }

  void verificaStaff(const RegistoCsv& r, EquipaLida& e) {
    for (const char* coluna : {colunas::kNumero, colunas::kPosicao})
      if (!valor(r, coluna).empty())
        recusa(r, coluna,
               std::string("um elemento do staff (com funcao) nao tem ") + coluna +
                   "; um jogador nao tem funcao");
    // Kept in a variable so that both texts are checked: joined directly with &&, a bad first one
    // would hide the fault of the second.
    const bool nome_valido = texto(r, colunas::kNome, kProibidosStaff);
    const bool valido = texto(r, colunas::kFuncao, kProibidosStaff) && nome_valido;
    // The function is part of the key, so the same name may appear in one team under two
    // functions, but not twice under one.
    const std::string chave =
        e.nome + "{" + valor(r, colunas::kFuncao) + "{" + valor(r, colunas::kNome);
    if (const int l = repetidos_.anterior(chave, r.linha)) {
      recusa(r, colunas::kNome, "membro do staff repetido (ja na linha " + std::to_string(l) + ")");
      return;
    }
    if (valido) e.staff.emplace_back(valor(r, colunas::kNome), valor(r, colunas::kFuncao));
  }

  void verificaJogador(const RegistoCsv& r, EquipaLida& e) {
    const std::string& texto_numero = valor(r, colunas::kNumero);
    int numero = 0;
    bool valido = leInteiro(texto_numero, 1, kMaiorNumero, numero);
    if (!valido)
      recusa(r, colunas::kNumero,
             "numero invalido '" + texto_numero + "': de 1 a 99 (um elemento do staff tem funcao)");
    // texto stands before && so that it runs even when valido is already false; one row can then
    // get a refusal for its number, its name and its position.
    valido = texto(r, colunas::kNome, kProibidosJogador) && valido;
    valido = texto(r, colunas::kPosicao, kProibidosJogador) && valido;
    if (!valido) return;
    if (const int l = repetidos_.anterior(e.nome + "|" + std::to_string(numero), r.linha)) {
      recusa(r, colunas::kNumero,
             "numero " + std::to_string(numero) + " repetido em " + e.nome + " (ja na linha " +
                 std::to_string(l) + ")");
      return;
    }
    // Catches the same name under another number. The team is in the key, so two teams may each
    // have a player of that name.
    if (const int l = repetidos_.anterior(e.nome + "{" + valor(r, colunas::kNome), r.linha)) {
      recusa(r, colunas::kNome,
             "jogador repetido em " + e.nome + " (ja na linha " + std::to_string(l) + ")");
      return;
    }
    // Points start at zero for every matchday, as the file has none; equipaNova later puts back
    // those of the season.
    e.jogadores.emplace_back(numero, valor(r, colunas::kNome), valor(r, colunas::kPosicao),
                             std::vector<int>(kJornadasPorJogador, 0));
    e.linhas_jogadores.push_back(r.linha);
  }

  void verifica(const RegistoCsv& r) {
    EquipaLida* e = equipaDe(r);
    if (e == nullptr) return;
    verificaEstadio(r, *e);
    // A row with just the team, or the team and its stadium, is accepted and adds nobody.
    bool so_a_equipa = true;
    for (const char* coluna :
         {colunas::kNumero, colunas::kNome, colunas::kPosicao, colunas::kFuncao})
      so_a_equipa = so_a_equipa && valor(r, coluna).empty();
    if (so_a_equipa) return;
    if (valor(r, colunas::kFuncao).empty())
      verificaJogador(r, *e);
    else
      verificaStaff(r, *e);
  }

  std::vector<Recusa>& recusas_;
  const Colunas colunas_;
  std::vector<EquipaLida> equipas_;
  // Holds places in equipas_ and not pointers, which the growth of that vector would leave
  // dangling.
  std::map<std::string, std::size_t> por_chave_;
  Repetidos repetidos_;
};

Equipa equipaDe(const EquipaLida& e) {
  return Equipa(e.nome, e.jogadores, e.staff, e.estadio, 0, 0, 0, 0);
}

// All or nothing: one refusal empties the result, so callers never work on teams read in part.
std::vector<EquipaLida> leEquipas(const FolhaCsv& folha, std::vector<Recusa>& recusas) {
  LeitorEquipas leitor(folha, recusas);
  std::vector<EquipaLida> lidas = leitor.le(folha);
  if (!recusas.empty()) lidas.clear();
  return lidas;
}

// The season's team each of the file's teams is, by name, else (a rename)
// the one team of the season the file leaves out, else the one of those with
// the same stadium; nullopt where none is found.
std::vector<std::optional<std::size_t>> emparelha(const std::vector<EquipaLida>& lidas,
                                                  const std::vector<Equipa>& actuais) {
  std::vector<std::optional<std::size_t>> par(lidas.size());
  std::vector<bool> tomada(actuais.size(), false);
  // Exact names come first, so that a team keeping its name cannot be taken as the other side of a
  // rename.
  for (std::size_t i = 0; i < lidas.size(); ++i)
    for (std::size_t j = 0; j < actuais.size(); ++j)
      if (actuais[j].getNome() == lidas[i].nome) {
        par[i] = j;
        tomada[j] = true;
      }
  std::vector<std::size_t> sem_par, livres;
  for (std::size_t i = 0; i < lidas.size(); ++i)
    if (!par[i]) sem_par.push_back(i);
  for (std::size_t j = 0; j < actuais.size(); ++j)
    if (!tomada[j]) livres.push_back(j);
  // With eleven of twelve teams matched by name, the one left on each side are taken as the same
  // team even if the stadium differs too.
  if (sem_par.size() == 1 && livres.size() == 1) {
    par[sem_par[0]] = livres[0];
    return par;
  }
  // By stadium, where one free team of the season and one of the file's share it.
  const auto quantas = [](const auto& lista, auto&& mesmo) {
    int n = 0;
    for (const auto& x : lista) n += mesmo(x) ? 1 : 0;
    return n;
  };
  for (const std::size_t i : sem_par) {
    const std::string& estadio = lidas[i].estadio;
    const auto no_estadio_actual = [&](std::size_t j) {
      return actuais[j].getEstadio() == estadio;
    };
    const auto no_estadio_lida = [&](std::size_t k) { return lidas[k].estadio == estadio; };
    // The stadium must be unique among the unmatched on both sides. Two renamed teams that share a
    // ground therefore stay without a pair, and no team of the season can go to two of the file's.
    if (quantas(livres, no_estadio_actual) != 1 || quantas(sem_par, no_estadio_lida) != 1) continue;
    for (const std::size_t j : livres)
      if (no_estadio_actual(j)) par[i] = j;
  }
  return par;
}

// Points are left out of the comparison, since a player read from the file has only zeros.
bool mesmoJogador(const Jogador& a, const Jogador& b) {
  return a.getNumero() == b.getNumero() && a.getNome() == b.getNome() &&
         a.getPosicao() == b.getPosicao();
}

// What changes from team actual to the file's team lida, one part each, and
// the refusals of what needs substituir.
std::vector<std::string> diferencas(const EquipaLida& lida, const Equipa& actual, bool substituir,
                                    std::vector<Recusa>& recusas) {
  std::vector<std::string> partes;
  // The change is put in partes whether or not it is refused here; importaEquipas throws the
  // summary away when there are refusals.
  const auto pede = [&](int linha, const char* coluna, const std::string& mudanca) {
    if (!substituir) recusas.push_back({linha, coluna, mudanca + ": so com --substituir"});
  };
  if (lida.nome != actual.getNome()) {
    partes.push_back("nome '" + actual.getNome() + "' -> '" + lida.nome + "'");
    pede(lida.linha, colunas::kEquipa,
         "a equipa '" + actual.getNome() + "' passaria a chamar-se '" + lida.nome + "'");
  }
  if (lida.estadio != actual.getEstadio()) {
    partes.push_back("estadio '" + actual.getEstadio() + "' -> '" + lida.estadio + "'");
    pede(lida.linha_estadio, colunas::kEstadio,
         "o estadio de " + lida.nome + " passaria de '" + actual.getEstadio() + "' a '" +
             lida.estadio + "'");
  }
  const std::vector<Jogador>& antes = actual.jogadoresRef();
  int novos = 0, alterados = 0, mantidos = 0;
  for (std::size_t k = 0; k < lida.jogadores.size(); ++k) {
    const Jogador& j = lida.jogadores[k];
    const Jogador* velho = nullptr;
    // The shirt number is what identifies a player. If 7 and 9 swap names, that is two altered
    // players, and the points stay with the numbers.
    for (const Jogador& a : antes)
      if (a.getNumero() == j.getNumero()) velho = &a;
    if (velho == nullptr) {
      ++novos;
    } else if (mesmoJogador(*velho, j)) {
      ++mantidos;
    } else {
      ++alterados;
      // Only a new name needs substituir; a new position is counted as an alteration and goes
      // through without it.
      if (velho->getNome() != j.getNome())
        pede(lida.linhas_jogadores[k], colunas::kNome,
             "o jogador #" + std::to_string(j.getNumero()) + " de " + lida.nome + " chama-se '" +
                 velho->getNome() + "', nao '" + j.getNome() + "'");
    }
  }
  // What is left of the old squad: from 12 players, 9 kept and 2 altered make 1 removed. This
  // relies on each number being there once, which the reader enforces for the file.
  const int removidos = static_cast<int>(antes.size()) - mantidos - alterados;
  for (const Jogador& a : antes) {
    bool fica = false;
    for (const Jogador& j : lida.jogadores) fica = fica || j.getNumero() == a.getNumero();
    // substituir does not lift this refusal. It also stops a player with points from moving to a
    // new number when nobody in the file wears the old one. The missing player has no row, so the
    // team's first line is named.
    if (!fica && a.somaPontos() > 0)
      recusas.push_back({lida.linha, colunas::kNumero,
                         "o jogador #" + std::to_string(a.getNumero()) + " " + a.getNome() +
                             " de " + lida.nome + " tem " + std::to_string(a.somaPontos()) +
                             " pontos na epoca e falta no ficheiro: um jogador com pontos nao "
                             "sai da equipa"});
  }
  bool mesma_ordem = antes.size() == lida.jogadores.size();
  for (std::size_t k = 0; mesma_ordem && k < antes.size(); ++k)
    mesma_ordem = mesmoJogador(antes[k], lida.jogadores[k]);
  if (novos > 0) partes.push_back(contagem(novos, "jogador novo", "jogadores novos"));
  if (alterados > 0)
    partes.push_back(contagem(alterados, "jogador alterado", "jogadores alterados"));
  if (removidos > 0)
    partes.push_back(contagem(removidos, "jogador retirado", "jogadores retirados"));
  // Told only when nothing else changed in the squad; without it a file that just reorders the
  // players would pass as no change.
  if (novos + alterados + removidos == 0 && !mesma_ordem) partes.push_back("jogadores reordenados");
  const std::vector<Staff>& staff = actual.staffRef();
  // Compared place by place, so a new order alone counts as a change. No substituir is asked for
  // staff, and the text gives the new size, not the difference.
  bool mesmo_staff = staff.size() == lida.staff.size();
  for (std::size_t k = 0; mesmo_staff && k < staff.size(); ++k)
    mesmo_staff = staff[k].getNome() == lida.staff[k].getNome() &&
                  staff[k].getFuncao() == lida.staff[k].getFuncao();
  if (!mesmo_staff)
    partes.push_back("staff: " +
                     contagem(static_cast<int>(lida.staff.size()), "elemento", "elementos"));
  return partes;
}

// The season's team actual as the file's team lida makes it: its name,
// stadium, staff and squad from the file, each player of a shirt number actual
// has keeping that player's points (a rename), a new one with none; its league
// counters as they are.
Equipa equipaNova(const EquipaLida& lida, const Equipa& actual) {
  std::vector<Jogador> jogadores = lida.jogadores;
  for (Jogador& j : jogadores)
    for (const Jogador& a : actual.jogadoresRef())
      if (a.getNumero() == j.getNumero()) j.setPtsJogo(a.getPtsJogo());
  // Starts from a copy, so whatever the four calls below do not set stays as the season has it.
  Equipa nova = actual;
  nova.setNome(lida.nome);
  nova.setEstadio(lida.estadio);
  nova.setJogadores(std::move(jogadores));
  nova.setStaff(lida.staff);
  return nova;
}

}  // namespace

std::vector<Equipa> leEquipasDaFolha(const FolhaCsv& folha, std::vector<Recusa>& recusas) {
  std::vector<Equipa> equipas;
  for (const EquipaLida& e : leEquipas(folha, recusas)) equipas.push_back(equipaDe(e));
  return equipas;
}

Importacao importaEquipas(Campeonato& campeonato, const FolhaCsv& folha, bool substituir) {
  Importacao r;
  const std::vector<EquipaLida> lidas = leEquipas(folha, r.recusas);
  if (!r.recusas.empty()) return r;
  // A copy of its own, which keeps the old names and stadiums to compare with and to use as keys
  // below.
  const std::vector<Equipa> actuais = campeonato.getEquipas();
  const bool com_resultados = temResultados(campeonato);
  const std::vector<std::optional<std::size_t>> par = emparelha(lidas, actuais);
  // Also a full copy: teams keep their order in the season whatever the file's order, and those
  // without changes stay as they are.
  std::vector<Equipa> novas = actuais;
  // Keyed by the team's old name, while estadio_antigo below is keyed by the new one.
  std::map<std::string, const Equipa*> nova_de;
  std::map<std::string, std::string> estadio_antigo;
  int alteradas = 0;
  for (std::size_t i = 0; i < lidas.size(); ++i) {
    if (!par[i]) {
      r.recusas.push_back({lidas[i].linha, colunas::kEquipa,
                           equipaDesconhecida(lidas[i].nome, actuais) +
                               " (uma equipa nova substitui so a equipa da epoca que o ficheiro "
                               "deixa de fora, ou a do mesmo estadio)"});
      continue;
    }
    const Equipa& actual = actuais[*par[i]];
    const std::vector<std::string> partes = diferencas(lidas[i], actual, substituir, r.recusas);
    // No parts means the file's team equals the season's, so it gets no summary line and does not
    // count as altered.
    if (partes.empty()) continue;
    ++alteradas;
    std::string linha = lidas[i].nome + ": ";
    for (std::size_t k = 0; k < partes.size(); ++k) linha += (k > 0 ? "; " : "") + partes[k];
    r.resumo.push_back(linha);
    novas[*par[i]] = equipaNova(lidas[i], actual);
    if (lidas[i].nome != actual.getNome())
      r.renomeadas.emplace_back(actual.getNome(), lidas[i].nome);
    if (lidas[i].estadio != actual.getEstadio())
      estadio_antigo[lidas[i].nome] = actual.getEstadio();
  }
  // The loop writes summary lines even for teams with refusals, so they are cleared to leave no
  // changes listed for a file that is refused.
  if (!r.recusas.empty()) {
    r.resumo.clear();
    return r;
  }
  // Each par has a value here, since a team without one left a refusal and ended the import above.
  // The pointers lead into novas, which must not grow or shrink from here on. Unchanged teams are
  // entered too.
  for (std::size_t i = 0; i < lidas.size(); ++i)
    nova_de[actuais[*par[i]].getNome()] = &novas[*par[i]];
  // Has to run while novas still holds the teams nova_de points to; the next line moves them away.
  renomeiaNaEpoca(campeonato, nova_de, estadio_antigo);
  campeonato.setEquipas(std::move(novas));
  // With 12 teams read and 3 altered this counts 3 changed and 9 unchanged.
  r.contagem =
      contagem(alteradas, "equipa alterada", "equipas alteradas") + ", " +
      contagem(static_cast<int>(lidas.size()) - alteradas, "sem alteracoes", "sem alteracoes");
  r.altera = alteradas > 0;
  // Before the first result the teams are the season's start; after it a
  // rename or a new player changes this season only.
  r.inicio_da_epoca = r.altera && !com_resultados;
  return r;
}
