#!/usr/bin/env bash
# Installs the web checkers the tests run, Lighthouse and the Nu HTML checker
# (vnu.jar), into tests/web/node_modules from tests/web/package-lock.json (the
# exact versions of package.json, pinned with npm i -E), when they are missing
# or the lock file changed. No install script runs: vnu-jar's would download a
# Java runtime, and the tests run Debian's Java and Debian's Chromium.
# Usage: scripts/ferramentas_web.sh
set -euo pipefail
web="$(cd "$(dirname "$0")/../tests/web" && pwd)"
marca="$web/node_modules/.volei-package-lock.json"
cmp -s "$web/package-lock.json" "$marca" && exit 0
command -v npm >/dev/null || {
  echo "ferramentas_web.sh: falta o npm (scripts/testa.sh instala o nodejs e o npm do Debian)" >&2
  exit 1
}
echo "A instalar as ferramentas web em $web (npm ci)"
(cd "$web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
cp "$web/package-lock.json" "$marca"
