// The readers' stream forms against their file-name forms: the same text gives
// the same records, and a stream never makes a reader print anything.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/consola_teste.h"
#include "apoio/liga_teste.h"
#include "model/volei.h"

namespace {

// Flattens rounds into one string so that two readings compare with a single equality. The first
// game of kJogos becomes " Clube 01-Clube 02 3:1/4", where 4 is the number of sets with points.
template <typename Ronda>
std::string resumoRondas(const std::vector<Ronda>& rondas) {
  std::string r;
  for (const Ronda& ronda : rondas) {
    r += "[" + std::to_string(ronda.getNumero()) + " " + ronda.getData() + "]";
    for (const Jogo& j : ronda.getJogos()) {
      const auto e = j.getEquipas();
      // Both teams are indexed without a size check, so each game must hold two; an unknown name
      // still fills its place with the placeholder.
      r += " " + e[0].getNome() + "-" + e[1].getNome() + " " + std::to_string(j.getSetsCasa()) +
           ":" + std::to_string(j.getSetsFora()) + "/" + std::to_string(j.getPtsCasa().size());
    }
  }
  return r;
}

std::string resumoEquipas(const Campeonato& c) {
  std::string r;
  for (const Equipa& e : c.getEquipas())
    r += e.getNome() + " " + std::to_string(e.getPontos()) + " " + e.getEstadio() + " " +
         std::to_string(e.getStaff().size()) + "/" + std::to_string(e.getJogadores().size()) + ";";
  return r;
}

// Clube 99 is outside the four-team league used here, so both forms must also agree on an unknown
// name.
const std::string kJogos =
    "Clube 01|Clube 02|3|1|25|20|23|25|25|18|25|22|0|0|Gil|Sala|450\r\n"
    "Clube 03|Clube 99|0|0|0|0|0|0|0|0|0|0|0|0|Rui|Sala|0\r\n";

// One row per reader: the same text goes through deFicheiro and deStream, and resumo picks out the
// records that reader fills.
struct Leitor {
  const char* nome;
  std::string texto;
  std::function<void(Campeonato&, const std::string&)> deFicheiro;
  std::function<void(Campeonato&, std::istream&)> deStream;
  std::function<std::string(const Campeonato&)> resumo;
  bool esvazia;  // an unreadable input leaves no records (else it adds none)
};

// Built on the first call and shared by both tests. The lambdas select the overload through their
// parameter type, and the knockout readers also receive the championship's own teams.
const std::vector<Leitor>& leitores() {
  static const std::vector<Leitor> todos = {
      {"equipas",
       "[Clube Alfa|2|1|7|4|\r\n}Treinador}Artur\n{Bia{Medica{\n&Pavilhao Alfa\n"
       "|7|Diogo|Oposto|3|5|\n[]\n[Clube Beta|0|3|1|9|\n[]\n",
       [](Campeonato& c, const std::string& f) { c.carregarEquipas(f); },
       [](Campeonato& c, std::istream& in) { c.carregarEquipas(in); }, resumoEquipas, true},
      {"jornadas", "lixo\n[4|NoDate|2]\n" + kJogos,
       [](Campeonato& c, const std::string& f) { c.carregarJornadas(f); },
       [](Campeonato& c, std::istream& in) { c.carregarJornadas(in); },
       [](const Campeonato& c) { return resumoRondas(c.getJornadas()); }, true},
      {"playoff", "[2|01/05|2]\n" + kJogos,
       [](Campeonato& c, const std::string& f) { c.lerPlayoff(f, c.getEquipas()); },
       [](Campeonato& c, std::istream& in) { c.lerPlayoff(in, c.getEquipas()); },
       [](const Campeonato& c) { return resumoRondas(c.getPlayoff()); }, false},
      {"playout", "[1|nodate|2]\n" + kJogos,
       [](Campeonato& c, const std::string& f) { c.lerPlayout(f, c.getEquipas()); },
       [](Campeonato& c, std::istream& in) { c.lerPlayout(in, c.getEquipas()); },
       [](const Campeonato& c) { return resumoRondas(c.getPlayout()); }, false},
  };
  return todos;
}

}  // namespace

TEST(LeitoresDeStream, LeemOMesmoQueDoFicheiroSemDizerNada) {
  for (const Leitor& l : leitores()) {
    PastaTemporaria pasta;
    pasta.escreve("entrada.txt", l.texto);
    Campeonato do_ficheiro("2009/2010", ligaExemplo(4), {});
    l.deFicheiro(do_ficheiro, "entrada.txt");

    // Both championships start from the same league, so a difference in the summaries can only
    // come from the form of reading.
    Campeonato do_stream("2009/2010", ligaExemplo(4), {});
    std::istringstream in(l.texto);
    EXPECT_EQ(saidaDe("", [&] { l.deStream(do_stream, in); }), "") << l.nome;
    // Without this check, two readers that both found nothing would pass as equal.
    EXPECT_NE(l.resumo(do_stream), "") << l.nome;
    EXPECT_EQ(l.resumo(do_stream), l.resumo(do_ficheiro)) << l.nome;
  }
}

TEST(LeitoresDeStream, UmStreamQueNaoAbriuNaoDizNada) {
  for (const Leitor& l : leitores()) {
    PastaTemporaria pasta;
    pasta.escreve("entrada.txt", l.texto);
    Campeonato c("2009/2010", ligaExemplo(4), {});
    // Records are loaded first so that there is something to lose or to keep when the next read
    // fails.
    l.deFicheiro(c, "entrada.txt");
    const std::string antes = l.resumo(c);

    // Opening a file that does not exist leaves the stream in a failed state, and the reader
    // receives it like that.
    std::ifstream falta("falta.txt");
    EXPECT_EQ(saidaDe("", [&] { l.deStream(c, falta); }), "") << l.nome;
    // Teams and matchdays end up empty, while the knockout rounds stay as they were before the
    // failed read.
    EXPECT_EQ(l.resumo(c), l.esvazia ? "" : antes) << l.nome;
  }
}
