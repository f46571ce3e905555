/*
 * Works out whether an archived season's rendered site can be kept, and stores what was kept in a
 * note beside the output. chaveArquivada hashes the program's identity, the name, the address and
 * the archive folder's files into one key. gravaGuardadas writes the entries as length-prefixed
 * fields, and leGuardadas parses them back in the same order, giving nothing at all when a field
 * is malformed. identidadePasta supplies the device and inode that tie an entry to one folder.
 */
#include "publica/arquivadas_guardadas.h"

#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "persistence/escrita.h"
#include "persistence/registo.h"

namespace fs = std::filesystem;

namespace {

// The GNU build ID of the program (the linker's hash of its code), read from
// its own ELF notes; the identity of its file when it has none.
int notaBuildId(dl_phdr_info* info, size_t, void* dados) {
  auto& id = *static_cast<std::string*>(dados);
  for (int i = 0; i < info->dlpi_phnum && id.empty(); ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_NOTE) continue;
    const char* p = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
    const char* fim = p + ph.p_memsz;
    while (p + sizeof(ElfW(Nhdr)) <= fim) {
      const auto* nota = reinterpret_cast<const ElfW(Nhdr)*>(p);
      const char* nome = p + sizeof(ElfW(Nhdr));
      // Name and descriptor are each padded to a multiple of 4 bytes: a length of 4 stays 4, one
      // of 5 takes 8. Without the rounding the next header would be read from the wrong place.
      const char* desc = nome + ((nota->n_namesz + 3) & ~3u);
      if (nota->n_type == NT_GNU_BUILD_ID && nota->n_namesz == 4 &&
          std::memcmp(nome, "GNU", 4) == 0)
        id.assign(desc, nota->n_descsz);
      p = desc + ((nota->n_descsz + 3) & ~3u);
    }
  }
  return 1;  // the first object is the program itself
}

// Worked out once per process. It stays empty when there is neither a build ID nor a readable
// /proc/self/exe, and chaveArquivada then gives no key.
const std::string& identidadePrograma() {
  static const std::string id = [] {
    std::string r;
    dl_iterate_phdr(notaBuildId, &r);
    struct stat info;
    if (r.empty() && stat("/proc/self/exe", &info) == 0)
      r = fmt::format("{}:{}:{}:{}.{}", info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec,
                      info.st_mtim.tv_nsec);
    return r;
  }();
  return id;
}

// Opens at the end so that tellg gives the size, then reads everything in one go. A failed open or
// a short read gives "", just as an empty file does.
std::string lePorInteiro(const fs::path& p) {
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return "";
  std::string texto(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
  in.seekg(0);
  in.read(texto.data(), static_cast<std::streamsize>(texto.size()));
  if (in.gcount() != static_cast<std::streamsize>(texto.size())) return "";
  return texto;
}

// Each part with its length before it, so that no two lists of parts make
// the same bytes.
void junta(std::string& dados, std::string_view parte) {
  // "ab" and "c" give "2:ab1:c", while "a" and "bc" give "1:a2:bc".
  dados += std::to_string(parte.size());
  dados += ':';
  dados += parte;
}

// Trailing slashes go first, so that "site/" and "site" share one note; a lone "/" is left as it
// is.
std::string notaDe(const std::string& saida) {
  std::string s = saida;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return registo::directorioDe(s) + "/." + registo::baseDe(s) + ".arquivadas";
}

}  // namespace

std::string chaveArquivada(const std::string& pasta_arquivo, const std::string& nome,
                           const std::string& url) {
  const std::string& programa = identidadePrograma();
  if (programa.empty()) return "";
  std::error_code erro;
  std::vector<fs::path> nomes;
  for (const fs::directory_entry& e : fs::directory_iterator(pasta_arquivo, erro))
    if (e.is_regular_file(erro)) nomes.push_back(e.path());
  if (erro) return "";
  // A directory is listed in no fixed order; sorting makes the same folder give the same bytes,
  // and so the same key.
  std::sort(nomes.begin(), nomes.end());
  std::string dados;
  junta(dados, programa);
  junta(dados, nome);
  junta(dados, url);
  for (const fs::path& p : nomes) {
    struct stat info;
    if (stat(p.c_str(), &info) != 0) return "";
    junta(dados, p.filename().string());
    junta(dados, fmt::format("{}.{}", info.st_mtim.tv_sec, info.st_mtim.tv_nsec));
    junta(dados, lePorInteiro(p));
  }
  // The total length follows the 16 hex digits, so two inputs of different length never share a
  // key even if their hashes collide.
  return fmt::format("{:016x}-{}", std::hash<std::string_view>{}(dados), dados.size());
}

namespace {

// leGuardadas takes a note that does not begin with exactly these bytes as holding nothing, so
// changing this text discards the notes already written.
constexpr std::string_view kCabecalho = "volei-publica arquivadas 1\n";

// A field of the note: its length in decimal, ":", its bytes, "\n".
void poeCampo(std::string& nota, std::string_view campo) {
  nota += std::to_string(campo.size());
  nota += ':';
  nota += campo;
  nota += '\n';
}

// Reads the field at pos of nota into campo and moves pos past it; false when
// nota holds no whole field there.
bool tiraCampo(std::string_view nota, std::size_t& pos, std::string& campo) {
  // For "3:abc\n" at 0 the colon is at 1, tamanho is 3, inicio is 2, the newline is found at 5 and
  // pos becomes 6. At most 12 digits are accepted, which a 64-bit size cannot overflow on. On
  // failure pos stays where it was.
  const std::size_t dois_pontos = nota.find(':', pos);
  if (dois_pontos == std::string_view::npos || dois_pontos == pos || dois_pontos - pos > 12)
    return false;
  std::size_t tamanho = 0;
  for (std::size_t i = pos; i < dois_pontos; ++i) {
    if (nota[i] < '0' || nota[i] > '9') return false;
    tamanho = tamanho * 10 + static_cast<std::size_t>(nota[i] - '0');
  }
  const std::size_t inicio = dois_pontos + 1;
  // The length is compared with what is left before it is added to inicio, so that the sum cannot
  // wrap; one more byte must remain for the newline.
  if (tamanho > nota.size() - inicio || inicio + tamanho >= nota.size() ||
      nota[inicio + tamanho] != '\n')
    return false;
  campo.assign(nota.substr(inicio, tamanho));
  pos = inicio + tamanho + 1;
  return true;
}

bool tiraNumero(std::string_view nota, std::size_t& pos, unsigned long long& n) {
  std::string campo;
  // Nineteen digits are the most that fit whatever their value: 9999999999999999999 is still below
  // 2^64.
  if (!tiraCampo(nota, pos, campo) || campo.empty() || campo.size() > 19) return false;
  n = 0;
  for (const char c : campo) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<unsigned long long>(c - '0');
  }
  return true;
}

// One season's entry: name, key, device, inode, the count of files and each
// file, the two parts of historia.html.
bool tiraGuardada(std::string_view nota, std::size_t& pos, ArquivadaGuardada& g) {
  unsigned long long n = 0;
  std::string honra, seccao;
  // The order must match gravaGuardadas. A file takes at least three bytes ("0:\n"), so a count
  // above the note's size is refused before resize can allocate for it.
  if (!tiraCampo(nota, pos, g.nome) || !tiraCampo(nota, pos, g.chave) ||
      !tiraNumero(nota, pos, g.dispositivo) || !tiraNumero(nota, pos, g.inode) ||
      !tiraNumero(nota, pos, n) || n > nota.size())
    return false;
  g.ficheiros.resize(n);
  for (std::string& f : g.ficheiros)
    if (!tiraCampo(nota, pos, f)) return false;
  if (!tiraCampo(nota, pos, honra) || !tiraCampo(nota, pos, seccao)) return false;
  g.honra = Html::confiavel(std::move(honra));
  g.seccao = Html::confiavel(std::move(seccao));
  return true;
}

}  // namespace

std::vector<ArquivadaGuardada> leGuardadas(const std::string& saida) {
  const std::string texto = lePorInteiro(notaDe(saida));
  const std::string_view nota = texto;
  if (nota.substr(0, kCabecalho.size()) != kCabecalho) return {};
  std::vector<ArquivadaGuardada> r;
  for (std::size_t pos = kCabecalho.size(); pos < nota.size();) {
    ArquivadaGuardada g;
    // One bad entry drops those already read too. The loop ends only with pos exactly at the end,
    // so stray bytes after the last entry also count as a bad one.
    if (!tiraGuardada(nota, pos, g)) return {};
    r.push_back(std::move(g));
  }
  return r;
}

bool gravaGuardadas(const std::string& saida, const std::vector<ArquivadaGuardada>& guardadas) {
  std::string nota(kCabecalho);
  for (const ArquivadaGuardada& g : guardadas) {
    poeCampo(nota, g.nome);
    poeCampo(nota, g.chave);
    poeCampo(nota, std::to_string(g.dispositivo));
    poeCampo(nota, std::to_string(g.inode));
    poeCampo(nota, std::to_string(g.ficheiros.size()));
    for (const std::string& f : g.ficheiros) poeCampo(nota, f);
    poeCampo(nota, g.honra.texto());
    poeCampo(nota, g.seccao.texto());
  }
  return escreveSaida(notaDe(saida), nota);
}

// lstat does not follow links, so a symbolic link to a folder is refused; g is left untouched on
// failure.
bool identidadePasta(const std::string& caminho, ArquivadaGuardada& g) {
  struct stat info;
  if (lstat(caminho.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  g.dispositivo = info.st_dev;
  g.inode = info.st_ino;
  return true;
}
