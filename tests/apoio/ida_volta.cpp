#include "apoio/ida_volta.h"

#include <fstream>
#include <sstream>

std::string conteudo(const std::string& ficheiro) {
  std::ifstream f(ficheiro, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

IdaVolta idaEVolta(const Campeonato& original, const std::string& ficheiro, const Grava& grava,
                   const Carrega& carrega) {
  Campeonato escrito = original;
  IdaVolta r;
  grava(escrito, ficheiro);
  r.primeira = conteudo(ficheiro);
  r.lido = original;
  r.lido.setPlayoff({});
  r.lido.setPlayout({});
  carrega(r.lido, ficheiro);
  Campeonato copia = r.lido;
  grava(copia, ficheiro);
  r.segunda = conteudo(ficheiro);
  return r;
}
