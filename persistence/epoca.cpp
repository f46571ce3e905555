#include "persistence/epoca.h"

#include <fstream>

#include <sys/stat.h>

#include "persistence/escrita.h"
#include "persistence/ficheiros.h"
#include "persistence/registo.h"

bool leEpoca(const std::string& pasta, Campeonato& campeonato, std::string& erro) {
  struct stat info;
  if (stat(pasta.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    erro = "Pasta da epoca nao encontrada: " + pasta;
    return false;
  }
  // A save running in another process is waited for; one killed half-way is
  // finished only by the program's next start, so until then the folder holds
  // no one season to read.
  const registo::TrincoLeitura trinco(pasta);
  if (registo::gravacaoPorConcluir(pasta)) {
    erro = "Gravacao por concluir em " + pasta + ": inicie o volei nessa pasta para a terminar";
    return false;
  }
  // The files are opened here and their streams handed to the readers, which
  // then print nothing whatever the files hold.
  const std::string equipas = pasta + "/" + ficheiros::kEquipas;
  std::ifstream em_equipas(equipas, std::ios::binary);
  if (stat(equipas.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !em_equipas) {
    erro = "Nao foi possivel ler " + equipas;
    return false;
  }
  campeonato.setEpoca(kEpoca);
  campeonato.carregarEquipas(em_equipas);
  // A matchday file that cannot be read gives no matchdays.
  std::ifstream em_jornadas(pasta + "/" + ficheiros::kJornadas, std::ios::binary);
  campeonato.carregarJornadas(em_jornadas);
  // The start-up's order seeds nothing here (no round is built), but the
  // knockout files are read at the same point as the program reads them.
  campeonato.ordenaEquipas();
  campeonato.lerEliminatorias(pasta);
  campeonato.actualizaEquipas();
  campeonato.ordenaEquipas();
  campeonato.actualizaJogadores();
  return true;
}

void arrancaEpoca(Campeonato& campeonato) {
  recuperaGravacao();
  campeonato.carregarEquipas(ficheiros::kEquipas);
  campeonato.carregarJornadas(ficheiros::kJornadas);
  campeonato.ordenaEquipas();
  campeonato.verificaFase_Carrega();
}
