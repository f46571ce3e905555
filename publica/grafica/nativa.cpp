// The module volei-desenho.so (publica/grafica.h): every call into cairo,
// fontconfig, librsvg and libpng, and nothing else, so that only a run that
// draws loads them.
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "publica/grafica.h"

namespace {

// A cairo context on a one-pixel surface, kept for the run, that only
// measures. Metrics unhinted: the widths of a size are then that size's exact
// share of the font's design, as the renderer lays the text out.
cairo_t* medidor() {
  static cairo_t* const contexto = [] {
    cairo_surface_t* superficie = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(superficie);
    cairo_surface_destroy(superficie);
    cairo_font_options_t* opcoes = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opcoes, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opcoes, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, opcoes);
    cairo_font_options_destroy(opcoes);
    return cr;
  }();
  return contexto;
}

double larguraTexto(const char* familia, std::string_view utf8, double tamanho, bool negrito) {
  cairo_t* cr = medidor();
  cairo_select_font_face(cr, familia, CAIRO_FONT_SLANT_NORMAL,
                         negrito ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, tamanho);
  cairo_text_extents_t medida;
  cairo_text_extents(cr, std::string(utf8).c_str(), &medida);
  return medida.x_advance;
}

// Whether fontconfig gives the family itself for that weight.
bool letraInstalada(const char* nome, bool negrito) {
  if (!FcInit()) return false;
  FcPattern* pedido = FcPatternCreate();
  FcPatternAddString(pedido, FC_FAMILY, reinterpret_cast<const FcChar8*>(nome));
  FcPatternAddInteger(pedido, FC_WEIGHT, negrito ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(nullptr, pedido, FcMatchPattern);
  FcDefaultSubstitute(pedido);
  FcResult resultado;
  FcPattern* achado = FcFontMatch(nullptr, pedido, &resultado);
  bool instalada = false;
  FcChar8* familia = nullptr;
  if (achado != nullptr && FcPatternGetString(achado, FC_FAMILY, 0, &familia) == FcResultMatch)
    instalada = std::string_view(reinterpret_cast<const char*>(familia)) == nome;
  if (achado != nullptr) FcPatternDestroy(achado);
  FcPatternDestroy(pedido);
  return instalada;
}

void juntaBytes(png_structp png, png_bytep dados, png_size_t tamanho) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(dados), tamanho);
}

void semEsvaziar(png_structp) {}

// The rows of a poster rasterised at a time: a band of the poster, not the
// whole, so that each drawing thread holds a few hundred kilobytes of pixels
// instead of a poster's several megabytes. The document is drawn once, as
// cairo's record of it, and the record is played into each band moved up by
// whole pixels, which gives the pixels a drawing of the whole would (the same
// bytes, compared on every poster of a finished season).
constexpr int kLinhasFaixa = 64;

// The band of rows from y0 of the record drawn on superficie, over white.
void desenhaFaixa(cairo_surface_t* gravacao, cairo_surface_t* superficie, int y0) {
  cairo_t* cr = cairo_create(superficie);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, gravacao, 0, -y0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(superficie);
}

// The handle's document drawn at its size as a record; nullptr, with
// librsvg's error in falha, when it could not be drawn.
cairo_surface_t* grava(RsvgHandle* documento, int largura, int altura, GError** falha) {
  const cairo_rectangle_t limites{0, 0, static_cast<double>(largura), static_cast<double>(altura)};
  cairo_surface_t* gravacao = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &limites);
  cairo_t* cr = cairo_create(gravacao);
  const RsvgRectangle area{0, 0, static_cast<double>(largura), static_cast<double>(altura)};
  const bool feito = rsvg_handle_render_document(documento, cr, &area, falha);
  cairo_destroy(cr);
  if (feito) return gravacao;
  cairo_surface_destroy(gravacao);
  return nullptr;
}

// The rows of a record as PNG bytes, band by band, "" when libpng failed. The
// posters are flat colour and text: unfiltered rows at deflate's fastest level
// make files a little smaller than libpng's defaults do, in a fraction of the
// time (which went mostly into choosing filters and deflating hard).
std::string codificaPng(cairo_surface_t* gravacao, int largura, int altura) {
  const int faixa = std::min(altura, kLinhasFaixa);
  cairo_surface_t* superficie = cairo_image_surface_create(CAIRO_FORMAT_RGB24, largura, faixa);
  const int passo = cairo_image_surface_get_stride(superficie);
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    cairo_surface_destroy(superficie);
    return "";
  }
  png_set_write_fn(png, &bytes, juntaBytes, semEsvaziar);
  png_set_IHDR(png, info, static_cast<png_uint_32>(largura), static_cast<png_uint_32>(altura), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  // cairo's RGB24 pixel is a native 32-bit word 0xXXRRGGBB: in memory B, G, R, X here.
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  for (int y0 = 0; y0 < altura; y0 += faixa) {
    desenhaFaixa(gravacao, superficie, y0);
    const unsigned char* pixeis = cairo_image_surface_get_data(superficie);
    for (int y = 0; y < std::min(faixa, altura - y0); ++y)
      png_write_row(png, pixeis + static_cast<std::ptrdiff_t>(y) * passo);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  cairo_surface_destroy(superficie);
  // Grown by appending, the string may hold twice its bytes: the files of a
  // run are all held until they are written, so each keeps only its own.
  bytes.shrink_to_fit();
  return bytes;
}

// The PNG of the handle's document drawn at its size, or "" (the reason in
// erro) when librsvg or libpng failed.
std::string desenha(RsvgHandle* documento, int largura, int altura, std::string& erro) {
  GError* falha = nullptr;
  cairo_surface_t* gravacao = grava(documento, largura, altura, &falha);
  std::string png;
  if (gravacao == nullptr)
    erro = std::string("nao foi possivel desenhar o cartaz: ") +
           (falha != nullptr ? falha->message : "erro do librsvg");
  else if ((png = codificaPng(gravacao, largura, altura)).empty())
    erro = "nao foi possivel gravar o cartaz em PNG";
  if (falha != nullptr) g_error_free(falha);
  if (gravacao != nullptr) cairo_surface_destroy(gravacao);
  return png;
}

bool rasterizaPng(const std::string& svg, std::string& png, std::string& erro) {
  GError* falha = nullptr;
  RsvgHandle* documento = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()),
                                                    static_cast<gsize>(svg.size()), &falha);
  if (documento == nullptr) {
    erro = std::string("o librsvg nao leu o cartaz: ") +
           (falha != nullptr ? falha->message : "documento invalido");
    if (falha != nullptr) g_error_free(falha);
    return false;
  }
  double largura = 0, altura = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(documento, &largura, &altura) || largura < 1 ||
      altura < 1) {
    erro = "o cartaz nao tem tamanho em pixeis";
    g_object_unref(documento);
    return false;
  }
  png = desenha(documento, static_cast<int>(std::round(largura)),
                static_cast<int>(std::round(altura)), erro);
  g_object_unref(documento);
  return !png.empty();
}

}  // namespace

extern "C" const FuncoesGraficas volei_funcoes_graficas = {letraInstalada, larguraTexto,
                                                           rasterizaPng};
