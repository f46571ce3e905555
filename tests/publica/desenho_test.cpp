// The posters' drawing: texts fitted to their boxes as the renderer draws them
// (no ink past the box), names converted and escaped, and every colour pair
// the posters write text in readable.
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "publica/cartazes/cartazes.h"
#include "publica/cartazes/rasterizacao.h"
#include "publica/desenho.h"
#include "publica/texto.h"

namespace {

const std::string k60 = "Associacao Desportiva e Recreativa dos Amigos do Voleibol 60";

TEST(Desenho, TextoEncolheAteAoMinimoDepoisCortaComReticencias) {
  ASSERT_EQ(verificaLetra(), "");
  ASSERT_EQ(k60.size(), 60u);
  const Letra letra{48, 36, true};
  // Fits at the first size.
  TextoAjustado a = ajustaTexto("Clube Alfa", 600, letra);
  EXPECT_EQ(a.texto, "Clube Alfa");
  EXPECT_EQ(a.tamanho, 48);
  // Fits when smaller: the largest size that fits, never below the least.
  const double a40 = larguraTexto("Clube Alfa", 40, true);
  a = ajustaTexto("Clube Alfa", a40 + 0.5, letra);
  EXPECT_EQ(a.tamanho, 40);
  EXPECT_EQ(a.texto, "Clube Alfa");
  // Does not fit even at the least size: cut, with an ellipsis, inside the box.
  a = ajustaTexto(k60, 500, letra);
  EXPECT_EQ(a.tamanho, 36);
  ASSERT_GE(a.texto.size(), 3u);
  EXPECT_EQ(a.texto.substr(a.texto.size() - 3), "\xE2\x80\xA6");
  EXPECT_LE(larguraTexto(a.texto, 36, true), 500);
  EXPECT_GT(a.texto.size(), 10u);
  // A cut never splits a character.
  a = ajustaTexto(paraUtf8("\xC1\xC9\xCD\xD3\xDA\xC3\xD5\xC7\xC1\xC9\xCD\xD3\xDA\xC3\xD5\xC7"), 200,
                  letra);
  EXPECT_EQ(a.texto.substr(0, 4), "\xC3\x81\xC3\x89");
  EXPECT_EQ(a.texto.size() % 2, 1u) << a.texto;  // two bytes a letter, three the ellipsis
}

// Decodes a PNG into a cairo surface (RGB24).
cairo_status_t leBytes(void* fonte, unsigned char* dados, unsigned int tamanho) {
  auto* resto = static_cast<std::string_view*>(fonte);
  if (resto->size() < tamanho) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(resto->data(), tamanho, dados);
  resto->remove_prefix(tamanho);
  return CAIRO_STATUS_SUCCESS;
}

TEST(Desenho, ONomeDesenhadoNuncaPassaDaCaixa) {
  // Names wide and narrow, long and with markup, each fitted to a box and
  // rendered: no pixel right of the box differs from the background, and the
  // text reaches into the box's last fifth (it was drawn, and not needlessly
  // small).
  const std::vector<std::string> nomes = {k60,
                                          "<script>alert(1)</script> & Filhos",
                                          "WWWWWWWWWWWWWWWWWWWW",
                                          "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
                                          "AVAVAVAV Tatu Yoyo AVAVAVAV",
                                          "Acad\xC3\xA9mica de Viseu"};
  for (const bool negrito : {false, true})
    for (const std::string& nome : nomes) {
      Desenho d(700, 100, "teste");
      d.rectangulo(0, 0, 700, 100, "#000000");
      d.texto({100, 400, 70}, nome, {56, 36, negrito}, "#ffffff");
      std::string png, erro;
      ASSERT_TRUE(rasterizaPng(d.svg(), png, erro)) << erro;
      std::string_view resto = png;
      cairo_surface_t* s = cairo_image_surface_create_from_png_stream(leBytes, &resto);
      ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
      const unsigned char* px = cairo_image_surface_get_data(s);
      const int passo = cairo_image_surface_get_stride(s);
      int mais_a_direita = -1;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 700; ++x) {
          const auto* p = reinterpret_cast<const uint32_t*>(px + y * passo) + x;
          if ((*p & 0xFFFFFF) != 0) mais_a_direita = std::max(mais_a_direita, x);
        }
      cairo_surface_destroy(s);
      EXPECT_LT(mais_a_direita, 500) << nome << " negrito " << negrito;
      EXPECT_GE(mais_a_direita, 420) << nome << " negrito " << negrito;
    }
}

TEST(Desenho, TextoEscapadoEAFamiliaDaLetraNomeada) {
  Desenho d(100, 100, "T\xC3\xADtulo <&>");
  d.texto({0, 100, 50}, "A<b>&\"c\"\x01", {10, 10, false}, "#ffffff");
  const std::string svg = d.svg();
  EXPECT_NE(svg.find("font-family=\"DejaVu Sans\""), std::string::npos);
  EXPECT_NE(svg.find("<title>T\xC3\xADtulo &lt;&amp;&gt;</title>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">A&lt;b&gt;&amp;&quot;c&quot;\xEF\xBF\xBD</text>"), std::string::npos) << svg;
  std::string png, erro;
  EXPECT_TRUE(rasterizaPng(svg, png, erro)) << erro;
  EXPECT_FALSE(rasterizaPng("<svg", png, erro));
  EXPECT_NE(erro.find("librsvg"), std::string::npos) << erro;
}

TEST(Desenho, CoresComContrasteDeLeitura) {
  for (const ParCores& p : paresDeCores())
    EXPECT_GE(razaoContraste(p.texto, p.fundo), 4.5)
        << p.texto.texto() << " sobre " << p.fundo.texto();
}

}  // namespace
