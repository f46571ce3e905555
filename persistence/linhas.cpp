#include "persistence/linhas.h"

#include <climits>
#include <utility>

namespace linhas {

namespace {

constexpr int kSetsPorJogo = 5;

bool branco(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string nomeDaEquipa(const std::vector<Equipa>& equipas, std::size_t i) {
  return i < equipas.size() ? equipas[i].getNome() : "";
}

// The team called nome, as Campeonato::findEquipa finds it, without copying the
// whole list for every game read.
Equipa equipaChamada(const std::string& nome, const std::vector<Equipa>& equipas) {
  for (const Equipa& e : equipas)
    if (e.getNome() == nome) return e;
  return Equipa();
}

Jogo leJogo(const std::string& linha, const std::vector<Equipa>& equipas) {
  std::size_t pos = 0;
  const std::string casa = campo(linha, pos, '|');
  const std::string fora = campo(linha, pos, '|');
  const int sets_casa = inteiro(campo(linha, pos, '|'));
  const int sets_fora = inteiro(campo(linha, pos, '|'));
  std::vector<int> pts_casa;
  std::vector<int> pts_fora;
  for (int s = 0; s < kSetsPorJogo; ++s) {
    pts_casa.push_back(inteiro(campo(linha, pos, '|')));
    pts_fora.push_back(inteiro(campo(linha, pos, '|')));
  }
  std::string arbitro = campo(linha, pos, '|');
  std::string info = campo(linha, pos, '|');
  const int espectadores = inteiro(campo(linha, pos, '|'));
  // Built in place: a braced list would copy both teams once more.
  std::vector<Equipa> pares;
  pares.reserve(2);
  pares.push_back(equipaChamada(casa, equipas));
  pares.push_back(equipaChamada(fora, equipas));
  return Jogo(std::move(pares), sets_casa, sets_fora, std::move(pts_casa), std::move(pts_fora),
              std::move(arbitro), std::move(info), espectadores);
}

}  // namespace

bool proximaLinha(std::istream& in, std::string& linha) {
  if (!std::getline(in, linha)) return false;
  // A carriage return before the line feed belongs to the line end.
  if (!in.eof() && !linha.empty() && linha.back() == '\r') linha.pop_back();
  return true;
}

int inteiro(const std::string& campo) {
  std::size_t i = 0;
  while (i < campo.size() && branco(campo[i])) ++i;
  bool negativo = false;
  if (i < campo.size() && (campo[i] == '+' || campo[i] == '-')) negativo = campo[i++] == '-';
  long long valor = 0;
  for (; i < campo.size() && campo[i] >= '0' && campo[i] <= '9'; ++i) {
    valor = valor * 10 + (campo[i] - '0');
    if (valor > static_cast<long long>(INT_MAX) + 1) valor = static_cast<long long>(INT_MAX) + 1;
  }
  if (negativo) valor = -valor;
  if (valor > INT_MAX) return INT_MAX;
  return static_cast<int>(valor);
}

std::string campo(const std::string& texto, std::size_t& pos, char sep) {
  if (pos >= texto.size()) {
    pos = texto.size() + 1;
    return "";
  }
  const std::size_t fim = texto.find(sep, pos);
  const std::size_t ate = fim == std::string::npos ? texto.size() : fim;
  std::string parte = texto.substr(pos, ate - pos);
  pos = ate + 1;
  return parte;
}

std::vector<RondaLida> leRondas(std::istream& in, const std::vector<Equipa>& equipas) {
  std::vector<RondaLida> rondas;
  std::string linha;
  while (proximaLinha(in, linha)) {
    if (linha.empty() || linha[0] != '[') continue;
    // The round line loses its "[" and its last character (the "]").
    const std::string corpo = linha.size() >= 2 ? linha.substr(1, linha.size() - 2) : "";
    std::size_t pos = 0;
    RondaLida ronda;
    ronda.numero = inteiro(campo(corpo, pos, '|'));
    ronda.data = campo(corpo, pos, '|');
    const int n = inteiro(pos < corpo.size() ? corpo.substr(pos) : "");
    std::string jogo;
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
  for (std::size_t s = casa.size(); s < kSetsPorJogo; ++s) linha += "|0|0";
  return linha + "|" + jogo.getArbitro() + "|" + jogo.getInfo() + "|" +
         std::to_string(jogo.getEspectadores()) + "\n";
}

}  // namespace linhas
