#include "persistence/epoca.h"

#include <fstream>

#include <sys/stat.h>

#include "persistence/ficheiros.h"

namespace {

bool legivel(const std::string& nome) {
  std::ifstream f(nome, std::ios::binary);
  return f.is_open();
}

}  // namespace

bool leEpoca(const std::string& pasta, Campeonato& campeonato, std::string& erro) {
  struct stat info;
  if (stat(pasta.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    erro = "Pasta da epoca nao encontrada: " + pasta;
    return false;
  }
  const std::string equipas = pasta + "/" + ficheiros::kEquipas;
  if (stat(equipas.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || !legivel(equipas)) {
    erro = "Nao foi possivel ler " + equipas;
    return false;
  }
  // Both files were found readable, so the readers print nothing.
  campeonato.carregarEquipas(equipas);
  const std::string jornadas = pasta + "/" + ficheiros::kJornadas;
  if (legivel(jornadas))
    campeonato.carregarJornadas(jornadas);
  else
    campeonato.setJornadas({});
  // The start-up's order seeds nothing here (no round is built), but the
  // knockout files are read at the same point as the program reads them.
  campeonato.ordenaEquipas();
  campeonato.lerEliminatorias(pasta);
  campeonato.actualizaEquipas();
  campeonato.ordenaEquipas();
  campeonato.actualizaJogadores();
  return true;
}
