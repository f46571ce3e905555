/*
 * Reads point adjustments from a sheet and merges them into the season's list, or replaces that
 * list. All records are checked first, and a single refusal leaves the season untouched. The
 * accepted ones are then compared with the present adjustments to build the new list, the summary
 * and the counts. The season is written to only when the new list differs.
 */
#include "importa/ajustes.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "comum/colunas_csv.h"
#include "comum/texto.h"
#include "importa/colunas.h"

namespace {

// A whole number as leInteiro reads it, with a leading minus sign allowed.
bool leInteiroComSinal(const std::string& texto, int& valor) {
  // Only what follows the minus sign goes to leInteiro, so "-3" is read as 3 and then negated. The
  // limits 0 to INT_MAX mean the negation cannot overflow.
  const std::size_t inicio = texto.find_first_not_of(' ');
  const bool negativo = inicio != std::string::npos && texto[inicio] == '-';
  if (!leInteiro(negativo ? texto.substr(inicio + 1) : texto, 0, INT_MAX, valor)) return false;
  if (negativo) valor = -valor;
  return true;
}

std::string textoAjuste(const Ajuste& a) {
  return a.equipa + ": " + (a.pontos > 0 ? "+" : "") + std::to_string(a.pontos) + " (" + a.motivo +
         ")";
}

}  // namespace

Importacao importaAjustes(Campeonato& campeonato, const FolhaCsv& folha, bool substituir) {
  Importacao r;
  const std::vector<std::string> todas = cabecalhoAjustes();
  const Colunas colunas(folha, todas, todas, r.recusas);
  if (!r.recusas.empty()) return r;
  const std::vector<Equipa> equipas = campeonato.getEquipas();
  const std::vector<Ajuste> antes = campeonato.getAjustes();
  std::vector<Ajuste> lidos;
  Repetidos repetidos;
  for (const RegistoCsv& registo : folha.registos) {
    // One record can add several refusals, so its checks all run, and the count taken here tells
    // afterwards whether it added one.
    const std::size_t recusas = r.recusas.size();
    Ajuste a;
    a.equipa = colunas.valor(registo, colunas::kEquipa);
    a.motivo = colunas.valor(registo, colunas::kMotivo);
    const std::string& pontos = colunas.valor(registo, colunas::kPontos);
    if (equipaDeNome(equipas, a.equipa) == nullptr)
      r.recusas.push_back({registo.linha, colunas::kEquipa, equipaDesconhecida(a.equipa, equipas)});
    if (!leInteiroComSinal(pontos, a.pontos) || a.pontos == 0)
      r.recusas.push_back({registo.linha, colunas::kPontos,
                           "pontos invalidos '" + pontos + "' (" + kFormasInteiro +
                               ", diferente de 0; negativo para descontar)"});
    const std::string motivo = a.motivo.empty() ? "vazio" : motivoTextoInvalido(a.motivo, "");
    if (!motivo.empty())
      r.recusas.push_back({registo.linha, colunas::kMotivo, "motivo invalido: " + motivo});
    if (r.recusas.size() != recusas) continue;
    // The key holds the parsed number, not its text, so two spellings of one number count as a
    // repeat.
    if (const int l = repetidos.anterior(a.equipa + "|" + std::to_string(a.pontos) + "|" + a.motivo,
                                         registo.linha)) {
      r.recusas.push_back(
          {registo.linha, "", "ajuste repetido (ja na linha " + std::to_string(l) + ")"});
      continue;
    }
    lidos.push_back(std::move(a));
  }
  if (!r.recusas.empty()) return r;

  // Without substituir the list starts as the season's and new records go at its end; with it, the
  // list starts empty and takes the file's order.
  std::vector<Ajuste> depois = substituir ? std::vector<Ajuste>{} : antes;
  int novos = 0, inalterados = 0;
  for (const Ajuste& a : lidos) {
    if (std::find(antes.begin(), antes.end(), a) != antes.end()) {
      ++inalterados;
      // Kept only when replacing, since otherwise the list already holds it. Without this an
      // unchanged adjustment would be dropped and reported as withdrawn.
      if (substituir) depois.push_back(a);
      continue;
    }
    ++novos;
    r.resumo.push_back(textoAjuste(a) + " acrescentado");
    depois.push_back(a);
  }
  int retirados = 0;
  for (const Ajuste& a : antes)
    if (std::find(depois.begin(), depois.end(), a) == depois.end()) {
      ++retirados;
      r.resumo.push_back(textoAjuste(a) + " retirado");
    }
  // The comparison includes order: with substituir, the same adjustments in another order alter
  // the season even though the counts show none added or withdrawn.
  r.altera = depois != antes;
  r.contagem = contagem(novos, "ajuste acrescentado", "ajustes acrescentados") + ", " +
               (substituir ? contagem(retirados, "retirado", "retirados") + ", " : "") +
               contagem(inalterados, "sem alteracoes", "sem alteracoes");
  if (!r.altera) return r;
  campeonato.setAjustes(std::move(depois));
  // The teams are updated before they are sorted, so that the sort sees their new state.
  campeonato.actualizaEquipas();
  campeonato.ordenaEquipas();
  return r;
}
