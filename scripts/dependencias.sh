#!/usr/bin/env bash
# Installs the Debian packages the build needs, and the extra ones named (the
# tests' browser and readers, the fuzzer, the benchmark tools), when missing:
# all in one apt-get install, so that apt resolves them together. When apt
# fails, shows apt's own error lines and the packages asked for, and exits 1.
# Usage: scripts/dependencias.sh [extra packages...]
set -euo pipefail

# The build's packages; the extra ones come from the command line. The posters
# of volei-publica are rendered by librsvg and written by libpng, in the font
# of fonts-dejavu-core, which the program needs at run time too. The league's
# file (liga.toml) is read by toml++; volei-servidor speaks HTTP through
# libmicrohttpd; volei-importa reads spreadsheets with libzip and expat. The
# league's time zone comes from tzdata's zoneinfo, read by the date library.
# The places a team can still reach are solved, where no flow serves, by GLPK.
construcao=(cmake g++ make pkg-config libgtest-dev libcrypt-dev libcli11-dev libfmt-dev
  nlohmann-json3-dev libtomlplusplus-dev libmicrohttpd-dev librsvg2-dev libcairo2-dev
  libfontconfig-dev libpng-dev fonts-dejavu-core libzip-dev libexpat1-dev
  libhowardhinnant-date-dev tzdata libglpk-dev)

instalado() {  # whether package $1 is installed (not merely known, or removed)
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# Other installs may be running on the same machine: apt-get waits for dpkg's
# lock, and is tried again (for ten minutes) while another holds the package
# lists' or the downloads' lock, which it does not wait for.
apt_get() {  # runs apt-get "$@"; on failure shows apt's reasons and exits 1
  local log
  log="$(mktemp)"
  for _ in $(seq 60); do
    if "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get -q -o DPkg::Lock::Timeout=600 -o Acquire::Retries=3 "$@" >"$log" 2>&1; then
      rm -f "$log"
      return
    fi
    grep -q '^E: .*/lock' "$log" || break  # the lock's path, in any language
    sleep 10
  done
  {
    echo "dependencias.sh: apt-get $1 falhou; pacotes a instalar: ${falta[*]}"
    echo "O apt disse:"
    # From apt's or dpkg's first report of a problem to the end; the last
    # lines when there is none.
    awk '/^(E|W|Err):|unmet dependencies|could not be installed|^dpkg: |^Errors were/ {f = 1} f' \
      "$log" | tail -n 60 | grep . || tail -n 20 "$log"
  } >&2
  rm -f "$log"
  exit 1
}

falta=()
for p in "${construcao[@]}" "$@"; do
  instalado "$p" || falta+=("$p")
done
if [ "${#falta[@]}" -gt 0 ]; then
  apt_get update
  echo "A instalar: ${falta[*]}"
  apt_get install -y "${falta[@]}"
fi
