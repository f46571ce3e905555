// A team renamed in the middle of the season, through the programs as the
// secretary runs them: with every result of the regular season in and the
// knockout rounds drawn, the export of volei-publica read back changes
// nothing, a new team and player name reach every file in one save, the
// results are exported as they were, and liga.toml is hers to change first.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "apoio/pasta_teste.h"
#include "apoio/programa_teste.h"

namespace {

std::string troca(std::string texto, const std::string& de, const std::string& para) {
  for (std::size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + para.size()))
    texto.replace(i, de.size(), para);
  return texto;
}

std::string hex(const std::string& texto) {
  static const char kDigitos[] = "0123456789abcdef";
  std::string r;
  for (const unsigned char c : texto) r += {kDigitos[c >> 4], kDigitos[c & 15]};
  return r;
}

std::string liga(const std::string& equipa) {
  return "[liga]\nnome = \"Liga da Serra\"\n\n[equipa.\"" + equipa + "\"]\ncor = \"#123456\"\n";
}

// The exports of volei-publica csv, by file name.
std::vector<std::pair<std::string, std::string>> exportacoes(const PastaTrabalho& pasta) {
  std::vector<std::pair<std::string, std::string>> r;
  for (const auto& [nome, texto] : fotografa(pasta.em("csv"))) r.emplace_back(nome, texto);
  return r;
}

TEST(Renomeacao, ANmeioDaEpocaEmTodosOsFicheirosNumaGravacao) {
  PastaTrabalho pasta;
  ASSERT_TRUE(preparaEpocaJogada(VOLEI_BINARIO, pasta, 2));
  // A team of the quarter-finals, with an adjustment, a delegate and colours.
  // Its quarter-final played (3-0), the first result of the knockout rounds.
  std::string quartos = pasta.le("playoff.txt");
  const std::size_t inicio = quartos.find('\n') + 1;
  const std::string velho = quartos.substr(inicio, quartos.find('|', inicio) - inicio);
  const std::size_t sets = quartos.find('|', quartos.find('|', inicio) + 1) + 1;
  ASSERT_EQ(quartos.substr(sets, 24), "0|0|0|0|0|0|0|0|0|0|0|0|");
  quartos.replace(sets, 24, "3|0|25|20|25|20|25|20|0|0|0|0|");
  pasta.escreve("playoff.txt", quartos);
  const std::string novo = "Clube Renomeado";
  const std::string letra = velho.substr(velho.find(' ') + 1);
  const std::string jogador = "Atleta 1 " + letra, jogador_novo = "Atleta Renomeado";
  pasta.escreve("liga.toml", liga(velho));
  pasta.escreve("a.csv", "equipa,pontos,motivo\n" + velho + ",-2,Multa\n");
  ASSERT_EQ(correImporta(pasta, {"ajustes", "a.csv"}).estado, 0);
  OpcoesExecucao delegado;
  delegado.argumentos = {"--delegado", velho};
  ASSERT_EQ(correPrograma(binarioConta(), pasta.caminho(), "rui\nchave\nchave\n", delegado).estado,
            0);
  ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
  const auto antes_csv = exportacoes(pasta);
  const std::string equipas_csv = pasta.le("csv/equipas.csv");
  const std::string reais = pasta.le("equipas_reais.txt");

  // Read back as exported: nothing to save, nothing written.
  Fotografia antes = fotografa(pasta.caminho());
  ResultadoExecucao r = correImporta(pasta, {"equipas", "csv/equipas.csv", "--substituir"});
  EXPECT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(r.saida.find("Nada a gravar"), std::string::npos) << r.saida;
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");

  // While liga.toml gives the old name its colours: refused, with its line.
  const std::string mudado = troca(troca(equipas_csv, velho, novo), jogador, jogador_novo);
  ASSERT_NE(mudado, equipas_csv);
  pasta.escreve("e.csv", mudado);
  antes = fotografa(pasta.caminho());
  r = correImporta(pasta, {"equipas", "e.csv", "--substituir"});
  EXPECT_EQ(r.estado, 1) << r.resumo();
  EXPECT_NE(r.erros.find("liga.toml:4 da a equipa '" + velho + "' como [equipa.\"" + velho +
                         "\"]: mude-a primeiro para [equipa.\"" + novo + "\"] e importe de novo"),
            std::string::npos)
      << r.erros;
  EXPECT_EQ(diferencas(antes, fotografa(pasta.caminho())), "");

  // Once she has changed it, a result the club sent from the web and the
  // administrator has not decided still holds it back.
  pasta.escreve("liga.toml", liga(novo));
  const std::string enviado =
      "submissoes/jornada-22-" + hex("Clube Outro") + "-" + hex(velho) + ".fora.csv";
  ASSERT_EQ(mkdir(pasta.em("submissoes").c_str(), 0700), 0);
  pasta.escreve(enviado, "ronda,casa,fora\n");
  r = correImporta(pasta, {"equipas", "e.csv", "--substituir"});
  EXPECT_EQ(r.estado, 1) << r.resumo();
  EXPECT_NE(r.erros.find(enviado + ": um resultado enviado pela web para um jogo de '" + velho +
                         "' espera decisao: aprove-o ou rejeite-o antes de renomear a equipa"),
            std::string::npos)
      << r.erros;

  // Once it is decided, the rename reaches every file in one save.
  pasta.escreve(enviado.substr(0, enviado.size() - 4) + ".rejeitada", "repetido");
  r = correImporta(pasta, {"equipas", "e.csv", "--substituir"});
  ASSERT_EQ(r.estado, 0) << r.resumo();
  EXPECT_NE(r.saida.find(novo + ": nome '" + velho + "' -> '" + novo + "'; 1 jogador alterado"),
            std::string::npos)
      << r.saida;
  for (const char* nome :
       {"equipas.txt", "jornadas.txt", "playoff.txt", "ocorrencias.txt", "delegados.txt"}) {
    SCOPED_TRACE(nome);
    const std::string texto = pasta.le(nome);
    EXPECT_EQ(texto.find(velho + "|"), std::string::npos);
    EXPECT_NE(texto.find(novo + "|"), std::string::npos);
  }
  for (const char* nome : {"playout.txt", "equipas.txt", "jornadas.txt"})
    EXPECT_EQ(pasta.le(nome).find(jogador), std::string::npos) << nome;
  EXPECT_EQ(pasta.le("playoff.txt"), troca(quartos, velho, novo));
  // The files a new season starts from are not this season's.
  EXPECT_EQ(pasta.le("equipas_reais.txt"), reais);

  // Exported again: every result, point and player as before, by the new names.
  ASSERT_EQ(correPublica(pasta, {"csv"}).estado, 0);
  const auto depois_csv = exportacoes(pasta);
  ASSERT_EQ(depois_csv.size(), antes_csv.size());
  for (std::size_t i = 0; i < antes_csv.size(); ++i) {
    SCOPED_TRACE(antes_csv[i].first);
    EXPECT_EQ(depois_csv[i].second,
              troca(troca(antes_csv[i].second, velho, novo), jogador, jogador_novo));
  }
  EXPECT_EQ(pasta.le("csv/equipas.csv"), mudado);
}

}  // namespace
