/*
 * Looks up a team's identity by name, with an empty identity for a team that has none.
 */
#include "model/volei.h"

const IdentidadeEquipa& IdentidadeLiga::daEquipa(const std::string& nome) const {
  static const IdentidadeEquipa nenhuma;
  const auto i = equipas.find(nome);
  return i == equipas.end() ? nenhuma : i->second;
}

// May return nome itself, so the result must not outlive the argument.
const std::string& IdentidadeLiga::curtoDe(const std::string& nome) const {
  const IdentidadeEquipa& equipa = daEquipa(nome);
  return equipa.curto.empty() ? nome : equipa.curto;
}
