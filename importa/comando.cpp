/*
 * Runs one import from the command line, from the file's bytes to the exit status.
 * executaImportacao goes through its checks in order, and the first that fails ends the run with
 * kFalha before aplicaImportacao is reached. That call gets the sheet and the function of the
 * subcommand's row in the table, and responde turns its result into text. Refusals and errors go
 * to standard error, the summary of changes to standard output.
 */
#include "importa/comando.h"

#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include <sys/stat.h>

#include "comandos/linha_comandos.h"
#include "comum/colunas_csv.h"
#include "comum/texto.h"
#include "importa/ajustes.h"
#include "importa/calendario.h"
#include "importa/equipas.h"
#include "importa/jogadores.h"
#include "importa/jogos.h"
#include "importa/leitor_folha.h"
#include "importa/login.h"
#include "importa/nucleo.h"
#include "importa/tecnicos.h"
#include "persistence/epoca.h"
#include "persistence/sessao_administrador.h"

namespace {

// Gives importaTecnicos the three parameters the table's function type asks for. The flag is
// dropped, in step with the row's false for --substituir.
Importacao importaTecnicosSemSubstituir(Campeonato& campeonato, const FolhaCsv& folha, bool) {
  return importaTecnicos(campeonato, folha);
}

void mensagemErro(const std::string& mensagem) {
  std::cerr << "volei-importa: " << paraUtf8(mensagem) << std::endl;
}

bool leFicheiro(const std::string& nome, std::string& bytes) {
  std::ifstream in(nome, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // An empty file counts as read: bytes is then empty and it is left to leFolha to judge it.
  return !in.bad();
}

// No administrator's console session in folder pasta, or its end waited for
// (espera); false, after saying so, when there is one.
bool semSessaoDoAdministrador(const std::string& pasta, bool espera) {
  const std::optional<std::time_t> inicio = sessaoAdministrador(pasta);
  if (!inicio) return true;
  std::tm tempo{};
  // "HH:MM" and its end take 6 of the 8 bytes. When the local time cannot be had the text stays
  // empty and the message just ends without an hour.
  char hora[8] = "";
  if (localtime_r(&*inicio, &tempo) != nullptr) std::strftime(hora, sizeof hora, "%H:%M", &tempo);
  const std::string aberta =
      std::string("o administrador tem a consola aberta nesta pasta desde ") + hora;
  if (!espera) {
    mensagemErro(aberta + "; nada foi gravado (--espera aguarda que saia)");
    return false;
  }
  // Said before the wait, which blocks, so that the user knows why the command stands still.
  mensagemErro(aberta + "; a aguardar que saia...");
  esperaFimDaSessao(pasta);
  return true;
}

// What the core's result says, on the terminal; the exit status.
int responde(const OpcoesImportacao& opcoes, const ResultadoImportacao& r) {
  switch (r.desfecho) {
    case Desfecho::kEpocaIlegivel:
      mensagemErro(r.erro);
      return kFalha;
    case Desfecho::kRecusada:
      // The first ones tell what is wrong; a file refused whole is not listed
      // whole.
      for (std::size_t i = 0; i < r.recusas.size() && i < kRecusasListadas; ++i)
        std::cerr << paraUtf8(textoRecusa(opcoes.ficheiro, r.recusas[i])) << "\n";
      if (r.recusas.size() > kRecusasListadas)
        mensagemErro("mais " + std::to_string(r.recusas.size() - kRecusasListadas) +
                     " recusas por listar");
      // Counts all the refusals, the unlisted ones included.
      mensagemErro(std::to_string(r.recusas.size()) +
                   (r.recusas.size() == 1 ? " recusa" : " recusas") + "; nada foi gravado");
      return kFalha;
    default:
      break;
  }
  // kAlterada and kGravacaoFalhou pass here too, so what resumo holds is printed before the error
  // that says nothing was saved.
  for (const std::string& linha : r.resumo) std::cout << paraUtf8(linha) << "\n";
  switch (r.desfecho) {
    case Desfecho::kSimulada:
      std::cout << "Simulacao, nada foi gravado: " << r.contagem << "." << std::endl;
      return kSucesso;
    case Desfecho::kNadaAGravar:
      std::cout << "Nada a gravar: " << r.contagem << "." << std::endl;
      return kSucesso;
    case Desfecho::kAlterada:
      mensagemErro("a epoca foi alterada por outro programa depois de a ler; nada foi gravado");
      return kFalha;
    case Desfecho::kGravacaoFalhou:
      for (const std::string& nome : r.falhados) mensagemErro("erro ao gravar " + nome);
      mensagemErro("gravacao falhou; a epoca ficou como estava");
      return kFalha;
    default:
      // A Desfecho value without a case of its own ends here and is reported as a saved import, so
      // a new one needs its case in one of the two switches.
      std::cout << "Importacao gravada: " << r.contagem << "." << std::endl;
      return kSucesso;
  }
}

bool ePasta(const std::string& caminho) {
  // stat follows symbolic links, so a link to a folder counts as a folder.
  struct stat info;
  return stat(caminho.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

const std::vector<SubcomandoImportacao>& subcomandosImportacao() {
  // Built at the first call and kept, so references to its rows stay good for the whole run.
  static const std::vector<SubcomandoImportacao> tabela = {
      {"equipas",
       "Importa as doze equipas, os seus estadios, jogadores e staff, antes do primeiro "
       "resultado (colunas de equipas.csv: equipa,estadio,numero,nome,posicao,funcao)",
       true, importaEquipas, cabecalhoEquipas},
      {"calendario",
       "Importa o calendario da fase regular, antes do primeiro resultado (colunas de "
       "calendario.csv: ronda,data,casa,fora,local,arbitro)",
       false, importaCalendario, cabecalhoCalendario},
      {"jogos", "Importa resultados, datas, arbitros, locais e espectadores (colunas de jogos.csv)",
       true, importaJogos, colunasImportaJogos},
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
  // A fault of the file as a whole is told with the file's name alone, as there is no row to point
  // to.
  if (const Recusa* recusa = recusaDoFicheiro(folha)) {
    mensagemErro(opcoes.ficheiro + ": " + recusa->razao + "; nada foi importado");
    return kFalha;
  }
  // Said before the login, which a folder without a league has no account for.
  if (const std::string sem_liga = pastaSemLiga(opcoes.pasta); !sem_liga.empty()) {
    mensagemErro(sem_liga);
    return kFalha;
  }
  if (!ePasta(opcoes.pasta)) {
    mensagemErro("pasta da epoca nao encontrada: " + opcoes.pasta);
    return kFalha;
  }
  const OpcoesNucleo nucleo{opcoes.simula, opcoes.substituir};
  // A simulation writes nothing, so it skips the session check along with the login.
  if (!opcoes.simula) {
    std::string erro;
    // Given std::cerr and not std::cout, so that what the login writes stays out of the output
    // that carries the summary.
    if (!entraAdministrador(opcoes.pasta, std::cin, std::cerr, erro)) {
      mensagemErro(erro);
      return kFalha;
    }
    // Comes after the login, so with espera the wait starts only once the login has passed.
    if (!semSessaoDoAdministrador(opcoes.pasta, opcoes.espera)) return kFalha;
  }
  return responde(opcoes, aplicaImportacao(opcoes.pasta, folha, sub.importa, nucleo));
}
