#!/usr/bin/env bash
# The folders' include rules: persistence/ and the companion commands'
# publica/ and importa/ never include from ui/; model/ includes from ui/ only the console
# and table-format helpers (ui/consola.h, ui/formato.h), and nothing from
# persistence/ (the model's file members live there, not the other way round).
# Inside publica/, the rooms that render (site/, dados/, cartazes/) include
# from publica/ itself only the shared helpers, never the command line, and
# the data files (dados/) nothing of the site or the posters.
# Prints every include that breaks them, with its file and line; exit status 1
# when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

falhou=0

# verifica PASTA ORIGEM PERMITIDOS: the includes of ORIGEM/ headers in PASTA's
# tracked sources, other than the headers matched by the extended regex
# PERMITIDOS.
verifica() {
  local pasta=$1 origem=$2 permitidos=$3 achados
  achados=$(git ls-files -z "$pasta/*.cpp" "$pasta/*.h" |
    xargs -0 -r grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$origem/" |
    grep -vE "\"$origem/($permitidos)\"" || true)
  if [[ -n $achados ]]; then
    echo "$pasta/ nao pode incluir estes cabecalhos de $origem/:"
    echo "$achados"
    falhou=1
  fi
}

verifica persistence ui '^$'
verifica publica ui '^$'
verifica model ui 'consola\.h|formato\.h'
verifica model persistence '^$'
verifica importa ui '^$'

comuns='apuramento\.h|colunas_classificacao\.h|datas\.h|desenho\.h|rondas\.h|saida\.h|texto\.h'
for sala in site dados cartazes; do
  verifica "publica/$sala" publica "(site|dados|cartazes)/.*|$comuns"
done
verifica publica/dados publica/site '^$'
verifica publica/dados publica/cartazes '^$'

exit "$falhou"
