// A league of her own from her spreadsheets, through the programs as she runs
// them: volei-conta --nova-pasta with --equipas and --calendario, the exports
// of volei-publica read back by volei-importa equipas and calendario, and a
// team renamed in every file of the season.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "apoio/pasta_teste.h"
#include "apoio/programa_teste.h"

namespace {

const std::string kDados = std::string(VOLEI_RAIZ) + "/data";

ResultadoExecucao novaLiga(const PastaTrabalho& pasta, const std::string& equipas,
                           const std::string& calendario) {
  OpcoesExecucao o;
  o.limite_segundos = 60;
  o.argumentos = {"--nova-pasta", "nova",     "--equipas", equipas,
                  "--calendario", calendario, "--dados",   kDados};
  return correPrograma(binarioConta(), pasta.caminho(), "chefe\nsegredo\nsegredo\n", o);
}

// The shipped season as a league of its own (a league's file, so its exports
// carry the teams and the calendar), with the account admin / segredo.
void preparaLiga(const PastaTrabalho& pasta) {
  ASSERT_TRUE(preparaDadosReais(pasta, VOLEI_RAIZ));
  pasta.escreve("liga.toml", "[liga]\nnome = \"Liga da Serra\"\n");
  escreveConta(pasta, "admin", "segredo");
  ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
}

// The season's files a new league's folder holds, each also as the file a
// new season starts from.
constexpr const char* kFicheirosDaEpoca[][2] = {{"equipas.txt", "equipas_reais.txt"},
                                                {"jornadas.txt", "jornadas_reais.txt"},
                                                {"horarios.txt", "horarios_reais.txt"}};

TEST(LigaNova, AsExportacoesFazemALigaOutraVezByteAByte) {
  PastaTrabalho pasta;
  preparaLiga(pasta);
  // Matchday 1 over a weekend: a game on the Sunday at 18:30, another at 21:00.
  pasta.escreve("h.csv",
                "fase,ronda,casa,fora,data,hora\njornada,1,GC Cova Funda,AD Serra Clara,"
                "11/10/2009,18:30\njornada,1,CD Torre Nova,Atletico Moinho,,21:00\n");
  ASSERT_EQ(correImporta(pasta, {"jogos", "h.csv"}).estado, 0);
  ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
  ASSERT_TRUE(pasta.existe("horarios.txt"));
  const ResultadoExecucao r = novaLiga(pasta, "csv/equipas.csv", "csv/calendario.csv");
  ASSERT_TRUE(r.terminouBem()) << r.resumo();
  for (const auto& [actual, inicio] : kFicheirosDaEpoca) {
    const std::string esperado = pasta.le(actual);
    EXPECT_TRUE(pasta.le(std::string("nova/") + actual) == esperado) << actual;
    EXPECT_TRUE(pasta.le(std::string("nova/") + inicio) == esperado) << inicio;
  }
  EXPECT_EQ(pasta.le("nova/textos.txt"), pasta.le("textos.txt"));

  // Once a game has its result, they import back into the season changing
  // nothing.
  pasta.escreve("r.csv",
                "fase,ronda,casa,fora,set1_casa,set1_fora,set2_casa,set2_fora,set3_casa,"
                "set3_fora\njornada,1,VC Ribeira Alta,Vale Garcas SC,25,20,25,20,25,20\n");
  ASSERT_EQ(correImporta(pasta, {"jogos", "r.csv"}).estado, 0);
  ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
  const Fotografia antes = fotografa(pasta.caminho());
  for (const std::string sub : {"equipas", "calendario"}) {
    const ResultadoExecucao i = correImporta(pasta, {sub, "csv/" + sub + ".csv"});
    EXPECT_EQ(i.estado, 0) << i.resumo();
    EXPECT_EQ(i.saida.rfind("Nada a gravar: 0 ", 0), 0u) << i.saida;
  }
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");
}

TEST(LigaNova, FolhasRecusadasNaoFazemPasta) {
  PastaTrabalho pasta;
  preparaLiga(pasta);
  std::string equipas = pasta.le("csv/equipas.csv");
  const std::size_t numero = equipas.find(",11,Marcelo Lobato Cunha,");
  ASSERT_NE(numero, std::string::npos);
  equipas.replace(numero, 4, ",16,");  // Fabio Cabral Leal's number, a line on
  pasta.escreve("e.csv", equipas);
  pasta.escreve("c.csv", "ronda,casa,fora\n1,VC Ribeira Alta,Vale Garcas\n");
  const ResultadoExecucao r = novaLiga(pasta, "e.csv", "c.csv");
  EXPECT_EQ(r.estado, 1) << r.resumo();
  EXPECT_NE(r.erros.find("e.csv:6 (numero): numero 16 repetido em VC Ribeira Alta (ja na linha 5)"),
            std::string::npos)
      << r.erros;
  EXPECT_NE(r.erros.find("volei-conta: 1 recusa; liga nao criada\n"), std::string::npos) << r.erros;
  EXPECT_EQ(r.saida.find("Nome de utilizador"), std::string::npos) << r.saida;
  EXPECT_FALSE(pasta.existe("nova"));

  // The calendar is checked against the teams once they are not refused.
  const ResultadoExecucao c = novaLiga(pasta, "csv/equipas.csv", "c.csv");
  EXPECT_EQ(c.estado, 1) << c.resumo();
  EXPECT_NE(c.erros.find("c.csv:2 (fora): equipa desconhecida 'Vale Garcas'; quis dizer 'Vale "
                         "Garcas SC'?"),
            std::string::npos)
      << c.erros;
  EXPECT_FALSE(pasta.existe("nova"));

  // The first 100 refusals listed, the rest counted.
  std::string muitas = "ronda,casa,fora\n";
  for (int i = 0; i < 120; ++i) muitas += "1,Nenhuma,Vale Garcas SC\n";
  pasta.escreve("m.csv", muitas);
  const ResultadoExecucao m = novaLiga(pasta, "csv/equipas.csv", "m.csv");
  EXPECT_EQ(m.estado, 1) << m.resumo();
  EXPECT_NE(m.erros.find("m.csv:101 (casa)"), std::string::npos) << m.erros;
  EXPECT_EQ(m.erros.find("m.csv:102 (casa)"), std::string::npos) << m.erros;
  EXPECT_NE(m.erros.find("volei-conta: mais 20 recusas por listar\n"
                         "volei-conta: 120 recusas; liga nao criada\n"),
            std::string::npos)
      << m.erros;
  EXPECT_FALSE(pasta.existe("nova"));
}

// With --substituir a team's new name and a new stadium reach every file of
// the season: its teams, its matchdays, its adjustments, its delegates and
// the files a new season starts from, in one save.
TEST(LigaNova, EquipaRenomeadaEmTodosOsFicheiros) {
  PastaTrabalho pasta;
  preparaLiga(pasta);
  pasta.escreve("a.csv", "equipa,pontos,motivo\nVC Ribeira Alta,-2,Multa\n");
  ASSERT_EQ(correImporta(pasta, {"ajustes", "a.csv"}).estado, 0);
  OpcoesExecucao delegado;
  delegado.argumentos = {"--delegado", "VC Ribeira Alta"};
  ASSERT_EQ(correPrograma(binarioConta(), pasta.caminho(), "rui\nchave\nchave\n", delegado).estado,
            0);
  std::string equipas = pasta.le("csv/equipas.csv");
  for (std::size_t i = equipas.find("VC Ribeira Alta"); i != std::string::npos;
       i = equipas.find("VC Ribeira Alta", i))
    equipas.replace(i, 15, "VC Ribeira Nova");
  for (std::size_t i = equipas.find("Pavilhao da Ribeira Alta"); i != std::string::npos;
       i = equipas.find("Pavilhao da Ribeira Alta", i))
    equipas.replace(i, 24, "Arena da Ribeira");
  pasta.escreve("e.csv", equipas);

  const Fotografia antes = fotografa(pasta.caminho());
  ResultadoExecucao r = correImporta(pasta, {"equipas", "e.csv"});
  EXPECT_EQ(r.estado, 1) << r.resumo();
  EXPECT_NE(r.erros.find("e.csv:2 (equipa): a equipa 'VC Ribeira Alta' passaria a chamar-se 'VC "
                         "Ribeira Nova': so com --substituir"),
            std::string::npos)
      << r.erros;
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");

  r = correImporta(pasta, {"equipas", "e.csv", "--substituir"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_EQ(r.saida,
            "VC Ribeira Nova: nome 'VC Ribeira Alta' -> 'VC Ribeira Nova'; estadio 'Pavilhao da "
            "Ribeira Alta' -> 'Arena da Ribeira'\nImportacao gravada: 1 equipa alterada, 11 sem "
            "alteracoes.\n");
  for (const char* nome : {"equipas.txt", "jornadas.txt", "equipas_reais.txt", "jornadas_reais.txt",
                           "ocorrencias.txt", "delegados.txt"}) {
    SCOPED_TRACE(nome);
    const std::string texto = pasta.le(nome);
    EXPECT_EQ(texto.find("Ribeira Alta"), std::string::npos);
    EXPECT_NE(texto.find("VC Ribeira Nova"), std::string::npos);
  }
  EXPECT_NE(pasta.le("jornadas.txt").find("|Arena da Ribeira|"), std::string::npos);
  EXPECT_EQ(pasta.le("delegados.txt").rfind("|rui|", 0), 0u);
  struct stat info;
  ASSERT_EQ(stat(pasta.em("delegados.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(pasta.le("equipas_reais.txt"), pasta.le("equipas.txt"));
  EXPECT_EQ(pasta.le("jornadas_reais.txt"), pasta.le("jornadas.txt"));
}

}  // namespace
