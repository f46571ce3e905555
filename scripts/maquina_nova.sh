#!/usr/bin/env bash
# Tries the README's two commands as a newcomer on a fresh Debian 12 would,
# in both orders: scripts/testa.sh then scripts/corre.sh, and scripts/corre.sh
# then scripts/testa.sh. Each order gets a new minbase root (scripts/raiz_nova.sh)
# with only git, ca-certificates and locales, and a clone of this checkout's
# committed HEAD in /root/volei; the commands run there as root, in a UTF-8
# locale. corre.sh is driven on a terminal through a short session
# (scripts/sessao_curta.py: account, login, one result, save, out) and the
# season's files must then hold that result; testa.sh must pass every test, the
# heavy ones (CTest label pesado) too: it runs as the README gives it, with
# VOLEI_CTEST_ARGS (the README's way to leave the heavy ones out) passed on
# when it is set.
# The two roots share one package cache. Prints each step's time.
# Usage: scripts/maquina_nova.sh [--suite SUITE] [testa-corre|corre-testa]...
#   (default: Debian 12, bookworm, and both orders)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=scripts/raiz_nova.sh
source "$raiz/scripts/raiz_nova.sh"
[ "$(id -u)" -eq 0 ] || { echo "maquina_nova.sh: corre como root (debootstrap, chroot)" >&2; exit 1; }
"$raiz/scripts/dependencias.sh" debootstrap python3

suite=bookworm
if [ "${1:-}" = --suite ]; then
  suite="${2:?maquina_nova.sh: --suite precisa do nome de uma versao de Debian}"
  shift 2
fi
ordens=("$@")
[ "${#ordens[@]}" -gt 0 ] || ordens=(testa-corre corre-testa)
# The roots and their package cache live in memory: dpkg and the build write
# many small files, which a busy disk makes slow.
trabalho="$(mktemp -d /var/tmp/volei-maquina.XXXXXX)"
mount -t tmpfs -o size=12g,mode=700 volei-maquina "$trabalho"
trap 'set +e; raiz_remove_todas; umount "$trabalho"; rmdir "$trabalho"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
export RAIZ_CACHE="${RAIZ_CACHE:-$trabalho/cache}"

ordem=""
passo() {  # passo NAME COMMAND...: runs it and shows its time; its status
  local nome="$1" t0=$SECONDS rc=0
  shift
  echo "==> $ordem: $nome"
  "$@" || rc=$?
  if [ "$rc" -eq 0 ]; then
    echo "<== $ordem: $nome: $((SECONDS - t0)) s"
  else
    echo "<== $ordem: $nome: $((SECONDS - t0)) s, FALHOU ($rc)"
  fi
  return "$rc"
}

testa() {  # $1 the root
  raiz_corre "$1" env VOLEI_CTEST_ARGS="${VOLEI_CTEST_ARGS:-}" sh -c 'cd volei && scripts/testa.sh'
}

# The short session through corre.sh, then the result in the season's files:
# the first game of the shipped first matchday, won 3-0 as typed.
sessao() {  # $1 the root
  python3 "$raiz/scripts/sessao_curta.py" --ecra "$trabalho/ecra-$ordem.txt" -- \
    bash -c 'source "$0" && raiz_corre "$1" sh -c "cd volei && exec scripts/corre.sh"' \
    "$raiz/scripts/raiz_nova.sh" "$1" || return 1
  local jogo
  jogo="$(awk -F'|' '/^\[1\|/ {getline; print $1 "|" $2; exit}' "$raiz/data/jornadas_reais.txt")"
  grep -qF "$jogo|3|0|25|20|25|18|25|22|" "$1/root/volei/epoca/jornadas.txt" || {
    echo "maquina_nova.sh: o resultado de $jogo nao ficou em epoca/jornadas.txt" >&2
    return 1
  }
  echo "epoca/jornadas.txt: $jogo 3-0 (25-20, 25-18, 25-22)"
}

corre_ordem() {  # $1 the order
  ordem="$1"
  local dir="$trabalho/raiz-$1"
  passo "raiz nova (debootstrap minbase $suite; git, ca-certificates, locales)" \
    raiz_cria "$dir" "$suite" || return 1
  passo "git clone" git clone -q "$raiz" "$dir/root/volei" || return 1
  case "$1" in
    testa-corre) passo scripts/testa.sh testa "$dir" && passo scripts/corre.sh sessao "$dir" ;;
    corre-testa) passo scripts/corre.sh sessao "$dir" && passo scripts/testa.sh testa "$dir" ;;
    *) echo "maquina_nova.sh: ordem desconhecida: $1 (testa-corre ou corre-testa)" >&2; return 2 ;;
  esac
}

falhas=()
inicio=$SECONDS
for o in "${ordens[@]}"; do
  t0=$SECONDS
  if corre_ordem "$o"; then r=ok; else r=FALHOU; falhas+=("$o"); fi
  ordem="$o"
  passo "remove a raiz" raiz_remove "$trabalho/raiz-$o" || true
  echo "== $o: $r em $((SECONDS - t0)) s =="
done
echo "== maquina nova: ${#ordens[@]} ordens em $((SECONDS - inicio)) s${falhas[*]:+; falharam: ${falhas[*]}} =="
[ "${#falhas[@]}" -eq 0 ]
