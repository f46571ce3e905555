#!/usr/bin/env bash
# Builds volei and starts it in epoca/, a working folder that git ignores,
# seeded on the first run from the shipped season in data/. When epoca/ has no
# administrator's account yet, volei-conta asks for one first.
#
# The programs and the season's files speak Latin-1. On a terminal whose locale
# is UTF-8 they run through luit, which shows their output as UTF-8 and hands
# them what is typed as Latin-1; otherwise (a Latin-1 locale, or input from a
# pipe or a file) they run directly and their bytes pass as they are.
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

# Runs one program, through luit when the terminal speaks UTF-8.
luit_estado=""
if [ -t 0 ] && [ "$(locale charmap 2>/dev/null)" = UTF-8 ]; then
  # luit ends with status 0 whatever its program did, so a shell inside it
  # writes the program's status to a file, read back once luit has ended.
  # That shell catches Ctrl-C and Ctrl-\ (which reach the whole group on luit's
  # terminal) so as to outlive the program; the program still gets them as
  # usual, since a caught signal is reset to its default when it starts.
  luit_estado="$(mktemp)"
  trap 'rm -f "$luit_estado"' EXIT
fi
corre() {
  [ -n "$luit_estado" ] || { "$@"; return; }
  : >"$luit_estado"
  luit -encoding ISO-8859-1 -- /bin/sh -c 'trap : INT QUIT; "$@"; echo $? >"$0"' \
    "$luit_estado" "$@" || true
  local estado
  estado="$(cat "$luit_estado")"
  return "${estado:-1}"
}

if [ ! -e users.txt ]; then
  corre "$build/volei-conta"
  echo
fi
if [ -n "$luit_estado" ]; then
  corre "$build/volei"
else
  exec "$build/volei"
fi
