#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers (team, matchday and knockout
# files) and runs them side by side for a bounded time each.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
# Seeds come from fuzz/corpus/<target>/; new inputs go to fuzz/corpus-run/
# (ignored by git); a crashing input is left in build-fuzz/.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-60}"
"$raiz/scripts/dependencias.sh" clang
build="$raiz/build-fuzz"
mkdir -p "$build/obj"
# Newer Debian releases ship the fuzzer runtime in a package of its own, which
# clang only recommends.
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' >"$build/prova.cpp"
if ! clang++ -fsanitize=fuzzer "$build/prova.cpp" -o "$build/prova" 2>/dev/null; then
  "$raiz/scripts/dependencias.sh" "libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev"
fi
cd "$raiz"

comum=(-std=c++20 -g -O1 -fno-omit-frame-pointer -fno-sanitize-recover=all -I "$raiz")
instr=(-fsanitize=fuzzer-no-link,address,undefined)

# The program's sources (all but the entry point) go into one archive, so each
# target links only what its reader needs.
mapfile -t fontes < <(ls model/*.cpp persistence/*.cpp ui/*.cpp | grep -v 'main\.cpp$')
printf '%s\n' "${fontes[@]}" | xargs -P "$(nproc)" -I{} sh -c \
  'clang++ "$@" -c "{}" -o "'"$build"'/obj/$(echo "{}" | tr / _).o"' _ "${comum[@]}" "${instr[@]}"
rm -f "$build/libvolei_fuzz.a"
ar rcs "$build/libvolei_fuzz.a" "$build"/obj/*.o

alvos=(equipas_fuzz jornadas_fuzz eliminatorias_fuzz)
for alvo in "${alvos[@]}"; do
  clang++ "${comum[@]}" -fsanitize=fuzzer,address,undefined "fuzz/$alvo.cpp" \
    "$build/libvolei_fuzz.a" -lcrypt -o "$build/$alvo"
done

pids=()
for alvo in "${alvos[@]}"; do
  mkdir -p "fuzz/corpus-run/$alvo"
  "$build/$alvo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/$alvo-" \
    "fuzz/corpus-run/$alvo" "fuzz/corpus/$alvo" >"$build/$alvo.log" 2>&1 &
  pids+=($!)
done

falhou=0
for i in "${!alvos[@]}"; do
  alvo="${alvos[$i]}"
  if wait "${pids[$i]}"; then
    echo "$alvo: $(grep -E '^Done [0-9]+ runs' "$build/$alvo.log" | tail -1)"
  else
    echo "$alvo: FALHOU (ver $build/$alvo.log)"
    tail -40 "$build/$alvo.log"
    falhou=1
  fi
done
exit "$falhou"
