/*
 * Writes a colour as text and measures luminance and contrast by the WCAG formulas, which
 * textoSobre uses to choose between black and white text.
 */
#include "model/cor.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace {

// A channel's share of the relative luminance, from its byte.
double linear(std::uint8_t byte) {
  const double c = byte / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

std::string Cor::texto() const { return fmt::format("#{:02x}{:02x}{:02x}", r_, g_, b_); }

double Cor::luminancia() const {
  return 0.2126 * linear(r_) + 0.7152 * linear(g_) + 0.0722 * linear(b_);
}

double razaoContraste(Cor a, Cor b) {
  const double la = a.luminancia(), lb = b.luminancia();
  // Lighter over darker, so the order of the arguments does not matter; equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Cor textoSobre(Cor fundo) {
  return razaoContraste(kPreto, fundo) > razaoContraste(kBranco, fundo) ? kPreto : kBranco;
}
