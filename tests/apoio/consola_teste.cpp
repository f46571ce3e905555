#include "apoio/consola_teste.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "ui/consola.h"

Sessao corre(const std::string& entrada, const std::function<void()>& codigo) {
  std::istringstream in(entrada);
  std::ostringstream out;
  std::streambuf* cin_antes = std::cin.rdbuf(in.rdbuf());
  std::streambuf* cout_antes = std::cout.rdbuf(out.rdbuf());
  std::cin.clear();
  Sessao sessao;
  try {
    codigo();
  } catch (const FimDeEntrada&) {
    sessao.fim_entrada = true;
  } catch (...) {
    std::cin.rdbuf(cin_antes);
    std::cout.rdbuf(cout_antes);
    std::cin.clear();
    throw;
  }
  std::cin.rdbuf(cin_antes);
  std::cout.rdbuf(cout_antes);
  std::cin.clear();
  sessao.saida = out.str();
  return sessao;
}

std::string saidaDe(const std::string& entrada, const std::function<void()>& codigo) {
  return corre(entrada, codigo).saida;
}

int conta(const std::string& texto, const std::string& parte) {
  if (parte.empty()) return 0;
  int n = 0;
  for (auto pos = texto.find(parte); pos != std::string::npos;
       pos = texto.find(parte, pos + parte.size()))
    ++n;
  return n;
}

PastaTemporaria::PastaTemporaria() {
  std::string modelo = (std::filesystem::temp_directory_path() / "volei-teste-XXXXXX").string();
  if (mkdtemp(modelo.data()) == nullptr) throw std::runtime_error("mkdtemp falhou");
  caminho_ = modelo;
  anterior_ = std::filesystem::current_path().string();
  std::filesystem::current_path(caminho_);
}

PastaTemporaria::~PastaTemporaria() {
  std::error_code erro;
  std::filesystem::current_path(anterior_, erro);
  std::filesystem::remove_all(caminho_, erro);
}

void PastaTemporaria::escreve(const std::string& nome, const std::string& conteudo) const {
  std::ofstream f(caminho_ + "/" + nome, std::ios::binary);
  f << conteudo;
}

std::string PastaTemporaria::le(const std::string& nome) const {
  std::ifstream f(caminho_ + "/" + nome, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool PastaTemporaria::existe(const std::string& nome) const {
  return std::filesystem::exists(caminho_ + "/" + nome);
}
