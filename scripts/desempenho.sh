#!/usr/bin/env bash
# Measures volei in one go: builds a Release binary of its own (bench/), plays a
# whole season through the menus (one program run per stage, as the season
# test does), measures start-up beside a floor program that only reads the same
# files and prints the same screens, and the cost of loading and saving at two
# season sizes; the site, its data files and posters beside copying their
# output, the site with 0 and 20 archived seasons (interleaved on two pinned
# CPUs, with the load average beside), --vigia's latency with that history, the
# posters by CPUs, and the imports beside a save. Prints a report and keeps
# it, with the raw data, in BUILD/medidas/.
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
cmake --build "$build" -j "$(($(nproc) < 8 ? $(nproc) : 8))" >/dev/null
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
apur_leitura_ir=$(callgrind_run "$m/cg/leEpoca.out" --toggle-collect='leEpoca(*EpocaLida*' \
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
ok_site=$(awk -v r="$razao_site" 'BEGIN {print (r <= 2) ? 1 : 0}')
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
# The CPUs this process may use (its affinity mask, as taskset gives it), one
# a line; the one-core measures take the first of them, not a fixed CPU.
mapfile -t cpus_permitidas < <(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' |
  awk -F- '{if (NF == 2) for (i = $1; i <= $2; i++) print i; else print $1}')
um_cpu=${cpus_permitidas[0]}
# The same with one rendering thread: what a one-core machine takes.
cartazes_um_s=$( (cd "$cartazes" && rm -rf um && /usr/bin/time -f '%e' taskset -c "$um_cpu" \
  "$publica" cartazes --pasta "$fim" --saida um 2>&1 >/dev/null) | tail -n 1)


# ---- Interleaved, pinned timings (issue of the shared machine) ----
# The two last CPUs this process may use; every command of a comparison runs
# pinned there, the commands taking turns run by run, so that the machine's
# load falls on each alike. The load average is kept beside every figure.
cpus=$(printf '%s\n' "${cpus_permitidas[@]}" | tail -n 2 | paste -sd, -)
carga_media() { cut -d' ' -f1 /proc/loadavg; }
# intercalado NOME RUNS PREPARE -- CMD1 -- CMD2 ...: runs PREPARE then each
# CMD in turn, RUNS times, pinned to $cpus; writes "min median" in seconds of
# each CMD, one line each, into $m/NOME.txt, and the load average before and
# after into $m/NOME.carga.
intercalado() {
  local nome="$1" vezes="$2" prepara="$3"
  shift 3
  local -a comandos=()
  local c=""
  for a in "$@"; do
    if [ "$a" = "--" ]; then
      [ -n "$c" ] && comandos+=("$c")
      c=""
    else
      c+="$a "
    fi
  done
  [ -n "$c" ] && comandos+=("$c")
  local antes
  antes=$(carga_media)
  rm -f "$m/$nome".t*
  for ((r = 0; r < vezes; r++)); do
    for i in "${!comandos[@]}"; do
      bash -c "$prepara" >/dev/null 2>&1
      local t0=$EPOCHREALTIME
      taskset -c "$cpus" bash -c "${comandos[$i]}" >/dev/null 2>&1 || falha "failed: ${comandos[$i]}"
      local t1=$EPOCHREALTIME
      awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.6f\n", b - a}' >>"$m/$nome.t$i"
    done
  done
  : >"$m/$nome.txt"
  for i in "${!comandos[@]}"; do
    sort -n "$m/$nome.t$i" | awk '{v[NR] = $1} END {printf "%.4f %.4f\n", v[1], v[int((NR + 1) / 2)]}' \
      >>"$m/$nome.txt"
  done
  echo "$antes-$(carga_media)" >"$m/$nome.carga"
}
figura() { sed -n "$2p" "$m/$1.txt" | cut -d' ' -f"$3"; }

# ---- The site with its history: 0 and 20 archived seasons ----
# Twenty archived copies of the finished season, each with its own first
# matchday's date so that none repeats another; the rebuild over the previous
# output (what --vigia does after every save) beside the same rebuild with no
# history, and each beside cp -r of its output.
echo "The site with 20 archived seasons: interleaved, callgrind, --vigia..."
hist="$m/historia"
rm -rf "$hist"
mkdir -p "$hist"
cp -r "$fim" "$hist/h0"
rm -rf "$hist/h0/arquivo"
cp -r "$hist/h0" "$hist/h20"
for i in $(seq -w 1 20); do
  a="$hist/h20/arquivo/2026-01-${i}_10-00-00"
  mkdir -p "$a"
  for f in "$hist/h0"/equipas.txt "$hist/h0"/jornadas.txt "$hist/h0"/playo*.txt; do
    [ -f "$f" ] && cp "$f" "$a/"
  done
  sed -i "1s/^\[1|[^|]*|/[1|${i}\/01\/2026|/" "$a/jornadas.txt"
done
for n in 0 20; do
  "$publica" site --pasta "$hist/h$n" --saida "$hist/s$n" >/dev/null || falha "site h$n failed"
  "$publica" site --pasta "$hist/h$n" --saida "$hist/s$n" >/dev/null || falha "site h$n failed"
done
hist_ficheiros=$(find "$hist/s20" -type f | wc -l)
hist_bytes=$(du -sb "$hist/s20" | cut -f1)
intercalado historia "$((runs * 2))" "rm -rf '$hist/c0' '$hist/c20'" \
  -- "'$publica' site --pasta '$hist/h0' --saida '$hist/s0'" \
  -- "'$publica' site --pasta '$hist/h20' --saida '$hist/s20'" \
  -- "cp -r '$hist/s0' '$hist/c0'" -- "cp -r '$hist/s20' '$hist/c20'"
hist_ir0=$(callgrind_run "$m/cg/historia0.out" "$publica" site --pasta "$hist/h0" --saida "$hist/s0")
hist_ir20=$(callgrind_run "$m/cg/historia20.out" "$publica" site --pasta "$hist/h20" --saida "$hist/s20")
rm -rf "$hist/vazio"
hist_ir_primeira=$(callgrind_run "$m/cg/historia_primeira.out" "$publica" site --pasta "$hist/h20" \
  --saida "$hist/vazio")
hist_razao_ir=$(cresce "$hist_ir20" "$hist_ir0")
hist_razao_t=$(cresce "$(figura historia 2 2)" "$(figura historia 1 2)")
hist_copia0=$(cresce "$(figura historia 1 2)" "$(figura historia 3 2)")
hist_copia20=$(cresce "$(figura historia 2 2)" "$(figura historia 4 2)")
ok_hist=$(awk -v r="$hist_razao_ir" 'BEGIN {print (r <= 1.2) ? 1 : 0}')
# From the end of a save to the new site, with twenty archived seasons.
read -r _ vigia_med _ vigia_min _ vigia_max _ vigia_n < <(
  taskset -c "$cpus" python3 "$raiz/bench/vigia_latencia.py" "$publica" "$hist/h20" \
    "$hist/vigia" "$((runs * 5))")
vigia_carga=$(carga_media)
ok_vigia=$(awk -v t="$vigia_med" 'BEGIN {print (t < 100) ? 1 : 0}')

# ---- The posters by cores, and their peak memory ----
echo "The posters on 1, 2 and every core..."
linhas_cartazes_cpus=""
for c in "$um_cpu" "$cpus" "$(taskset -pc $$ | sed 's/.*: //')"; do
  rm -rf "$cartazes/cpus"
  medida=$(/usr/bin/time -f '%e %M' taskset -c "$c" "$publica" cartazes --pasta "$fim" \
    --saida "$cartazes/cpus" 2>&1 >/dev/null | tail -n 1)
  linhas_cartazes_cpus+="| $c | ${medida% *} | ${medida#* } | $(carga_media) |"$'\n'
done

# ---- The players' points import: dense and sparse files beside a save ----
echo "The points import, dense and sparse, beside a save: callgrind..."
imp_denso_ir=$(callgrind_run "$m/cg/imp_denso.out" --toggle-collect='*Contada*' \
  "$importacao" conta "$m/importacao" jogadores.csv)
imp_esparso_ir=$(callgrind_run "$m/cg/imp_esparso.out" --toggle-collect='*Contada*' \
  "$importacao" conta "$m/importacao" jogadores_esparso.csv)
imp_grava_ir=$(callgrind_run "$m/cg/imp_grava.out" --toggle-collect='*Contada*' \
  "$importacao" conta "$m/importacao" gravacao)
imp_denso_esparso=$(cresce "$imp_denso_ir" "$imp_esparso_ir")
imp_denso_grava=$(cresce "$imp_denso_ir" "$imp_grava_ir")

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
  echo "- wall time: ${razao_site}x the copy (target <= 2x: $(veredicto "$ok_site"))"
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
  echo "| the same on one core (taskset -c $um_cpu) | $cartazes_um_s |"
  echo "| cp -r of the same output | $cartazes_copia_s |"
  echo
  echo "- wall time: ${razao_cartazes}x the copy"
  echo
  echo "## The site with its history (rebuild over the previous output, as --vigia does)"
  echo
  echo "20 archived copies of the finished season: $hist_ficheiros files, $hist_bytes bytes."
  echo "Interleaved on CPUs $cpus, $((runs * 2)) runs each, load average $(cat "$m/historia.carga")."
  echo
  echo "| command | fastest (s) | median (s) |"
  echo "|---|---|---|"
  echo "| site, no archived season | $(figura historia 1 1) | $(figura historia 1 2) |"
  echo "| site, 20 archived seasons | $(figura historia 2 1) | $(figura historia 2 2) |"
  echo "| cp -r of the first output | $(figura historia 3 1) | $(figura historia 3 2) |"
  echo "| cp -r of the second | $(figura historia 4 1) | $(figura historia 4 2) |"
  echo
  echo "- instructions: $hist_ir0 with none, $hist_ir20 with 20 = ${hist_razao_ir}x (target <= 1.2x: $(veredicto "$ok_hist")); median wall time ${hist_razao_t}x"
  echo "- a first build of the 20 into an empty folder: $hist_ir_primeira instructions"
  echo "- beside its copy (median): ${hist_copia0}x with none, ${hist_copia20}x with 20 (target <= 2x)"
  echo "- --vigia, from a save to the new site with 20 archived seasons: median $vigia_med ms (min $vigia_min, max $vigia_max, $vigia_n saves; load $vigia_carga; target < 100 ms: $(veredicto "$ok_vigia"))"
  echo
  echo "## The posters by the CPUs they may use"
  echo
  echo "| CPUs (taskset -c) | wall time (s) | peak memory (KiB) | load average |"
  echo "|---|---|---|---|"
  printf '%s' "$linhas_cartazes_cpus"
  echo
  echo "## The players' points import, dense and sparse (instructions, callgrind)"
  echo
  echo "Read the season, check and apply the file, save; the same players and cells, every"
  echo "point given (dense) or one matchday's (sparse); beside reading and saving alone."
  echo
  echo "| step | instructions |"
  echo "|---|---|"
  echo "| dense jogadores.csv | $imp_denso_ir |"
  echo "| sparse jogadores_esparso.csv | $imp_esparso_ir |"
  echo "| read and save alone | $imp_grava_ir |"
  echo
  echo "- dense ${imp_denso_esparso}x the sparse (target <= 1.5x), ${imp_denso_grava}x a save (target <= 2x)"
} >"$relatorio"
echo
cat "$relatorio"
echo
echo "Report and raw data (callgrind files in cg/) in $m"
