/*
 * Turns the figures of an ApuramentoEquipa into Portuguese text: short cells, a full sentence and
 * a table for the terminal. The sentence and the table build on the same small helpers for
 * ordinals and counts, and the marks in the cells and their legend come from one shared list.
 * Teams still in the regular season are described by the places they can reach, and the others by
 * their state in the playoff or playout. The table gathers its cells by column first, because
 * widths are known only once every row is in.
 */
#include "publica/apuramento.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

#include "publica/colunas_classificacao.h"
#include "publica/texto.h"

namespace {

std::string ordinal(int lugar) { return fmt::format("{}.º", lugar); }

std::string jogos(int n) { return contagem(n, "jogo", "jogos"); }

std::string vitorias(int n) { return contagem(n, "vitória", "vitórias"); }

std::string pontos(int n) { return contagem(n, "ponto", "pontos"); }

// The playoff's round a team went out in, as a place: "nas meias-finais".
std::string eliminadoEm(int ronda) {
  const auto r = static_cast<std::size_t>(ronda);
  // The sign is tested on the int, since a negative round cast to size_t becomes a huge number. A
  // round outside the table gets the general wording instead of a read past its end.
  return ronda >= 0 && r < kChavePlayoff.rondas.size() ? kChavePlayoff.rondas[r].eliminado
                                                       : "no playoff";
}

// The sentence once the regular season is over.
std::string fraseDasChaves(const ApuramentoEquipa& l) {
  switch (l.estado) {
    case EstadoChaves::kPlayoff:
      return fmt::format("Acabou a fase regular em {} e está no playoff: ainda pode ser campeão.",
                         ordinal(l.lugar));
    case EstadoChaves::kEliminado:
      return fmt::format("Acabou a fase regular em {} e foi eliminado do playoff {}.",
                         ordinal(l.lugar), eliminadoEm(l.ronda));
    case EstadoChaves::kCampeao:
      return "Campeão.";
    case EstadoChaves::kPlayout:
      return fmt::format("Acabou a fase regular em {} e disputa o playout.", ordinal(l.lugar));
    case EstadoChaves::kSalvo:
      return "Ganhou um jogo do playout: está salvo.";
    case EstadoChaves::kDespromovido:
      return "Perdeu a final do playout: desce de divisão.";
    // Leaves the switch for the plain sentence below, which gives the final place alone.
    // fraseApuramento handles this state itself and does not come here with it.
    case EstadoChaves::kEpocaRegular:
      break;
  }
  return fmt::format("Acabou a fase regular em {}.", ordinal(l.lugar));
}

// The width of UTF-8 text on the terminal: one column per character, that is
// per byte that does not continue a sequence.
std::size_t largura(const std::string& s) {
  // Continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves 0x80 for them. "1.º" is
  // four bytes, the last of them a continuation, and counts as three columns.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A season's text (UTF-8) for the terminal: control characters (which could
// drive the terminal) as U+FFFD.
std::string paraTerminal(const std::string& utf8) {
  std::string r;
  for (char c : utf8) {
    // Plain char may be signed, and then the bytes of an accented letter would be negative and
    // pass for control characters. Every byte of a multi-byte UTF-8 sequence is 0x80 or more, so
    // going byte by byte splits no character.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F)
      r += "\xEF\xBF\xBD";
    else
      r += c;
  }
  return r;
}

// One column of the table. All the columns given to colunas must hold the same number of cells,
// because the first one sets the number of rows.
struct Coluna {
  std::string titulo;
  bool a_direita;
  std::vector<std::string> celulas;
};

// The columns side by side, each as wide as its widest cell, two blanks apart,
// no blank at the end of a line.
std::string colunas(const std::vector<Coluna>& cols) {
  std::vector<std::size_t> larguras;
  for (const Coluna& c : cols) {
    std::size_t w = largura(c.titulo);
    for (const std::string& s : c.celulas) w = std::max(w, largura(s));
    larguras.push_back(w);
  }
  const std::size_t linhas = cols.empty() ? 0 : cols[0].celulas.size();
  std::string r;
  // Row 0 is the titles, so row i takes cell i - 1 and the loop runs up to linhas itself. With no
  // cells the titles are still written.
  for (std::size_t i = 0; i <= linhas; ++i) {
    std::string linha;
    for (std::size_t k = 0; k < cols.size(); ++k) {
      const std::string& s = i == 0 ? cols[k].titulo : cols[k].celulas[i - 1];
      // Cannot go below zero: larguras[k] is the maximum over this same title and these same
      // cells. A width of 6 and a cell "1.º" give 3 blanks.
      const std::string blancos(larguras[k] - largura(s), ' ');
      if (k > 0) linha += "  ";
      linha += cols[k].a_direita ? blancos + s : s + blancos;
    }
    // On a line of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
    // whole line is erased.
    linha.erase(linha.find_last_not_of(' ') + 1);
    r += linha + "\n";
  }
  return r;
}

}  // namespace

// Returns the first line whose name matches exactly, or nullptr. The pointer goes into the
// caller's vector and holds only while that vector lives unchanged.
const ApuramentoEquipa* apuramentoDaEquipa(const std::vector<ApuramentoEquipa>& apuramento,
                                           const std::string& nome) {
  for (const ApuramentoEquipa& l : apuramento)
    if (l.equipa == nome) return &l;
  return nullptr;
}

// A settled place shows once, "3.º"; otherwise the range goes from best to worst, "2.º-5.º".
std::string textoLugares(const ApuramentoEquipa& l) {
  if (l.melhor_posicao == l.pior_posicao) return ordinal(l.melhor_posicao);
  return ordinal(l.melhor_posicao) + "-" + ordinal(l.pior_posicao);
}

// The test is for a value being there, not for its being non-zero: a present 0 prints "0", and
// only an absent one prints "-".
std::string textoVitorias(const ApuramentoEquipa& l) {
  return l.vitorias_para_playoff ? std::to_string(*l.vitorias_para_playoff) : "-";
}

// The one list behind both textoMarcas and legendaMarcas, so a mark added here appears in the
// cells and in the legend, in this order. It is built on the first call and the reference stays
// good afterwards.
const std::vector<MarcaApuramento>& marcasApuramento() {
  static const std::vector<MarcaApuramento> marcas = {
      {"1", "primeiro lugar garantido",
       [](const ApuramentoEquipa& l) { return l.primeiroGarantido(); }},
      {"P", "playoff garantido", [](const ApuramentoEquipa& l) { return l.playoffGarantido(); }},
      {"O", "playout certo", [](const ApuramentoEquipa& l) { return l.playoutCerto(); }},
  };
  return marcas;
}

// The marks do not exclude each other: a team for which the first two tests hold gets "1 P", and
// one with none gets "".
std::string textoMarcas(const ApuramentoEquipa& l) {
  std::string r;
  for (const MarcaApuramento& m : marcasApuramento()) {
    if (!m.tem(l)) continue;
    if (!r.empty()) r += " ";
    r += m.letra;
  }
  return r;
}

std::string legendaMarcas() {
  std::string r;
  for (const MarcaApuramento& m : marcasApuramento()) {
    if (!r.empty()) r += "; ";
    r += fmt::format("{}: {}", m.letra, m.significado);
  }
  return r;
}

std::string textoEstadoChaves(const ApuramentoEquipa& l) {
  switch (l.estado) {
    case EstadoChaves::kEpocaRegular:
      return "";
    case EstadoChaves::kPlayoff:
      return "No playoff";
    case EstadoChaves::kEliminado:
      return std::string("Eliminado ") + eliminadoEm(l.ronda);
    case EstadoChaves::kCampeao:
      return "Campeão";
    case EstadoChaves::kPlayout:
      return "No playout";
    case EstadoChaves::kSalvo:
      return "Salvo";
    case EstadoChaves::kDespromovido:
      return "Despromovido";
  }
  // Reached only by a value outside the enumerators, since each case returns.
  return "";
}

std::string fraseApuramento(const ApuramentoEquipa& l) {
  if (l.estado != EstadoChaves::kEpocaRegular) return fraseDasChaves(l);
  const std::string lugares =
      fmt::format("entre o {} e o {} lugar", ordinal(l.melhor_posicao), ordinal(l.pior_posicao));
  // The strongest certainty is tested first: a team sure of first place that also passes the
  // playoff test must not get the weaker sentence.
  if (l.primeiroGarantido()) return "Já tem o primeiro lugar garantido.";
  if (l.playoffGarantido()) {
    if (l.melhor_posicao == l.pior_posicao)
      return fmt::format("Já tem o playoff garantido, em {} lugar.", ordinal(l.pior_posicao));
    return fmt::format("Já tem o playoff garantido; pode acabar {}.", lugares);
  }
  if (l.playoutCerto()) {
    if (l.melhor_posicao == l.pior_posicao)
      return fmt::format("Já não pode sair do playout: acaba em {} lugar.",
                         ordinal(l.pior_posicao));
    return fmt::format("Já não pode sair do playout; pode acabar {}.", lugares);
  }
  // From here neither playoff nor playout is certain. The count of wins is preferred, then points,
  // and only without either does the text say that other results decide.
  if (l.vitorias_para_playoff)
    return fmt::format("Garante o playoff com mais {} em {}; pode acabar {}.",
                       vitorias(*l.vitorias_para_playoff), jogos(l.jogos_em_falta), lugares);
  // Where a win is not worth a fixed number of points, the points.
  if (l.pontos_para_playoff)
    return fmt::format("Garante o playoff com mais {} em {}; pode acabar {}.",
                       pontos(*l.pontos_para_playoff), jogos(l.jogos_em_falta), lugares);
  // Must come before the last sentence, which speaks of winning the games left and would otherwise
  // speak of winning none.
  if (l.jogos_em_falta == 0)
    return fmt::format("Já não joga: o playoff depende dos outros resultados; pode acabar {}.",
                       lugares);
  return fmt::format(
      "Não garante o playoff por si: mesmo ganhando {}, depende dos outros resultados; pode "
      "acabar {}.",
      l.jogos_em_falta == 1 ? std::string("o jogo que falta")
                            : fmt::format("os {} que faltam", jogos(l.jogos_em_falta)),
      lugares);
}

std::string tabelaApuramento(const std::string& epoca,
                             const std::vector<ApuramentoEquipa>& linhas) {
  // A single team past the regular season is enough to add the last column and change the heading.
  const bool chaves = std::any_of(linhas.begin(), linhas.end(), [](const ApuramentoEquipa& l) {
    return l.estado != EstadoChaves::kEpocaRegular;
  });
  // The order matters: the loop below fills these columns by index, 0 to 6, so "Chaves" has to be
  // pushed after them to be number 7.
  std::vector<Coluna> cols = {{kColunaLugar.sigla, true, {}},  {kColunaEquipa.sigla, false, {}},
                              {kColunaPontos.sigla, true, {}}, {"Faltam", true, {}},
                              {"Lugares", false, {}},          {"Marcas", false, {}},
                              {"Vit. playoff", true, {}}};
  if (chaves) cols.push_back({"Chaves", false, {}});
  // Each pass adds one cell to every column, which keeps the equal lengths colunas relies on.
  for (const ApuramentoEquipa& l : linhas) {
    cols[0].celulas.push_back(std::to_string(l.lugar));
    cols[1].celulas.push_back(paraTerminal(l.equipa));
    cols[2].celulas.push_back(std::to_string(l.pontos));
    cols[3].celulas.push_back(std::to_string(l.jogos_em_falta));
    cols[4].celulas.push_back(textoLugares(l));
    cols[5].celulas.push_back(textoMarcas(l));
    cols[6].celulas.push_back(textoVitorias(l));
    if (chaves) cols[7].celulas.push_back(textoEstadoChaves(l));
  }
  return fmt::format(
      "Apuramento da época {} ({})\n\n{}\n"
      "Lugares: o mais alto e o mais baixo ainda possíveis; um empate em pontos conta\n"
      "  contra o que já está garantido e a favor do que ainda se pode alcançar.\n"
      "Faltam: jogos da fase regular por disputar.\n"
      "Vit. playoff: vitórias nos jogos que faltam que garantem o playoff (\"-\": nem\n"
      "  ganhando todos).\n"
      "Marcas: {}.\n",
      paraTerminal(epoca), chaves ? "fase regular terminada" : "fase regular em curso",
      colunas(cols), legendaMarcas());
}
