#!/usr/bin/env bash
# Measures volei in one go: builds a Release binary of its own (bench/), plays a
# whole season through the menus (one program run per stage, as the season
# test does), measures start-up beside a floor program that only reads the same
# files and prints the same screens, and the cost of loading and saving at two
# season sizes. Prints a report and keeps it, with the raw data, in
# BUILD/medidas/.
# Usage: scripts/desempenho.sh [build directory]   (default: build-desempenho)
# RUNS sets hyperfine's runs per command (default 10).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/dependencias.sh" hyperfine valgrind time
build="${1:-$raiz/build-desempenho}"
runs="${RUNS:-10}"

# -O2 as the default build uses; -g so that callgrind_annotate names the lines.
echo "Building (Release) in $build..."
cmake -S "$raiz/bench" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -g -DNDEBUG" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
volei="$build/programa/volei"
chao="$build/chao"
carga="$build/carga"
apuramento="$build/apuramento"
importacao="$build/importacao"

m="$build/medidas"
rm -rf "$m"
mkdir -p "$m/cg" "$m/est"
"$build/guiao" "$m/guiao" "$raiz/data" >"$m/guiao.txt"
etapas=$(cd "$m/guiao/etapas" && ls | sort -n | sed 's/\.txt$//')
ultima=$(echo "$etapas" | tail -n 1)

falha() {
  echo "desempenho.sh: $*" >&2
  exit 1
}

# Instructions counted by callgrind in one run: callgrind_run OUT COMMAND...
callgrind_run() {
  local out="$1"
  shift
  valgrind --tool=callgrind --callgrind-out-file="$out" "$@" 2>"$out.log" >/dev/null
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out.log"
}

# Instructions spent inside the password hash (crypt_rn and what it calls).
instrucoes_hash() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
    awk '/:crypt_rn / && !n {gsub(",", "", $1); n = $1} END {print n + 0}'
}

# Peak resident memory in KiB of one run: pico_kib STDIN COMMAND...
pico_kib() {
  local entrada="$1"
  shift
  /usr/bin/time -f '%M' -o "$m/time.out" "$@" <"$entrada" >/dev/null
  cat "$m/time.out"
}

media_csv() { awk -F, 'NR == 2 {print $2}' "$1"; }

# ---- The season's states: est/K is the folder after stage K ----
echo "Playing the season once to keep each stage's starting folder..."
cp -r "$m/guiao/inicial" "$m/est/0"
anterior=0
for k in $etapas; do
  cp -r "$m/est/$anterior" "$m/est/$k"
  (cd "$m/est/$k" && "$volei" <"$m/guiao/etapas/$k.txt" >"$m/saida_$k.txt")
  anterior=$k
done
for k in $etapas; do
  [ "$k" = "$ultima" ] && continue
  grep -q "Gravacao concluida com sucesso!" "$m/saida_$k.txt" || falha "stage $k did not save"
done
grep -aq "Campeao: " "$m/saida_$ultima.txt" || falha "the season ended without a champion"

# ---- Whole season ----
cat >"$m/temporada.sh" <<EOF
cd "$m/w"
for k in $(echo $etapas); do "$volei" <"$m/guiao/etapas/\$k.txt" >/dev/null; done
EOF
echo "Whole season: hyperfine..."
hyperfine --warmup 1 --runs "$runs" \
  --prepare "rm -rf '$m/w' && cp -r '$m/est/0' '$m/w' && sync" \
  --export-csv "$m/temporada.csv" -n temporada "bash '$m/temporada.sh'"
temporada_s=$(printf '%.3f' "$(media_csv "$m/temporada.csv")")

echo "Whole season: callgrind and peak memory, stage by stage..."
total_ir=0
total_hash=0
pico=0
pico_sem_login=0
linhas_etapas=""
anterior=0
for k in $etapas; do
  rm -rf "$m/w"
  cp -r "$m/est/$anterior" "$m/w"
  ir=$(cd "$m/w" && callgrind_run "$m/cg/etapa$k.out" "$volei" <"$m/guiao/etapas/$k.txt")
  hash=$(instrucoes_hash "$m/cg/etapa$k.out")
  rm -rf "$m/w"
  cp -r "$m/est/$anterior" "$m/w"
  kib=$(cd "$m/w" && pico_kib "$m/guiao/etapas/$k.txt" "$volei")
  total_ir=$((total_ir + ir))
  total_hash=$((total_hash + hash))
  [ "$kib" -gt "$pico" ] && pico=$kib
  [ "$hash" -eq 0 ] && [ "$kib" -gt "$pico_sem_login" ] && pico_sem_login=$kib
  linhas_etapas+=$(printf '| %s | %s | %s | %s |' "$k" "$ir" "$hash" "$kib")$'\n'
  anterior=$k
done

# ---- Start-up beside the floor, in the finished season's folder ----
fim="$m/est/$ultima"
arranque="$m/guiao/arranque.txt"
(cd "$fim" && "$volei" <"$arranque" >"$m/arranque_volei.txt" && "$chao" <"$arranque" >"$m/arranque_chao.txt")
cmp -s "$m/arranque_volei.txt" "$m/arranque_chao.txt" && mesmo_ecra=yes || mesmo_ecra=NO
echo "Start-up: hyperfine..."
(cd "$fim" && hyperfine --warmup 3 --runs "$((runs * 5))" --export-csv "$m/arranque.csv" \
  -n volei "'$volei' < '$arranque'" -n chao "'$chao' < '$arranque'")
arranque_volei_s=$(awk -F, '$1 == "volei" {printf "%.4f", $2}' "$m/arranque.csv")
arranque_chao_s=$(awk -F, '$1 == "chao" {printf "%.4f", $2}' "$m/arranque.csv")
arranque_volei_ir=$(cd "$fim" && callgrind_run "$m/cg/arranque_volei.out" "$volei" <"$arranque")
arranque_chao_ir=$(cd "$fim" && callgrind_run "$m/cg/arranque_chao.out" "$chao" <"$arranque")
arranque_volei_kib=$(cd "$fim" && pico_kib "$arranque" "$volei")
arranque_chao_kib=$(cd "$fim" && pico_kib "$arranque" "$chao")

# ---- Loading and saving as the season grows ----
# Each file member counted on its own: the team file's cost should follow its
# size, the matchday file's the number of games.
echo "Load and save at 12 and 14 teams: callgrind..."
linhas_carga=""
declare -A bytes_eq bytes_jo custo
for n in 12 14; do
  p="$m/carga/$n"
  "$carga" gera "$n" "$p"
  bytes_eq[$n]=$(stat -c %s "$p/equipas.txt")
  bytes_jo[$n]=$(stat -c %s "$p/jornadas.txt")
  for membro in carregarEquipas carregarJornadas gravarEquipas gravarJornadas; do
    modo=$([ "${membro:0:7}" = carrega ] && echo carrega || echo grava)
    # The file-name form only: entering the stream form it calls would toggle
    # the count off again.
    custo[$n.$membro]=$(cd "$p" && callgrind_run "$m/cg/$membro$n.out" \
      --toggle-collect="Campeonato::$membro(std::__cxx11::basic_string*" "$carga" "$modo")
  done
  tempos=$(cd "$p" && "$carga" tempo 20)
  linhas_carga+=$(printf '| %s / %s | %s + %s | %s | %s | %s | %s | %s |' "$n" "$((2 * (n - 1)))" \
    "${bytes_eq[$n]}" "${bytes_jo[$n]}" \
    "$((custo[$n.carregarEquipas] / bytes_eq[$n]))" "$((custo[$n.carregarJornadas] / bytes_jo[$n]))" \
    "$((custo[$n.gravarEquipas] / bytes_eq[$n]))" "$((custo[$n.gravarJornadas] / bytes_jo[$n]))" \
    "$tempos")$'\n'
done
# 14 teams against 12: how much each cost grew beside how much its file grew.
cresce() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
linhas_razoes=""
ok_linear=1
for membro in carregarEquipas carregarJornadas gravarEquipas gravarJornadas; do
  if [ "${membro: -7}" = Equipas ]; then
    ficheiro=$(cresce "${bytes_eq[14]}" "${bytes_eq[12]}")
  else
    ficheiro=$(cresce "${bytes_jo[14]}" "${bytes_jo[12]}")
  fi
  c=$(cresce "${custo[14.$membro]}" "${custo[12.$membro]}")
  linhas_razoes+="| $membro | ${custo[12.$membro]} | ${custo[14.$membro]} | ${c}x | ${ficheiro}x |"$'\n'
  # Linear: the cost grows within 10% of the file it reads or writes.
  ok_linear=$(awk -v c="$c" -v f="$ficheiro" -v ok="$ok_linear" \
    'BEGIN {print (ok && c / f < 1.1 && c / f > 0.9) ? 1 : 0}')
done

# ---- What each team can still reach, halfway through the shipped season ----
# The shipped data/ with matchdays 1-11 of 22 played at random (a fixed seed):
# reading the season and the whole computation for its twelve teams, in one run.
echo "A whole season imported beside a save (bench/importacao)..."
# "jogos US jogadores US gravacao US razao_jogos R razao_jogadores R", the
# fastest of 10 fresh copies each.
read -r _ imp_jogos_us _ imp_jogadores_us _ imp_grava_us _ imp_razao_jogos _ imp_razao_jogadores \
  < <("$importacao" "$m/importacao" 10)
ok_importacao=$(awk -v a="$imp_razao_jogos" -v b="$imp_razao_jogadores" \
  'BEGIN {print (a <= 3 && b <= 3) ? 1 : 0}')

echo "What is still possible, halfway through the season: callgrind and time..."
meio="$m/apuramento"
mkdir -p "$meio"
"$apuramento" joga "$raiz/data" 11 2010 "$meio"
apur_leitura_ir=$(callgrind_run "$m/cg/leEpoca.out" --toggle-collect='leEpoca*' \
  "$apuramento" calcula "$meio")
apur_calculo_ir=$(callgrind_run "$m/cg/calculaApuramento.out" \
  --toggle-collect='calculaApuramento*' "$apuramento" calcula "$meio")
read -r apur_leitura_us apur_calculo_us apur_em_falta < <("$apuramento" tempo "$meio" 50)

# ---- The published site (volei-publica site) ----
# The finished season's whole site (pages, game sheets, data files) beside
# copying that same output with cp -r, in the same run; then the cost at 12
# and 14 teams (the played seasons of the load and save section), beside the
# size of what it writes.
echo "The published site: hyperfine and callgrind..."
publica="$build/programa/volei-publica"
sitio="$m/sitio"
mkdir -p "$sitio"
"$publica" site --pasta "$fim" --saida "$sitio/modelo" >/dev/null || falha "volei-publica site failed"
site_ficheiros=$(find "$sitio/modelo" -type f | wc -l)
site_bytes=$(du -sb "$sitio/modelo" | cut -f1)
hyperfine --warmup 3 --runs "$((runs * 3))" --export-csv "$m/site.csv" \
  --prepare "rm -rf '$sitio/novo'" -n site "'$publica' site --pasta '$fim' --saida '$sitio/novo'" \
  --prepare "rm -rf '$sitio/copia'" -n copia "cp -r '$sitio/modelo' '$sitio/copia'"
site_s=$(awk -F, '$1 == "site" {printf "%.4f", $2}' "$m/site.csv")
copia_s=$(awk -F, '$1 == "copia" {printf "%.4f", $2}' "$m/site.csv")
rm -rf "$sitio/cg"
site_ir=$(callgrind_run "$m/cg/site.out" "$publica" site --pasta "$fim" --saida "$sitio/cg")
declare -A site_custo site_saida
for n in 12 14; do
  rm -rf "$sitio/c$n"
  site_custo[$n]=$(callgrind_run "$m/cg/site$n.out" "$publica" site --pasta "$m/carga/$n" \
    --saida "$sitio/c$n")
  site_saida[$n]=$(du -sb "$sitio/c$n" | cut -f1)
done
site_cresce=$(cresce "${site_custo[14]}" "${site_custo[12]}")
site_saida_cresce=$(cresce "${site_saida[14]}" "${site_saida[12]}")
razao_site=$(awk -v a="$site_s" -v b="$copia_s" 'BEGIN {printf "%.2f", a / b}')
ok_site=$(awk -v r="$razao_site" 'BEGIN {print (r <= 3) ? 1 : 0}')
# Linear: the cost grows within 10% of what it writes.
ok_site_linear=$(awk -v c="$site_cresce" -v f="$site_saida_cresce" \
  'BEGIN {print (c / f < 1.1 && c / f > 0.9) ? 1 : 0}')

# The site of the season halfway through (where the apuramento column has
# work to do) beside copying its own output, in the same run.
"$publica" site --pasta "$meio" --saida "$sitio/meio" >/dev/null || falha "volei-publica site failed"
hyperfine --warmup 3 --runs "$((runs * 3))" --export-csv "$m/site_meio.csv" \
  --prepare "rm -rf '$sitio/meio_novo'" -n site "'$publica' site --pasta '$meio' --saida '$sitio/meio_novo'" \
  --prepare "rm -rf '$sitio/meio_copia'" -n copia "cp -r '$sitio/meio' '$sitio/meio_copia'"
meio_site_s=$(awk -F, '$1 == "site" {printf "%.4f", $2}' "$m/site_meio.csv")
meio_copia_s=$(awk -F, '$1 == "copia" {printf "%.4f", $2}' "$m/site_meio.csv")
razao_meio=$(awk -v a="$meio_site_s" -v b="$meio_copia_s" 'BEGIN {printf "%.2f", a / b}')
ok_meio=$(awk -v r="$razao_meio" 'BEGIN {print (r <= 3) ? 1 : 0}')

# ---- The finished season's posters (volei-publica cartazes) ----
# Every poster, both shapes, SVG and PNG, beside cp -r of that same output.
echo "The posters: hyperfine..."
cartazes="$m/cartazes"
mkdir -p "$cartazes"
"$publica" cartazes --pasta "$fim" --saida "$cartazes/modelo" >/dev/null ||
  falha "volei-publica cartazes failed"
cartazes_pngs=$(find "$cartazes/modelo" -name '*.png' | wc -l)
cartazes_bytes=$(du -sb "$cartazes/modelo" | cut -f1)
hyperfine --warmup 2 --runs "$runs" --export-csv "$m/cartazes.csv" \
  --prepare "rm -rf '$cartazes/novo'" -n cartazes \
  "'$publica' cartazes --pasta '$fim' --saida '$cartazes/novo'" \
  --prepare "rm -rf '$cartazes/copia'" -n copia "cp -r '$cartazes/modelo' '$cartazes/copia'"
cartazes_s=$(awk -F, '$1 == "cartazes" {printf "%.4f", $2}' "$m/cartazes.csv")
cartazes_copia_s=$(awk -F, '$1 == "copia" {printf "%.4f", $2}' "$m/cartazes.csv")
razao_cartazes=$(awk -v a="$cartazes_s" -v b="$cartazes_copia_s" 'BEGIN {printf "%.1f", a / b}')
# The same with one rendering thread: what a one-core machine takes.
cartazes_um_s=$( (cd "$cartazes" && rm -rf um && /usr/bin/time -f '%e' taskset -c 0 \
  "$publica" cartazes --pasta "$fim" --saida um 2>&1 >/dev/null) | tail -n 1)

# ---- Report ----
veredicto() { if [ "$1" = 1 ]; then echo "met"; else echo "MISSED"; fi; }
razao_arranque=$(awk -v a="$arranque_volei_ir" -v b="$arranque_chao_ir" 'BEGIN {printf "%.2f", a / b}')
ok_arranque=$(awk -v r="$razao_arranque" 'BEGIN {print (r <= 2) ? 1 : 0}')
ok_tempo=$(awk -v t="$temporada_s" 'BEGIN {print (t < 0.5) ? 1 : 0}')
ok_memoria=$([ "$pico" -lt 16384 ] && echo 1 || echo 0)

relatorio="$m/relatorio.md"
{
  echo "# volei: measured on $(date -u +%Y-%m-%d), $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n 1)"
  echo
  echo "Season: $(cat "$m/guiao.txt"); hyperfine mean of $runs runs."
  echo
  echo "## Whole season ($(echo $etapas | wc -w) program runs)"
  echo
  echo "| stage | instructions | of which password hash | peak memory (KiB) |"
  echo "|---|---|---|---|"
  printf '%s' "$linhas_etapas"
  echo
  echo "- wall time: ${temporada_s} s (target < 0.5 s: $(veredicto "$ok_tempo"))"
  echo "- instructions: $total_ir in all, $((total_ir - total_hash)) outside the password hash"
  echo "- peak memory: $pico KiB (target < 16 MiB = 16384 KiB: $(veredicto "$ok_memoria")); runs without a login: $pico_sem_login KiB"
  echo
  echo "## Start-up (banner, load, first menu, \"0\") in the finished season's folder"
  echo
  echo "| program | wall time (s) | instructions | peak memory (KiB) |"
  echo "|---|---|---|---|"
  echo "| volei | $arranque_volei_s | $arranque_volei_ir | $arranque_volei_kib |"
  echo "| floor (bench/chao) | $arranque_chao_s | $arranque_chao_ir | $arranque_chao_kib |"
  echo
  echo "- same screen as the floor: $mesmo_ecra"
  echo "- instructions: ${razao_arranque}x the floor (target <= 2x: $(veredicto "$ok_arranque"))"
  echo
  echo "## Loading and saving a played season (twelve players a team)"
  echo
  echo "Instructions per byte of the file each member reads or writes:"
  echo
  echo "| teams / matchdays | bytes: teams + matchdays | load teams | load matchdays | save teams | save matchdays | fastest load, save (us) |"
  echo "|---|---|---|---|---|---|---|"
  printf '%s' "$linhas_carga"
  echo
  echo "| member | instructions, 12 teams | 14 teams | cost grew | its file grew |"
  echo "|---|---|---|---|---|"
  printf '%s' "$linhas_razoes"
  echo
  echo "- target linear (each cost grows within 10% of its file): $(veredicto "$ok_linear")"
  echo
  echo "## What each team can still reach: the shipped season with matchdays 1-11 played ($apur_em_falta games left)"
  echo
  echo "| step | instructions | fastest of 50 runs (us) |"
  echo "|---|---|---|"
  echo "| reading the season (leEpoca) | $apur_leitura_ir | $apur_leitura_us |"
  echo "| the computation for every team (calculaApuramento) | $apur_calculo_ir | $apur_calculo_us |"
  echo
  echo "- the site of that season: ${meio_site_s} s beside ${meio_copia_s} s to copy its output = ${razao_meio}x (target <= 3x: $(veredicto "$ok_meio"))"
  echo
  echo "## A whole season imported (volei-importa's work after the login)"
  echo
  echo "132 games' results, then 144 players' points in 22 matchdays, each read from its file,"
  echo "checked, applied and saved as one batch; beside a save of the finished season alone."
  echo
  echo "| step | fastest of 10 (us) | ratio to the save |"
  echo "|---|---|---|"
  echo "| import of jogos.csv | $imp_jogos_us | $imp_razao_jogos |"
  echo "| import of jogadores.csv | $imp_jogadores_us | $imp_razao_jogadores |"
  echo "| save of the season | $imp_grava_us | 1 |"
  echo
  echo "- each import within 3x a save: $(veredicto "$ok_importacao")"
  echo
  echo "## Publishing the finished season's site (volei-publica site)"
  echo
  echo "$site_ficheiros files, $site_bytes bytes; hyperfine mean of $((runs * 3)) runs."
  echo
  echo "| command | wall time (s) |"
  echo "|---|---|"
  echo "| volei-publica site (read, render, write) | $site_s |"
  echo "| cp -r of the same output | $copia_s |"
  echo
  echo "- wall time: ${razao_site}x the copy (target <= 3x: $(veredicto "$ok_site"))"
  echo "- instructions: $site_ir"
  echo
  echo "| teams | instructions | bytes written |"
  echo "|---|---|---|"
  echo "| 12 | ${site_custo[12]} | ${site_saida[12]} |"
  echo "| 14 | ${site_custo[14]} | ${site_saida[14]} |"
  echo
  echo "- cost grew ${site_cresce}x, output grew ${site_saida_cresce}x (target linear, within 10%: $(veredicto "$ok_site_linear"))"
  echo
  echo "## The finished season's posters (volei-publica cartazes)"
  echo
  echo "$cartazes_pngs posters (PNG and SVG), $cartazes_bytes bytes; hyperfine mean of $runs runs."
  echo
  echo "| command | wall time (s) |"
  echo "|---|---|"
  echo "| volei-publica cartazes (read, draw, render, write) | $cartazes_s |"
  echo "| the same on one core (taskset -c 0) | $cartazes_um_s |"
  echo "| cp -r of the same output | $cartazes_copia_s |"
  echo
  echo "- wall time: ${razao_cartazes}x the copy"
} >"$relatorio"
echo
cat "$relatorio"
echo
echo "Report and raw data (callgrind files in cg/) in $m"
