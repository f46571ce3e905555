// volei-publica csv, json, ical (and the posters, for the season's folder) as a user runs them:
// where each writes, the standard output, the messages, what each bad input leaves behind (nothing,
// the earlier output whole), and the season's folder never touched.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "apoio/execucao_teste.h"
#include "apoio/programa_teste.h"
#include "publica/epoca_publicada.h"

namespace fs = std::filesystem;

namespace {

// Every entry of the folder, recursively: content (or a folder mark) and
// modification time in nanoseconds.
using Retrato = std::map<std::string, std::pair<std::string, long long>>;

Retrato retrato(const std::string& pasta) {
  Retrato r;
  for (const auto& e : fs::recursive_directory_iterator(pasta)) {
    struct stat info;
    lstat(e.path().c_str(), &info);
    const long long ns = info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
    r[fs::relative(e.path(), pasta).string()] = {
        e.is_directory() ? kDirectorio : leFicheiro(e.path().string()), ns};
  }
  return r;
}

// The entries added, removed or changed (in content or time) from antes to
// depois, one per line; "" when there are none.
std::string mudancas(const Retrato& antes, const Retrato& depois) {
  std::string r;
  for (const auto& [nome, valor] : antes) {
    const auto d = depois.find(nome);
    if (d == depois.end())
      r += "removido " + nome + "\n";
    else if (d->second != valor)
      r += "mudou " + nome + "\n";
  }
  for (const auto& [nome, valor] : depois)
    if (!antes.count(nome)) r += "novo " + nome + "\n";
  return r;
}

TEST(Exportacoes, ForaDaPastaDaEpocaSoASaidaPropria) {
  // A finished season (every knockout file) and a season whose regular games
  // are all played (the program would build the playoff at its next start).
  for (const bool terminada : {true, false}) {
    PastaTrabalho pasta;
    if (terminada)
      escreveEpocaJogada(pasta, Etapa::kTerminada);
    else
      preparaEpocaPequena(pasta, true);
    const std::string equipa = terminada ? "Clube Beta" : equipasPequenas()[1];
    PastaTrabalho fora;
    const auto antes = retrato(pasta.caminho());
    const std::vector<std::vector<std::string>> corridas = {
        {"csv"},
        {"csv", "--separador", ";", "--saida", fora.em("csv")},
        {"json"},
        {"json", "--saida", fora.em("epoca.json")},
        {"json", "--saida", "-"},
        {"ical"},
        {"ical", "--equipa", equipa, "--saida", "-"},
        {"site"},
        {"cartazes"},
    };
    for (const auto& argumentos : corridas) {
      const ResultadoExecucao r = correPublica(pasta, argumentos);
      EXPECT_EQ(r.estado, 0) << argumentos[0] << "\n" << r.resumo();
    }
    auto depois = retrato(pasta.caminho());
    std::vector<std::string> novos;
    for (auto i = depois.begin(); i != depois.end();) {
      const std::string primeiro = i->first.substr(0, i->first.find('/'));
      if (!antes.count(i->first)) {
        if (i->first == primeiro) novos.push_back(primeiro);
        i = depois.erase(i);
      } else {
        ++i;
      }
    }
    EXPECT_EQ(mudancas(antes, depois), "") << "terminada " << terminada;
    EXPECT_EQ(novos,
              (std::vector<std::string>{"cartazes", "csv", "epoca.json", "jogos.ics", "site"}));
    EXPECT_TRUE(fs::exists(fora.em("csv/jogos.csv")));
    EXPECT_TRUE(fs::exists(fora.em("epoca.json")));
  }
}

TEST(Exportacoes, SaidaPadraoIgualAoFicheiro) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  for (const std::string sub : {"json", "ical"}) {
    const ResultadoExecucao ficheiro = correPublica(pasta, {sub, "--saida", "x"});
    ASSERT_EQ(ficheiro.estado, 0) << ficheiro.resumo();
    EXPECT_EQ(ficheiro.saida,
              (sub == "json" ? "Ficheiro JSON" : "Calendario") + std::string(" gerado em x\n"));
    const ResultadoExecucao padrao = correPublica(pasta, {sub, "--saida", "-"});
    ASSERT_EQ(padrao.estado, 0) << padrao.resumo();
    EXPECT_EQ(padrao.saida, pasta.le("x")) << sub;
    EXPECT_EQ(padrao.erros, ficheiro.erros) << sub;
  }
  // The semi-finals keep "nodate": their games are listed, the run succeeds.
  const ResultadoExecucao r = correPublica(pasta, {"ical", "--saida", "-"});
  EXPECT_NE(r.erros.find("Jogos sem data valida, fora do calendario:\n"
                         "  Playoff - Meias-finais: "),
            std::string::npos)
      << r.erros;
  EXPECT_EQ(r.erros.find("Jornada"), std::string::npos) << r.erros;
}

TEST(Exportacoes, CalendarioComOsMesmosFicheirosTemOsMesmosBytes) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  const std::string primeiro = correPublica(pasta, {"ical", "--saida", "-"}).saida;
  EXPECT_EQ(correPublica(pasta, {"ical", "--saida", "-"}).saida, primeiro);
  // DTSTAMP follows the latest change of the season's files.
  const auto quando = fs::last_write_time(pasta.em("jornadas.txt"));
  fs::last_write_time(pasta.em("playout2.txt"), quando + std::chrono::hours(30 * 24));
  const std::string depois = correPublica(pasta, {"ical", "--saida", "-"}).saida;
  EXPECT_NE(depois, primeiro);
  fs::last_write_time(pasta.em("playout2.txt"), quando);
  EXPECT_EQ(correPublica(pasta, {"ical", "--saida", "-"}).saida, primeiro);
}

TEST(Exportacoes, EquipaPeloNomeComoSeEscreveNoTerminal) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  // Stored in Latin-1, typed in UTF-8.
  const ResultadoExecucao r =
      correPublica(pasta, {"ical", "--equipa", "Acad\xc3\xa9mica", "--saida", "-"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  std::size_t eventos = 0;
  for (std::size_t p = 0; (p = r.saida.find("BEGIN:VEVENT", p)) != std::string::npos; ++p)
    ++eventos;
  EXPECT_GE(eventos, 22u);  // its regular games at least; the others have no team of theirs
  EXPECT_NE(r.saida.find("X-WR-CALNAME:Voleibol 2009/2010 - Acad\xc3\xa9mica\r\n"),
            std::string::npos);
}

TEST(Exportacoes, OSiteLevaOsMesmosFicheiros) {
  PastaTrabalho pasta;
  escreveEpocaJogada(pasta, Etapa::kTerminada);
  for (const std::string sub : {"site", "csv", "json", "ical"})
    ASSERT_EQ(correPublica(pasta, {sub}).estado, 0) << sub;
  for (const char* nome : {"classificacao.csv", "jogos.csv", "jogadores.csv", "tecnicos.csv"})
    EXPECT_EQ(pasta.le(std::string("site/dados/") + nome), pasta.le(std::string("csv/") + nome))
        << nome;
  EXPECT_EQ(pasta.le("site/dados/epoca.json"), pasta.le("epoca.json"));
  EXPECT_EQ(pasta.le("site/dados/jogos.ics"), pasta.le("jogos.ics"));
  // One calendar per team, as --equipa writes it.
  ASSERT_EQ(correPublica(pasta, {"ical", "--equipa", "Clube Beta", "--saida", "beta.ics"}).estado,
            0);
  EXPECT_EQ(pasta.le("site/dados/calendarios/clube-beta.ics"), pasta.le("beta.ics"));
  EXPECT_EQ(fotografa(pasta.em("site/dados/calendarios")).size(), 12u);
}

// Each bad input: its exit status and message, nothing on standard output, the
// season's folder and the earlier output exactly as they were.
TEST(Exportacoes, EntradasErradasNaoEscrevemNada) {
  const EntradaErrada casos[] = {
      {"csv: pasta inexistente",
       nullptr,
       {"csv", "--pasta", "nao-existe"},
       1,
       "Pasta da epoca nao encontrada: nao-existe"},
      {"json: sem equipas.txt",
       [](const PastaTrabalho& p) { fs::remove(p.em("equipas.txt")); },
       {"json"},
       1,
       "a pasta actual nao e a de uma liga (nao tem equipas.txt)"},
      {"csv: --saida e um ficheiro",
       [](const PastaTrabalho& p) { p.escreve("tabelas", "dados"); },
       {"csv", "--saida", "tabelas"},
       1,
       "tabelas existe e nao e uma pasta"},
      {"csv: --saida e a pasta da epoca",
       nullptr,
       {"csv", "--saida", "."},
       1,
       "contem a pasta da epoca"},
      {"csv: separador errado",
       nullptr,
       {"csv", "--separador", "\t"},
       2,
       "--separador: use , ou ;"},
      {"csv: sem espaco", nullptr, {"csv"}, 1, "nao foi possivel escrever ./csv", 100},
      {"json: --saida e uma pasta",
       [](const PastaTrabalho& p) { fs::create_directory(p.em("docs")); },
       {"json", "--saida", "docs"},
       1,
       "docs e uma pasta"},
      {"json: pasta de --saida inexistente",
       nullptr,
       {"json", "--saida", "falta/epoca.json"},
       1,
       "a pasta falta nao existe"},
      {"json: --saida e o ficheiro das equipas",
       nullptr,
       {"json", "--saida", "equipas.txt"},
       1,
       "equipas.txt e um ficheiro da epoca"},
      {"ical: --saida seria uma eliminatoria",
       nullptr,
       {"ical", "--saida", "./playoff.txt"},
       1,
       "./playoff.txt e um ficheiro da epoca"},
      {"json: sem espaco", nullptr, {"json"}, 1, "nao foi possivel escrever ./epoca.json", 1000},
      {"ical: equipa desconhecida",
       nullptr,
       {"ical", "--equipa", "Ninguem"},
       2,
       "--equipa: nenhuma equipa da epoca se chama 'Ninguem'"},
      {"ical: sem espaco", nullptr, {"ical"}, 1, "nao foi possivel escrever ./jogos.ics", 100},
  };
  for (const EntradaErrada& c : casos) {
    PastaTrabalho pasta;
    preparaEpocaPequena(pasta, true);
    // An earlier output of each kind, to be kept whole.
    for (const std::string sub : {"csv", "json", "ical"})
      ASSERT_EQ(correPublica(pasta, {sub}).estado, 0) << c.nome;
    if (c.prepara) c.prepara(pasta);
    const auto antes = retrato(pasta.caminho());
    verificaRecusa(pasta, c);
    EXPECT_EQ(mudancas(antes, retrato(pasta.caminho())), "") << c.nome;
  }
}

}  // namespace
