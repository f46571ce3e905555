#!/usr/bin/env bash
# Builds the program and every test, and runs them all with CTest.
# Usage: scripts/testa.sh [build directory] [extra cmake arguments...]
# VOLEI_CTEST_ARGS, when set, adds arguments to ctest's command line (CI passes
# "-LE pesado" to leave the heavy tests out of its later passes).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# The tests read the published pages in headless Chromium (PDFs with
# poppler-utils), the calendar with Python's icalendar, the feed with
# feedparser and the sitemap with xmllint, and the posters with tesseract's OCR
# (its Portuguese data); they render the installed manual pages with man and
# run the bash completion. The web checks run Lighthouse on Node (Debian's
# nodejs and npm where there is no node) and the Nu HTML checker on Java.
# LibreOffice (headless) writes the spreadsheets volei-importa reads;
# systemd's systemd-analyze checks the server's unit (no running systemd needed).
extra=(chromium poppler-utils python3-icalendar python3-feedparser libxml2-utils man-db
  bash-completion tesseract-ocr tesseract-ocr-por default-jre-headless libreoffice-calc-nogui
  systemd)
command -v node >/dev/null || extra+=(nodejs npm)
"$raiz/scripts/dependencias.sh" "${extra[@]}"
"$raiz/scripts/ferramentas_web.sh"
build="${1:-$raiz/build}"
shift || true
cmake -S "$raiz" -B "$build" -DVOLEI_WERROR=ON -DVOLEI_TESTS=ON "$@"
cmake --build "$build" -j "$(nproc)"
cd "$build"
read -ra extra_ctest <<<"${VOLEI_CTEST_ARGS:-}"
ctest --output-on-failure -j "$(nproc)" --timeout 600 "${extra_ctest[@]}"
