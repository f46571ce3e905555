/*
 * Turns the season's '|'-separated text lines into rounds and games, and builds the same lines
 * back. Reading rests on a shared cursor: vistaCampo returns the field at pos and moves pos past
 * its separator, so the calls must follow the order of the fields in the file. leRondas finds each
 * round line and hands the lines after it to leJogo, which resolves the two team names through
 * Equipas. Malformed input raises no error: a field that is missing reads as "" or 0.
 */
#include "persistence/linhas.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace linhas {

namespace {

// Unlike isspace, this ignores the locale and is defined for the negative values a Latin-1 letter
// has where char is signed.
bool branco(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string nomeDaEquipa(const std::vector<Equipa>& equipas, std::size_t i) {
  return i < equipas.size() ? equipas[i].getNome() : "";
}

// The teams to resolve game lines against, with their names taken once: the
// first team of a name wins, as Campeonato::findEquipa finds it, and an unknown
// name gives the placeholder team.
class Equipas {
 public:
  explicit Equipas(const std::vector<Equipa>& lista) : lista(lista) {
    nomes.reserve(lista.size());
    for (const Equipa& e : lista) nomes.push_back(e.getNome());
  }

  Equipa chamada(std::string_view nome) const {
    for (std::size_t i = 0; i < nomes.size(); ++i)
      if (nomes[i] == nome) return lista[i];
    return Equipa();
  }

 private:
  // A reference, matched by index with nomes: the vector must outlive this object and stay
  // unchanged meanwhile.
  const std::vector<Equipa>& lista;
  std::vector<std::string> nomes;
};

// Each field is read in its own statement because the evaluation order of function arguments is
// unspecified, and pos has to advance from left to right.
Jogo leJogo(const std::string& linha, const Equipas& equipas) {
  std::size_t pos = 0;
  const std::string_view casa = vistaCampo(linha, pos, '|');
  const std::string_view fora = vistaCampo(linha, pos, '|');
  const int sets_casa = inteiroCampo(linha, pos, '|');
  const int sets_fora = inteiroCampo(linha, pos, '|');
  std::vector<int> pts_casa;
  std::vector<int> pts_fora;
  pts_casa.reserve(kSetsPorJogo);
  pts_fora.reserve(kSetsPorJogo);
  // Points alternate home and away, set by set; every pair is read even when fewer sets were
  // played, otherwise the referee's field would be taken from the wrong place.
  for (int s = 0; s < kSetsPorJogo; ++s) {
    pts_casa.push_back(inteiroCampo(linha, pos, '|'));
    pts_fora.push_back(inteiroCampo(linha, pos, '|'));
  }
  std::string arbitro = campo(linha, pos, '|');
  std::string info = campo(linha, pos, '|');
  const int espectadores = inteiroCampo(linha, pos, '|');
  // Built in place: a braced list would copy both teams once more.
  std::vector<Equipa> pares;
  pares.reserve(2);
  pares.push_back(equipas.chamada(casa));
  pares.push_back(equipas.chamada(fora));
  return Jogo(std::move(pares), sets_casa, sets_fora, std::move(pts_casa), std::move(pts_fora),
              std::move(arbitro), std::move(info), espectadores);
}

}  // namespace

bool proximaLinha(std::istream& in, std::string& linha) {
  // A last line without a line feed still counts as read, but sets eof, so a carriage return
  // ending it is kept as text.
  if (!std::getline(in, linha)) return false;
  // A carriage return before the line feed belongs to the line end.
  if (!in.eof() && !linha.empty() && linha.back() == '\r') linha.pop_back();
  return true;
}

int inteiro(std::string_view campo) {
  std::size_t i = 0;
  while (i < campo.size() && branco(campo[i])) ++i;
  bool negativo = false;
  if (i < campo.size() && (campo[i] == '+' || campo[i] == '-')) negativo = campo[i++] == '-';
  long long valor = 0;
  for (; i < campo.size() && campo[i] >= '0' && campo[i] <= '9'; ++i) {
    valor = valor * 10 + (campo[i] - '0');
    // Capping at 2147483648 after each digit keeps the next multiplication within long long.
    // "99999999999" thus ends as INT_MAX, and "-99999999999" as exactly INT_MIN.
    if (valor > static_cast<long long>(INT_MAX) + 1) valor = static_cast<long long>(INT_MAX) + 1;
  }
  if (negativo) valor = -valor;
  if (valor > INT_MAX) return INT_MAX;
  return static_cast<int>(valor);
}

std::string_view vistaCampo(std::string_view texto, std::size_t& pos, char sep) {
  if (pos >= texto.size()) {
    pos = texto.size() + 1;
    return {};
  }
  // A plain loop: the fields are short, a call to memchr per field costs more.
  std::size_t ate = pos;
  while (ate < texto.size() && texto[ate] != sep) ++ate;
  const std::string_view parte = texto.substr(pos, ate - pos);
  // With no separator left, pos becomes size + 1, so a caller must check it before calling substr,
  // which throws beyond size.
  pos = ate + 1;
  return parte;
}

std::string campo(std::string_view texto, std::size_t& pos, char sep) {
  return std::string(vistaCampo(texto, pos, sep));
}

int inteiroCampo(std::string_view texto, std::size_t& pos, char sep) {
  return inteiro(vistaCampo(texto, pos, sep));
}

std::vector<RondaLida> leRondas(std::istream& in, const std::vector<Equipa>& lista) {
  const Equipas equipas(lista);
  std::vector<RondaLida> rondas;
  std::string linha;
  std::string jogo;
  while (proximaLinha(in, linha)) {
    if (linha.empty() || linha[0] != '[') continue;
    // The round line loses its "[" and its last character (the "]").
    const std::string_view corpo =
        linha.size() >= 2 ? std::string_view(linha).substr(1, linha.size() - 2) : "";
    std::size_t pos = 0;
    RondaLida ronda;
    ronda.numero = inteiroCampo(corpo, pos, '|');
    ronda.data = campo(corpo, pos, '|');
    // For "[3|abc|6]", corpo is "3|abc|6", pos is now 6 and n becomes 6.
    const int n = inteiro(pos < corpo.size() ? corpo.substr(pos) : "");
    // The count is only a hint: a short file keeps the games it holds.
    if (n > 0) ronda.jogos.reserve(static_cast<std::size_t>(std::min(n, 64)));
    // Testing k first leaves the line after the last game unread, for the outer loop. The lines
    // counted are taken as games whatever they hold.
    for (int k = 0; k < n && proximaLinha(in, jogo); ++k)
      ronda.jogos.push_back(leJogo(jogo, equipas));
    rondas.push_back(std::move(ronda));
  }
  return rondas;
}

std::string linhaRonda(long long numero, const std::string& data, std::size_t jogos) {
  return "[" + std::to_string(numero) + "|" + data + "|" + std::to_string(jogos) + "]\n";
}

std::string linhaJogo(const Jogo& jogo) {
  const std::vector<Equipa>& equipas = jogo.equipasRef();
  std::string linha = nomeDaEquipa(equipas, 0) + "|" + nomeDaEquipa(equipas, 1) + "|" +
                      std::to_string(jogo.getSetsCasa()) + "|" + std::to_string(jogo.getSetsFora());
  const std::vector<int> casa = jogo.getPtsCasa();
  const std::vector<int> fora = jogo.getPtsFora();
  for (std::size_t s = 0; s < casa.size(); ++s)
    linha += "|" + std::to_string(casa[s]) + "|" + std::to_string(s < fora.size() ? fora[s] : 0);
  // Padding keeps the referee as the fifteenth field, where leJogo expects it: a three-set game
  // gets two extra pairs.
  for (std::size_t s = casa.size(); s < kSetsPorJogo; ++s) linha += "|0|0";
  return linha + "|" + jogo.getArbitro() + "|" + jogo.getInfo() + "|" +
         std::to_string(jogo.getEspectadores()) + "\n";
}

}  // namespace linhas
