#!/usr/bin/env bash
# Builds the Debian package (volei_VERSAO_ARQ.deb) with CPack in a build folder
# of its own, compiled with Debian's build flags (dpkg-buildflags, hardening
# included) for the prefix /usr, and checks it with lintian: any error or
# warning fails; the informational tags are printed.
# Usage: scripts/pacote.sh [build folder]   (default build-pacote/)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh" dpkg-dev fakeroot lintian
build="${1:-$raiz/build-pacote}"
cd "$raiz"  # dpkg-buildflags maps this folder out of the debug paths
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DVOLEI_TESTS=OFF \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" \
  "-DCMAKE_MODULE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -f "$build"/volei_*.deb
(cd "$build" && fakeroot cpack -G DEB >/dev/null)
pacote=$(ls "$build"/volei_*.deb)
echo "Pacote: $pacote"
lintian --fail-on error,warning --display-info "$pacote"
echo "lintian: sem erros nem avisos"
