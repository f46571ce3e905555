#!/usr/bin/env bash
# The folders' include rules: persistence/ and the companion command's
# publica/ never include from ui/, and model/ includes from ui/ only the console
# and table-format helpers (ui/consola.h, ui/formato.h). Prints every include that breaks them, with its file and line;
# exit status 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

falhou=0

# verifica PASTA PERMITIDOS: the includes of ui/ headers in PASTA's tracked
# sources, other than the headers matched by the extended regex PERMITIDOS.
verifica() {
  local pasta=$1 permitidos=$2 achados
  achados=$(git ls-files -z "$pasta/*.cpp" "$pasta/*.h" |
    xargs -0 -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/' |
    grep -vE "\"ui/($permitidos)\"" || true)
  if [[ -n $achados ]]; then
    echo "$pasta/ nao pode incluir estes cabecalhos de ui/:"
    echo "$achados"
    falhou=1
  fi
}

verifica persistence '^$'
verifica publica '^$'
verifica model 'consola\.h|formato\.h'

exit "$falhou"
