/*
 * Builds teams, leagues and games with fixed, predictable contents. ligaExemplo gets its teams
 * from equipaExemplo, and the two game builders pair any two teams, home first, the order paresDe
 * relies on.
 */
#include "apoio/liga_teste.h"

Equipa equipaExemplo(std::string nome, int jogadores) {
  std::vector<Jogador> plantel;
  for (int i = 1; i <= jogadores; ++i)
    plantel.emplace_back(i, nome + " J" + std::to_string(i), "Oposto",
                         std::vector<int>(kJornadasPorJogador, 0));
  std::vector<Staff> staff{Treinador("Treinador " + nome)};
  // Worked out before the return because nome is moved from there, and the order in which
  // arguments are evaluated is not fixed.
  const std::string estadio = "Pavilhao " + nome;
  return Equipa(std::move(nome), std::move(plantel), std::move(staff), estadio, 0, 0, 0, 0);
}

std::vector<Equipa> ligaExemplo(int n) {
  std::vector<Equipa> liga;
  for (int i = 1; i <= n; ++i) {
    const std::string numero = std::to_string(i);
    // The leading zero makes "Clube 03" sort before "Clube 12" as text, which holds up to 99
    // teams.
    liga.push_back(equipaExemplo("Clube " + std::string(numero.size() < 2 ? "0" : "") + numero));
  }
  return liga;
}

Jogo jogoPorJogar(const Equipa& casa, const Equipa& fora) {
  return Jogo({casa, fora}, 0, 0, {}, {}, kArbitroDesconhecido, kLocalDesconhecido, 0);
}

Jogo jogoComSets(const Equipa& casa, const Equipa& fora,
                 const std::vector<std::pair<int, int>>& sets) {
  Jogo jogo({casa, fora}, 0, 0, {}, {}, "Arbitro Teste", casa.getEstadio(), 0);
  // The game starts with set counts of 0, so the scores must all be added before
  // determinaResultado is called.
  for (const auto& [a, b] : sets) jogo.adicionaPontosSet(a, b);
  jogo.determinaResultado();
  return jogo;
}

std::vector<std::string> paresDe(const Jornada& ronda) {
  std::vector<std::string> pares;
  for (const Jogo& jogo : ronda.jogosRef())
    pares.push_back(jogo.equipasRef()[0].getNome() + " - " + jogo.equipasRef()[1].getNome());
  return pares;
}
