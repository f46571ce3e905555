#!/usr/bin/env bash
# Builds volei and starts it in epoca/, a working folder that git ignores,
# seeded on the first run from the shipped season in data/. When epoca/ has no
# administrator's account yet, volei-conta asks for one first.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build" -DVOLEI_TESTS=OFF >/dev/null
# volei depends on volei-conta, so both are built.
cmake --build "$raiz/build" -j "$(nproc)" --target volei >/dev/null
pasta="$raiz/epoca"
mkdir -p "$pasta"
semeia() {  # copies data/$1 to epoca/$2 unless it is already there
  [ -e "$pasta/$2" ] || cp "$raiz/data/$1" "$pasta/$2"
}
semeia equipas_reais.txt equipas_reais.txt
semeia jornadas_reais.txt jornadas_reais.txt
semeia textos.txt textos.txt
semeia equipas_reais.txt equipas.txt
semeia jornadas_reais.txt jornadas.txt
cd "$pasta"
if [ ! -e users.txt ]; then
  "$raiz/build/volei-conta"
  echo
fi
exec "$raiz/build/volei"
