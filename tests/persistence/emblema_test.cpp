/*
 * Checks which badge files leEmblema accepts from a league's folder, and the exact message it
 * gives for those it refuses. Small builders make image bytes in memory; each test writes them
 * into a temporary folder, calls leEmblema with the folder and a relative path, and compares the
 * type, bytes or error that come back. The accepted cases and the refused ones use the same
 * builders, so a refusal can be put down to the one thing that differs. The last test builds
 * links, a folder and a FIFO on disk, where the path matters and not the content.
 */
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "apoio/pasta_teste.h"
#include "persistence/emblema.h"

namespace {

// Writes the low n bytes of v, most significant first, the order both PNG and JPEG use:
// grande(300, 2) gives 01 2C. Keep n at 4 or less, since a larger one would shift a 32-bit
// unsigned by its full width or more.
std::string grande(unsigned v, int n) {
  std::string b;
  for (int k = n - 1; k >= 0; --k) b += static_cast<char>((v >> (8 * k)) & 0xFF);
  return b;
}

// The head of a PNG (signature and IHDR) of that size: what the check reads.
std::string png(unsigned largura, unsigned altura) {
  // The explicit lengths keep the zero bytes, where a plain literal would end at the first one. 13
  // is the length of the IHDR data: 4 for the width, 4 for the height and the 5 bytes after them.
  // The checksum is written as zero, so these images are accepted only as long as leEmblema does
  // not verify it.
  return std::string("\x89PNG\r\n\x1A\n", 8) + grande(13, 4) + "IHDR" + grande(largura, 4) +
         grande(altura, 4) + std::string("\x08\x06\x00\x00\x00", 5) + grande(0, 4);
}

// A JPEG's start (SOI, APP0, SOF0) of that size.
std::string jpeg(unsigned largura, unsigned altura) {
  // Segment lengths count their own two bytes: 16 is 2 plus the 14 of the JFIF data, and 17 is 2 +
  // 1 + 2 + 2 + 10. SOF0 holds the height before the width, the reverse of PNG, so swapping them
  // here would go unnoticed with square images.
  return std::string("\xFF\xD8\xFF\xE0", 4) + grande(16, 2) +
         std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14) + std::string("\xFF\xC0", 2) +
         grande(17, 2) + "\x08" + grande(altura, 2) + grande(largura, 2) +
         std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10) + std::string("\xFF\xD9", 2);
}

// Holds the permitted form of things refused further down: an XML declaration, a style element,
// url() and xlink:href, here pointing only at a "#" fragment of the same document. A check that
// became too strict would fail on it.
const std::string kSvgBom =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "viewBox=\"0 0 10 10\"><defs><linearGradient id=\"g\"/></defs>"
    "<style>.a { fill: url(#g) }</style>"
    "<rect class=\"a\" fill=\"url(#g)\" width=\"10\" height=\"10\"/><use xlink:href=\"#g\"/>"
    "<text>Fafe</text></svg>\n";

// Declares both namespaces, so that a body using xlink:href is well formed and gets refused for
// its content, not for an undeclared prefix.
std::string svg(const std::string& corpo) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" "
         "xmlns:xlink=\"http://www.w3.org/1999/xlink\">" +
         corpo + "</svg>";
}

TEST(Emblema, ImagensAceites) {
  struct Caso {
    const char* caminho;
    std::string bytes;
    TipoEmblema tipo;
  };
  // Covers both ends of the permitted side, 1 and 4096, an extension in capitals, both JPEG
  // extensions and a file several folders down.
  const Caso casos[] = {
      {"emblemas/fafe.png", png(512, 512), TipoEmblema::kPng},
      {"FAFE.PNG", png(4096, 1), TipoEmblema::kPng},
      {"emblemas/a/b/fafe.jpg", jpeg(300, 200), TipoEmblema::kJpeg},
      {"fafe.jpeg", jpeg(4096, 4096), TipoEmblema::kJpeg},
      {"fafe.svg", kSvgBom, TipoEmblema::kSvg},
  };
  for (const Caso& k : casos) {
    PastaTrabalho pasta;
    const std::string caminho = k.caminho;
    // Makes each parent before its child: for emblemas/a/b/fafe.jpg it creates emblemas, then
    // emblemas/a, then emblemas/a/b. A path with no slash makes none.
    for (std::size_t barra = caminho.find('/'); barra != std::string::npos;
         barra = caminho.find('/', barra + 1))
      mkdir(pasta.em(caminho.substr(0, barra)).c_str(), 0755);
    pasta.escreve(caminho, k.bytes);
    Emblema emblema;
    std::string erro;
    ASSERT_TRUE(leEmblema(pasta.caminho(), caminho, emblema, erro)) << k.caminho << ": " << erro;
    EXPECT_EQ(emblema.tipo, k.tipo) << k.caminho;
    EXPECT_EQ(emblema.bytes, k.bytes) << k.caminho;
  }
}

// Every bad badge refused with its path and why; nothing read into emblema.
TEST(Emblema, RecusadosComORazao) {
  struct Caso {
    const char* caminho;
    std::string bytes;  // written at caminho unless the path itself is refused
    const char* erro;
  };
  // A valid 33-byte head followed by kMaximoEmblema zeros, so the size is the only ground for
  // refusal.
  const std::string grande_demais = png(10, 10) + std::string(kMaximoEmblema, '\0');
  const Caso casos[] = {
      {"../fora.png", png(1, 1),
       "../fora.png: deve ser um caminho dentro da pasta da liga (sem \"..\", \".\" nem \"//\")"},
      {"/etc/fora.png", "",
       "/etc/fora.png: deve ser um caminho dentro da pasta da liga, nao absoluto"},
      {"falta.png", "", "falta.png: nao existe"},
      {"grande.png", grande_demais, "grande.png: tem mais de 256 KiB"},
      {"texto.png", "isto nao e uma imagem", "texto.png: nao e uma imagem PNG, JPEG ou SVG"},
      {"vazio.png", "", "vazio.png: nao e uma imagem PNG, JPEG ou SVG"},
      {"troca.svg", png(1, 1), "troca.svg: o conteudo e PNG, mas o nome acaba em .svg"},
      {"lados.png", png(4097, 10), "lados.png: deve ter de 1 a 4096 pixeis de lado"},
      {"zero.png", png(0, 10), "zero.png: deve ter de 1 a 4096 pixeis de lado"},
      {"curto.png", std::string("\x89PNG\r\n\x1A\n", 8) + "xx", "curto.png: nao e um PNG valido"},
      {"bomba.jpg", jpeg(60000, 60000), "bomba.jpg: deve ter de 1 a 4096 pixeis de lado"},
      {"partido.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x02\x00", 7) + std::string(20, 'x'),
       "partido.jpg: nao e um JPEG valido"},
      {"script.svg", svg("<script>alert(1)</script>"), "script.svg: tem um elemento <script>"},
      {"prefixo.svg", svg("<svg:script xmlns:svg=\"http://www.w3.org/2000/svg\"/>"),
       "prefixo.svg: tem um elemento <script>"},
      {"objecto.svg", svg("<foreignObject><p>x</p></foreignObject>"),
       "objecto.svg: tem um elemento <foreignObject>"},
      {"anima.svg", svg("<a><set attributeName=\"href\" to=\"http://x\"/></a>"),
       "anima.svg: tem um elemento <set>"},
      {"evento.svg", svg("<rect onload=\"alert(1)\"/>"),
       "evento.svg: tem um atributo de evento (onload)"},
      {"eventoraiz.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" OnClick=\"x()\"/>",
       "eventoraiz.svg: tem um atributo de evento (OnClick)"},
      {"imagem.svg", svg("<image href=\"http://exemplo.pt/a.png\"/>"),
       "imagem.svg: tem uma referencia externa (href)"},
      {"xlink.svg", svg("<image xlink:href=\"file:///etc/passwd\"/>"),
       "xlink.svg: tem uma referencia externa (href)"},
      {"dados.svg", svg("<image href=\"data:image/svg+xml;base64,PHN2Zy8+\"/>"),
       "dados.svg: tem uma referencia externa (href)"},
      {"ligacao.svg", svg("<a href=\"javascript:alert(1)\"><rect/></a>"),
       "ligacao.svg: tem uma referencia externa (href)"},
      {"url.svg", svg("<rect style=\"fill: url( 'http://x/a.svg#g')\"/>"),
       "url.svg: tem uma referencia externa (url)"},
      {"estilo.svg", svg("<style>@import 'http://x/a.css';</style>"),
       "estilo.svg: tem uma referencia externa (style)"},
      {"estilourl.svg", svg("<style>rect { fill: url(http://x/a#g) }</style>"),
       "estilourl.svg: tem uma referencia externa (style)"},
      {"doctype.svg",
       "<!DOCTYPE svg [<!ENTITY a \"aaaaaaaa\">]><svg "
       "xmlns=\"http://www.w3.org/2000/svg\">&a;</svg>",
       "doctype.svg: tem um DOCTYPE"},
      {"instrucao.svg",
       "<?xml-stylesheet href=\"http://x/a.css\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>",
       "instrucao.svg: tem uma instrucao de processamento (<?...?>)"},
      {"html.svg", "<html><body/></html>", "html.svg: nao comeca por <svg>"},
      {"malformado.svg", "<svg>\n<rect>\n</svg>",
       "malformado.svg: nao e um SVG valido (XML mal formado na linha 3)"},
  };
  for (const Caso& k : casos) {
    PastaTrabalho pasta;
    // Empty bytes mean that no file is created, as falta.png needs; vazio.png is the exception,
    // because there the empty file is the case itself.
    if (!k.bytes.empty() || std::string(k.caminho) == "vazio.png")
      pasta.escreve(k.caminho, k.bytes);
    // Starts with known content, so that a refusal which had already stored some bytes would show.
    Emblema emblema{TipoEmblema::kSvg, "antes"};
    std::string erro;
    EXPECT_FALSE(leEmblema(pasta.caminho(), k.caminho, emblema, erro)) << k.caminho;
    EXPECT_EQ(erro, k.erro) << k.caminho;
    EXPECT_EQ(emblema.bytes, "antes") << k.caminho;
  }
}

// A symbolic link is never followed, out of the folder or inside it, as the
// file or as a folder on the way; nor a file that is not a plain one.
TEST(Emblema, LigacoesSimbolicasEFicheirosEspeciais) {
  PastaTrabalho fora;
  // The targets are valid images, so only the link can be the reason for refusing them.
  fora.escreve("segredo.png", png(1, 1));
  PastaTrabalho pasta;
  pasta.escreve("dentro.png", png(1, 1));
  ASSERT_EQ(symlink((fora.caminho() + "/segredo.png").c_str(), pasta.em("fora.png").c_str()), 0);
  ASSERT_EQ(symlink("dentro.png", pasta.em("dentro2.png").c_str()), 0);
  ASSERT_EQ(symlink(fora.caminho().c_str(), pasta.em("emblemas").c_str()), 0);
  ASSERT_EQ(mkdir(pasta.em("pasta.png").c_str(), 0755), 0);
  // Opening a FIFO to read normally blocks until a writer appears, and there is none here: a
  // reader that did so would hang this test instead of failing it.
  ASSERT_EQ(mkfifo(pasta.em("fila.png").c_str(), 0644), 0);
  struct Caso {
    const char* caminho;
    const char* erro;
  };
  // The message starts with the path asked for and then names the component at fault: for
  // emblemas/segredo.png that is the linked folder, emblemas, and not the file.
  const Caso casos[] = {
      {"fora.png", "fora.png: passa por uma ligacao simbolica (fora.png)"},
      {"dentro2.png", "dentro2.png: passa por uma ligacao simbolica (dentro2.png)"},
      {"emblemas/segredo.png", "emblemas/segredo.png: passa por uma ligacao simbolica (emblemas)"},
      {"pasta.png", "pasta.png: nao e um ficheiro"},
      {"fila.png", "fila.png: nao e um ficheiro"},
      {"dentro.png/x.png", "dentro.png/x.png: dentro.png nao e uma pasta"},
  };
  for (const Caso& k : casos) {
    Emblema emblema;
    std::string erro;
    EXPECT_FALSE(leEmblema(pasta.caminho(), k.caminho, emblema, erro)) << k.caminho;
    EXPECT_EQ(erro, k.erro) << k.caminho;
  }
  Emblema emblema;
  std::string erro;
  // The plain file the link dentro2.png points to is still accepted by its own name, which ties
  // that refusal to the link and not to the folder or the image.
  EXPECT_TRUE(leEmblema(pasta.caminho(), "dentro.png", emblema, erro)) << erro;
}

}  // namespace
