#include "importa/comando.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include <unistd.h>

#include "comandos/linha_comandos.h"
#include "importa/ajustes.h"
#include "importa/jogadores.h"
#include "importa/jogos.h"
#include "importa/leitor_folha.h"
#include "importa/login.h"
#include "importa/tecnicos.h"
#include "persistence/epoca.h"
#include "persistence/gravacao.h"
#include "persistence/registo.h"
#include "persistence/sessao_administrador.h"
#include "publica/dados/colunas_csv.h"
#include "publica/texto.h"

namespace {

// How many refusals are listed, at most.
constexpr std::size_t kRecusasListadas = 100;

Importacao importaTecnicosSemSubstituir(Campeonato& campeonato, const FolhaCsv& folha, bool) {
  return importaTecnicos(campeonato, folha);
}

void mensagemErro(const std::string& mensagem) {
  std::cerr << "volei-importa: " << paraUtf8(mensagem) << std::endl;
}

// "jogos.csv:14 (set2_casa): set 2 invalido (25-24): ...".
std::string textoRecusa(const std::string& ficheiro, const Recusa& r) {
  std::string t = ficheiro;
  if (r.linha > 0) t += ":" + std::to_string(r.linha);
  if (!r.coluna.empty()) t += " (" + r.coluna + ")";
  return t + ": " + r.razao;
}

bool leFicheiro(const std::string& nome, std::string& bytes) {
  std::ifstream in(nome, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// No administrator's console session in the current folder, or its end
// waited for (espera); false, after saying so, when there is one.
bool semSessaoDoAdministrador(bool espera) {
  const std::optional<std::time_t> inicio = sessaoAdministrador(".");
  if (!inicio) return true;
  std::tm tempo{};
  char hora[8] = "";
  if (localtime_r(&*inicio, &tempo) != nullptr) std::strftime(hora, sizeof hora, "%H:%M", &tempo);
  const std::string aberta =
      std::string("o administrador tem a consola aberta nesta pasta desde ") + hora;
  if (!espera) {
    mensagemErro(aberta + "; nada foi gravado (--espera aguarda que saia)");
    return false;
  }
  mensagemErro(aberta + "; a aguardar que saia...");
  esperaFimDaSessao(".");
  return true;
}

// The phase walked as at the program's start, under the league read, which
// prints what it prints there; here nobody is to read it.
void percorreFase(const Liga& liga) {
  std::ostringstream nada;
  std::streambuf* antes = std::cout.rdbuf(nada.rdbuf());
  Campeonato arranque(kEpoca, {}, {});
  arranque.setLiga(liga);
  arrancaEpoca(arranque);
  std::cout.rdbuf(antes);
}

// Checks the records against the season read in the current folder and, when
// nothing is refused, changes it in memory.
int importa(const SubcomandoImportacao& sub, const OpcoesImportacao& opcoes, const FolhaCsv& folha,
            Campeonato& campeonato) {
  std::string erro;
  EpocaLida lida;
  if (!leEpoca(".", lida, erro)) {
    mensagemErro(erro);
    return kFalha;
  }
  campeonato = std::move(lida.campeonato);
  Importacao r = sub.importa(campeonato, folha, opcoes.substituir);
  std::vector<Recusa> recusas = folha.recusas;
  recusas.insert(recusas.end(), r.recusas.begin(), r.recusas.end());
  std::stable_sort(recusas.begin(), recusas.end(),
                   [](const Recusa& a, const Recusa& b) { return a.linha < b.linha; });
  if (!recusas.empty()) {
    // The first ones tell what is wrong; a file refused whole is not listed
    // whole.
    for (std::size_t i = 0; i < recusas.size() && i < kRecusasListadas; ++i)
      std::cerr << paraUtf8(textoRecusa(opcoes.ficheiro, recusas[i])) << "\n";
    if (recusas.size() > kRecusasListadas)
      mensagemErro("mais " + std::to_string(recusas.size() - kRecusasListadas) +
                   " recusas por listar");
    mensagemErro(std::to_string(recusas.size()) + (recusas.size() == 1 ? " recusa" : " recusas") +
                 "; nada foi gravado");
    return kFalha;
  }
  for (const std::string& linha : r.resumo) std::cout << paraUtf8(linha) << "\n";
  if (opcoes.simula) {
    std::cout << "Simulacao, nada foi gravado: " << r.contagem << "." << std::endl;
    return kSucesso;
  }
  if (!r.altera) {
    std::cout << "Nada a gravar: " << r.contagem << "." << std::endl;
    return kSucesso;
  }
  const ResultadoGravacao g = gravaEpoca(campeonato, nullptr, lida.versao);
  if (g.alterada) {
    // Not while the lock is held from the reading on; said all the same.
    mensagemErro("a epoca foi alterada por outro programa depois de a ler; nada foi gravado");
    return kFalha;
  }
  if (!g.escrito) {
    for (const std::string& nome : g.falhados) mensagemErro("erro ao gravar " + nome);
    mensagemErro("gravacao falhou; a epoca ficou como estava");
    return kFalha;
  }
  percorreFase(campeonato.getLiga());
  std::cout << "Importacao gravada: " << r.contagem << "." << std::endl;
  return kSucesso;
}

}  // namespace

const std::vector<SubcomandoImportacao>& subcomandosImportacao() {
  static const std::vector<SubcomandoImportacao> tabela = {
      {"jogos", "Importa resultados, datas, arbitros, locais e espectadores (colunas de jogos.csv)",
       true, importaJogos, cabecalhoJogosComFalta},
      {"jogadores",
       "Importa jogadores (novos, nomes, posicoes) e os seus pontos por jornada (colunas de "
       "jogadores.csv)",
       true, importaJogadores, cabecalhoJogadores},
      {"tecnicos", "Importa elementos do staff (colunas de tecnicos.csv: equipa,funcao,nome)",
       false, importaTecnicosSemSubstituir, cabecalhoTecnicos},
      {"ajustes",
       "Importa ajustes de pontos, negativos para descontar (colunas de ajustes.csv: "
       "equipa,pontos,motivo)",
       true, importaAjustes, cabecalhoAjustes},
  };
  return tabela;
}

int executaImportacao(const SubcomandoImportacao& sub, const OpcoesImportacao& opcoes) {
  std::string bytes;
  if (!leFicheiro(opcoes.ficheiro, bytes)) {
    mensagemErro("nao foi possivel ler " + opcoes.ficheiro);
    return kFalha;
  }
  const FolhaCsv folha = leFolha(bytes, opcoes.folha);
  if (const Recusa* recusa = recusaDoFicheiro(folha)) {
    mensagemErro(opcoes.ficheiro + ": " + recusa->razao + "; nada foi importado");
    return kFalha;
  }
  // Said before the login, which a folder without a league has no account for.
  if (const std::string sem_liga = pastaSemLiga(opcoes.pasta); !sem_liga.empty()) {
    mensagemErro(sem_liga);
    return kFalha;
  }
  if (chdir(opcoes.pasta.c_str()) != 0) {
    mensagemErro("pasta da epoca nao encontrada: " + opcoes.pasta);
    return kFalha;
  }
  Campeonato campeonato(kEpoca, {}, {});
  if (opcoes.simula) return importa(sub, opcoes, folha, campeonato);
  std::string erro;
  if (!entraAdministrador(std::cin, std::cerr, erro)) {
    mensagemErro(erro);
    return kFalha;
  }
  if (!semSessaoDoAdministrador(opcoes.espera)) return kFalha;
  // Nobody else saves here from the reading of the season to the end of the
  // save; a save killed half-way is finished first, as the program's start does.
  const registo::Trinco trinco(".");
  return importa(sub, opcoes, folha, campeonato);
}
