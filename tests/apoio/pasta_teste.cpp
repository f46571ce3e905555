/*
 * Creates, fills, reads and removes the folders that tests work in, and compares two states of a
 * folder. A folder's picture is a sorted map from entry name to content; copying a folder and
 * handing it to a user both walk that map. Reading and removal stay silent on failure, while
 * creating a folder or changing its owner throws.
 */
#include "apoio/pasta_teste.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "persistence/sessao_administrador.h"

std::string leFicheiro(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  if (!f) return "";
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void removeTudo(const std::string& caminho) {
  // With an error_code, remove_all reports a failure here instead of throwing, which matters
  // because the PastaTrabalho destructor calls this.
  std::error_code erro;
  std::filesystem::remove_all(caminho, erro);
}

PastaTrabalho::PastaTrabalho() {
  std::string modelo = std::filesystem::temp_directory_path().string() + "/volei-teste-XXXXXX";
  // mkdtemp overwrites the six X in place, so modelo holds the real folder name only after the
  // call.
  if (mkdtemp(modelo.data()) == nullptr) throw std::runtime_error("mkdtemp falhou");
  caminho_ = modelo;
}

PastaTrabalho::~PastaTrabalho() {
  if (std::getenv("VOLEI_MANTER_PASTAS") == nullptr) removeTudo(caminho_);
}

void PastaTrabalho::escreve(const std::string& nome, const std::string& conteudo) const {
  std::ofstream f(em(nome), std::ios::binary | std::ios::trunc);
  f << conteudo;
}

std::string PastaTrabalho::le(const std::string& nome) const { return leFicheiro(em(nome)); }

bool PastaTrabalho::existe(const std::string& nome) const {
  struct stat info;
  return lstat(em(nome).c_str(), &info) == 0;
}

void PastaTrabalho::copiaDe(const std::string& origem, const std::string& nome) const {
  escreve(nome, leFicheiro(origem));
}

void PastaTrabalho::copiaTudoDe(const std::string& outra) const {
  for (const auto& [nome, conteudo] : fotografa(outra))
    if (conteudo != kDirectorio) escreve(nome, conteudo);
}

void PastaTrabalho::entregaA(const Identidade& dono) const {
  if (chown(caminho_.c_str(), dono.uid, dono.gid) != 0)
    throw std::runtime_error("chown falhou: " + caminho_);
  for (const auto& [nome, conteudo] : fotografa(caminho_))
    if (lchown(em(nome).c_str(), dono.uid, dono.gid) != 0)
      throw std::runtime_error("chown falhou: " + em(nome));
}

PastaTemporaria::PastaTemporaria() : anterior_(std::filesystem::current_path().string()) {
  // The base constructor has already made the folder, and anterior_ took the old directory before
  // this change.
  std::filesystem::current_path(caminho());
}

PastaTemporaria::~PastaTemporaria() {
  std::error_code erro;
  // This body runs before the base destructor, so the process leaves the folder before its
  // removal.
  std::filesystem::current_path(anterior_, erro);
}

Fotografia fotografa(const std::string& pasta) {
  Fotografia f;
  DIR* d = opendir(pasta.c_str());
  if (d == nullptr) return f;
  while (const dirent* e = readdir(d)) {
    const std::string nome = e->d_name;
    if (nome == "." || nome == ".." || nome == kMarca) continue;
    struct stat info;
    const std::string caminho = pasta + "/" + nome;
    // lstat does not follow links, so a link to a directory takes the file branch.
    if (lstat(caminho.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
      f[nome] = kDirectorio;
    else
      f[nome] = leFicheiro(caminho);
  }
  closedir(d);
  return f;
}

std::string diferencas(const Fotografia& antes, const Fotografia& depois) {
  std::ostringstream s;
  // Contents are compared, not sizes, so a change that keeps the length is still reported, for
  // example as 4 -> 4 bytes.
  for (const auto& [nome, conteudo] : antes) {
    const auto d = depois.find(nome);
    if (d == depois.end())
      s << nome << ": desapareceu\n";
    else if (d->second != conteudo)
      s << nome << ": mudou (" << conteudo.size() << " -> " << d->second.size() << " bytes)\n";
  }
  for (const auto& [nome, conteudo] : depois)
    if (antes.find(nome) == antes.end())
      s << nome << ": apareceu (" << conteudo.size() << " bytes)\n";
  return s.str();
}
