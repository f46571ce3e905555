#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers (team, matchday and knockout
# files, volei-importa's CSV files and spreadsheets) and of volei-servidor's
# forms and paths through CMake with clang++, and runs them side by side for a
# bounded time each, one process per target.
# Usage: scripts/fuzz.sh [seconds per target, default 60]
# Seeds come from fuzz/corpus/<target>/; new inputs go to fuzz/corpus-run/
# (ignored by git); a crashing input is left in build-fuzz/.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-60}"
"$raiz/scripts/dependencias.sh" clang
build="$raiz/build-fuzz"
mkdir -p "$build"
# Newer Debian releases ship the fuzzer runtime in a package of its own, which
# clang only recommends.
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' >"$build/prova.cpp"
if ! clang++ -fsanitize=fuzzer "$build/prova.cpp" -o "$build/prova" 2>/dev/null; then
  "$raiz/scripts/dependencias.sh" "libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev"
fi
cd "$raiz"

# The targets and the instrumented library they link come from the CMake
# build (VOLEI_FUZZ); the tests and the programs are not built.
alvos=(equipas_fuzz jornadas_fuzz eliminatorias_fuzz importa_csv_fuzz importa_folha_fuzz
  formulario_fuzz)
cmake -S "$raiz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVOLEI_FUZZ=ON -DVOLEI_TESTS=OFF -DVOLEI_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${alvos[@]}"

pids=()
for alvo in "${alvos[@]}"; do
  mkdir -p "fuzz/corpus-run/$alvo"
  "$build/fuzz/$alvo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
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
