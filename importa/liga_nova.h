// A new league's season from its secretary's two files, the teams and the
// calendar (CSV, .xlsx or .ods, each its first sheet), read and checked as
// volei-importa equipas and calendario read them (equipas.h, calendario.h),
// for volei-conta --nova-pasta: the texts of the team file and the matchday
// file the season starts with, or every refusal, each with its file and line.
#ifndef VOLEI_IMPORTA_LIGA_NOVA_H_
#define VOLEI_IMPORTA_LIGA_NOVA_H_

#include <string>
#include <vector>

struct LigaNova {
  std::string equipas;   // equipas.txt (and equipas_reais.txt)
  std::string jornadas;  // jornadas.txt (and jornadas_reais.txt)
  std::string horarios;  // horarios.txt (and horarios_reais.txt); "" for none
};

// False, with the refusals in recusas ("equipas.csv:14 (numero): ...", or
// one line for a file that cannot be read), when either file is refused; the
// calendar is checked only against teams that are not.
bool leLigaNova(const std::string& ficheiro_equipas, const std::string& ficheiro_calendario,
                LigaNova& liga, std::vector<std::string>& recusas);

#endif  // VOLEI_IMPORTA_LIGA_NOVA_H_
