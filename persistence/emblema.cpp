/*
 * Reads badge images from the league's folder and accepts one only after checking its path, size,
 * type and content. The path is first judged as text, then opened one name at a time from the
 * folder down. The bytes read are then checked by the rules of the type their first bytes show,
 * and those same bytes are handed on. Each check gives a Portuguese reason, or an empty result to
 * accept, and the entry points put the path before the reason in erro.
 */
#include "persistence/emblema.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <expat.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file descriptor closed with its owner.
class Descritor {
 public:
  explicit Descritor(int fd) : fd_(fd) {}
  // A copy would close the same descriptor a second time, perhaps after its number was given to
  // another file.
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  ~Descritor() {
    // A negative number stands for an open that failed, which leaves nothing to close.
    if (fd_ >= 0) close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Empty parts are kept: "a//b" gives "a", "" and "b", and "a/" gives "a" and "", so
// razaoCaminhoEmblema can refuse them. The views point into caminho, which must outlive them.
std::vector<std::string_view> partes(std::string_view caminho) {
  std::vector<std::string_view> p;
  std::size_t i = 0;
  while (true) {
    const std::size_t fim = std::min(caminho.find('/', i), caminho.size());
    p.push_back(caminho.substr(i, fim - i));
    if (fim == caminho.size()) return p;
    i = fim + 1;
  }
}

// Changes only A to Z, whatever the locale.
char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool igualSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (minuscula(a[i]) != minuscula(b[i])) return false;
  return true;
}

// The type the name's extension claims.
std::optional<TipoEmblema> tipoDoNome(std::string_view caminho) {
  const std::size_t ponto = caminho.rfind('.');
  if (ponto == std::string_view::npos) return std::nullopt;
  const std::string_view ext = caminho.substr(ponto + 1);
  if (igualSemCaixa(ext, "png")) return TipoEmblema::kPng;
  if (igualSemCaixa(ext, "jpg") || igualSemCaixa(ext, "jpeg")) return TipoEmblema::kJpeg;
  if (igualSemCaixa(ext, "svg")) return TipoEmblema::kSvg;
  return std::nullopt;
}

// Big-endian number of n bytes from position i: the bytes 01 00 give 256. The caller makes sure
// that i + n stays within b; the static_cast keeps bytes from 0x80 up from turning negative.
unsigned grande(std::string_view b, std::size_t i, std::size_t n) {
  unsigned v = 0;
  for (std::size_t k = 0; k < n; ++k) v = v << 8 | static_cast<unsigned char>(b[i + k]);
  return v;
}

bool ladosAceites(unsigned largura, unsigned altura) {
  return largura > 0 && altura > 0 && largura <= kMaximoLadoEmblema && altura <= kMaximoLadoEmblema;
}

constexpr std::string_view kAssinaturaPng("\x89PNG\r\n\x1A\n", 8);

// A PNG's size from its first chunk, which must be IHDR.
std::optional<std::string> razaoPng(std::string_view b) {
  // 33 bytes are the signature (8), the chunk's length (4) and type (4), the IHDR data (13) and
  // its CRC (4). The width is at 16 and the height at 20, so both can be read after this test.
  if (b.size() < 33 || b.substr(12, 4) != "IHDR") return "nao e um PNG valido";
  if (!ladosAceites(grande(b, 16, 4), grande(b, 20, 4)))
    return "deve ter de 1 a " + std::to_string(kMaximoLadoEmblema) + " pixeis de lado";
  return std::nullopt;
}

// A JPEG's size from its frame header (SOFn), walking the segments before it.
std::optional<std::string> razaoJpeg(std::string_view b) {
  // Starts after the two-byte start-of-image marker. The loop's bound keeps i + 8, the last byte
  // of a frame header's width, inside the data.
  std::size_t i = 2;
  while (i + 9 < b.size()) {
    if (static_cast<unsigned char>(b[i]) != 0xFF) return "nao e um JPEG valido";
    const unsigned marca = static_cast<unsigned char>(b[i + 1]);
    // A marker may be preceded by extra 0xFF fill bytes, so one byte is skipped and the test
    // repeated.
    if (marca == 0xFF) {
      ++i;
      continue;
    }
    // C4, C8 and CC lie in the range of the frame headers but are not frames: they stand for
    // Huffman tables, a reserved code and arithmetic coding conditioning.
    const bool quadro =
        marca >= 0xC0 && marca <= 0xCF && marca != 0xC4 && marca != 0xC8 && marca != 0xCC;
    if (quadro) {
      // After the marker (2 bytes), length (2) and precision (1), the height comes first, at i +
      // 5, and the width at i + 7.
      if (!ladosAceites(grande(b, i + 7, 2), grande(b, i + 5, 2)))
        return "deve ter de 1 a " + std::to_string(kMaximoLadoEmblema) + " pixeis de lado";
      return std::nullopt;
    }
    // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
    // leads to the next marker at 20.
    i += 2 + grande(b, i + 2, 2);
  }
  return "nao e um JPEG valido";
}

// What the SVG check found first, if anything, while expat walks it.
struct LeituraSvg {
  XML_Parser parser = nullptr;
  int profundidade = 0;
  bool em_estilo = false;
  std::optional<std::string> razao;

  // Keeps the first reason only, since expat may still call a handler after being told to stop.
  // The stop cannot be resumed and makes XML_Parse report an error.
  void recusa(std::string r) {
    if (razao) return;
    razao = std::move(r);
    XML_StopParser(parser, XML_FALSE);
  }
};

// Drops a namespace prefix, so "svg:script" is compared as "script" and "xlink:href" as "href".
std::string_view nomeLocal(const char* nome) {
  const std::string_view n(nome);
  const std::size_t dois_pontos = n.rfind(':');
  return dois_pontos == std::string_view::npos ? n : n.substr(dois_pontos + 1);
}

// Every url( of a text leads inside the document ("#...").
bool urlsInternas(std::string_view texto) {
  std::size_t i = 0;
  while ((i = texto.find("url(", i)) != std::string_view::npos) {
    i += 4;
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '"' || texto[i] == '\'')) ++i;
    // After spaces and quotes the target must begin with "#": url('#a') passes, while url(a.png),
    // or a text ending right after "url(", does not.
    if (i >= texto.size() || texto[i] != '#') return false;
  }
  return true;
}

constexpr const char* kElementosRecusados[] = {
    "script", "foreignObject", "iframe",        "object",           "embed",
    "audio",  "video",         "canvas",        "handler",          "listener",
    "set",    "animate",       "animateMotion", "animateTransform", "animateColor"};

void XMLCALL abreElemento(void* dados, const char* nome, const char** atributos) {
  LeituraSvg& l = *static_cast<LeituraSvg*>(dados);
  const std::string_view local = nomeLocal(nome);
  // The depth is still 0 only for the root element, so the name svg is required just there.
  if (l.profundidade++ == 0 && local != "svg") return l.recusa("nao comeca por <svg>");
  for (const char* recusado : kElementosRecusados)
    if (igualSemCaixa(local, recusado))
      return l.recusa("tem um elemento <" + std::string(local) + ">");
  l.em_estilo = local == "style";
  // expat hands over names and values in turn, ended by a null pointer, hence the step of two.
  for (const char** a = atributos; *a != nullptr; a += 2) {
    const std::string_view atributo = nomeLocal(a[0]), valor(a[1]);
    // Refuses every name longer than two letters that begins with "on" in either case, without a
    // list of known events.
    if (atributo.size() > 2 && minuscula(atributo[0]) == 'o' && minuscula(atributo[1]) == 'n')
      return l.recusa("tem um atributo de evento (" + std::string(atributo) + ")");
    if (atributo == "href" && (valor.empty() || valor[0] != '#'))
      return l.recusa("tem uma referencia externa (href)");
    // Applies to every attribute, as url() can appear in fill, style, filter and others.
    if (!urlsInternas(valor)) return l.recusa("tem uma referencia externa (url)");
  }
}

void XMLCALL fechaElemento(void* dados, const char*) {
  LeituraSvg& l = *static_cast<LeituraSvg*>(dados);
  --l.profundidade;
  l.em_estilo = false;
}

// Looks only at text inside a style element; a title that merely mentions url(x) is accepted.
void XMLCALL texto(void* dados, const char* s, int n) {
  LeituraSvg& l = *static_cast<LeituraSvg*>(dados);
  if (!l.em_estilo) return;
  const std::string_view t(s, static_cast<std::size_t>(n));
  if (t.find("@import") != std::string_view::npos || !urlsInternas(t))
    l.recusa("tem uma referencia externa (style)");
}

// Stopping here ends the parse before any entity declarations the DOCTYPE holds.
void XMLCALL doctype(void* dados, const char*, const char*, const char*, int) {
  static_cast<LeituraSvg*>(dados)->recusa("tem um DOCTYPE");
}

// The XML declaration at the top of a file does not come here, as expat does not treat it as a
// processing instruction, so it is accepted.
void XMLCALL instrucao(void* dados, const char*, const char*) {
  static_cast<LeituraSvg*>(dados)->recusa("tem uma instrucao de processamento (<?...?>)");
}

std::optional<std::string> razaoSvg(std::string_view b) {
  LeituraSvg l;
  l.parser = XML_ParserCreate(nullptr);
  XML_SetUserData(l.parser, &l);
  XML_SetElementHandler(l.parser, abreElemento, fechaElemento);
  XML_SetCharacterDataHandler(l.parser, texto);
  XML_SetStartDoctypeDeclHandler(l.parser, doctype);
  XML_SetProcessingInstructionHandler(l.parser, instrucao);
  // The whole document goes in one call, marked as final so that an unclosed element is an error.
  // verificaEmblema has already limited the size, so it fits an int.
  const XML_Status estado = XML_Parse(l.parser, b.data(), static_cast<int>(b.size()), XML_TRUE);
  const unsigned long linha = XML_GetCurrentLineNumber(l.parser);
  XML_ParserFree(l.parser);
  // Comes before the test of estado: a refusal also makes the parse fail, and would otherwise be
  // reported as malformed XML.
  if (l.razao) return l.razao;
  if (estado != XML_STATUS_OK)
    return "nao e um SVG valido (XML mal formado na linha " + std::to_string(linha) + ")";
  return std::nullopt;
}

std::optional<TipoEmblema> tipoDosBytes(std::string_view b) {
  if (b.substr(0, 8) == kAssinaturaPng) return TipoEmblema::kPng;
  if (b.size() >= 3 && b.substr(0, 3) == "\xFF\xD8\xFF") return TipoEmblema::kJpeg;
  // An SVG has no signature, so a byte order mark and white space are skipped and a "<" is enough
  // here; razaoSvg then checks the XML and its root.
  std::size_t i = b.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (i < b.size() && (b[i] == ' ' || b[i] == '\t' || b[i] == '\n' || b[i] == '\r')) ++i;
  if (i < b.size() && b[i] == '<') return TipoEmblema::kSvg;
  return std::nullopt;
}

const char* nomeTipo(TipoEmblema tipo) {
  switch (tipo) {
    case TipoEmblema::kPng:
      return "PNG";
    case TipoEmblema::kJpeg:
      return "JPEG";
    case TipoEmblema::kSvg:
      return "SVG";
  }
  return "";
}

// The file caminho of folder pasta opened for reading, no symbolic link
// followed on the way; -1 with why not in razao.
int abreDentro(const std::string& pasta, std::string_view caminho, std::string& razao) {
  // Held by pointer because a Descritor cannot be assigned: replacing it closes the parent folder
  // once the next one is open. For "img/a.png", img is opened from pasta and a.png from img.
  auto pasta_fd = std::make_unique<Descritor>(open(pasta.c_str(), O_DIRECTORY | O_CLOEXEC));
  if (pasta_fd->fd() < 0) {
    razao = "a pasta da liga nao pode ser lida";
    return -1;
  }
  const std::vector<std::string_view> p = partes(caminho);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const std::string nome(p[i]);
    const bool ultima = i + 1 == p.size();
    struct stat info;
    // Looks at the entry itself, not at what a link leads to, so that the reason can be exact.
    if (fstatat(pasta_fd->fd(), nome.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      razao = errno == ENOENT ? "nao existe" : "nao pode ser lido";
      return -1;
    }
    if (S_ISLNK(info.st_mode)) {
      razao = "passa por uma ligacao simbolica (" + nome + ")";
      return -1;
    }
    if (ultima ? !S_ISREG(info.st_mode) : !S_ISDIR(info.st_mode)) {
      razao = ultima ? "nao e um ficheiro" : nome + " nao e uma pasta";
      return -1;
    }
    // O_NOFOLLOW refuses a link put there since the look above, and O_NONBLOCK keeps the open from
    // waiting if the name has become a pipe.
    const int fd = openat(pasta_fd->fd(), nome.c_str(),
                          O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (ultima ? O_RDONLY : O_DIRECTORY));
    if (fd < 0) {
      razao = errno == ELOOP ? "passa por uma ligacao simbolica (" + nome + ")"
                             : std::string("nao pode ser lido");
      return -1;
    }
    // The caller now owns the descriptor and must close it.
    if (ultima) return fd;
    pasta_fd = std::make_unique<Descritor>(fd);
  }
  return -1;
}

}  // namespace

const char* razaoCaminhoEmblema(std::string_view caminho) {
  if (caminho.empty()) return "deve nomear um ficheiro da pasta da liga";
  if (caminho.size() > 200) return "e um caminho longo demais";
  if (caminho.find('\\') != std::string_view::npos) return "deve separar as pastas com /";
  // This also refuses a zero byte, which would cut the name short when abreDentro passes it on as
  // a C string.
  for (char c : caminho)
    if (static_cast<unsigned char>(c) < 0x20) return "tem caracteres de controlo";
  if (caminho[0] == '/') return "deve ser um caminho dentro da pasta da liga, nao absoluto";
  for (std::string_view parte : partes(caminho))
    if (parte.empty() || parte == "." || parte == "..")
      return "deve ser um caminho dentro da pasta da liga (sem \"..\", \".\" nem \"//\")";
  if (!tipoDoNome(caminho)) return "deve ser um ficheiro .png, .jpg ou .svg";
  return nullptr;
}

bool verificaEmblema(const std::string& caminho, std::string bytes, Emblema& emblema,
                     std::string& erro) {
  const auto recusa = [&](const std::string& razao) {
    erro = caminho + ": " + razao;
    return false;
  };
  if (const char* razao = razaoCaminhoEmblema(caminho)) return recusa(razao);
  if (bytes.size() > kMaximoEmblema)
    return recusa("tem mais de " + std::to_string(kMaximoEmblema / 1024) + " KiB");
  const std::optional<TipoEmblema> tipo = tipoDosBytes(bytes);
  if (!tipo) return recusa("nao e uma imagem PNG, JPEG ou SVG");
  // tipoDoNome has a value here, because razaoCaminhoEmblema refused the names without a known
  // extension.
  if (*tipo != *tipoDoNome(caminho))
    return recusa(std::string("o conteudo e ") + nomeTipo(*tipo) + ", mas o nome acaba em ." +
                  std::string(caminho.substr(caminho.rfind('.') + 1)));
  std::optional<std::string> razao;
  switch (*tipo) {
    case TipoEmblema::kPng:
      razao = razaoPng(bytes);
      break;
    case TipoEmblema::kJpeg:
      razao = razaoJpeg(bytes);
      break;
    case TipoEmblema::kSvg:
      razao = razaoSvg(bytes);
      break;
  }
  if (razao) return recusa(*razao);
  emblema = {*tipo, std::move(bytes)};
  return true;
}

bool leEmblema(const std::string& pasta, const std::string& caminho, Emblema& emblema,
               std::string& erro) {
  if (const char* razao = razaoCaminhoEmblema(caminho)) {
    erro = caminho + ": " + razao;
    return false;
  }
  std::string razao;
  const Descritor ficheiro(abreDentro(pasta, caminho, razao));
  struct stat info;
  // Asks again about the file actually opened, since the name could have changed hands between the
  // look and the open.
  if (ficheiro.fd() >= 0 && fstat(ficheiro.fd(), &info) == 0 && !S_ISREG(info.st_mode))
    razao = "nao e um ficheiro";
  if (ficheiro.fd() < 0 || !razao.empty()) {
    erro = caminho + ": " + razao;
    return false;
  }
  std::string bytes;
  char bloco[8192];
  // Stops as soon as the limit is passed, so a huge file is not read whole: 32 full blocks make
  // exactly 256 KiB, and one more byte is enough for verificaEmblema to refuse it.
  while (bytes.size() <= kMaximoEmblema) {
    const ssize_t lidos = read(ficheiro.fd(), bloco, sizeof bloco);
    // A read interrupted by a signal took nothing and is tried again.
    if (lidos < 0 && errno == EINTR) continue;
    if (lidos < 0) {
      erro = caminho + ": nao pode ser lido";
      return false;
    }
    if (lidos == 0) break;
    bytes.append(bloco, static_cast<std::size_t>(lidos));
  }
  return verificaEmblema(caminho, std::move(bytes), emblema, erro);
}

const char* extensaoEmblema(TipoEmblema tipo) {
  switch (tipo) {
    case TipoEmblema::kPng:
      return "png";
    case TipoEmblema::kJpeg:
      return "jpg";
    case TipoEmblema::kSvg:
      return "svg";
  }
  return "";
}

const char* mimeEmblema(TipoEmblema tipo) {
  switch (tipo) {
    case TipoEmblema::kPng:
      return "image/png";
    case TipoEmblema::kJpeg:
      return "image/jpeg";
    case TipoEmblema::kSvg:
      return "image/svg+xml";
  }
  return "";
}

bool leEmblemasLiga(const std::string& pasta, const IdentidadeLiga& identidade,
                    const std::vector<Equipa>& equipas, EmblemasLiga& emblemas, std::string& erro) {
  // Gathered apart and moved out at the end, so a refusal halfway leaves emblemas as it was.
  EmblemasLiga lidos;
  if (!identidade.emblema.empty()) {
    Emblema emblema;
    if (!leEmblema(pasta, identidade.emblema, emblema, erro)) return false;
    lidos.liga = std::move(emblema);
  }
  for (const Equipa& equipa : equipas) {
    const std::string& caminho = identidade.daEquipa(equipa.getNome()).emblema;
    if (caminho.empty()) continue;
    Emblema emblema;
    if (!leEmblema(pasta, caminho, emblema, erro)) return false;
    lidos.equipas[equipa.getNome()] = std::move(emblema);
  }
  emblemas = std::move(lidos);
  return true;
}
