// The season's text made UTF-8 once, when it is read for output
// (epocaEmUtf8, applied by every volei-publica subcommand): every text field
// of the model is reached, in the season's teams and in the copies its games
// hold, and every output then shows each field's letters in UTF-8.
#include "publica/leitura.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"
#include "publica/epoca_publicada.h"
#include "publica/texto.h"

namespace fs = std::filesystem;

namespace {

// The Latin-1 text planted in field campo: the field's own name (so that no
// two fields hold the same text) and "ção" in Latin-1.
std::string textoDe(const std::string& campo) { return campo + " \xE7\xE3o"; }

Jogador jogador(const std::string& onde) {
  return Jogador(1, textoDe(onde + " jogador"), textoDe(onde + " posicao"), {3});
}

Equipa equipa(const std::string& onde) {
  return Equipa(textoDe(onde + " nome"), {jogador(onde)},
                {Staff(textoDe(onde + " staff"), textoDe(onde + " funcao"))},
                textoDe(onde + " estadio"), 1, 0, 3, 0);
}

Jogo jogo(const std::string& onde) {
  Jogo j({equipa(onde + " casa"), equipa(onde + " fora")}, 3, 0, {25, 25, 25}, {20, 20, 20},
         textoDe(onde + " arbitro"), textoDe(onde + " local"), 100);
  j.setJogadoresCasa({jogador(onde + " copia casa")});
  j.setJogadoresFora({jogador(onde + " copia fora")});
  return j;
}

// A season holding textoDe(field) in every text field, each field named by
// where it is.
EpocaLida epocaLatin1() {
  EpocaLida lida;
  lida.campeonato = Campeonato(textoDe("epoca"), {equipa("equipa")},
                               {Jornada(1, textoDe("jornada data"), {jogo("jornada")})});
  lida.campeonato.setPlayoff({Playoff(1, textoDe("playoff data"), {jogo("playoff")})});
  lida.campeonato.setPlayout({Playout(1, textoDe("playout data"), {jogo("playout")})});
  lida.campeonato.setCampeao(equipa("campeao"));
  lida.campeonato.setDespromovido(equipa("despromovido"));
  lida.ordem_ficheiro = {textoDe("ordem")};
  lida.carimbo = 1234;
  return lida;
}

// Every text of the season by the field's name, as epocaLatin1 names them.
std::map<std::string, std::string> textos(const EpocaLida& lida) {
  std::map<std::string, std::string> r;
  const auto jogadorEm = [&](const std::string& onde, const Jogador& j) {
    r[onde + " jogador"] = j.getNome();
    r[onde + " posicao"] = j.getPosicao();
  };
  const auto equipaEm = [&](const std::string& onde, const Equipa& e) {
    r[onde + " nome"] = e.getNome();
    r[onde + " estadio"] = e.getEstadio();
    for (const Jogador& j : e.jogadoresRef()) jogadorEm(onde, j);
    for (const Staff& s : e.staffRef()) {
      r[onde + " staff"] = s.getNome();
      r[onde + " funcao"] = s.getFuncao();
    }
  };
  const auto rondaEm = [&](const std::string& onde, const Jornada& ronda) {
    r[onde + " data"] = ronda.getData();
    for (const Jogo& j : ronda.jogosRef()) {
      equipaEm(onde + " casa", j.equipasRef()[0]);
      equipaEm(onde + " fora", j.equipasRef()[1]);
      r[onde + " arbitro"] = j.getArbitro();
      r[onde + " local"] = j.getInfo();
      for (const Jogador& p : j.jogadoresCasaRef()) jogadorEm(onde + " copia casa", p);
      for (const Jogador& p : j.jogadoresForaRef()) jogadorEm(onde + " copia fora", p);
    }
  };
  const Campeonato& c = lida.campeonato;
  r["epoca"] = c.getEpoca();
  for (const Equipa& e : c.getEquipas()) equipaEm("equipa", e);
  for (const Jornada& j : c.getJornadas()) rondaEm("jornada", j);
  for (const Playoff& p : c.getPlayoff()) rondaEm("playoff", p);
  for (const Playout& p : c.getPlayout()) rondaEm("playout", p);
  equipaEm("campeao", c.getCampeao());
  equipaEm("despromovido", c.getDespromovido());
  for (const std::string& nome : lida.ordem_ficheiro) r["ordem"] = nome;
  return r;
}

TEST(EpocaEmUtf8, CadaTextoDaEpocaEmUtf8) {
  const EpocaLida antes = epocaLatin1();
  EpocaLida lida = antes;
  epocaEmUtf8(lida);
  const std::map<std::string, std::string> lidos = textos(lida);
  // 6 per team (name, stadium, one player's two, one staff member's two) at
  // 9 places, 2 per player copy at 6, and per round its date, referee and
  // venue; the season's name and the tie order.
  EXPECT_EQ(lidos.size(), 6u * 9 + 2 * 6 + 3 * 3 + 2);
  for (const auto& [campo, texto] : lidos) EXPECT_EQ(texto, paraUtf8(textoDe(campo))) << campo;

  // Nothing else changes: the counters, results and time stamp as read.
  const Jogo jogo = lida.campeonato.getJornadas()[0].getJogos()[0];
  EXPECT_EQ(jogo.getSetsCasa(), 3);
  EXPECT_EQ(jogo.getPtsFora(), (std::vector<int>{20, 20, 20}));
  EXPECT_EQ(jogo.getEspectadores(), 100);
  EXPECT_EQ(jogo.jogadoresCasaRef()[0].getPtsJogo(), std::vector<int>{3});
  EXPECT_EQ(lida.campeonato.getEquipas()[0].getVitorias(), 1);
  EXPECT_EQ(lida.campeonato.getEquipas()[0].getSGanh(), 3);
  EXPECT_EQ(lida.carimbo, 1234);

  // Text already UTF-8 stays as it is.
  EpocaLida outra = lida;
  epocaEmUtf8(outra);
  EXPECT_EQ(textos(outra), lidos);
}

bool utf8Valido(const std::string& texto) { return paraUtf8(texto) == texto; }

// A played season written in its files with a Latin-1 letter in every kind of
// text the files hold; each subcommand's output is all valid UTF-8 and shows
// each of those texts, in UTF-8, somewhere.
TEST(EpocaEmUtf8, CadaSaidaEmUtf8) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  std::vector<EquipaLida> equipas = lerEquipas(pasta.le("equipas.txt"));
  std::vector<RondaLida> jornadas = lerRondas(pasta.le("jornadas.txt"));
  std::vector<RondaLida> playoff = lerRondas(pasta.le("playoff.txt"));
  std::vector<RondaLida> playout = lerRondas(pasta.le("playout.txt"));
  const struct {
    const char* campo;
    std::string* onde;
    std::string texto;
  } casos[] = {
      {"nome de equipa", &equipas[9].nome, kEquipaLatin1},
      {"estadio", &equipas[0].estadio, "Pavilh\xE3o do Alfa"},
      {"jogador", &equipas[0].jogadores[0].nome, "Jo\xE3o Alfa"},
      {"posicao", &equipas[0].jogadores[0].posicao,
       "L\xED"
       "bero"},
      {"staff", &equipas[0].staff[1],
       "{In\xEAs Fisio{Fisioterapeuta Ch\xE9"
       "fe{"},
      {"data da jornada", &jornadas[1].data, "Adiada \xE0 tarde"},
      {"arbitro", &jornadas[0].jogos[0].arbitro,
       "\xC1rbitro Pe\xF1"
       "a"},
      {"local", &jornadas[0].jogos[0].local,
       "Est\xE1"
       "dio Nacional"},
      {"data do playoff", &playoff[0].data, "Quartos \xE0 noite"},
      {"data do playout", &playout[0].data, "Meias \xE0 noite"},
  };
  ASSERT_EQ(equipas[0].staff[1].front(), '{');  // the second member's line
  for (const auto& caso : casos) *caso.onde = caso.texto;
  pasta.escreve("equipas.txt", textoEquipas(equipas));
  pasta.escreve("jornadas.txt", textoRondas(jornadas));
  pasta.escreve("playoff.txt", textoRondas(playoff));
  pasta.escreve("playout.txt", textoRondas(playout));

  std::string todas;  // every output, one after the other
  for (const std::vector<std::string>& argumentos : std::vector<std::vector<std::string>>{
           {"site", "--cartazes"}, {"csv"}, {"json"}, {"ical"}, {"apuramento"}}) {
    const ResultadoExecucao r = correPublica(pasta, argumentos);
    ASSERT_EQ(r.estado, 0) << argumentos[0] << ": " << r.resumo();
    EXPECT_TRUE(utf8Valido(r.saida)) << argumentos[0];
    todas += r.saida;
  }
  int ficheiros = 0;
  for (const auto& f : fs::recursive_directory_iterator(pasta.caminho())) {
    const std::string caminho = f.path().string();
    // The season's own files (Latin-1) are the input, not an output.
    const bool entrada = f.path().parent_path() == pasta.caminho() &&
                         f.path().filename() != "epoca.json" && f.path().filename() != "jogos.ics";
    if (!f.is_regular_file() || f.path().extension() == ".png" || entrada) continue;
    const std::string conteudo = leFicheiro(caminho);
    EXPECT_TRUE(utf8Valido(conteudo)) << caminho;
    todas += conteudo;
    ++ficheiros;
  }
  EXPECT_GT(ficheiros, 100);
  // Staff lines hold both texts of a member: "{NAME{ROLE{".
  for (const auto& caso : casos)
    for (const std::string& texto : caso.texto.front() == '{'
                                        ? std::vector<std::string>{"In\xEAs Fisio",
                                                                   "Fisioterapeuta Ch\xE9"
                                                                   "fe"}
                                        : std::vector<std::string>{caso.texto})
      EXPECT_NE(todas.find(paraUtf8(texto)), std::string::npos) << caso.campo;
}

}  // namespace
