// Temporary folders and whole files for the tests: one folder type for every
// test that touches files, and one reader of a whole file.
#ifndef VOLEI_TESTS_APOIO_PASTA_TESTE_H_
#define VOLEI_TESTS_APOIO_PASTA_TESTE_H_

#include <sys/types.h>

#include <map>
#include <string>

// The whole content of a file; "" when it cannot be read.
std::string leFicheiro(const std::string& caminho);

// Removes a file or a whole directory tree.
void removeTudo(const std::string& caminho);

// A user and group (to run the program as, to give a folder to).
struct Identidade {
  uid_t uid;
  gid_t gid;
};

// A fresh temporary folder, removed with its content when the object goes,
// unless VOLEI_MANTER_PASTAS is set. It does not change the working directory:
// this is the folder the built program runs in (see execucao_teste.h).
class PastaTrabalho {
 public:
  PastaTrabalho();
  ~PastaTrabalho();
  PastaTrabalho(const PastaTrabalho&) = delete;
  PastaTrabalho& operator=(const PastaTrabalho&) = delete;

  const std::string& caminho() const { return caminho_; }
  std::string em(const std::string& nome) const { return caminho_ + "/" + nome; }
  // Writes a file in the folder (directly, not through the program's writer).
  void escreve(const std::string& nome, const std::string& conteudo) const;
  // The content of a file in the folder; "" when it cannot be read.
  std::string le(const std::string& nome) const;
  // The folder holds an entry of that name (a dangling link counts).
  bool existe(const std::string& nome) const;
  void copiaDe(const std::string& origem, const std::string& nome) const;
  // Copies every plain file of another folder here.
  void copiaTudoDe(const std::string& outra) const;
  // Gives the folder and every entry in it to that user, so that a program run
  // as it may use the folder.
  void entregaA(const Identidade& dono) const;

 private:
  std::string caminho_;
};

// A PastaTrabalho that is also the working directory for the object's
// lifetime (the previous one is restored after), for code run inside the test
// that opens the season's files by their bare names. One at a time: the
// working directory is the whole process's.
class PastaTemporaria : public PastaTrabalho {
 public:
  PastaTemporaria();
  ~PastaTemporaria();

 private:
  std::string anterior_;
};

// The entries of a folder (not recursive): name -> content, a directory shown
// as the marker below. The console's session mark (an empty file that only
// carries a lock) is left out.
using Fotografia = std::map<std::string, std::string>;
inline const std::string kDirectorio = "<directorio>";
Fotografia fotografa(const std::string& pasta);
// Lines telling the differences between two pictures, "" when equal.
std::string diferencas(const Fotografia& antes, const Fotografia& depois);

#endif  // VOLEI_TESTS_APOIO_PASTA_TESTE_H_
