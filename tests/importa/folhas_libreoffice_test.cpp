// Spreadsheets written by a real spreadsheet program: the same results and
// squads saved by LibreOffice (headless) as .xlsx and .ods, with the dates as
// date cells, import into the same season as the CSV they were made from.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apoio/guiao_temporada.h"
#include "apoio/programa_teste.h"
#include "importa/zip.h"

namespace {

// matchday 1's games: the first played 3-1, the second with its date and
// attendance only; matchday 2's first game dated in another form.
std::string jogosCsv(const std::vector<RondaLida>& rondas) {
  const JogoLido& a = rondas[0].jogos[0];
  const JogoLido& b = rondas[0].jogos[1];
  const JogoLido& c = rondas[1].jogos[0];
  return "fase,ronda,data,casa,fora,set1_casa,set1_fora,set2_casa,set2_fora,set3_casa,set3_fora,"
         "set4_casa,set4_fora,arbitro,local,espectadores\n"
         "jornada,1,24/10/2009," +
         a.casa + "," + a.fora +
         ",25,20,18,25,25,23,26,24,"
         "Jos\xc3\xa9 Concei\xc3\xa7\xc3\xa3o,Pavilh\xc3\xa3o Municipal,1250\n"
         "jornada,1,24/10/2009," +
         b.casa + "," + b.fora +
         ",,,,,,,,,,,300\n"
         "jornada,2,31/10/2009," +
         c.casa + "," + c.fora + ",,,,,,,,,,,\n";
}

// Points of matchday 1 for two home players and a new one.
std::string jogadoresCsv(const std::string& casa) {
  return "equipa,numero,nome,posicao,j1\n" + casa + ",1,,,12\n" + casa + ",2,,,9\n" + casa +
         ",18,Gon\xc3\xa7"
         "alo Sim\xc3\xb5"
         "es,Libero,3\n";
}

class FolhasDoLibreOffice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(std::system("command -v soffice >/dev/null"), 0)
        << "soffice em falta (scripts/testa.sh instala libreoffice-calc-nogui)";
    equipas_ = equipasInventadas(3);
    rondas_ = calendario(equipas_);
    for (RondaLida& r : rondas_) r.data = "NoDate";
  }

  // A season folder as the tests start it, with the account admin / segredo.
  void preparaEpoca(const PastaTrabalho& pasta) const {
    pasta.escreve("equipas.txt", textoEquipas(equipas_));
    pasta.escreve("jornadas.txt", textoRondas(rondas_));
    escreveConta(pasta, "admin", "segredo");
  }

  // LibreOffice's conversion of nome (a UTF-8 CSV in pasta) into formato;
  // the columns in datas (1, 2, ...) read as day/month/year dates.
  void converte(const PastaTrabalho& pasta, const std::string& nome, const std::string& formato,
                const std::string& datas) const {
    std::string filtro = "CSV:44,34,76,1";
    if (!datas.empty()) filtro += "," + datas + "/4";
    const std::string comando = "cd '" + pasta.caminho() + "' && timeout 120 soffice " +
                                "-env:UserInstallation=file://" + perfil_.caminho() +
                                " --headless --infilter='" + filtro + "' --convert-to " + formato +
                                " " + nome + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(comando.c_str()), 0) << "a espera do soffice: " << comando;
  }

  std::vector<EquipaLida> equipas_;
  std::vector<RondaLida> rondas_;
  PastaTrabalho perfil_;  // LibreOffice's profile, of this test alone
};

TEST_F(FolhasDoLibreOffice, XlsxEOdsDaoAMesmaEpocaQueOCsv) {
  const std::string casa = rondas_[0].jogos[0].casa;
  std::vector<std::string> equipas, jornadas;
  for (const std::string tipo : {"csv", "xlsx", "ods"}) {
    SCOPED_TRACE(tipo);
    PastaTrabalho pasta;
    preparaEpoca(pasta);
    pasta.escreve("jogos.csv", jogosCsv(rondas_));
    pasta.escreve("jogadores.csv", jogadoresCsv(casa));
    if (tipo != "csv") {
      converte(pasta, "jogos.csv", tipo, "3");
      converte(pasta, "jogadores.csv", tipo, "");
    }
    for (const std::string sub : {"jogos", "jogadores"}) {
      const ResultadoExecucao r = correImporta(pasta, {sub, sub + "." + tipo});
      ASSERT_EQ(r.estado, 0) << sub << "\n" << r.resumo();
    }
    equipas.push_back(pasta.le("equipas.txt"));
    jornadas.push_back(pasta.le("jornadas.txt"));
    // The dates were date cells, not text that looks like one.
    const std::string bytes = pasta.le("jogos." + tipo);
    const ArquivoZip zip(bytes);
    std::string erro;
    if (tipo == "xlsx") {
      const auto textos = zip.le("xl/sharedStrings.xml", erro);
      ASSERT_TRUE(textos.has_value()) << erro;
      EXPECT_EQ(textos->find("/2009"), std::string::npos);
    } else if (tipo == "ods") {
      const auto conteudo = zip.le("content.xml", erro);
      ASSERT_TRUE(conteudo.has_value()) << erro;
      EXPECT_NE(conteudo->find("date-value=\"2009-10-24\""), std::string::npos);
    }
  }
  const std::vector<RondaLida> lidas = lerRondas(jornadas[0]);
  EXPECT_EQ(lidas[0].data, "24/10/2009");
  EXPECT_EQ(lidas[0].jogos[0].arbitro, "Jos\xe9 Concei\xe7\xe3o");
  EXPECT_EQ(lidas[0].jogos[1].espectadores, 300);
  EXPECT_NE(equipas[0].find("Gon\xe7"
                            "alo Sim\xf5"
                            "es"),
            std::string::npos);
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(equipas[i], equipas[0]) << i;
    EXPECT_EQ(jornadas[i], jornadas[0]) << i;
  }
}

// A new league from its teams and calendar as LibreOffice saves them (the
// calendar's dates as date cells, shirt numbers as numbers) is the league the
// CSV makes, byte for byte.
TEST_F(FolhasDoLibreOffice, LigaNovaDeXlsxEOdsIgualADoCsv) {
  PastaTrabalho pasta;
  ASSERT_TRUE(preparaDadosReais(pasta, VOLEI_RAIZ));
  pasta.escreve("liga.toml", "[liga]\nnome = \"Liga da Serra\"\n");
  ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
  pasta.escreve("equipas.csv", pasta.le("csv/equipas.csv"));
  pasta.escreve("calendario.csv", pasta.le("csv/calendario.csv"));
  std::vector<std::string> equipas, jornadas;
  for (const std::string tipo : {"csv", "xlsx", "ods"}) {
    SCOPED_TRACE(tipo);
    if (tipo != "csv") {
      converte(pasta, "equipas.csv", tipo, "");
      converte(pasta, "calendario.csv", tipo, "2");
    }
    OpcoesExecucao o;
    o.limite_segundos = 60;
    o.argumentos = {
        "--nova-pasta", "liga-" + tipo,       "--equipas", "equipas." + tipo,
        "--calendario", "calendario." + tipo, "--dados",   std::string(VOLEI_RAIZ) + "/data"};
    const ResultadoExecucao r =
        correPrograma(binarioConta(), pasta.caminho(), "chefe\nsegredo\nsegredo\n", o);
    ASSERT_EQ(r.estado, 0) << r.resumo();
    equipas.push_back(pasta.le("liga-" + tipo + "/equipas.txt"));
    jornadas.push_back(pasta.le("liga-" + tipo + "/jornadas.txt"));
  }
  EXPECT_TRUE(equipas[0] == pasta.le("equipas.txt"));
  EXPECT_TRUE(jornadas[0] == pasta.le("jornadas.txt"));
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_TRUE(equipas[i] == equipas[0]) << i;
    EXPECT_TRUE(jornadas[i] == jornadas[0]) << i;
  }
}

}  // namespace
