# Functions to try the project on a machine as new as a newcomer's: a fresh
# Debian root made with debootstrap, entered with chroot. Source this file from
# bash (it sets no shell options) and run as root:
#
#   raiz_espelho SUITE     prints the address of the mirror this machine's apt
#                          takes SUITE's main component from (nothing, status 1,
#                          when none); read from /etc/apt/sources.list(.d).
#                          raiz_cria falls back on the mirror of this
#                          machine's own release (its bookworm-security for
#                          trixie-security, and so on)
#   raiz_cria DIR [SUITE]  makes a minbase root of SUITE (default bookworm) in
#                          DIR, which must not exist, from that mirror, with
#                          only git, ca-certificates and locales added and apt
#                          set to the same mirror (plus SUITE-updates and
#                          SUITE-security where this machine has them); then
#                          binds the host's folders into it (raiz_monta). DIR
#                          is registered for raiz_remove_todas.
#   raiz_monta DIR         binds /proc, /dev, /dev/pts, /dev/shm and /sys into
#                          DIR, and the shared package cache when RAIZ_CACHE is
#                          set; copies the host's name resolution and npm
#                          registry setup, and the certificate authorities it
#                          added (/usr/local/share/ca-certificates)
#   raiz_desmonta DIR      ends every process still running inside DIR and
#                          unbinds everything mounted under it (harmless when
#                          nothing is)
#   raiz_apt DIR ARGS...   runs apt-get ARGS as root inside DIR, without
#                          questions, waiting for dpkg's lock; its output only
#                          when it fails (status 1)
#   raiz_corre DIR CMD...  runs CMD as root inside DIR, in a clean environment
#                          (HOME, PATH, LANG=C.UTF-8, TERM), from /root
#   raiz_corre_como DIR USER CMD...
#                          the same as USER, a normal user with a home in
#                          /home/USER, created on first use
#   raiz_remove DIR        raiz_desmonta, then removes DIR (never crossing into
#                          a folder still mounted there)
#   raiz_remove_todas      raiz_remove of every root raiz_cria made
#   raiz_armadilha         sets an EXIT, INT and TERM trap calling
#                          raiz_remove_todas: call it once before raiz_cria
#                          (or call raiz_remove_todas from your own trap)
#
# RAIZ_CACHE, when set, is a folder of the host shared by every root: the
# packages debootstrap and apt download are kept there (in debootstrap/ and
# apt/) and reused by the next root, so several roots download each package
# once. Everything else is fetched and installed anew in each root.

RAIZES_CRIADAS=()

raiz_espelho() {
  local suite="$1" f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -r "$f" ] || continue
    # deb [options] URI SUITE COMPONENT...
    awk -v suite="$suite" '
      $1 == "deb" {
        i = 2
        if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
        if ($(i + 1) != suite) next
        for (j = i + 2; j <= NF; j++) if ($j == "main") { print $i; exit }
      }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -r "$f" ] || continue
    # deb822 stanzas, separated by blank lines.
    awk -v suite="$suite" '
      function tem(lista, palavra,   n, a, k) {
        n = split(lista, a, /[ \t]+/)
        for (k = 1; k <= n; k++) if (a[k] == palavra) return 1
        return 0
      }
      function fecha() {
        if (tem(v["types"], "deb") && tem(v["suites"], suite) && tem(v["components"], "main") &&
            tolower(v["enabled"]) != "no") { split(v["uris"], u, /[ \t]+/); print u[1] }
        delete v
      }
      /^#/ { next }
      /^[ \t]*$/ { fecha(); next }
      /^[A-Za-z-]+:/ {
        k = tolower(substr($0, 1, index($0, ":") - 1))
        val = substr($0, index($0, ":") + 1); gsub(/^[ \t]+|[ \t]+$/, "", val)
        v[k] = val
      }
      END { fecha() }' "$f"
  done | head -n 1 | grep . || return 1
}

# The mirror for suite $1 (of release $2: bookworm-security of bookworm), or
# else the one this machine takes the same suite of its own release from.
raiz_espelho_para() {
  local proprio
  raiz_espelho "$1" && return
  proprio="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  [ -n "$proprio" ] && raiz_espelho "$proprio${1#"$2"}"
}

raiz_cria() {
  local dir="$1" suite="${2:-bookworm}" espelho s e
  [ ! -e "$dir" ] || { echo "raiz_cria: $dir ja existe" >&2; return 1; }
  espelho="$(raiz_espelho_para "$suite" "$suite")" ||
    { echo "raiz_cria: o apt desta maquina nao tem espelho para $suite main" >&2; return 1; }
  local cache=()
  if [ -n "${RAIZ_CACHE:-}" ]; then
    mkdir -p "$RAIZ_CACHE/debootstrap" "$RAIZ_CACHE/apt"
    cache=(--cache-dir="$(realpath "$RAIZ_CACHE/debootstrap")")
  fi
  mkdir -p "$dir"
  dir="$(realpath "$dir")"
  RAIZES_CRIADAS+=("$dir")
  # A package the mirror did not send (a dropped download) is asked for again,
  # up to three times; what was downloaded stays in the cache.
  local vez
  for vez in 1 2 3; do
    debootstrap --variant=minbase "${cache[@]}" "$suite" "$dir" "$espelho" >"$dir.debootstrap.log" 2>&1 &&
      break
    if [ "$vez" -lt 3 ] && grep -q "Couldn't download" "$dir.debootstrap.log"; then
      echo "raiz_cria: debootstrap nao descarregou tudo; nova tentativa" >&2
      raiz_desmonta "$dir"
      find "$dir" -xdev -mindepth 1 -delete
      sleep 5
      continue
    fi
    tail -n 20 "$dir.debootstrap.log" >&2
    echo "raiz_cria: debootstrap falhou ($dir.debootstrap.log)" >&2
    return 1
  done
  rm -f "$dir.debootstrap.log"
  : >"$dir/etc/apt/sources.list"
  for s in "$suite" "$suite-updates" "$suite-security"; do
    if e="$(raiz_espelho_para "$s" "$suite")"; then echo "deb $e $s main" >>"$dir/etc/apt/sources.list"; fi
  done
  # No service starts inside the root: it has no init of its own.
  printf '#!/bin/sh\nexit 101\n' >"$dir/usr/sbin/policy-rc.d"
  chmod 755 "$dir/usr/sbin/policy-rc.d"
  raiz_monta "$dir" || return 1
  raiz_apt "$dir" update && raiz_apt "$dir" install -y git ca-certificates locales
}

raiz_apt() {
  local dir="$1" log
  shift
  log="$(mktemp)"
  if raiz_corre "$dir" env DEBIAN_FRONTEND=noninteractive \
    apt-get -q -o DPkg::Lock::Timeout=600 -o Acquire::Retries=3 "$@" >"$log" 2>&1; then
    rm -f "$log"
    return
  fi
  tail -n 30 "$log" >&2
  echo "raiz_apt: apt-get $* falhou em $dir" >&2
  rm -f "$log"
  return 1
}

# Binds folder $1 on $2, private: nothing mounted or unmounted under either
# shows in the other.
raiz_liga() {
  mount --bind "$1" "$2" && mount --make-private "$2"
}

raiz_monta() {
  local dir="$1" d
  for d in proc dev dev/pts dev/shm sys; do
    mkdir -p "$dir/$d"
    mountpoint -q "$dir/$d" || raiz_liga "/$d" "$dir/$d" || return 1
  done
  if [ -n "${RAIZ_CACHE:-}" ]; then
    mkdir -p "$RAIZ_CACHE/apt"
    mountpoint -q "$dir/var/cache/apt/archives" ||
      raiz_liga "$RAIZ_CACHE/apt" "$dir/var/cache/apt/archives" || return 1
  fi
  cp -L /etc/resolv.conf "$dir/etc/resolv.conf"
  for d in /etc/npmrc /usr/etc/npmrc; do
    [ ! -e "$d" ] || { mkdir -p "$dir$(dirname "$d")" && cp -L "$d" "$dir$d"; }
  done
  # The certificate authorities this machine added to its own (which its npm
  # registry setup may need): ca-certificates takes them into the root's
  # bundle when it installs or updates.
  if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
    mkdir -p "$dir/usr/local/share/ca-certificates"
    cp -L /usr/local/share/ca-certificates/*.crt "$dir/usr/local/share/ca-certificates/"
  fi
}

# The processes whose root folder is $1.
raiz_processos() {
  local p
  for p in /proc/[0-9]*; do
    if [ "$(readlink "$p/root" 2>/dev/null)" = "$1" ]; then echo "${p#/proc/}"; fi
  done
}

# The folders mounted at $1 or under it, deepest first.
raiz_montagens() {
  awk -v dir="$1" '$5 == dir || index($5, dir "/") == 1 {print $5}' /proc/self/mountinfo | sort -r
}

raiz_desmonta() {
  local dir m pids
  [ -e "$1" ] || return 0
  dir="$(realpath "$1")"
  pids="$(raiz_processos "$dir")"
  if [ -n "$pids" ]; then
    # shellcheck disable=SC2086
    kill -TERM $pids 2>/dev/null || true
    sleep 2
    pids="$(raiz_processos "$dir")"
    # shellcheck disable=SC2086
    if [ -n "$pids" ]; then kill -KILL $pids 2>/dev/null || true; fi
  fi
  for m in $(raiz_montagens "$dir"); do
    umount "$m" 2>/dev/null || umount -l "$m" || true
  done
}

raiz_remove() {
  local dir
  [ -e "$1" ] || return 0
  dir="$(realpath "$1")"
  raiz_desmonta "$dir"
  if [ -n "$(raiz_montagens "$dir")" ]; then
    echo "raiz_remove: ainda ha pastas montadas em $dir; nao a removo" >&2
    return 1
  fi
  rm -rf --one-file-system "$dir" "$dir.debootstrap.log"
}

raiz_remove_todas() {
  local dir estado=0
  for dir in "${RAIZES_CRIADAS[@]}"; do raiz_remove "$dir" || estado=1; done
  RAIZES_CRIADAS=()
  return "$estado"
}

raiz_armadilha() {
  trap 'raiz_remove_todas' EXIT
  trap 'raiz_remove_todas; exit 130' INT
  trap 'raiz_remove_todas; exit 143' TERM
}

# The environment a program inside the root starts with.
raiz_ambiente() {  # raiz_ambiente HOME USER
  echo "HOME=$1" "USER=$2" "LOGNAME=$2" "LANG=C.UTF-8" "TERM=${TERM:-dumb}" \
    "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
}

raiz_corre() {
  local dir="$1"
  shift
  # shellcheck disable=SC2046
  chroot "$dir" /usr/bin/env -i $(raiz_ambiente /root root) /bin/sh -c 'cd "$HOME" && exec "$@"' sh "$@"
}

raiz_corre_como() {
  local dir="$1" quem="$2"
  shift 2
  chroot "$dir" id -u "$quem" >/dev/null 2>&1 || chroot "$dir" useradd -m -s /bin/bash "$quem" || return 1
  # shellcheck disable=SC2046
  chroot "$dir" /usr/sbin/runuser -u "$quem" -- /usr/bin/env -i $(raiz_ambiente "/home/$quem" "$quem") \
    /bin/sh -c 'cd "$HOME" && exec "$@"' sh "$@"
}
