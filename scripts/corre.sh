#!/usr/bin/env bash
# Builds volei and starts it in epoca/, a working folder that git ignores,
# seeded on the first run from the shipped season in data/. When epoca/ has no
# administrator's account yet, volei-conta asks for one first.
#
# The programs and the season's files speak Latin-1; on a terminal whose locale
# is UTF-8 the programs themselves show their text as UTF-8 and take what is
# typed as Latin-1, and elsewhere their bytes pass as they are.
#
# Settings, for running from elsewhere (the tests do):
#   VOLEI_BUILD  a build folder where volei is already built: used as it is,
#                nothing is installed or built
#   VOLEI_EPOCA  the working folder, in place of epoca/
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
if [ -n "${VOLEI_BUILD:-}" ]; then
  build="$VOLEI_BUILD"
else
  build="$raiz/build"
  "$raiz/scripts/dependencias.sh"
  cmake -S "$raiz" -B "$build" -DVOLEI_TESTS=OFF >/dev/null
  # volei depends on volei-conta, so both are built.
  cmake --build "$build" -j "$(nproc)" --target volei >/dev/null
fi
pasta="${VOLEI_EPOCA:-$raiz/epoca}"
mkdir -p "$pasta"
semeia() {  # copies data/$1 to the working folder as $2 unless it is already there
  [ -e "$pasta/$2" ] || cp "$raiz/data/$1" "$pasta/$2"
}
semeia equipas_reais.txt equipas_reais.txt
semeia jornadas_reais.txt jornadas_reais.txt
semeia textos.txt textos.txt
semeia equipas_reais.txt equipas.txt
semeia jornadas_reais.txt jornadas.txt
cd "$pasta"

if [ ! -e users.txt ]; then
  "$build/volei-conta"
  echo
fi
exec "$build/volei"
