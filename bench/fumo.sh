#!/usr/bin/env bash
# The benchmark's smoke run: every program of bench/ once, on small inputs, as
# scripts/desempenho.sh calls it, checking that it runs and prints what that
# script reads. Nothing is timed. Usage: fumo.sh BENCH_BUILD PROGRAM_BUILD DATA
set -euo pipefail
bancada="$(realpath "$1")" programa="$(realpath "$2")" dados="$(realpath "$3")"
t="$(mktemp -d)"
trap 'rm -rf "$t"' EXIT

falha() {
  echo "fumo.sh: $*" >&2
  exit 1
}
# corre NOME COMMAND...: runs it, naming the program when it fails.
corre() {
  local nome="$1"
  shift
  "$@" || falha "$nome falhou (estado $?): $*"
}

# The season's stage scripts, played through volei stage after stage.
corre guiao "$bancada/guiao" "$t/guiao" "$dados" >"$t/guiao.txt"
grep -q "etapas" "$t/guiao.txt" || falha "guiao: sem o resumo da temporada"
cp -r "$t/guiao/inicial" "$t/epoca"
for k in $(cd "$t/guiao/etapas" && ls | sort -n | sed 's/\.txt$//'); do
  (cd "$t/epoca" && corre "volei (etapa $k)" timeout 60 "$programa/volei" \
    <"$t/guiao/etapas/$k.txt" >"$t/saida_$k.txt")
done
grep -aq "Campeao: " "$t/saida_$k.txt" || falha "a temporada acabou sem campeao"

# Start-up beside the floor: the same screens.
(cd "$t/epoca" && corre volei "$programa/volei" <"$t/guiao/arranque.txt" >"$t/volei.txt")
(cd "$t/epoca" && corre chao "$bancada/chao" <"$t/guiao/arranque.txt" >"$t/chao.txt")
cmp -s "$t/volei.txt" "$t/chao.txt" || falha "chao: o ecra de arranque difere do de volei"

# Loading and saving: "LOAD SAVE" in microseconds.
corre "carga gera" "$bancada/carga" gera 12 "$t/carga"
(cd "$t/carga" && corre "carga carrega" "$bancada/carga" carrega)
(cd "$t/carga" && corre "carga grava" "$bancada/carga" grava)
(cd "$t/carga" && corre "carga tempo" "$bancada/carga" tempo 1) >"$t/carga.txt"
grep -Eq '^[0-9.e+]+ [0-9.e+]+$' "$t/carga.txt" || falha "carga tempo: $(cat "$t/carga.txt")"

# What is still possible: "READ COMPUTATION GAMES_LEFT".
mkdir -p "$t/meio"
corre "apuramento joga" "$bancada/apuramento" joga "$dados" 11 2010 "$t/meio"
corre "apuramento calcula" "$bancada/apuramento" calcula "$t/meio"
corre "apuramento tempo" "$bancada/apuramento" tempo "$t/meio" 1 >"$t/apuramento.txt"
grep -Eq '^[0-9.e+]+ [0-9.e+]+ 66$' "$t/apuramento.txt" ||
  falha "apuramento tempo: $(cat "$t/apuramento.txt")"

# The imports beside a save: five labelled figures.
corre importacao "$bancada/importacao" "$t/importacao" 1 >"$t/importacao.txt"
grep -Eq '^jogos [0-9.e+]+ jogadores [0-9.e+]+ gravacao [0-9.e+]+ razao_jogos [0-9.e+]+ razao_jogadores [0-9.e+]+$' \
  "$t/importacao.txt" || falha "importacao: $(cat "$t/importacao.txt")"
echo "fumo.sh: todos os programas da bancada correram"
