#!/usr/bin/env bash
# Installs the Debian packages the build needs, and the extra ones named (the
# tests' browser and readers, the fuzzer, the benchmark tools), when missing:
# all in one apt-get install, so that apt resolves them together. When apt
# fails, shows apt's own error lines and the packages asked for, and exits 1.
# Usage: scripts/dependencias.sh [extra packages...]
set -euo pipefail

# The build's packages; the extra ones come from the command line. The posters
# of volei-publica are rendered by librsvg and written by libpng, in the font
# of fonts-dejavu-core, which the program needs at run time too.
construcao=(cmake g++ make pkg-config libgtest-dev libcrypt-dev libcli11-dev libfmt-dev
  nlohmann-json3-dev librsvg2-dev libcairo2-dev libfontconfig-dev libpng-dev fonts-dejavu-core)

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
      apt-get -q -o DPkg::Lock::Timeout=600 "$@" >"$log" 2>&1; then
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

# The package that ships luit (through which the run script talks to a UTF-8
# terminal) on this release, as apt tells: the luit package breaks and
# replaces the versions of x11-utils that still hold the command (Debian 12's,
# which Chromium needs anyway); where x11-utils no longer holds it, luit is a
# package of its own.
pacote_luit() {
  local x11 quebra operador versao
  x11="$(apt-cache policy x11-utils | awk '$1 == "Candidate:" {print $2}')"
  quebra="$(apt-cache show --no-all-versions luit 2>/dev/null |
    sed -n 's/^Breaks:.*x11-utils (\([<=>]*\) \([^)]*\)).*/\1 \2/p')" || true
  if [ -z "$x11" ] || [ "$x11" = "(none)" ]; then
    echo luit
  elif ! apt-cache show --no-all-versions luit >/dev/null 2>&1; then
    echo x11-utils
  elif [ -n "$quebra" ]; then
    read -r operador versao <<<"$quebra"
    case "$operador" in "<<") operador=lt ;; "<=" | "<") operador=le ;; "=") operador=eq ;;
      ">=" | ">") operador=ge ;; ">>") operador=gt ;; esac
    if dpkg --compare-versions "$x11" "$operador" "$versao"; then echo x11-utils; else echo luit; fi
  else
    echo luit
  fi
}

falta=()
for p in "${construcao[@]}" "$@"; do
  instalado "$p" || falta+=("$p")
done
if [ "${#falta[@]}" -gt 0 ] || ! command -v luit >/dev/null; then
  apt_get update
  if ! command -v luit >/dev/null; then
    luit="$(pacote_luit)"
    instalado "$luit" || falta+=("$luit")
  fi
fi
if [ "${#falta[@]}" -gt 0 ]; then
  echo "A instalar: ${falta[*]}"
  apt_get install -y "${falta[@]}"
fi
