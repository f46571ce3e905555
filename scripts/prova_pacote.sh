#!/usr/bin/env bash
# Proves the Debian package in a fresh Debian 12 minbase root, as piuparts
# does: installs it with apt (which pulls in its dependencies, and whose
# postinst makes the server's system user), uses it as a
# normal user (a new league, its account, a result entered and saved, the site
# built, the manual page read), purges it with the dependencies it brought,
# and compares the root's file list before and after: nothing may be left or
# missing. Run as root.
# Usage: scripts/prova_pacote.sh volei_VERSAO_ARQ.deb
set -euo pipefail
raiz_projecto="$(cd "$(dirname "$0")/.." && pwd)"
pacote="$(realpath "$1")"
"$raiz_projecto/scripts/dependencias.sh" debootstrap
# shellcheck source=scripts/raiz_nova.sh
source "$raiz_projecto/scripts/raiz_nova.sh"
trabalho="$(mktemp -d)"
trap 'raiz_remove_todas; rm -rf "$trabalho"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
raiz="$trabalho/raiz"

passo() { echo "-- $*"; }

passo "raiz nova (debootstrap minbase bookworm)"
raiz_cria "$raiz" bookworm
# man-db reads the page; the user exists before the first list, like any
# user of the machine.
raiz_apt "$raiz" install -y --no-install-recommends man-db
raiz_apt "$raiz" autoremove --purge -y
raiz_corre_como "$raiz" secretario true

# Every path of the root but the state apt, dpkg and man-db keep of what they
# did, the logs, the temporary folders, the mounted ones and the user's home.
lista() {
  chroot "$raiz" find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run \
    -o -path /tmp -o -path /var/tmp -o -path /var/log -o -path /var/cache \
    -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/lib/man-db -o -path /home \
    -o -path /root \) -prune -o -print | sort
}
lista >"$trabalho/antes"

passo "apt-get install ./$(basename "$pacote")"
# From root's home, where the commands inside the root start.
cp "$pacote" "$raiz/root/"
raiz_apt "$raiz" install -y "./$(basename "$pacote")"
rm "$raiz/root/$(basename "$pacote")"
chroot "$raiz" dpkg -s volei | grep -q '^Status: install ok installed'
# The server's system user, made by the postinst: no home, no shell, a
# system id; a purge leaves it, as Debian leaves system users.
chroot "$raiz" getent passwd volei-servidor |
  awk -F: '$3 < 1000 && $6 == "/nonexistent" && $7 == "/usr/sbin/nologin" {ok = 1} END {exit !ok}'

passo "uso como utilizador normal"
# A new league with the shipped real season; the first game of the first
# matchday gets 3-0 and is saved; the site shows it.
raiz_corre_como "$raiz" secretario sh -exc '
  printf "chefe\nsegredo\nsegredo\n" | volei-conta --nova-pasta liga --epoca-real
  cd liga
  printf "\n2\nchefe\nsegredo\n1\n3\n2\n1\n1\n1\n25\n20\n25\n18\n25\n22\n0\n0\n0\n4\n0\ns\n0\n" |
    volei >volei.saida
  grep -q "Gravacao concluida com sucesso!" volei.saida
  volei-publica site
  sed "s/<[^>]*>//g" site/jornadas.html | grep -q "25-20, 25-18, 25-22"
  man volei >pagina.txt
  grep -q "^NOME" pagina.txt
  grep -qE "^ +volei .* gere +uma" pagina.txt
'
echo "liga criada, resultado gravado, site gerado, man volei lido"

passo "apt-get purge volei (e as dependencias que trouxe)"
raiz_apt "$raiz" purge -y volei
raiz_apt "$raiz" autoremove --purge -y
lista >"$trabalho/depois"
if ! diff -u "$trabalho/antes" "$trabalho/depois"; then
  echo "prova_pacote: a lista de ficheiros da raiz mudou depois do purge" >&2
  exit 1
fi
echo "purge: a raiz tem os mesmos $(wc -l <"$trabalho/antes") caminhos de antes"
