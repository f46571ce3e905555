#!/usr/bin/env bash
# Installs the Debian packages the build needs, when missing, and the extra
# ones named (the tests' browser and readers, the fuzzer, the benchmark tools).
# Usage: scripts/dependencias.sh [extra packages...]
set -euo pipefail
pacotes=(cmake g++ make libgtest-dev libcrypt-dev libcli11-dev libfmt-dev nlohmann-json3-dev "$@")
falta=()
for p in "${pacotes[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || falta+=("$p")
done
# luit, through which the run script talks to a UTF-8 terminal, came inside
# x11-utils up to Debian 12 and is a package of its own since; that package
# would replace the older x11-utils, so it is only installed when the command
# is missing.
command -v luit >/dev/null || falta+=(luit)
if [ "${#falta[@]}" -gt 0 ]; then
  echo "A instalar: ${falta[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${falta[@]}"
fi
