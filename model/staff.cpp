/*
 * Keeps a staff member's name and role as plain strings, taken and replaced unchecked.
 */
#include <utility>

#include "model/volei.h"

Staff::Staff(std::string nome, std::string funcao)
    : funcao(std::move(funcao)), nome(std::move(nome)) {}

std::string Staff::getFuncao() const { return funcao; }
std::string Staff::getNome() const { return nome; }
void Staff::setFuncao(std::string valor) { funcao = std::move(valor); }
void Staff::setNome(std::string valor) { nome = std::move(valor); }

// Adds no fields of its own, so copying one into a Staff loses nothing.
Treinador::Treinador(std::string nome) : Staff(std::move(nome), "Treinador") {}
