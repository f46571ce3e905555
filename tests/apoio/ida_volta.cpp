/*
 * Writes, loads and rewrites a championship under one file name, capturing the first text before
 * the second write, and hands grava copies because it takes a non-const reference.
 */
#include "apoio/ida_volta.h"

IdaVolta idaEVolta(const Campeonato& original, const std::string& ficheiro, const Grava& grava,
                   const Carrega& carrega) {
  Campeonato escrito = original;
  IdaVolta r;
  grava(escrito, ficheiro);
  r.primeira = leFicheiro(ficheiro);
  r.lido = original;
  r.lido.setPlayoff({});
  r.lido.setPlayout({});
  carrega(r.lido, ficheiro);
  Campeonato copia = r.lido;
  grava(copia, ficheiro);
  r.segunda = leFicheiro(ficheiro);
  return r;
}
