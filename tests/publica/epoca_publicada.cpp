/*
 * Writes an invented season into a work folder, played as far as the requested stage, for tests
 * that need realistic files. One generator, seeded by the caller, is passed through every draw, so
 * adding or reordering a draw changes all later results. The regular season is played first, its
 * table seeds the knockout rounds, and each later round takes its teams from the results before
 * it. Other helpers archive such a season under a name or rename a team throughout its files.
 */
#include "publica/epoca_publicada.h"

#include <filesystem>
#include <random>
#include <tuple>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"
#include "persistence/ficheiros.h"

namespace {

// A played knockout game between the two teams, home first.
JogoLido eliminatoria(const std::string& casa, const std::string& fora, std::mt19937& rng,
                      bool jogar) {
  JogoLido j;
  j.casa = casa;
  j.fora = fora;
  j.arbitro = "Arbitro " + std::to_string(rng() % 9 + 1);
  j.local = "Pavilhao de " + casa;
  j.pares = cincoPares({});
  // An unplayed game still draws its referee but keeps five pairs made from no sets, and its set
  // counts and spectators are left as JogoLido starts them.
  if (jogar) {
    const Sets sets = sorteiaResultado(rng, static_cast<int>(rng() % 3));
    std::tie(j.sets_casa, j.sets_fora) = contaSets(sets);
    j.pares = cincoPares(sets);
    j.espectadores = 500 + static_cast<int>(rng() % 2000);
  }
  return j;
}

// Equal set counts would name the away side, so this and perdedor are called only on games already
// played.
std::string vencedor(const JogoLido& j) { return j.sets_casa > j.sets_fora ? j.casa : j.fora; }
std::string perdedor(const JogoLido& j) { return j.sets_casa > j.sets_fora ? j.fora : j.casa; }

// Only round one has a real day; later rounds carry a text that is not a date.
RondaLida ronda(int numero, std::vector<JogoLido> jogos) {
  return {numero, numero == 1 ? "10/05/2010" : "nodate", std::move(jogos)};
}

}  // namespace

void escreveEpocaJogada(const PastaTrabalho& pasta, Etapa etapa, unsigned semente) {
  std::mt19937 rng(semente);
  std::vector<EquipaLida> equipas = equipasInventadas(12);
  // Renamed before the calendar is drawn up, because games refer to teams by name.
  equipas[4].nome = kEquipaMarcacao;
  equipas[9].nome = kEquipaLatin1;
  std::vector<RondaLida> rondas = calendario(equipas);
  const std::size_t jogadas = etapa == Etapa::kRegularAMeio ? 11 : rondas.size();
  // Only this copy of the first rounds is played, then copied back over the same places, so at
  // mid-season rounds 12 to 22 stay unplayed.
  std::vector<RondaLida> primeiras(rondas.begin(), rondas.begin() + jogadas);
  const std::vector<JogoResultado> resultados = jogaTudo(primeiras, equipas, rng);
  std::copy(primeiras.begin(), primeiras.end(), rondas.begin());
  // Players' points: the first four of each side score in every game played.
  for (std::size_t r = 0; r < jogadas; ++r)
    for (const JogoLido& j : rondas[r].jogos)
      for (EquipaLida& e : equipas)
        if (e.nome == j.casa || e.nome == j.fora)
          for (std::size_t p = 0; p < 4 && p < e.jogadores.size(); ++p)
            e.jogadores[p].pts[r] = static_cast<int>(rng() % 15);
  pasta.escreve("equipas.txt", textoEquipas(equipas));
  pasta.escreve("jornadas.txt", textoRondas(rondas));
  pasta.escreve("textos.txt", ficheiroTextos());
  escreveConta(pasta, "admin", "segredo");
  if (etapa == Etapa::kRegularAMeio) return;

  std::vector<std::string> ordem;
  for (const EquipaLida& e : equipas) ordem.push_back(e.nome);
  const std::vector<std::string> t = nomes(tabela(ordem, resultados));
  const bool tudo = etapa == Etapa::kTerminada;
  std::vector<JogoLido> quartos;
  // First meets eighth, second seventh, and so on; before the finished stage only the first two of
  // these games have results.
  for (int i = 0; i < 4; ++i) quartos.push_back(eliminatoria(t[i], t[7 - i], rng, tudo || i < 2));
  std::vector<JogoLido> meias_playout = {eliminatoria(t[8], t[11], rng, true),
                                         eliminatoria(t[9], t[10], rng, true)};
  pasta.escreve("playoff.txt", textoRondas({ronda(1, quartos)}));
  pasta.escreve("playout.txt", textoRondas({ronda(1, meias_playout)}));
  // The losers of the playout semi-finals meet here, and those are played at every stage that gets
  // this far.
  const JogoLido final_playout =
      eliminatoria(perdedor(meias_playout[0]), perdedor(meias_playout[1]), rng, tudo);
  pasta.escreve("playout2.txt", textoRondas({ronda(2, {final_playout})}));
  if (!tudo) return;
  const std::vector<JogoLido> meias = {
      eliminatoria(vencedor(quartos[0]), vencedor(quartos[3]), rng, true),
      eliminatoria(vencedor(quartos[1]), vencedor(quartos[2]), rng, true)};
  pasta.escreve("playoff2.txt", textoRondas({ronda(2, meias)}));
  pasta.escreve(
      "playoff3.txt",
      textoRondas({ronda(3, {eliminatoria(vencedor(meias[0]), vencedor(meias[1]), rng, true)})}));
}

void arquivaEpocaJogada(const PastaTrabalho& pasta, const std::string& nome, Etapa etapa,
                        unsigned semente) {
  // The season is built in a folder of its own, so the files of pasta are not overwritten.
  // copy_file throws if its target exists, so a name can be archived only once.
  PastaTrabalho antiga;
  escreveEpocaJogada(antiga, etapa, semente);
  const std::filesystem::path destino =
      std::filesystem::path(pasta.caminho()) / ficheiros::kArquivo / nome;
  std::filesystem::create_directories(destino);
  for (const char* f : ficheiros::kEpoca)
    if (antiga.existe(f)) std::filesystem::copy_file(antiga.em(f), destino / f);
}

void renomeiaEquipa(const PastaTrabalho& pasta, const std::string& de, const std::string& para) {
  for (const char* nome : ficheiros::kEpoca) {
    if (!pasta.existe(nome)) continue;
    std::string texto = pasta.le(nome);
    // Moving on by para's length skips the text just inserted; otherwise a new name containing the
    // old one, as "Clube Beta" plus a suffix, would match again without end. The match is on raw
    // bytes, also inside longer names, and de must not be empty.
    for (std::size_t p = 0; (p = texto.find(de, p)) != std::string::npos; p += para.size())
      texto.replace(p, de.size(), para);
    pasta.escreve(nome, texto);
  }
}
