#include "persistence/escrita.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apoio/consola_teste.h"
#include "persistence/registo.h"

namespace fs = std::filesystem;

namespace {

// Files in the directory other than the ones named: left-over temporaries.
int sobras(const PastaTemporaria& pasta) {
  // Looks only at the top level, so a temporary inside a subfolder is not counted; a temporary
  // folder at the top level is.
  int n = 0;
  for (const auto& e : fs::directory_iterator(pasta.caminho()))
    if (e.path().filename().string().find(".tmp.") != std::string::npos) ++n;
  return n;
}

}  // namespace

TEST(EscreveFicheiro, SubstituiOConteudoInteiro) {
  PastaTemporaria pasta;
  // The old text is longer than the new one, so writing over it without truncating would leave a
  // visible tail.
  pasta.escreve("a.txt", "antigo conteudo mais longo");
  EXPECT_TRUE(escreveFicheiro("a.txt", "novo"));
  EXPECT_EQ(pasta.le("a.txt"), "novo");
  EXPECT_EQ(sobras(pasta), 0);
}

TEST(EscreveFicheiro, AplicaAsPermissoes) {
  PastaTemporaria pasta;
  ASSERT_TRUE(escreveFicheiro("u.txt", "x", 0600));
  struct stat info;
  ASSERT_EQ(stat("u.txt", &info), 0);
  // The mask drops the file type bits of st_mode and leaves the permission bits to compare with
  // the mode passed in.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(EscreveFicheiro, FalhaSemTocarNoDestino) {
  PastaTemporaria pasta;
  fs::create_directory("d.txt");  // a directory where the file should go
  EXPECT_FALSE(escreveFicheiro("d.txt", "x"));
  EXPECT_TRUE(fs::is_directory("d.txt"));
  EXPECT_FALSE(escreveFicheiro("falta/b.txt", "x"));
  EXPECT_EQ(sobras(pasta), 0);
}

TEST(LoteGravacao, SoRenomeiaQuandoTudoFoiEscrito) {
  PastaTemporaria pasta;
  pasta.escreve("a.txt", "a antigo");
  pasta.escreve("b.txt", "b antigo");
  fs::create_directory("c.txt");
  {
    // The inner scope destroys the batch before the checks that follow, so they see the folder
    // after its clean-up.
    LoteGravacao lote;
    EXPECT_TRUE(escreveFicheiro("a.txt", "a novo"));
    EXPECT_EQ(pasta.le("a.txt"), "a antigo");  // not yet in place
    EXPECT_FALSE(escreveFicheiro("c.txt", "c novo"));
    EXPECT_TRUE(escreveFicheiro("b.txt", "b novo"));
    EXPECT_FALSE(lote.confirma());
    EXPECT_EQ(lote.falhados(), std::vector<std::string>{"c.txt"});
  }
  EXPECT_EQ(pasta.le("a.txt"), "a antigo");
  EXPECT_EQ(pasta.le("b.txt"), "b antigo");
  EXPECT_EQ(sobras(pasta), 0);
}

// The record cannot be put in place (as on a full disk, where it is the last
// file a save writes before its renames): the save names it, and only it, as
// the file that failed, and nothing is replaced.
TEST(LoteGravacao, RegistoQueNaoPodeSerEscritoENomeado) {
  PastaTemporaria pasta;
  pasta.escreve("a.txt", "a antigo");
  fs::create_directory(".volei-gravacao");
  {
    LoteGravacao lote;
    EXPECT_TRUE(escreveFicheiro("a.txt", "a novo"));
    EXPECT_TRUE(escreveFicheiro("b.txt", "b novo"));
    EXPECT_TRUE(removeFicheiro("c.txt"));
    EXPECT_FALSE(lote.confirma());
    EXPECT_EQ(lote.falhados(), std::vector<std::string>{".volei-gravacao"});
  }
  EXPECT_EQ(pasta.le("a.txt"), "a antigo");
  EXPECT_FALSE(pasta.existe("b.txt"));
  fs::remove(".volei-gravacao");
  EXPECT_EQ(sobras(pasta), 0);
}

TEST(LoteGravacao, ConfirmaEscritasERemocoes) {
  PastaTemporaria pasta;
  pasta.escreve("velho.txt", "x");
  {
    LoteGravacao lote;
    escreveFicheiro("a.txt", "a");
    // Inside a batch a removal is only noted, which is why velho.txt still exists until confirma.
    // Removing a file that never existed does not count as a failure.
    removeFicheiro("velho.txt");
    removeFicheiro("nunca_existiu.txt");
    EXPECT_TRUE(pasta.existe("velho.txt"));
    EXPECT_TRUE(lote.confirma());
  }
  EXPECT_EQ(pasta.le("a.txt"), "a");
  EXPECT_FALSE(pasta.existe("velho.txt"));
}

// Destroying a batch without confirma is the way to abandon it: the target never appears and its
// temporary is deleted.
TEST(LoteGravacao, SemConfirmarNadaMuda) {
  PastaTemporaria pasta;
  {
    LoteGravacao lote;
    escreveFicheiro("a.txt", "a");
  }
  EXPECT_FALSE(pasta.existe("a.txt"));
  EXPECT_EQ(sobras(pasta), 0);
}

// ---- A whole folder ----

namespace {

// Every file under pasta, path relative to it -> content.
std::map<std::string, std::string> arvore(const std::string& pasta) {
  // Keys are relative paths, so the result compares directly with the map given to escrevePasta.
  // Empty folders leave no trace here.
  std::map<std::string, std::string> ficheiros;
  for (const auto& e : fs::recursive_directory_iterator(pasta)) {
    if (!e.is_regular_file()) continue;
    ficheiros[fs::relative(e.path(), pasta).string()] = leFicheiro(e.path());
  }
  return ficheiros;
}

}  // namespace

TEST(EscrevePasta, CriaESubstituiAPastaInteira) {
  PastaTemporaria pasta;
  const std::map<std::string, std::string> primeira = {
      {"index.html", "um"}, {"equipas/a.html", "a"}, {"fichas/x/y.html", "y"}};
  ASSERT_TRUE(escrevePasta("site", primeira));
  EXPECT_EQ(arvore("site"), primeira);
  // The second replaces the first whole: a file the new one lacks is gone.
  const std::map<std::string, std::string> segunda = {{"index.html", "dois"},
                                                      {"equipas/b.html", "b"}};
  // The trailing slash names the same folder and must not lead to one nested in it.
  ASSERT_TRUE(escrevePasta("site/", segunda));
  EXPECT_EQ(arvore("site"), segunda);
  EXPECT_EQ(sobras(pasta), 0);
  // Counts every entry beside "site", not just names with ".tmp.", so the replaced folder cannot
  // linger under some other name.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST(EscrevePasta, FalhaDeixandoAPastaAnteriorInteira) {
  const std::map<std::string, std::string> anterior = {{"index.html", "antigo"}};
  // Each of these fails part-way, after other files were written.
  const std::vector<std::map<std::string, std::string>> casos = {
      {{"a.html", "x"}, {"../fora.html", "x"}},
      {{"a.html", "x"}, {"/abs.html", "x"}},
      {{"a.html", "x"}, {"b/./c.html", "x"}},
      {{"a.html", "x"}, {"a.html/c.html", "x"}},  // a file where a folder must go
      {{"a.html", "x"}, {"", "x"}},
  };
  for (const auto& caso : casos) {
    // A fresh folder for each case keeps what one failure does from affecting the next.
    PastaTemporaria pasta;
    ASSERT_TRUE(escrevePasta("site", anterior));
    EXPECT_FALSE(escrevePasta("site", caso)) << caso.rbegin()->first;
    EXPECT_EQ(arvore("site"), anterior) << caso.rbegin()->first;
    EXPECT_EQ(sobras(pasta), 0) << caso.rbegin()->first;
    // A name that climbs with ".." would land beside "site". Absolute paths, "." components and
    // empty names are refused as well, and the whole write fails with them.
    EXPECT_FALSE(fs::exists("fora.html"));
  }
}

TEST(EscrevePasta, RecusaUmFicheiroOuUmaPastaPaiInexistente) {
  PastaTemporaria pasta;
  pasta.escreve("ficheiro", "dados");
  // Only a folder may be replaced: an ordinary file of that name keeps its data. A missing parent
  // is not created either, unlike with escrevePastaNova.
  EXPECT_FALSE(escrevePasta("ficheiro", {{"index.html", "x"}}));
  EXPECT_EQ(pasta.le("ficheiro"), "dados");
  EXPECT_FALSE(escrevePasta("falta/site", {{"index.html", "x"}}));
  EXPECT_FALSE(fs::exists("falta"));
  EXPECT_EQ(sobras(pasta), 0);
}

namespace {

ino_t inode(const std::string& caminho) {
  struct stat info;
  return stat(caminho.c_str(), &info) == 0 ? info.st_ino : 0;
}

}  // namespace

// A part kept from the previous folder is moved into the new one as it is,
// beside the files written; a part that is not there, or under which a file
// is written, fails with the previous folder whole.
TEST(EscrevePasta, MantemPartesDaPastaAnteriorSemAsEscrever) {
  const std::map<std::string, std::string> anterior = {{"index.html", "antigo"},
                                                       {"arquivo/a/index.html", "a"},
                                                       {"arquivo/a/fichas/j.html", "j"},
                                                       {"arquivo/b/index.html", "b"}};
  {
    PastaTemporaria pasta;
    ASSERT_TRUE(escrevePasta("site", anterior));
    const ino_t a = inode("site/arquivo/a");
    ASSERT_TRUE(escrevePasta("site", {{"index.html", "novo"}, {"arquivo/c/index.html", "c"}},
                             {"arquivo/a"}));
    EXPECT_EQ(arvore("site"), (std::map<std::string, std::string>{{"index.html", "novo"},
                                                                  {"arquivo/a/index.html", "a"},
                                                                  {"arquivo/a/fichas/j.html", "j"},
                                                                  {"arquivo/c/index.html", "c"}}));
    EXPECT_EQ(inode("site/arquivo/a"), a);  // moved, not written again
    EXPECT_EQ(sobras(pasta), 0);
  }
  const struct {
    const char* caso;
    std::map<std::string, std::string> ficheiros;
    std::vector<std::string> mantidas;
  } falhas[] = {
      {"parte que nao existe", {{"index.html", "novo"}}, {"arquivo/a", "arquivo/z"}},
      {"parte que e um ficheiro", {{"index.html", "novo"}}, {"index.html"}},
      {"ficheiro escrito dentro da parte", {{"arquivo/a/index.html", "x"}}, {"arquivo/a"}},
      {"parte fora da pasta", {{"index.html", "novo"}}, {"../fora"}},
  };
  for (const auto& f : falhas) {
    PastaTemporaria pasta;
    ASSERT_TRUE(escrevePasta("site", anterior));
    fs::create_directories("fora");
    EXPECT_FALSE(escrevePasta("site", f.ficheiros, f.mantidas)) << f.caso;
    EXPECT_EQ(arvore("site"), anterior) << f.caso;
    EXPECT_EQ(sobras(pasta), 0) << f.caso;
  }
  PastaTemporaria pasta;
  EXPECT_FALSE(escrevePasta("site", {{"index.html", "x"}}, {"arquivo/a"}));  // nothing to keep from
  EXPECT_FALSE(fs::exists("site"));
}

// ---- A save cut by a kill, and what the next writer finds ----

namespace {

// Writes a temporary beside nome as a killed save would have left it.
std::string temporarioDeixado(const PastaTemporaria& pasta, const std::string& nome,
                              const std::string& conteudo) {
  // Recovery recognises leftovers by this shape: a dot, the target name, ".tmp." and a suffix. For
  // a.txt it gives ".a.txt.tmp.AbC123", the name the records in these tests refer to.
  const std::string t = "." + nome + ".tmp.AbC123";
  pasta.escreve(t, conteudo);
  return t;
}

}  // namespace

TEST(RecuperaGravacao, CumpreUmRegistoCompletoEIgnoraUmIncompleto) {
  // A record is a header, one line per operation and a closing count. R moves a temporary onto its
  // target and D deletes a file; two R and one D make "fim 3".
  const std::string completo =
      "volei-gravacao 1\nR\t.a.txt.tmp.AbC123\ta.txt\nR\t.b.txt.tmp.AbC123\tb.txt\n"
      "D\tvelho.txt\nfim\t3\n";
  // The closing line proves that the record was written to its end, so it must be last, carry the
  // right count and finish with a newline: cutting that one character is enough to void it. A
  // target outside the folder voids the whole record too, including its valid D line.
  const struct {
    const char* caso;
    std::string registo;
    bool cumprido;
  } casos[] = {
      {"completo", completo, true},
      {"sem o fim", completo.substr(0, completo.rfind("fim")), false},
      {"fim cortado", completo.substr(0, completo.size() - 1), false},
      {"contagem errada", completo.substr(0, completo.rfind("fim")) + "fim\t2\n", false},
      {"linha depois do fim", completo + "D\tb.txt\n", false},
      {"nome fora da pasta",
       "volei-gravacao 1\nR\t.a.txt.tmp.AbC123\t../a.txt\nD\tvelho.txt\nfim\t2\n", false},
      {"outro cabecalho", "volei-gravacao 2" + completo.substr(completo.find('\n')), false},
      {"vazio", "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PastaTemporaria pasta;
    pasta.escreve("a.txt", "a antigo");
    pasta.escreve("b.txt", "b antigo");
    pasta.escreve("velho.txt", "v");
    // Both temporaries exist in every case, so the record alone decides whether they are moved
    // into place or deleted. Either way, neither they nor the record remain.
    temporarioDeixado(pasta, "a.txt", "a novo");
    temporarioDeixado(pasta, "b.txt", "b novo");
    pasta.escreve(".volei-gravacao", c.registo);
    recuperaGravacao();
    EXPECT_EQ(pasta.le("a.txt"), c.cumprido ? "a novo" : "a antigo");
    EXPECT_EQ(pasta.le("b.txt"), c.cumprido ? "b novo" : "b antigo");
    EXPECT_EQ(pasta.existe("velho.txt"), !c.cumprido);
    EXPECT_FALSE(pasta.existe(".volei-gravacao"));
    EXPECT_EQ(sobras(pasta), 0);
  }
}

TEST(RecuperaGravacao, UmRegistoMeioCumpridoAcabaSemDesfazer) {
  // Killed after the first rename: its temporary is gone, its target new.
  PastaTemporaria pasta;
  // The record names a temporary for a.txt that no longer exists. Recovery takes that move as
  // done, leaves a.txt alone and goes on with b.txt.
  pasta.escreve("a.txt", "a novo");
  pasta.escreve("b.txt", "b antigo");
  temporarioDeixado(pasta, "b.txt", "b novo");
  pasta.escreve(".volei-gravacao",
                "volei-gravacao 1\nR\t.a.txt.tmp.XyZ789\ta.txt\nR\t.b.txt.tmp.AbC123\tb.txt\n"
                "fim\t2\n");
  recuperaGravacao();
  EXPECT_EQ(pasta.le("a.txt"), "a novo");
  EXPECT_EQ(pasta.le("b.txt"), "b novo");
  // Carried out once, the record is gone: a later writer does not redo it.
  EXPECT_TRUE(escreveFicheiro("b.txt", "b mais novo"));
  EXPECT_EQ(pasta.le("b.txt"), "b mais novo");
}

TEST(RecuperaGravacao, OPrimeiroEscritorAcabaOQueFicouAntesDeEscrever) {
  // Without this, finishing the record later would put the older a.txt back.
  PastaTemporaria pasta;
  temporarioDeixado(pasta, "a.txt", "a da gravacao morta");
  pasta.escreve(".volei-gravacao", "volei-gravacao 1\nR\t.a.txt.tmp.AbC123\ta.txt\nfim\t1\n");
  // This write first completes the dead save, then puts its own text on top, so the recovery below
  // finds no record to replay.
  EXPECT_TRUE(escreveFicheiro("a.txt", "a de agora"));
  recuperaGravacao();
  EXPECT_EQ(pasta.le("a.txt"), "a de agora");
}

TEST(RecuperaGravacao, RemoveSoOsTemporarios) {
  PastaTemporaria pasta;
  temporarioDeixado(pasta, "equipas.txt", "x");
  pasta.escreve(".volei-gravacao.tmp.q1w2e3", "volei-gravacao 1\n");
  fs::create_directory(".2010.tmp.ZZZZZZ");
  pasta.escreve(".2010.tmp.ZZZZZZ/equipas.txt", "x");
  // Near misses of the temporary name: no ".tmp." at all, no leading dot (twice), and nothing
  // after ".tmp.". Recovery must leave them alone, while it removes the real leftovers above,
  // including a folder with content.
  const char* const ficam[] = {".config", "a.tmp.txt", ".b.tmp.", "c.txt.tmp.AbC123", "d.txt"};
  for (const char* f : ficam) pasta.escreve(f, "fica");
  recuperaGravacao();
  std::vector<std::string> restam;
  for (const auto& e : fs::directory_iterator(pasta.caminho()))
    restam.push_back(e.path().filename().string());
  // A directory listing comes in no particular order, so both lists are sorted before comparing.
  std::sort(restam.begin(), restam.end());
  std::vector<std::string> esperados(std::begin(ficam), std::end(ficam));
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(restam, esperados);
}

TEST(RecuperaGravacao, EsperaPelaGravacaoDeOutroProcesso) {
  // Another process is in the middle of a save, its temporaries written: the
  // start-up here must neither remove them nor run before that save ends.
  PastaTemporaria pasta;
  pasta.escreve("a.txt", "a antigo");
  pasta.escreve("b.txt", "b antigo");
  // The pipe carries one byte from the child once its temporaries are written, so the parent
  // cannot start recovery before there is something to disturb.
  int canal[2];
  ASSERT_EQ(pipe(canal), 0);
  const pid_t filho = fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    close(canal[0]);
    bool ok;
    {
      LoteGravacao lote;
      ok = escreveFicheiro("a.txt", "a novo") && escreveFicheiro("b.txt", "b novo");
      ok = write(canal[1], "x", 1) == 1 && ok;
      // Keeps the batch open for 300 ms after the signal, giving the parent time to call
      // recuperaGravacao in the middle of the save.
      usleep(300 * 1000);
      ok = lote.confirma() && ok;
    }
    // _exit ends the child without running the destructors of objects inherited from the parent or
    // returning into the test runner. The batch sits in an inner scope, so it is already destroyed
    // by then.
    _exit(ok ? 0 : 1);
  }
  // With its own write end closed, the parent's read returns 0 if the child dies early, instead of
  // blocking for good.
  close(canal[1]);
  char c;
  ASSERT_EQ(read(canal[0], &c, 1), 1);
  close(canal[0]);
  // The files are checked before waitpid, so it is this call, not the child's exit, that must have
  // waited for the save.
  recuperaGravacao();
  // Whatever order the two took, the other save came through whole.
  EXPECT_EQ(pasta.le("a.txt"), "a novo");
  EXPECT_EQ(pasta.le("b.txt"), "b novo");
  int estado = -1;
  ASSERT_EQ(waitpid(filho, &estado, 0), filho);
  // The child's result arrives only through its exit status, where 0 means that every write and
  // the confirmation succeeded.
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  EXPECT_EQ(sobras(pasta), 0);
}

TEST(LoteGravacao, UmFicheiroEscritoERemovidoNoMesmoLote) {
  const struct {
    const char* caso;
    bool remove_primeiro;
    bool existe_depois;
  } casos[] = {{"escrito, depois removido", false, false},
               {"removido, depois escrito", true, true}};
  // For one name in a batch the last request wins: write then remove leaves no file, remove then
  // write leaves the new text.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PastaTemporaria pasta;
    pasta.escreve("a.txt", "antigo");
    {
      LoteGravacao lote;
      if (c.remove_primeiro) removeFicheiro("a.txt");
      escreveFicheiro("a.txt", "novo");
      if (!c.remove_primeiro) removeFicheiro("a.txt");
      EXPECT_TRUE(lote.confirma());
    }
    EXPECT_EQ(pasta.existe("a.txt"), c.existe_depois);
    if (c.existe_depois) {
      EXPECT_EQ(pasta.le("a.txt"), "novo");
    }
    EXPECT_EQ(sobras(pasta), 0);
  }
}

TEST(LoteGravacao, TodosOsFicheirosNaMesmaPasta) {
  PastaTemporaria pasta;
  fs::create_directory("outra");
  {
    LoteGravacao lote;
    EXPECT_TRUE(escreveFicheiro("a.txt", "a"));
    // The folder "outra" exists, so this is refused not for want of a place but because a batch
    // keeps its files in one folder. The refusal counts as a failed file and blocks a.txt as well.
    EXPECT_FALSE(escreveFicheiro("outra/b.txt", "b"));
    EXPECT_FALSE(lote.confirma());
    EXPECT_EQ(lote.falhados(), std::vector<std::string>{"outra/b.txt"});
  }
  EXPECT_FALSE(pasta.existe("a.txt"));
}

// ---- A new folder, whole or not at all ----

TEST(EscrevePastaNova, PastaInteiraComSufixoQuandoONomeExiste) {
  PastaTemporaria pasta;
  const std::vector<std::pair<std::string, std::string>> ficheiros = {{"a.txt", "a"},
                                                                      {"vazio.txt", ""}};
  EXPECT_EQ(escrevePastaNova("arq", "nome", ficheiros), "arq/nome");
  EXPECT_EQ(pasta.le("arq/nome/a.txt"), "a");
  EXPECT_TRUE(pasta.existe("arq/nome/vazio.txt"));
  fs::create_directory("arq/nome-2");  // even an empty folder is never replaced
  // "nome" and "nome-2" are taken, so the first free suffix is 3. The next call gets 4 and shows
  // that an empty list of files still makes a folder.
  EXPECT_EQ(escrevePastaNova("arq", "nome", ficheiros), "arq/nome-3");
  EXPECT_EQ(escrevePastaNova("arq", "nome", {}), "arq/nome-4");
  EXPECT_TRUE(fs::is_empty("arq/nome-2"));
  // The finished folder has mode 0755: full access for the owner, read and enter for everyone
  // else.
  EXPECT_EQ(fs::status("arq/nome").permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                fs::perms::others_read | fs::perms::others_exec);
}

TEST(EscrevePastaNova, FalhaSemDeixarNada) {
  PastaTemporaria pasta;
  pasta.escreve("arq", "um ficheiro onde a pasta devia estar");
  // The empty string signals failure; on success the result is the path really used, suffix
  // included.
  EXPECT_EQ(escrevePastaNova("arq", "nome", {{"a.txt", "a"}}), "");
  EXPECT_EQ(pasta.le("arq"), "um ficheiro onde a pasta devia estar");
  // A name that cannot be a file in it: the folder built so far goes.
  fs::create_directory("arq2");
  // File names here may not contain a subfolder, unlike in escrevePasta, so the second file fails
  // and takes the already written a.txt with it.
  EXPECT_EQ(escrevePastaNova("arq2", "nome", {{"a.txt", "a"}, {"falta/b.txt", "b"}}), "");
  EXPECT_TRUE(fs::is_empty("arq2"));
  // A parent folder made for the new one goes with it.
  EXPECT_EQ(escrevePastaNova("arq3", "nome", {{"falta/b.txt", "b"}}), "");
  EXPECT_FALSE(fs::exists("arq3"));
}

TEST(EscrevePastaNovaEm, SoComEsseNomeEAsPermissoesDeCadaFicheiro) {
  PastaTemporaria pasta;
  // The third argument lists the files to be kept to the owner alone: conta.txt gets mode 0600.
  ASSERT_TRUE(escrevePastaNovaEm("liga", {{"a.txt", "a"}, {"conta.txt", "c"}}, {"conta.txt"}));
  EXPECT_EQ(pasta.le("liga/a.txt"), "a");
  EXPECT_EQ(fs::status("liga/conta.txt").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // Taken, even by an empty folder: refused, and nothing is left beside it.
  fs::create_directory("vazia");
  // No suffix is tried here, unlike in escrevePastaNova: a taken name or a missing parent simply
  // gives false.
  EXPECT_FALSE(escrevePastaNovaEm("vazia", {{"a.txt", "a"}}));
  EXPECT_FALSE(escrevePastaNovaEm("liga", {{"a.txt", "outro"}}));
  EXPECT_EQ(pasta.le("liga/a.txt"), "a");
  EXPECT_FALSE(escrevePastaNovaEm("falta/liga", {{"a.txt", "a"}}));
  EXPECT_TRUE(fs::is_empty("vazia"));
  // Listing everything shows that the three refusals left neither a temporary nor the folder
  // "falta".
  std::vector<std::string> nomes;
  for (const auto& e : fs::directory_iterator(".")) nomes.push_back(e.path().filename());
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{"liga", "vazia"}));
}

TEST(EscrevePastaNova, RemoveAsPastasTemporariasDeixadas) {
  PastaTemporaria pasta;
  fs::create_directories("arq/.nome.tmp.AbC123");
  pasta.escreve("arq/.nome.tmp.AbC123/a.txt", "meio escrito");
  // Writing into "arq" also clears the unfinished temporary folder a killed writer left there,
  // without calling recuperaGravacao.
  EXPECT_EQ(escrevePastaNova("arq", "nome", {{"a.txt", "a"}}), "arq/nome");
  EXPECT_FALSE(pasta.existe("arq/.nome.tmp.AbC123"));
}

// ---- A new folder inside a batch: put in place by the batch's one step ----

TEST(LoteGravacao, PastaNovaSoComOsFicheirosDoLote) {
  for (const bool confirma : {false, true}) {
    SCOPED_TRACE(confirma ? "confirmado" : "por confirmar");
    PastaTemporaria pasta;
    pasta.escreve("a.txt", "a antigo");
    {
      LoteGravacao lote;
      EXPECT_TRUE(escreveFicheiro("a.txt", "a novo"));
      // The final path is returned at once, though the folder appears only with confirma. The
      // parent is kept as it was given, "./" included.
      EXPECT_EQ(escrevePastaNova("./arq", "nome", {{"x.txt", "x"}}), "./arq/nome");
      EXPECT_FALSE(pasta.existe("arq/nome"));  // not before the batch's step
      if (confirma) {
        EXPECT_TRUE(lote.confirma());
      }
    }
    EXPECT_EQ(pasta.le("a.txt"), confirma ? "a novo" : "a antigo");
    // Reading a missing file gives an empty string, which is what the unconfirmed case expects
    // here.
    EXPECT_EQ(pasta.le("arq/nome/x.txt"), confirma ? "x" : "");
    // Unconfirmed, the folder made for it goes too.
    EXPECT_EQ(pasta.existe("arq"), confirma);
    EXPECT_EQ(sobras(pasta), 0);
  }
}

TEST(RecuperaGravacao, UmRegistoComUmaPastaNovaPoeANaOutroNome) {
  PastaTemporaria pasta;
  pasta.escreve("a.txt", "a antigo");
  temporarioDeixado(pasta, "a.txt", "a novo");
  fs::create_directories("arquivo/.nome.tmp.AbC123");
  pasta.escreve("arquivo/.nome.tmp.AbC123/x.txt", "x");
  fs::create_directories("arquivo/nome");  // taken meanwhile: never replaced
  // An N line moves a temporary folder to its new name. Because "arquivo/nome" is taken, recovery
  // moves on to "nome-2", and the R line after it is still carried out.
  pasta.escreve(".volei-gravacao",
                "volei-gravacao 1\nN\tarquivo/.nome.tmp.AbC123\tarquivo/nome\n"
                "R\t.a.txt.tmp.AbC123\ta.txt\nfim\t2\n");
  recuperaGravacao();
  EXPECT_EQ(pasta.le("arquivo/nome-2/x.txt"), "x");
  EXPECT_TRUE(fs::is_empty("arquivo/nome"));
  EXPECT_EQ(pasta.le("a.txt"), "a novo");
  EXPECT_FALSE(pasta.existe(".volei-gravacao"));
  EXPECT_FALSE(pasta.existe("arquivo/.nome.tmp.AbC123"));
}

TEST(RecuperaGravacao, LimpaOArquivoMasNaoUmTemporarioEmUso) {
  PastaTemporaria pasta;
  fs::create_directories("arquivo/.2026-01-01_00-00-00.tmp.ZZZZZZ");
  pasta.escreve("arquivo/.2026-01-01_00-00-00.tmp.ZZZZZZ/equipas.txt", "meio escrito");
  // These two have the same name shape as leftovers, but their objects are alive. They must stay
  // in scope across recuperaGravacao, since that is what sets them apart from the dead folder in
  // "arquivo". The flag chooses a folder (true) or a file (false).
  const registo::TemporarioProtegido site("./.site.tmp.XXXXXX", true);
  const registo::TemporarioProtegido ics("./.epoca.ics.tmp.XXXXXX", false);
  ASSERT_NE(site.caminho(), "");
  ASSERT_NE(ics.caminho(), "");
  recuperaGravacao();
  EXPECT_FALSE(pasta.existe("arquivo/.2026-01-01_00-00-00.tmp.ZZZZZZ"));
  // Its writer takes no lock of the folder, and its temporary stays.
  EXPECT_TRUE(fs::is_directory(site.caminho()));
  EXPECT_TRUE(fs::is_regular_file(ics.caminho()));
}

// ---- A folder removed whole ----

// Removed with the batch's other steps, or not at all: confirmed, it goes
// with all it holds; discarded, it stays; a link of that name goes as a link.
TEST(RemovePasta, NoPassoDoLoteOuNada) {
  for (const bool confirma : {true, false}) {
    SCOPED_TRACE(confirma ? "confirmado" : "descartado");
    PastaTemporaria pasta;
    fs::create_directories("p/sub");
    pasta.escreve("p/sub/x.txt", "x");
    {
      LoteGravacao lote;
      EXPECT_TRUE(escreveFicheiro("a.txt", "a"));
      EXPECT_TRUE(removePasta("p"));
      EXPECT_TRUE(pasta.existe("p/sub/x.txt"));
      if (confirma) {
        EXPECT_TRUE(lote.confirma());
      }
    }
    EXPECT_EQ(pasta.existe("p"), !confirma);
    EXPECT_EQ(pasta.existe("a.txt"), confirma);
    EXPECT_EQ(sobras(pasta), 0);
  }
  PastaTemporaria pasta;
  fs::create_directory("alvo");
  pasta.escreve("alvo/y.txt", "y");
  fs::create_directory_symlink("alvo", "ligacao");
  EXPECT_TRUE(removePasta("ligacao"));
  EXPECT_TRUE(removePasta("nunca_existiu"));
  EXPECT_FALSE(fs::exists(fs::symlink_status("ligacao")));
  EXPECT_EQ(pasta.le("alvo/y.txt"), "y");
}

// A save killed before or after the folder's step: the next writer carries
// it out, and clears the folder a kill left renamed aside.
TEST(RecuperaGravacao, UmRegistoQueRemoveUmaPasta) {
  for (const bool ja_de_lado : {false, true}) {
    SCOPED_TRACE(ja_de_lado ? "ja posta de lado" : "ainda no lugar");
    PastaTemporaria pasta;
    pasta.escreve("a.txt", "a antigo");
    temporarioDeixado(pasta, "a.txt", "a novo");
    const std::string onde = ja_de_lado ? ".p.tmp.QwE456" : "p";
    fs::create_directory(onde);
    pasta.escreve(onde + "/x.txt", "x");
    pasta.escreve(".volei-gravacao",
                  "volei-gravacao 1\nR\t.a.txt.tmp.AbC123\ta.txt\nP\tp\nfim\t2\n");
    recuperaGravacao();
    EXPECT_EQ(pasta.le("a.txt"), "a novo");
    EXPECT_FALSE(pasta.existe("p"));
    EXPECT_FALSE(pasta.existe(".volei-gravacao"));
    EXPECT_EQ(sobras(pasta), 0);
  }
}
