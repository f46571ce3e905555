#!/usr/bin/env bash
# The folders' include rules: persistence/ and the companion commands'
# publica/ and importa/ never include from ui/; importa/ includes nothing of
# publica/, and what the two share is in comum/, which includes nothing of
# either, of ui/ or of persistence/; model/ includes from ui/ only the console
# and table-format helpers (ui/consola.h, ui/formato.h), and nothing from
# persistence/ (the model's file members live there, not the other way round).
# Inside publica/, the rooms that render (site/, dados/, cartazes/) and the
# drawing module's code (grafica/) include
# from publica/ itself only the shared helpers, never the command line; the
# shared helpers include nothing of publica/ but each other; the data files
# (dados/) include nothing of the site or the posters, and the posters nothing
# of the site or the data files (the site gets the posters as links from its
# subcommand, and nothing of the posters itself).
# volei-servidor's servidor/ includes nothing of ui/, and of publica/ only
# the markup types, the text escapes and the published site's seam
# (publica/publicacao.h) and the CSV records of the exports (a submitted
# result is one row of jogos.csv), never the command line.
# Prints every include that breaks them, with its file and line; exit status 1
# when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

falhou=0

# verifica PASTA ORIGEM PERMITIDOS [FICHEIROS...]: the includes of ORIGEM/
# headers in PASTA's tracked sources (or only in the pathspecs FICHEIROS),
# other than the headers matched by the extended regex PERMITIDOS.
verifica() {
  local pasta=$1 origem=$2 permitidos=$3 achados
  shift 3
  (($# > 0)) || set -- "$pasta/*.cpp" "$pasta/*.h"
  achados=$(git ls-files -z "$@" |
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
verifica importa publica '^$'
verifica servidor ui '^$'
verifica servidor publica 'marcacao\.h|texto\.h|publicacao\.h|dados/csv\.h'
for outra in publica importa ui persistence; do
  verifica comum "$outra" '^$'
done

ajudas=(apuramento colunas_classificacao desenho grafica marcacao rondas saida texto)
comuns=$(printf '%s\\.h|' "${ajudas[@]}")
comuns=${comuns%|}
for sala in site dados cartazes grafica; do
  verifica "publica/$sala" publica "(site|dados|cartazes)/.*|$comuns"
done
fontes_ajudas=()
for a in "${ajudas[@]}"; do fontes_ajudas+=("publica/$a.cpp" "publica/$a.h"); done
verifica publica publica "$comuns" "${fontes_ajudas[@]}"
verifica publica/dados publica/site '^$'
verifica publica/dados publica/cartazes '^$'
verifica publica/cartazes publica/site '^$'
verifica publica/cartazes publica/dados '^$'
verifica publica/site publica/cartazes '^$'

exit "$falhou"
