// A game's own day and time on the site: a "Dia e hora" column in the tables
// of the rounds that have one, the time under the day in a team's games and
// its next game, and on the game's sheet. A season without them gets the
// pages it always got (the other site tests).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apoio/execucao_teste.h"
#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"
#include "publica/epoca_publicada.h"

namespace fs = std::filesystem;

namespace {

// The text of pagina between the section of id and the next section.
std::string seccao(const std::string& pagina, const std::string& id) {
  const std::size_t inicio = pagina.find("<section id=\"" + id + "\">");
  if (inicio == std::string::npos) return "";
  return pagina.substr(inicio, pagina.find("</section>", inicio) - inicio);
}

TEST(SiteHoras, ColunaDasRondasComHorasFichaEEquipa) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);  // matchday 12 the next one
  pasta.escreve("horarios.txt", "jornada|12|1|03/01/2010|18:30\njornada|12|2||21:00\n");
  ASSERT_EQ(correPublica(pasta, {"site"}).estado, 0);

  const std::string jornadas = pasta.le("site/jornadas.html");
  const std::string j12 = seccao(jornadas, "jornada-12");
  ASSERT_FALSE(j12.empty());
  EXPECT_NE(j12.find("<th scope=\"col\" class=\"c-hora\">Dia e hora</th>"), std::string::npos);
  EXPECT_NE(j12.find("<td class=\"c-hora\">03/01/2010, 18:30</td>"), std::string::npos) << j12;
  const std::size_t data = j12.find("<small>(") + 8;
  const std::string dia = j12.substr(data, j12.find(')', data) - data);
  EXPECT_NE(j12.find("<td class=\"c-hora\">" + dia + ", 21:00</td>"), std::string::npos) << j12;
  // The other games of the round show the round's day there; other rounds
  // lack the column.
  EXPECT_NE(j12.find("<td class=\"c-hora\">" + dia + "</td>"), std::string::npos);
  EXPECT_EQ(seccao(jornadas, "jornada-11").find("c-hora"), std::string::npos);

  const std::string ficha = pasta.le("site/fichas/jornada-12-jogo-1.html");
  EXPECT_NE(ficha.find("<p>Jornada 12, jogo 1 &#183; 03/01/2010, 18:30 &#183; Local:"),
            std::string::npos)
      << ficha.substr(0, 2000);

  // The home team of that game: its next game and its table of games.
  std::size_t paginas_com_hora = 0;
  for (const auto& f : fs::directory_iterator(pasta.em("site/equipas"))) {
    const std::string equipa = leFicheiro(f.path().string());
    if (equipa.find("<td class=\"c-data\">03/01/2010<br>18:30</td>") == std::string::npos) continue;
    ++paginas_com_hora;
    EXPECT_NE(equipa.find("Próximo jogo: Jornada 12 (03/01/2010, 18:30)"), std::string::npos)
        << f.path();
  }
  EXPECT_EQ(paginas_com_hora, 2u);  // both sides
}

// The feed's results say a game's own day and time after it, and nothing more
// for a game with neither. The feed's dates of change are left out: the times
// file is a newer season file.
TEST(SiteHoras, FeedComODiaEAHoraDoJogo) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kRegularAMeio);  // matchday 11 played
  const auto feed = [&pasta] {
    EXPECT_EQ(correPublica(pasta, {"site"}).estado, 0);
    std::string texto = pasta.le("site/feed.xml");
    for (std::size_t i = 0; (i = texto.find("<updated>")) != std::string::npos;)
      texto.erase(i, texto.find('\n', i) - i);
    return texto;
  };
  const std::string sem_horas = feed();
  pasta.escreve("horarios.txt",
                "jornada|11|1|03/01/2010|18:30\njornada|11|2|04/01/2010|\njornada|11|3||21:00\n");
  std::string com_horas = feed();
  const std::string dia = lerRondas(pasta.le("jornadas.txt"))[10].data;
  for (const std::string& quando :
       {std::string("03/01/2010, 18:30"), std::string("04/01/2010"), dia + ", 21:00"}) {
    const std::string texto = ", " + quando + "&lt;/li&gt;";
    const std::size_t i = com_horas.find(texto);
    ASSERT_NE(i, std::string::npos) << quando << "\n" << com_horas;
    com_horas.erase(i, texto.size() - std::string("&lt;/li&gt;").size());
  }
  EXPECT_EQ(com_horas, sem_horas);
}

}  // namespace
