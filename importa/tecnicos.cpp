/*
 * Adds staff in two passes: the first checks every record and notes the members to add, the second
 * adds them to a copy of the teams, which then replaces the season's. A refusal anywhere returns
 * before the second pass, so the season is left untouched. Refusals gather over the whole file, so
 * one run shows them all.
 */
#include "importa/tecnicos.h"

#include <string>
#include <utility>
#include <vector>

#include "comum/colunas_csv.h"
#include "comum/texto.h"
#include "importa/colunas.h"

namespace {

// Name and role must both match: the same person in another role counts as a new member.
bool temMembro(const Equipa& equipa, const std::string& funcao, const std::string& nome) {
  for (const Staff& s : equipa.staffRef())
    if (s.getFuncao() == funcao && s.getNome() == nome) return true;
  return false;
}

}  // namespace

Importacao importaTecnicos(Campeonato& campeonato, const FolhaCsv& folha) {
  Importacao r;
  const std::vector<std::string> todas = cabecalhoTecnicos();
  const Colunas colunas(folha, todas, todas, r.recusas);
  // Without its columns no record can be read, so the header's refusals end the import.
  if (!r.recusas.empty()) return r;
  std::vector<Equipa> equipas = campeonato.getEquipas();
  struct Novo {
    Equipa* equipa;  // in equipas
    std::string funcao;
    std::string nome;
  };
  // These point into equipas, which must neither grow nor be moved from until the additions are
  // made.
  std::vector<Novo> novos;
  Repetidos repetidos;
  int inalterados = 0;
  for (const RegistoCsv& registo : folha.registos) {
    // The count before the record's checks tells whether it added a refusal; such a record is
    // skipped below, which also keeps a null e from being used.
    const std::size_t antes = r.recusas.size();
    const std::string& equipa = colunas.valor(registo, colunas::kEquipa);
    const std::string& funcao = colunas.valor(registo, colunas::kFuncao);
    const std::string& nome = colunas.valor(registo, colunas::kNome);
    Equipa* e = equipaDeNome(equipas, equipa);
    if (e == nullptr)
      r.recusas.push_back({registo.linha, colunas::kEquipa, equipaDesconhecida(equipa, equipas)});
    for (const auto& [coluna, texto] :
         {std::pair{colunas::kFuncao, &funcao}, {colunas::kNome, &nome}}) {
      const std::string motivo =
          texto->empty() ? "vazio" : motivoTextoInvalido(*texto, kProibidosStaff);
      if (!motivo.empty())
        r.recusas.push_back({registo.linha, coluna, std::string(coluna) + " invalido: " + motivo});
    }
    // The separator keeps the fields apart, so "ab" with "c" and "a" with "bc" make different
    // keys. This check is needed since additions wait for the end: temMembro sees only the members
    // held before the file.
    if (const int l = repetidos.anterior(equipa + "{" + funcao + "{" + nome, registo.linha))
      r.recusas.push_back(
          {registo.linha, "", "membro repetido (ja na linha " + std::to_string(l) + ")"});
    if (r.recusas.size() != antes) continue;
    if (temMembro(*e, funcao, nome)) {
      ++inalterados;
      continue;
    }
    r.resumo.push_back(equipa + ": " + nome + " (" + funcao + ") adicionado");
    novos.push_back({e, funcao, nome});
  }
  if (!r.recusas.empty()) return r;
  // In the file's order, so the new members of a team follow one another as their lines do.
  for (const Novo& n : novos) n.equipa->acrescentaStaff(n.nome, n.funcao);
  campeonato.setEquipas(std::move(equipas));
  r.contagem =
      contagem(static_cast<int>(novos.size()), "membro adicionado", "membros adicionados") + ", " +
      contagem(inalterados, "sem alteracoes", "sem alteracoes");
  r.altera = !novos.empty();
  return r;
}
