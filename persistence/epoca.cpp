#include "persistence/epoca.h"

#include <cerrno>
#include <fstream>
#include <ostream>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "persistence/ficheiros.h"
#include "persistence/liga.h"
#include "persistence/registo.h"

namespace {

// One reading of the season's files into lida (its season and the team file's
// order); false, with erro, when the team file cannot be read or the league's
// file is refused (persistence/liga.h). The files are
// opened here and their streams handed to the readers, which then print
// nothing whatever the files hold.
bool leFicheiros(const std::string& pasta, EpocaLida& lida, std::string& erro) {
  const std::string equipas = pasta + "/" + ficheiros::kEquipas;
  std::ifstream em_equipas(equipas, std::ios::binary);
  struct stat info;
  if (const std::string sem_liga = pastaSemLiga(pasta); !sem_liga.empty()) {
    erro = sem_liga;
    return false;
  }
  if (stat(equipas.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !em_equipas) {
    erro = "Nao foi possivel ler " + equipas;
    return false;
  }
  Liga liga;
  if (!leLiga(pasta, liga, erro)) return false;
  Campeonato& campeonato = lida.campeonato;
  campeonato = Campeonato(kEpoca, {}, {});
  campeonato.setLiga(std::move(liga));
  campeonato.carregarEquipas(em_equipas);
  lida.ordem_ficheiro.clear();
  for (const Equipa& e : campeonato.getEquipas()) lida.ordem_ficheiro.push_back(e.getNome());
  // A matchday file that cannot be read gives no matchdays.
  std::ifstream em_jornadas(pasta + "/" + ficheiros::kJornadas, std::ios::binary);
  campeonato.carregarJornadas(em_jornadas);
  std::ifstream em_ocorrencias(pasta + "/" + ficheiros::kOcorrencias, std::ios::binary);
  campeonato.carregarOcorrencias(em_ocorrencias);
  // The start-up's order seeds nothing here (no round is built), but the
  // knockout files are read at the same point as the program reads them.
  campeonato.ordenaEquipas();
  campeonato.lerEliminatorias(pasta);
  std::ifstream em_horarios(pasta + "/" + ficheiros::kHorarios, std::ios::binary);
  campeonato.carregarHorarios(em_horarios);
  return true;
}

}  // namespace

std::string pastaSemLiga(const std::string& pasta) {
  struct stat info;
  if (stat(pasta.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return "";
  const std::string equipas = pasta + "/" + ficheiros::kEquipas;
  if (lstat(equipas.c_str(), &info) == 0 || errno != ENOENT) return "";
  return (pasta == "." ? std::string("a pasta actual") : "a pasta " + pasta) +
         " nao e a de uma liga (nao tem " + ficheiros::kEquipas +
         "); uma liga nova cria-se com: volei-conta --nova-pasta PASTA";
}

VersaoEpoca versaoEpoca(const std::string& pasta) {
  return {registo::identidades(pasta, {ficheiros::kEpoca.begin(), ficheiros::kEpoca.end()})};
}

bool leEpoca(const std::string& pasta, EpocaLida& lida, std::string& erro,
             const std::function<void()>& tambem) {
  struct stat info;
  if (stat(pasta.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    erro = "Pasta da epoca nao encontrada: " + pasta;
    return false;
  }
  bool leu = false;
  EpocaLida lido;
  std::vector<std::string> nomes(ficheiros::kEpoca.begin(), ficheiros::kEpoca.end());
  nomes.push_back(ficheiros::kArquivo);  // a new archive comes with a new season
  std::vector<registo::Identidade> identidades;
  switch (registo::leSemMistura(
      pasta, nomes,
      [&] {
        erro.clear();
        leu = leFicheiros(pasta, lido, erro);
        if (leu && tambem) tambem();
      },
      &identidades)) {
    case registo::Leitura::kInteira:
      break;
    case registo::Leitura::kPorConcluir:
      // Finished only by the program's next start: until then the folder
      // holds no one season to read.
      erro = "Gravacao por concluir em " + pasta + ": inicie o volei nessa pasta para a terminar";
      return false;
    case registo::Leitura::kSempreAMudar:
      erro = "A epoca em " + pasta + " mudou a cada leitura: tente de novo";
      return false;
  }
  if (!leu) return false;
  // The season's files as that reading found them (the archive's entry left
  // out).
  for (std::size_t i = 0; i < ficheiros::kEpoca.size(); ++i) {
    if (identidades[i].existe && identidades[i].modificado.tv_sec > lido.carimbo)
      lido.carimbo = identidades[i].modificado.tv_sec;
    lido.versao.ficheiros.push_back(identidades[i]);
  }
  Campeonato& campeonato = lido.campeonato;
  campeonato.actualizaEquipas();
  campeonato.ordenaEquipas();
  campeonato.actualizaJogadores();
  lida = std::move(lido);
  return true;
}

bool leEpoca(const std::string& pasta, Campeonato& campeonato, std::string& erro,
             const std::function<void()>& tambem) {
  EpocaLida lida;
  if (!leEpoca(pasta, lida, erro, tambem)) return false;
  campeonato = std::move(lida.campeonato);
  return true;
}

VersaoEpoca arrancaEpoca(const std::string& pasta, Campeonato& campeonato, std::ostream& avisos) {
  // Taking the lock finishes a save killed part-way; no other process saves
  // until the files read are known.
  const registo::Trinco trinco(pasta);
  // The readers' own message for a file that cannot be opened, told on avisos.
  std::ifstream equipas(ficheiros::naPasta(pasta, ficheiros::kEquipas), std::ios::binary);
  if (!equipas) avisos << "Ficheiro nao encontrado!" << std::endl;
  campeonato.carregarEquipas(equipas);
  std::ifstream jornadas(ficheiros::naPasta(pasta, ficheiros::kJornadas), std::ios::binary);
  if (!jornadas) avisos << "Ficheiro nao encontrado!" << std::endl;
  campeonato.carregarJornadas(jornadas);
  campeonato.carregarOcorrencias(ficheiros::naPasta(pasta, ficheiros::kOcorrencias));
  // The team file's counters give the table only under the default rules,
  // whose points are its wins and defeats, and with no adjustment; otherwise
  // the table is counted from the games.
  if (campeonato.regulamento() != Regulamento() || !campeonato.getAjustes().empty())
    campeonato.actualizaEquipas();
  campeonato.ordenaEquipas();
  campeonato.verificaFase_Carrega(pasta, avisos);
  campeonato.carregarHorarios(ficheiros::naPasta(pasta, ficheiros::kHorarios));
  return versaoEpoca(pasta);
}
