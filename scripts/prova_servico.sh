#!/usr/bin/env bash
# Proves volei-servidor@.service under a real systemd: a fresh Debian 12
# minbase root with systemd and the package, booted in a container
# (systemd-nspawn, on the host's network), where a league folder owned by the
# service's user is served by an enabled instance, confined as its unit says:
# the site answers, a delegate's result is sent and approved through it, the
# site shows it, the audit log is written in /var/log/volei-servidor, and
# removing the package stops the instance. Run as root.
# Usage: scripts/prova_servico.sh volei_VERSAO_ARQ.deb
set -euo pipefail
raiz_projecto="$(cd "$(dirname "$0")/.." && pwd)"
pacote="$(realpath "$1")"
"$raiz_projecto/scripts/dependencias.sh" debootstrap systemd-container python3
# shellcheck source=scripts/raiz_nova.sh
source "$raiz_projecto/scripts/raiz_nova.sh"
trabalho="$(mktemp -d)"
contentor=""
# Ends the container (SIGTERM asks its systemd to power off; SIGKILL after
# 30 s), then removes the root.
termina() {
  if [ -n "$contentor" ] && kill -0 "$contentor" 2>/dev/null; then
    kill "$contentor" 2>/dev/null || true
    for _ in $(seq 300); do
      kill -0 "$contentor" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$contentor" 2>/dev/null || true
    wait "$contentor" 2>/dev/null || true
  fi
  raiz_remove_todas
  rm -rf "$trabalho"
}
trap termina EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
raiz="$trabalho/raiz"
instancia=srv-volei-liga  # systemd-escape --path /srv/volei/liga

passo() { echo "-- $*"; }
falha() {
  echo "prova_servico: $*" >&2
  [ -s "$trabalho/arranque.log" ] && tail -n 30 "$trabalho/arranque.log" >&2
  exit 1
}
# Runs a command inside the booted container, as root.
dentro() { nsenter -t "$lider" -a /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

passo "raiz nova (debootstrap minbase bookworm) com o systemd e o pacote"
raiz_cria "$raiz" bookworm
raiz_apt "$raiz" install -y --no-install-recommends systemd systemd-sysv dbus
cp "$pacote" "$raiz/root/"
raiz_apt "$raiz" install -y "./$(basename "$pacote")"
# A booted machine's services start and stop as the package asks.
rm -f "$raiz/usr/sbin/policy-rc.d"
porta=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

passo "a liga em /srv/volei/liga, do utilizador volei-servidor, e a instancia activada"
raiz_corre "$raiz" sh -ec '
  install -d -o volei-servidor -g volei-servidor -m 0700 /srv/volei
  printf "chefe\nsegredo\nsegredo\n" |
    runuser -u volei-servidor -- volei-conta --nova-pasta /srv/volei/liga --epoca-real >/dev/null
  printf "Ana\nsenha1\nsenha1\n" | runuser -u volei-servidor -- \
    sh -c "cd /srv/volei/liga && volei-conta --delegado \"VC Ribeira Alta\"" >/dev/null
  mkdir -p /etc/volei-servidor
  printf "ESCUTA=127.0.0.1:%s\nOPCOES=--auditoria /var/log/volei-servidor/liga.log\n" "$1" \
    >"/etc/volei-servidor/$2.conf"
  systemctl enable "volei-servidor@$2.service" 2>/dev/null
' sh "$porta" "$instancia"
raiz_desmonta "$raiz"

passo "arranque do contentor (systemd-nspawn -b)"
systemd-nspawn -q -D "$raiz" --register=no --keep-unit -b >"$trabalho/arranque.log" 2>&1 &
contentor=$!
# The container's init: nspawn's child once it runs systemd.
lider=""
for _ in $(seq 300); do
  lider=$(pgrep -P "$contentor" -x systemd | head -n 1) && break
  sleep 0.1
done
[ -n "$lider" ] || falha "o systemd-nspawn nao arrancou o systemd no contentor em 30 s"
estado=""
for _ in $(seq 90); do
  estado=$(dentro systemctl is-system-running 2>/dev/null) || true
  case "$estado" in running | degraded) break ;; esac
  sleep 1
done
case "$estado" in
  running | degraded) ;;
  *) falha "o systemd do contentor nao chegou ao fim do arranque em 90 s ($estado)" ;;
esac
servico="volei-servidor@$instancia.service"
dentro systemctl is-active --quiet "$servico" ||
  falha "$servico nao esta activo: $(dentro systemctl status --no-pager "$servico" 2>&1 | tail -n 15)"
echo "$servico activo; exposicao: $(dentro systemd-analyze security --no-pager "$servico" | tail -n 1)"

passo "um resultado do delegado aprovado pelo administrador chega ao site"
python3 - "$porta" <<'PY' || falha "o caminho do resultado falhou"
import http.cookiejar, re, sys, time, urllib.parse, urllib.request

base = f"http://127.0.0.1:{sys.argv[1]}"
for _ in range(100):  # the first build may still be running
    try:
        urllib.request.urlopen(base + "/jornadas.html")
        break
    except OSError:
        time.sleep(0.1)


def entra(nome, senha):
    abre = urllib.request.build_opener(
        urllib.request.HTTPCookieProcessor(http.cookiejar.CookieJar())).open
    csrf = re.search(r'name="csrf" value="([^"]+)"', abre(base + "/entrar").read().decode())
    r = abre(base + "/entrar",
             urllib.parse.urlencode({"csrf": csrf[1], "nome": nome, "senha": senha}).encode())
    return abre, r.read().decode()


def token(pagina):
    return re.search(r'name="csrf" value="([^"]+)"', pagina)[1]


abre, clube = entra("Ana", "senha1")
jogo = re.search(r'href="(/clube/jogo/[^"]+)"', clube)[1]
sets = {"set1_casa": "25", "set1_fora": "17", "set2_casa": "25", "set2_fora": "16",
        "set3_casa": "25", "set3_fora": "15"}
recebido = abre(base + jogo, urllib.parse.urlencode({"csrf": token(clube), **sets}).encode())
assert "recebido" in recebido.read().decode(), "o envio nao foi recebido"
abre, admin = entra("chefe", "segredo")
submissao = re.search(r'name="submissao" value="([^"]+)"', admin)[1]
aprovado = abre(base + "/admin/aprovar", urllib.parse.urlencode(
    {"csrf": token(admin), "submissao": submissao}).encode()).read().decode()
assert "Aprovado:" in aprovado, aprovado
inicio = time.time()
while "25-17" not in urllib.request.urlopen(base + "/jornadas.html").read().decode():
    assert time.time() - inicio < 10, "o site nao mostrou o resultado em 10 s"
    time.sleep(0.05)
print(f"aprovado; o site mostrou-o em {(time.time() - inicio) * 1000:.0f} ms")
PY
for evento in entrada-delegado submissao entrada aprovacao; do
  dentro grep -q "evento=$evento " /var/log/volei-servidor/liga.log ||
    falha "o registo de auditoria nao tem o evento $evento"
done
echo "registo de auditoria em /var/log/volei-servidor/liga.log"

passo "apt-get purge volei com a instancia a correr"
dentro env DEBIAN_FRONTEND=noninteractive apt-get purge -y volei >/dev/null 2>&1 ||
  falha "apt-get purge volei falhou"
! dentro systemctl is-active --quiet "$servico" || falha "$servico continua activo sem o pacote"
! dentro test -e /var/log/volei-servidor || falha "o purge deixou /var/log/volei-servidor"
echo "a instancia parou com a remocao do pacote; a pasta da liga fica"
dentro systemctl poweroff >/dev/null 2>&1 || true
timeout 60 tail --pid="$contentor" -f /dev/null || true
